// The Word documents of a marriage process or entry: licensing certificate,
// process documents, term, certificates, communications and labels, filled
// from the office's templates.
#include "marriage/documentos/DocumentosCasamento.h"

#include "core/base/EstadoCivil.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/Extenso.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/RotinasWord.h"
#include "marriage/casamento/DadosAdicionaisCasamento.h"
#include "marriage/casamento/ModelosCasamento.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"

#include <QFileInfo>

#include <memory>

namespace {

const QString SEM_DATA = QStringLiteral("_____/_____/_______");
// Used for book, sheet and order numbers below 1 and for an edital order of 0.
const QString SEM_NUMERO = QStringLiteral("_______");

// The registry locality's own copy of the template, when the office keeps one.
QString ModeloDaLocalidade(const QString& p_Modelo, int p_CodLocalidade)
{
    // Codes up to 1 use the general template without a search.
    if (p_CodLocalidade <= 1)
        return p_Modelo;
    // For "Modelos/TERMO.DOT" and locality 3 the search is for "Modelos/TERMO_3.DOT".
    // completeBaseName cuts off just the last suffix, so other dots in the name survive. If
    // nothing is found, the general template stays in use.
    const QFileInfo info(p_Modelo);
    const QString variante = LocalizaArquivoSemCaixa(info.path() + QLatin1Char('/') + info.completeBaseName() +
                                                     QLatin1Char('_') + QString::number(p_CodLocalidade) +
                                                     QStringLiteral(".DOT"));
    return variante.isEmpty() ? p_Modelo : variante;
}

// "1532" (the civil code of 2002) for a process from 10/01/2003 on.
bool CodigoCivilNovo(TDateTime p_DataProcesso)
{
    // Comparing the date part alone makes the hour irrelevant: a process of 10/01/2003 counts as
    // new at any time of that day, and one of 09/01/2003 as old.
    return p_DataProcesso.ParteData() >= TDateTime::DeData(QDate(2003, 1, 10));
}

}  // namespace

