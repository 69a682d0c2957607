#include "sirc/movimento/RegistrosSIRC.h"

#include "sirc/casamento/CasamentoSIRC.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/TextoSIRC.h"
#include "sirc/nascimento/NascimentoSIRC.h"
#include "sirc/obito/ObitoSIRC.h"

namespace {

void GravaCabecalho(TDocumentoMovimentoSIRC& d, const TSIRC_RC_REGISTRO& r)
{
    d.Elemento(QStringLiteral("acervo"), r.ACERVO);
    d.Elemento(QStringLiteral("anoRegistro"), r.ANOREGISTRO);
    d.Elemento(QStringLiteral("codServentia"), r.CODSERVENTIA);
    d.Elemento(QStringLiteral("dataRegistro"), r.DATAREGISTRO);
    d.ElementoSeInformado(QStringLiteral("dataSentencaJudicial"), r.DATASENTENCAJUDICIAL);
    d.Elemento(QStringLiteral("dvMatricula"), r.DVMATRICULA);
    d.Elemento(QStringLiteral("folha"), r.FOLHA);
    if (r.JUSTIFICARIGNORADO)
        d.Elemento(QStringLiteral("justificativaAusenciaCamposObrigatorios"),
                   QStringLiteral("NÃO INFORMADO OU NÃO APRESENTADO"));
    if (!r.NOMEJUIZJUDICIAL.isEmpty()) {
        d.Elemento(QStringLiteral("nomeJuizJudicial"), r.NOMEJUIZJUDICIAL);
        d.Elemento(QStringLiteral("nomeJuizadoJudicial"), r.NOMEJUIZADOJUDICIAL);
    }
    d.Elemento(QStringLiteral("numeroLivro"), r.NUMEROLIVRO);
    d.ElementoSeInformado(QStringLiteral("numeroProcessoJudicial"), r.NUMEROPROCESSOJUDICIAL);
    d.Elemento(QStringLiteral("observacoes"), r.OBSERVACOES);
    d.Elemento(QStringLiteral("registroJudicial"), LogicoSIRC(r.REGISTROJUDICIAL));
    d.Elemento(QStringLiteral("termo"), r.TERMO);
    d.Elemento(QStringLiteral("tipoLivro"), r.TIPOLIVRO);
    d.Elemento(QStringLiteral("tipoServico"), r.TIPOSERVICO);
}

// One block per annotation, named by its kind and the record's kind; an
// annotation of any other kind writes nothing.
void GravaAverbacao(TDocumentoMovimentoSIRC& d, const TSIRC_RC_AVERBACAO& a)
{
    const QString palavra = d.Palavra();
    if (a.TIPO_AVERB_ANOT == QStringLiteral("V")) {
        d.Abre(QStringLiteral("averbacoes") + palavra);
        d.Elemento(QStringLiteral("dataAverbacao"), a.DATAAREGISTRO);
        d.Elemento(QStringLiteral("motivoAverbacao"), a.MOTIVO);
        d.Elemento(QStringLiteral("dataMotivoAverbacao"), a.DATA_MOTIVO);
        d.Elemento(QStringLiteral("processoJudicial"), a.PROCESSOJUDICIAL);
        d.ElementoSeInformado(QStringLiteral("dataSentencaJudicial"), a.DATASENTENCAJUDICIAL);
        d.Elemento(QStringLiteral("dadosComplementares"), a.AVERBACAO);
        d.Fecha();
    } else if (a.TIPO_AVERB_ANOT == QStringLiteral("N")) {
        d.Abre(QStringLiteral("anotacoes") + palavra);
        d.Elemento(QStringLiteral("dataAnotacao"), a.DATAAREGISTRO);
        d.Elemento(QStringLiteral("motivoAnotacao"), a.MOTIVO);
        d.Elemento(QStringLiteral("matricula"), a.MATRICULA_REF);
        d.Elemento(QStringLiteral("dadosComplementares"), a.AVERBACAO);
        d.Fecha();
    } else if (a.TIPO_AVERB_ANOT == QStringLiteral("R")) {
        d.Abre(QStringLiteral("retificacoes") + palavra);
        d.Elemento(QStringLiteral("dataRetificacao"), a.DATAAREGISTRO);
        d.Elemento(QStringLiteral("processoJudicial"), a.PROCESSOJUDICIAL);
        d.ElementoSeInformado(QStringLiteral("dataSentencaJudicial"), a.DATASENTENCAJUDICIAL);
        d.Elemento(QStringLiteral("dadosComplementares"), a.AVERBACAO);
        d.Fecha();
    }
}

// Each record: the head, the kind's elements before its annotation blocks,
// the blocks, then the kind's elements that close it.
template <class R, class A, class FAntes, class FDepois>
void GravaRegistros(TDocumentoMovimentoSIRC& d, const TListaSIRC<R>& p_Lista, TListaSIRC<A> R::*p_Averbacoes,
                    const QString& p_Operacao, FAntes p_Antes, FDepois p_Depois)
{
    const QString elemento = QStringLiteral("registro") + d.Palavra() +
                             (p_Operacao == QStringLiteral("A") ? QStringLiteral("Alteracao") : QStringLiteral("Inclusao"));
    for (int i = 0; i < p_Lista.Count(); ++i) {
        const R& r = *p_Lista.GetItem(i);
        d.Abre(elemento);
        GravaCabecalho(d, r);
        p_Antes(r);
        const TListaSIRC<A>& averbacoes = r.*p_Averbacoes;
        for (int j = 0; j < averbacoes.Count(); ++j)
            GravaAverbacao(d, *averbacoes.GetItem(j));
        p_Depois(r);
        d.Fecha();
    }
}

}  // namespace

void TSIRC_RC_NASCIMENTOList::GravaRegistros_Nascimento_XML(TDocumentoMovimentoSIRC& p_ArqXML,
                                                            const QString& p_Operacao) const
{
    GravaRegistros(p_ArqXML, *this, &TSIRC_RC_NASCIMENTO::AVERBACOESNASCIMENTO, p_Operacao,
                   [&](const TSIRC_RC_NASCIMENTO& r) { GravaElementosNascimentoSIRC(p_ArqXML, r); },
                   [](const TSIRC_RC_NASCIMENTO&) {});
}

void TSIRC_RC_OBITOList::GravaRegistros_Obito_XML(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Operacao) const
{
    GravaRegistros(p_ArqXML, *this, &TSIRC_RC_OBITO::AVERBACOESOBITO, p_Operacao,
                   [&](const TSIRC_RC_OBITO& r) { GravaElementosObitoSIRC(p_ArqXML, r); }, [](const TSIRC_RC_OBITO&) {});
}

void TSIRC_RC_CASAMENTOList::GravaRegistros_Casamento_XML(TDocumentoMovimentoSIRC& p_ArqXML,
                                                          const QString& p_Operacao) const
{
    GravaRegistros(p_ArqXML, *this, &TSIRC_RC_CASAMENTO::AVERBACOESCASAMENTO, p_Operacao,
                   [&](const TSIRC_RC_CASAMENTO& r) { GravaElementosCasamentoSIRC(p_ArqXML, r); },
                   [&](const TSIRC_RC_CASAMENTO& r) { GravaConjugesCasamentoSIRC(p_ArqXML, r); });
}
