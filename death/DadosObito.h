#pragma once
// The texts a death entry's documents and certificate XML need besides its
// row: the names of the cities, cemetery and nationality it points to, the
// office that issued the certificate the deceased presented, and the entry's
// annotations. Each loader answers a new object filled from its SELECT (every
// value starts empty, nothing of an entry loaded before is left); the caller
// reads it and frees it.
#include "core/base/DataHora.h"

#include <QString>

#include <memory>
#include <vector>

class TDadosAdicionaisObito {
public:
    // Empty texts for a code without row, or a missing city, cemetery or
    // nationality.
    static std::unique_ptr<TDadosAdicionaisObito> CarregaDadosAdicionaisObito(int p_CodObito);

    QString CidadeObito, UFObito, NomeCemiterio, CidadeCemiterio, UFCemiterio, CidadeNasc, UFNasc, CidadeRes, UFRes,
        Nacionalidade, CidadeNascPai, UFNascPai, CidadeResPai, UFResPai, CidadeNascMae, UFNascMae, CidadeResMae,
        UFResMae, CidadeEleitor, UFEleitor;
};

class TDadosCartorioCertidao {
public:
    static std::unique_ptr<TDadosCartorioCertidao> CarregaDadosCartorioCertidao(int p_CodCartorio);

    QString NomeCartorio, CidadeCartorio, UFCartorio;
};

// One annotation of a death entry.
class TDadosAverbacaoObito {
public:
    TDadosAverbacaoObito(TDateTime p_DataAverbacao, const QString& p_Imprime_Na_Certidao, int p_NumAverbaObito,
                         const QString& p_Averbacao)
        : m_DataAverbacao(p_DataAverbacao)
        , m_Imprime_Na_Certidao(p_Imprime_Na_Certidao)
        , m_NumAverbaObito(p_NumAverbaObito)
        , m_Averbacao(p_Averbacao)
    {
    }
    TDateTime DataAverbacao() const { return m_DataAverbacao; }
    // "S" when the annotation is printed on certificates.
    const QString& Imprime_Na_Certidao() const { return m_Imprime_Na_Certidao; }
    int NumAverbaObito() const { return m_NumAverbaObito; }
    const QString& Averbacao() const { return m_Averbacao; }

private:
    TDateTime m_DataAverbacao;
    QString m_Imprime_Na_Certidao;
    int m_NumAverbaObito;
    QString m_Averbacao;
};

using TListaAverbacoesObito = std::vector<std::unique_ptr<TDadosAverbacaoObito>>;

// The entry's annotations by number and, within one number, by date.
TListaAverbacoesObito CarregaAverbacoesObito(int p_CodObito);
