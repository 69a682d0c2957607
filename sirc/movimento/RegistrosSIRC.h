#pragma once
// The records of a SIRC movement file and their annotations, in the order
// they were added, which is the order of their elements in the file. What
// the three kinds (births, deaths, marriages) share is here: the values of
// the head that opens every record and the annotation blocks that close it.
#include "sirc/movimento/DadosCasamentoSIRC.h"
#include "sirc/movimento/DadosNascimentoSIRC.h"
#include "sirc/movimento/DadosObitoSIRC.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"

#include <QString>

#include <memory>
#include <vector>

// An owning list: New appends an empty item and answers it.
template <class T>
class TListaSIRC {
public:
    T* New()
    {
        FItens.push_back(std::make_unique<T>());
        return FItens.back().get();
    }
    T* GetItem(int Index) const { return FItens.at(size_t(Index)).get(); }
    void SetItem(int Index, std::unique_ptr<T> Value) { FItens.at(size_t(Index)) = std::move(Value); }
    int Count() const { return int(FItens.size()); }
    // Drops the last item (a record that could not be built).
    void RemoveUltimo() { FItens.pop_back(); }

private:
    std::vector<std::unique_ptr<T>> FItens;
};

// One averbação ("V"), anotação ("N") or retificação ("R"); dates in the
// full date form.
struct TSIRC_RC_AVERBACAO {
    QString TIPO_AVERB_ANOT;
    QString DATAAREGISTRO;
    QString AVERBACAO;  // as stored
    QString MOTIVO;     // the motive's SIRC key
    QString DATA_MOTIVO;
    QString PROCESSOJUDICIAL;
    QString DATASENTENCAJUDICIAL;
    QString MATRICULA_REF;
};
struct TSIRC_RC_AVERBANASC : TSIRC_RC_AVERBACAO {
    QString NUMAVERBANASC;
};
struct TSIRC_RC_AVERBAOBITO : TSIRC_RC_AVERBACAO {
    QString NUMAVERBAOBITO;
};
struct TSIRC_RC_AVERBACASA : TSIRC_RC_AVERBACAO {
    QString NUMAVERBACASA;
};
using TSIRC_RC_AVERBANASCList = TListaSIRC<TSIRC_RC_AVERBANASC>;
using TSIRC_RC_AVERBAOBITOList = TListaSIRC<TSIRC_RC_AVERBAOBITO>;
using TSIRC_RC_AVERBACASAList = TListaSIRC<TSIRC_RC_AVERBACASA>;

// The values of the head every record element opens with; an empty text
// is an absent value.
struct TSIRC_RC_REGISTRO {
    QString ACERVO;
    QString ANOREGISTRO;
    QString CODSERVENTIA;
    QString DATAREGISTRO;
    QString DVMATRICULA;
    QString FOLHA, NUMEROLIVRO, TERMO, TIPOLIVRO, TIPOSERVICO;
    bool REGISTROJUDICIAL = false;
    QString NOMEJUIZJUDICIAL, NOMEJUIZADOJUDICIAL;
    QString NUMEROPROCESSOJUDICIAL;
    QString DATASENTENCAJUDICIAL;
    QString OBSERVACOES;
    // A value SIRC expects is missing: the head carries the justification.
    bool JUSTIFICARIGNORADO = false;
};

struct TSIRC_RC_NASCIMENTO : TSIRC_RC_REGISTRO, TDadosNascimentoSIRC {
    bool TRANSCRICAO_NASCIMENTO = false;
    TSIRC_RC_AVERBANASCList AVERBACOESNASCIMENTO;
};
struct TSIRC_RC_OBITO : TSIRC_RC_REGISTRO, TDadosObitoSIRC {
    bool TRANSCRICAO_OBITO = false;
    TSIRC_RC_AVERBAOBITOList AVERBACOESOBITO;
};
struct TSIRC_RC_CASAMENTO : TSIRC_RC_REGISTRO, TDadosCasamentoSIRC {
    TSIRC_RC_AVERBACASAList AVERBACOESCASAMENTO;
};


// The records of one file, each written by its kind's writer as one
// element under the document's root: "A" an alteration, any other
// operation an inclusion.
class TSIRC_RC_NASCIMENTOList : public TListaSIRC<TSIRC_RC_NASCIMENTO> {
public:
    void GravaRegistros_Nascimento_XML(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Operacao) const;
};
class TSIRC_RC_OBITOList : public TListaSIRC<TSIRC_RC_OBITO> {
public:
    void GravaRegistros_Obito_XML(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Operacao) const;
};
class TSIRC_RC_CASAMENTOList : public TListaSIRC<TSIRC_RC_CASAMENTO> {
public:
    void GravaRegistros_Casamento_XML(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Operacao) const;
};

// The head every record opens with, and one annotation block.
void GravaCabecalhoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_REGISTRO& r);
void GravaAverbacaoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_AVERBACAO& a);

// Each record: the head, the kind's elements before its annotation blocks,
// the blocks, then the kind's elements that close it.
template <class R, class A, class FAntes, class FDepois>
void GravaRegistrosSIRC(TDocumentoMovimentoSIRC& d, const TListaSIRC<R>& p_Lista, TListaSIRC<A> R::*p_Averbacoes,
                    const QString& p_Operacao, FAntes p_Antes, FDepois p_Depois)
{
    const QString elemento = QStringLiteral("registro") + d.Palavra() +
                             (p_Operacao == QStringLiteral("A") ? QStringLiteral("Alteracao") : QStringLiteral("Inclusao"));
    for (int i = 0; i < p_Lista.Count(); ++i) {
        const R& r = *p_Lista.GetItem(i);
        d.Abre(elemento);
        GravaCabecalhoSIRC(d, r);
        p_Antes(r);
        const TListaSIRC<A>& averbacoes = r.*p_Averbacoes;
        for (int j = 0; j < averbacoes.Count(); ++j)
            GravaAverbacaoSIRC(d, *averbacoes.GetItem(j));
        p_Depois(r);
        d.Fecha();
    }
}
