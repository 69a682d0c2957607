/*
 * Writes the parts that births, deaths and marriages have in common: the head of a record and its
 * annotation blocks. Both functions only add to the element that is open, so GravaRegistrosSIRC
 * opens the record first, calls the head once and then the block function for each annotation. The
 * values arrive already formatted, and the order of the calls here is the order in the file.
 */
#include "sirc/movimento/RegistrosSIRC.h"

#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/TextoSIRC.h"

// Element names run in alphabetical order. Most go out even when empty; those written
// conditionally vanish entirely when their value is absent.
void GravaCabecalhoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_REGISTRO& r)
{
    d.Elemento(QStringLiteral("acervo"), r.ACERVO);
    d.Elemento(QStringLiteral("anoRegistro"), r.ANOREGISTRO);
    d.Elemento(QStringLiteral("codServentia"), r.CODSERVENTIA);
    d.Elemento(QStringLiteral("dataRegistro"), r.DATAREGISTRO);
    d.ElementoSeInformado(QStringLiteral("dataSentencaJudicial"), r.DATASENTENCAJUDICIAL);
    d.Elemento(QStringLiteral("dvMatricula"), r.DVMATRICULA);
    d.Elemento(QStringLiteral("folha"), r.FOLHA);
    // Written only when the flag was set after the head was filled, as PreencheCabecalhoSIRC
    // clears it.
    if (r.JUSTIFICARIGNORADO)
        d.Elemento(QStringLiteral("justificativaAusenciaCamposObrigatorios"),
                   QStringLiteral("NÃO INFORMADO OU NÃO APRESENTADO"));
    // The judge's name decides for both: with it the court is written even if empty, without it a
    // court name is left out.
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
void GravaAverbacaoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_AVERBACAO& a)
{
    // Gives the ending of the block name, such as "averbacoesObito" in a death document.
    const QString palavra = d.Palavra();
    if (a.TIPO_AVERB_ANOT == QStringLiteral("V")) {
        d.Abre(QStringLiteral("averbacoes") + palavra);
        d.Elemento(QStringLiteral("dataAverbacao"), a.DATAAREGISTRO);
        d.Elemento(QStringLiteral("motivoAverbacao"), a.MOTIVO);
        d.Elemento(QStringLiteral("dataMotivoAverbacao"), a.DATA_MOTIVO);
        // The case number is written even when empty, the sentence date only when present.
        d.Elemento(QStringLiteral("processoJudicial"), a.PROCESSOJUDICIAL);
        d.ElementoSeInformado(QStringLiteral("dataSentencaJudicial"), a.DATASENTENCAJUDICIAL);
        d.Elemento(QStringLiteral("dadosComplementares"), a.AVERBACAO);
        d.Fecha();
    } else if (a.TIPO_AVERB_ANOT == QStringLiteral("N")) {
        d.Abre(QStringLiteral("anotacoes") + palavra);
        d.Elemento(QStringLiteral("dataAnotacao"), a.DATAAREGISTRO);
        d.Elemento(QStringLiteral("motivoAnotacao"), a.MOTIVO);
        // Only an anotação refers to another registry number, and it has no court case.
        d.Elemento(QStringLiteral("matricula"), a.MATRICULA_REF);
        d.Elemento(QStringLiteral("dadosComplementares"), a.AVERBACAO);
        d.Fecha();
    } else if (a.TIPO_AVERB_ANOT == QStringLiteral("R")) {
        // A retificação has a court case but no motive.
        d.Abre(QStringLiteral("retificacoes") + palavra);
        d.Elemento(QStringLiteral("dataRetificacao"), a.DATAAREGISTRO);
        d.Elemento(QStringLiteral("processoJudicial"), a.PROCESSOJUDICIAL);
        d.ElementoSeInformado(QStringLiteral("dataSentencaJudicial"), a.DATASENTENCAJUDICIAL);
        d.Elemento(QStringLiteral("dadosComplementares"), a.AVERBACAO);
        d.Fecha();
    }
}