// Finds the template, loads the entry and then fills the markers in stages: the entry's own data,
// seal and fees, groom, bride, the texts that depend on both, the tables and the office. The order
// matters because the first fill of a marker takes it. An empty result means that no document was
// delivered; a template that cannot be found at first is only logged, while the later failures
// handled here also show a message.
QString TCasamentoCTR::ImprimeCasamento(int p_CodCasamento, TTipoDocumento p_TipoDocumento,
                                        TSubTipoDocumento p_SubTipoDocumento, bool p_Gratuito, int p_CodModelo,
                                        int p_CodLocalidade, const QString& p_EscreventeAssina,
                                        const QString& p_CargoEscreventeAssina, const QString& p_EscreventeFirma,
                                        const QString& p_CargoEscreventeFirma, const QString& p_Selo,
                                        const QString& p_Noivo_a)
{
    const QString& log = TInfoConexao::LogAtivo;
    const QString base = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal());
    // A free document asks for the template variant with "_GRAT" in its name.
    const QString modelo = RetornaModeloDocumentoCasamento(p_TipoDocumento, p_SubTipoDocumento, p_CodModelo, p_CodLocalidade, base,
                                                           p_Gratuito ? QStringLiteral("_GRAT") : QString());
    GravaLog(QStringLiteral("Impressão Casamento: Testar se o modelo existe ") + modelo, log);
    // From here on the path that was found counts, which need not be the one that was asked for.
    QString encontrado = LocalizaModeloGratuito(modelo);
    if (encontrado.isEmpty()) {
        GravaLog(QStringLiteral("Impressão Casamento : Modelo não localizado ") + QString(modelo).remove(QStringLiteral("_GRAT")),
                 log);
        return QString();
    }
    GravaLog(QStringLiteral("Impressão Casamento: Modelo localizado") + encontrado, log);

    // Created after the template search, so a missing template does not bring the window up, and
    // destroyed by each return below.
    const std::unique_ptr<TfrmProcessando> progresso(
        MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100));
    GravaLog(QStringLiteral("Impressão Casamento: Carregando dados ") + QString::number(p_CodCasamento), log);
    const auto o = CarregaObjeto(QString::number(p_CodCasamento));
    // An object whose PROCESSO differs from the requested code means that the entry was not found.
    // The test for zero or less is needed as well, since a blank object could match a request for
    // 0.
    if (p_CodCasamento <= 0 || o->PROCESSO != p_CodCasamento) {
        ExibeMensagem(0, QStringLiteral("Registro de casamento não localizado."), MSG_INFORMACAO);
        return QString();
    }
    // This has to wait for the entry, because it uses the locality stored there; p_CodLocalidade
    // took part only in choosing the template's name above.
    encontrado = ModeloDaLocalidade(encontrado, o->CODLOCALIDADE);
    // Checked again on the final path, which may now be the locality's own copy.
    if (!QFileInfo(encontrado).isFile()) {
        ExibeMensagem(0, QStringLiteral("O documento de impressão:\r") + encontrado + QStringLiteral("\r") +
                             QStringLiteral("não foi localizado na pasta Modelos."),
                      MSG_INFORMACAO);
        return QString();
    }
    TDocumentoWord doc;
    QString erro;
    if (!CarregaModeloWord(encontrado, doc, &erro)) {
        ExibeMensagem(0, erro, MSG_ERRO);
        return QString();
    }
    AvancaProcessando(10);

    const TPreencheMarcadores t(doc);
    // A date, or the blanks to write it in by hand.
    auto data = [&t](const char* p_Marcador, TDateTime p_Data) {
        // A value of zero or less stands for no date.
        if (p_Data.Valor() > 0)
            t(p_Marcador, TextoDataDocumento(p_Data), QString(), "DATA");
        else
            t(p_Marcador, SEM_DATA);
    };
    auto longo = [&t](const char* p_Marcador, const QString& p_Texto) { t.Longo(p_Marcador, p_Texto); };
    const auto adicionais = TDadosAdicioanaisCasamento::Carrega(p_CodCasamento);
    const TCasamentoCTR& c = *o;

    t("PROCESSO", FormataNumeroLivro(c.PROCESSO, QStringLiteral("#,###,###")));
    t("DATAPROCESSO", TextoDataDocumento(c.DATAPROCESSO), QString(), "DATA");
    t("NOMEJORNAL", adicionais->NOMEJORNAL);
    data("DATAPUBLICAÇÃO", c.DATAPUBLICACAO);
    data("DATATERMOVISTA", c.DATATERMOVISTA);
    data("DATAHABILITAÇÃO", c.DATAHABILITACAO);
    t("CELEBRANTE", Apara(c.CELEBRANTE));
    // Whatever is not exactly "V" prints a single space, not an empty text.
    t("FV", c.FRENTEVERSO == QLatin1String("V") ? QStringLiteral("V") : QStringLiteral(" "));
    // Book, sheet and order below 1 count as not yet assigned and get the blanks, so the document
    // can be printed before the entry is made.
    t("LIVRO", c.LIVROCASAMENTO < 1 ? SEM_NUMERO : FormataNumeroLivro(c.LIVROCASAMENTO, QStringLiteral("#,000")));
    t("FOLHA", c.FOLHACASAMENTO < 1 ? SEM_NUMERO : FormataNumeroLivro(c.FOLHACASAMENTO, QStringLiteral("#,000")));
    t("ORDEM", c.ORDEMCASAMENTO < 1 ? SEM_NUMERO : FormataNumeroLivro(c.ORDEMCASAMENTO, QStringLiteral("#,###,###")));
    data("DATAREGISTRO", c.DATAREGISTRO);
    data("DATACASAMENTO", c.DATACASAMENTO);
    // The flag decides, not the value, since 00:00 is a real time and could not be told from a
    // missing one.
    if (c.HORACASAMENTO_IS_NULL) {
        t("HORACASAMENTO", QStringLiteral("_____:_____"));
    } else {
        // Cuts the seconds off: a text such as "14:30:00" becomes "14:30". The same text then
        // serves two markers, whose type tags "HORA" and "HORAH" ask for different formats.
        const QString hora = c.HORACASAMENTO.TextoHora().left(5);
        t("HORACASAMENTO", hora, QString(), "HORA");
        t("HORAHCASAMENTO", hora, QString(), "HORAH");
    }
    t("REGIMEDEBENS", DescricaoRegimeBens(c.REGIMEDEBENS));
    t("ANOTAÇÃOREGIMEBENS", Apara(c.ANOTACAOREGIMEBENS));
    t("LOCALCASAMENTO", c.NOMELOCALCASAMENTO);
    t("MATRÍCULA", FormataMatricula(c.MATRICULA));
    t("MATRÍCULA_EDITAL", FormataMatricula(c.MATRICULA_EDITAL));
    t("LIVROEDITAL", Apara(c.LIVROEDITAL).isEmpty() ? QStringLiteral("_____") : c.LIVROEDITAL);
    // Sheet 7 prints as "007"; sheet 0 means none and prints the blanks.
    t("FOLHAEDITAL", c.FOLHAEDITAL == 0 ? QStringLiteral("_____")
                                        : QString::number(c.FOLHAEDITAL).rightJustified(3, QLatin1Char('0')));
    t("FVEDITAL", c.FVEDITAL);
    t("ORDEMEDITAL", c.ORDEMEDITAL == 0 ? SEM_NUMERO : FormataNumeroLivro(c.ORDEMEDITAL, QStringLiteral("#,###,##0")));
    // One test drives both markers, so the articles cited come from the same code: 1532 goes with
    // 1525, and 181 § 1º with 180.
    const bool codigoNovo = CodigoCivilNovo(c.DATAPROCESSO);
    t("ARTIGOPRAZO", codigoNovo ? QStringLiteral("1532") : QStringLiteral("181 § 1º (do ano de 1916)"));
    t("ARTIGODOCUMENTOS", codigoNovo ? QStringLiteral("1525") : QStringLiteral("180 (do ano de 1916)"));
    // INCISOS and TEXTOINCISOS are both derived from the same trimmed list, so the item numbers
    // and their descriptions stay in step.
    t("INCISOS", ItensEmRomanos(Apara(c.DOCUMENTOSEXIGIDOS)));
    t("TEXTOINCISOS", DocumentosHabilitacao(Apara(c.DOCUMENTOSEXIGIDOS)));
    t("NOME_JUIZ", adicionais->NOMEJUIZ);
    t("VARA_JUIZ", adicionais->VARALOCALIDADE);
    t("NUM_AUTOS", Apara(c.NUMEROAUTOS));
    // Day and month bring their own " de ", so a template can set the three markers side by side.
    // Day 12 and year 2015 without a month give "12 de " and "2015", with no word left over for
    // the month.
    t("DIAINICIO_UE", c.DIAINICIOUE < 1 ? QString() : QString::number(c.DIAINICIOUE) + QStringLiteral(" de "));
    t("MESINICIO_UE", c.MESINICIOUE < 1 ? QString() : RetornaNomeMes(c.MESINICIOUE) + QStringLiteral(" de "));
    t("ANOINICIO_UE", c.ANOINICIOUE < 1 ? QString() : QString::number(c.ANOINICIOUE));
    // The union's dates go in as TextoDataDocumento gives them, without the blanks that data()
    // writes for a missing date, as they concern only conversions of a union.
    t("DATAINICIO_UE", TextoDataDocumento(c.DATAINICIOUE), QString(), "DATA");
    t("DATAPROLATADA_UE", TextoDataDocumento(c.DATAPROLATADAUE), QString(), "DATA");
    t("DATAJULGADO_UE", TextoDataDocumento(c.DATAJULGADOUE), QString(), "DATA");
    t("FOLHA_UE", c.FOLHASENTENCAUE < 1 ? QString() : QString::number(c.FOLHASENTENCAUE));
    AvancaProcessando(10);

    // The term and the first certificate print the seal of the entry's own act.
    QString selo = p_Selo;
    // For these two types the p_Selo argument is set aside.
    if (p_TipoDocumento == TTipoDocumento::tdCertidao || p_TipoDocumento == TTipoDocumento::tdTermo) {
        TDMClient* cliente = DMClient();
        // With no client, or with no movement recorded for the entry, the seal becomes empty; it
        // does not fall back to p_Selo.
        selo = cliente && c.ID_MOVIMENTO > 0 ? cliente->SeloUtilizadoNoAto(c.ID_MOVIMENTO) : QString();
    }
    PreencheSeloDocumento(doc, selo);
    SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), p_Gratuito, false, 214, Currency(), Currency(),
                                  true);
    t("CERTIDÃO", QString());
    AvancaProcessando(10);

    const auto noivo = TNoivoCTR::CarregaObjeto(QString::number(c.CODNOIVO));
    const auto nomesNoivo = TNoivoCTR::CarregaDadosAdicionaisNoivo(c.CODNOIVO);
    const TParteDocumento pNoivo(*noivo, *nomesNoivo, false);
    const bool comunicacao = p_TipoDocumento == TTipoDocumento::tdComunicacao;
    // A party counts as the communicated one when p_Noivo_a names it ("O" for the groom, "A" for
    // the bride) and the document is a communication or that party's own label. As p_Noivo_a can
    // equal just one of the letters, at most one of the two calls passes true.
    const TRetornoParte rNoivo = ImprimeDadosNoivo(
        doc, pNoivo, p_TipoDocumento,
        (comunicacao || p_TipoDocumento == TTipoDocumento::tdEtiquetaNoivo) && p_Noivo_a == QLatin1String("O"),
        c.DATAPROCESSO, c.DATAREGISTRO);
    AvancaProcessando(10);
    const auto noiva = TNoivaCTR::CarregaObjeto(QString::number(c.CODNOIVA));
    const auto nomesNoiva = TNoivaCTR::CarregaDadosAdicionaisNoiva(c.CODNOIVA);
    const TParteDocumento pNoiva(*noiva, *nomesNoiva, true);
    const TRetornoParte rNoiva = ImprimeDadosNoiva(
        doc, pNoiva, p_TipoDocumento,
        (comunicacao || p_TipoDocumento == TTipoDocumento::tdEtiquetaNoiva) && p_Noivo_a == QLatin1String("A"),
        c.DATAPROCESSO, c.DATAREGISTRO);
    AvancaProcessando(10);

    // Any value of p_Noivo_a other than "A" takes the groom's gender, which also covers documents
    // that single out neither party.
    const QString genero = p_Noivo_a == QLatin1String("A") ? rNoiva.Genero : rNoivo.Genero;
    t("PESSOA", genero == QLatin1String("a") ? QStringLiteral("ela") : QStringLiteral("ele"));
    t("GÊNERO", genero == QLatin1String("a") ? QStringLiteral("a") : QStringLiteral("o"));
    // An empty NovoNome means that the party keeps its name; these two flags steer the wording of
    // the next five markers.
    const bool mudaNoivo = !rNoivo.NovoNome.isEmpty(), mudaNoiva = !rNoiva.NovoNome.isEmpty();
    if (mudaNoivo && mudaNoiva)
        t("NOVONOME", rNoivo.NovoNome + QStringLiteral(" e ") + rNoiva.NovoNome);
    else if (mudaNoivo || mudaNoiva)
        t("NOVONOME", mudaNoivo ? rNoivo.NovoNome : rNoiva.NovoNome);
    else
        t("NOVONOME", QString(20, QLatin1Char('*')));
    // With exactly one change of name the marker follows the gender of the party that changes;
    // with none it is emptied.
    if (mudaNoivo != mudaNoiva)
        t("GÊNEROCONTRAENTE", mudaNoivo ? rNoivo.Genero : rNoiva.Genero);
    else if (!mudaNoivo)
        t("GÊNEROCONTRAENTE", QString());
    // Plural endings for words in the template. They appear only when both parties change their
    // names; otherwise the words stay in the singular.
    t("NUMCONTRAENTES_S", mudaNoivo && mudaNoiva ? QStringLiteral("s") : QString());
    t("NUMCONTRAENTES_M", mudaNoivo && mudaNoiva ? QStringLiteral("m") : QString());
    // An area code that is blank after trimming takes its brackets and space with it, so no empty
    // "() " is printed before the number.
    auto fone = [](const QString& p_DDD, const QString& p_Fone) {
        const QString ddd = Apara(p_DDD);
        return (ddd.isEmpty() ? QString() : QLatin1Char('(') + ddd + QStringLiteral(") ")) +
               AlinhaDireita(Apara(p_Fone), 9);
    };
    t("FONECONTATO", fone(c.DDD, c.FONE));
    t("FONECONTATO2", fone(c.DDDOUTROFONE, c.OUTROFONE));
    // Free texts, which may run long, go through Longo instead of the ordinary fill.
    longo("TESTEMUNHAPROCESSO", Apara(c.TESTEMUNHAS));
    longo("TESTEMUNHACASAMENTO", Apara(c.TESTEMUNHACASAMENTO));
    longo("OBSERVAÇÃO", Apara(c.OBSERVACAO));
    // The annotations are read here by process number; they do not come with the entry loaded
    // above.
    longo("AVERBAÇÃO", MontaTextoAverbacoes(CarregaAverbacoesCasamento(p_CodCasamento)));
    AvancaProcessando(10);

    MontaTabelasCadastroCasamento(doc, pNoivo, pNoiva);
    PreencheSaudeIdentidadeContraente(doc, pNoivo);
    PreencheSaudeIdentidadeContraente(doc, pNoiva);
    // The braces fill the structure by position, so the order of these four values must follow the
    // order of its fields.
    PreencheMarcadoresCartorio(doc, {p_EscreventeAssina, p_CargoEscreventeAssina, p_EscreventeFirma,
                                     p_CargoEscreventeFirma});
    AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));
    AvancaProcessando(30);

    // An empty path means that nothing was delivered. The closing log line is written only when
    // there is a file, so a log without it shows a print that did not finish.
    const QString arquivo = EntregaDocumentoWord(doc, encontrado, p_CodCasamento);
    if (!arquivo.isEmpty())
        GravaLog(QStringLiteral("Impressão Casamento: Fim da impressão"), log);
    return arquivo;
}
