#pragma once
// What the tests of an entry's Word documents set up alike: the office's
// data, and the templates folder of the test's program folder with the
// fillers, the seal-consultation address and an opener that records.
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "documents/word/AbridorDocumento.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"

#include <QDir>
#include <QStringList>

// The office of the documents' tests (TInfoEmpresa::Limpa() undoes it).
inline void DefineEmpresaDeTeste()
{
    TInfoEmpresa::CodServentia = "063107";
    TInfoEmpresa::NomeEmpresa = "  CARTÓRIO DO 1º OFÍCIO  ";
    TInfoEmpresa::Cidade = "CAMPO GRANDE";
    TInfoEmpresa::Estado = "MS";
    TInfoEmpresa::Endereco = "RUA DA PAZ";
    TInfoEmpresa::NumeroPredio = "100";
    TInfoEmpresa::Bairro = "CENTRO";
    TInfoEmpresa::CEP = "79002000";
    TInfoEmpresa::Telefone = "933214567";
    TInfoEmpresa::Titular = "MARIA TITULAR";
    TInfoEmpresa::CargoTitular = "Oficiala";
    TInfoEmpresa::Substituto = "JOÃO SUBSTITUTO";
    TInfoEmpresa::CargoSubstituto = "Substituto";
    TInfoEmpresa::OficialEmExercicio = "S";
}

// Set while it lives; the templates go under p_Pasta + "MODELOS/".
class TAmbienteModelos {
public:
    TAmbienteModelos(const QString& p_Pasta, const QString& p_EnderecoSelo)
        : m_Pasta(p_Pasta)
    {
        TInfoConexao::PastaSistema = p_Pasta;
        QDir().mkpath(Modelos());
        TCartorio::EnderecoConsultaSelo = p_EnderecoSelo;
        TCartorio::PreencheNome = "=";
        TCartorio::PreencheEndereco = "-";
        TCartorio::PreencheDocProf = "*";
        DefineAbridorDocumento(&abridor);
    }
    ~TAmbienteModelos()
    {
        DefineAbridorDocumento(nullptr);
        TInfoConexao::PastaSistema.clear();
        TCartorio::EnderecoConsultaSelo.clear();
        TCartorio::PreencheNome.clear();
        TCartorio::PreencheEndereco.clear();
        TCartorio::PreencheDocProf.clear();
    }
    TAmbienteModelos(const TAmbienteModelos&) = delete;
    TAmbienteModelos& operator=(const TAmbienteModelos&) = delete;

    QString Modelos() const { return m_Pasta + "MODELOS/"; }
    // A template of one paragraph per line.
    void Modelo(const QString& p_Nome, const QStringList& p_Linhas) const
    {
        QString corpo;
        for (const QString& l : p_Linhas)
            corpo += DocxTeste::Paragrafo({l});
        DocxTeste::Grava(Modelos() + p_Nome, corpo, {}, true);
    }

    TAbridorGravador abridor;

private:
    QString m_Pasta;
};
