// The Word documents of a death or stillbirth entry: term, certificates,
// burial guide and communication, from the office's templates.
#include "acts/selo/QRCodeSelo.h"
#include "entries/comum/DocumentosRegistroCivil.h"
#include "core/base/EstadoCivil.h"
#include "core/base/Mascaras.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Processando.h"
#include "death/DadosObito.h"
#include "death/ObitoCTR.h"
#include "death/TextosObito.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/RotinasWord.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace {

// An exact comparison: "s" or "S " does not match "S", and an empty value matches none of the
// codes used here.
bool Sim(const QString& p_Valor, const char* p_Codigo) { return p_Valor == QLatin1String(p_Codigo); }

// The state's name, empty for no state.
QString NomeEstado(const QString& p_UF) { return Apara(p_UF).isEmpty() ? QString() : RetornaNomeEstado(p_UF); }

// A rendering type the value can be read as; a text that is not one keeps
// its letters.
const char* TipoNumero(const QString& p_Valor)
{
    // Just the success flag matters, not the number. "012" reads as a number, while "1.234" does
    // not, because the conversion accepts no thousands separator, and so stays TEXTO.
    bool ok = false;
    Apara(p_Valor).toLongLong(&ok);
    return ok ? "NÚMERO" : "TEXTO";
}

const char* TipoHora(const QString& p_Valor)
{
    // Five characters are enough for hours and minutes, so "10:30:00" is tested as "10:30". The
    // second format accepts a one-digit hour such as "9:05"; "25:00" fails both and stays text.
    const QString t = Apara(p_Valor).left(5);
    return QTime::fromString(t, QStringLiteral("HH:mm")).isValid() || QTime::fromString(t, QStringLiteral("H:mm")).isValid()
               ? "HORA"
               : "TEXTO";
}

// Turns the one-digit gestation code into its range in words.
QString TextoGestacao(const QString& p_Periodo)
{
    static const char* const textos[] = {"menos de 22 semanas", "22 a 27 semanas", "28 a 31 semanas",
                                         "32 a 36 semanas",     "37 a 41 semanas", "mais de 42 semanas"};
    bool ok = false;
    const int n = p_Periodo.toInt(&ok);
    // Code "1" takes the first text and "6" the last, hence n - 1. Empty, non-numeric, longer or
    // out-of-range codes answer "tempo ignorado"; the size test also refuses forms such as "01".
    return ok && p_Periodo.size() == 1 && n >= 1 && n <= 6 ? QString::fromUtf8(textos[n - 1])
                                                           : QStringLiteral("tempo ignorado");
}

// The declarant's qualification and documents.
QString DadosDeclarante(const TObitoCTR& o)
{
    QString documentos;
    // The CPF comes first and writes its own " portador(a)"; the documents after it go through
    // junta.
    if (!Apara(o.DECL_CPF).isEmpty())
        documentos = QStringLiteral(" portador(a) do CPF/MF Nº ") + FormataCPF(o.DECL_CPF);
    // The first document opens with " portador(a)" and later ones with a comma. The choice looks
    // at the text gathered so far, so the order of the calls below decides who opens.
    auto junta = [&documentos](const QString& p_Texto) {
        documentos += (documentos.isEmpty() ? QStringLiteral(" portador(a)") : QStringLiteral(", ")) + p_Texto;
    };
    // A date value of zero or less counts as not informed and leaves out the whole phrase.
    auto expedida = [](TDateTime p_Data) {
        return p_Data.Valor() > 0 ? QStringLiteral(" expedida em ") + TextoDataDocumento(p_Data) : QString();
    };
    if (!Apara(o.DECL_CNH).isEmpty())
        junta(QStringLiteral(" da CNH nº ") + Apara(o.DECL_CNH) +
              (Apara(o.DECL_CNH_UF).isEmpty() ? QString() : QStringLiteral("-DETRAN/") + Apara(o.DECL_CNH_UF)) +
              expedida(o.DECL_CNH_EXPEDICAO));
    if (!Apara(o.DECL_RG_NUMERO).isEmpty())
        junta(QStringLiteral(" da C.I. RG nº ") + Apara(o.DECL_RG_NUMERO) + QLatin1Char(' ') + Apara(o.DECL_RG_SIGLAORGAO) +
              QLatin1Char('/') + Apara(o.DECL_RG_UF) + expedida(o.DECL_RG_EXPEDICAO));
    if (!Apara(o.DECL_CTPS_NUMERO).isEmpty())
        junta(QStringLiteral(" da CTPS nº ") + Apara(o.DECL_CTPS_NUMERO) + QStringLiteral(" Série ") +
              Apara(o.DECL_CTPS_SERIE) + QLatin1Char('/') + Apara(o.DECL_CTPS_UF) + expedida(o.DECL_CTPS_EMISSAO));
    // The closing comma prepares for what the template prints next, and is left out when no
    // document was found.
    if (!documentos.isEmpty())
        documentos += QStringLiteral(", ");
    const QString qualificacao = Apara(o.QUALIFICACAODECLARANTE);
    // The qualification gets a comma even when no document follows; with both blank the answer is
    // an empty text.
    return qualificacao + (qualificacao.isEmpty() ? QString() : QStringLiteral(",")) + documentos;
}

// The deceased's documents as the markers print them.
struct TDocumentosFalecido {
    // Documento holds a single document, Documentos a sentence on benefit, RNE, CTPS and
    // certificate, DocumentosTermo the full list for the term, and Certidao the presented
    // certificate.
    QString Documento, Documentos, DocumentosTermo, Certidao;
};

// Prepares the different wordings together because they share the same cleaned numbers. The
// issuing office c must be loaded beforehand, since the certificate text uses it.
TDocumentosFalecido MontaDocumentos(const TObitoCTR& o, const TDadosCartorioCertidao& c)
{
    using namespace TextosObito;
    const QString sufixo = Sufixo(o);
    // Whether there is an RG is judged on the composed text, and the tests below rely on that.
    const QString rg = MontaNumeroOrgaoUF(o.RG_NUMERO, o.RG_SIGLAORGAO, o.RG_UF);
    const QString cnh = Apara(o.CNH), rne = Apara(o.RNE), ctps = Apara(o.CTPS_NUMERO);
    const QString cnhUF = Apara(o.CNH_UF).isEmpty() ? QString() : QLatin1Char('/') + Apara(o.CNH_UF);
    TDocumentosFalecido d;
    d.Certidao = CertidaoApresentada(o, c);

    // A single document is chosen in the order RG, CNH, RNE, CTPS; the abbreviated certificate is
    // the last resort. If that is empty too, the DOCUMENTO marker prints "Não consta".
    if (!rg.isEmpty())
        d.Documento = QStringLiteral("RG nº ") + rg;
    else if (!cnh.isEmpty())
        d.Documento = QStringLiteral("CNH nº ") + cnh + cnhUF;
    else if (!rne.isEmpty())
        d.Documento = QStringLiteral("RNE nº ") + rne;
    else if (!ctps.isEmpty())
        d.Documento = QStringLiteral("CTPS nº ") + ctps +
                      (Apara(o.CTPS_SERIE).isEmpty() ? QString() : QStringLiteral(" Série ") + Apara(o.CTPS_SERIE)) +
                      (Apara(o.CTPS_UF).isEmpty() ? QString() : QLatin1Char('/') + Apara(o.CTPS_UF));
    else
        d.Documento = CertidaoAbreviada(o);

    // Joins a date to its introduction, or answers nothing when the date is unset, so no "expedida
    // em" is left hanging.
    auto em = [](const char* p_Texto, TDateTime p_Data) {
        return p_Data.Valor() > 0 ? QString::fromUtf8(p_Texto) + TextoDataDocumento(p_Data) : QString();
    };
    // Gathered as a list so that the commas fall just between the documents present, in the order
    // they are added here.
    QStringList termo;
    if (!rg.isEmpty())
        termo << QStringLiteral("RG nº ") + rg + em(" expedida em ", o.RG_EXPEDICAO);
    if (!cnh.isEmpty())
        termo << QStringLiteral("CNH nº ") + cnh + cnhUF + em(" expedida em ", o.CNH_EXPEDICAO);
    if (!Apara(o.PASSAPORTE).isEmpty())
        termo << QStringLiteral("Passaporte nº ") + Apara(o.PASSAPORTE) + em(" expedido em ", o.PASSAPORTE_EXPEDICAO) +
                     em(" válido até ", o.PASSAPORTE_VALIDADE);
    if (!Apara(o.CPF).isEmpty())
        termo << QStringLiteral("CPF/MF nº ") + FormataCPF(o.CPF);
    if (!Apara(o.PIS_PASEP).isEmpty())
        termo << QStringLiteral("PIS/PASEP nº ") + Apara(o.PIS_PASEP);
    // Each benefit number becomes an item of its own.
    for (const QString& n : NumerosBeneficio(o))
        termo << QStringLiteral("INSS nº ") + n;
    if (!rne.isEmpty())
        termo << QStringLiteral("RNE nº ") + rne + em(" válida até ", o.RNE_VALIDADE);
    if (!ctps.isEmpty())
        termo << QStringLiteral("CTPS nº ") + DescricaoCTPS(o.CTPS_NUMERO, o.CTPS_SERIE, o.CTPS_UF, o.CTPS_EMISSAO);
    if (!Apara(o.TITULOELEITORAL).isEmpty())
        termo << QStringLiteral("Título de Eleitor nº ") +
                     DescricaoTituloEleitor(o.TITULOELEITORAL, o.TITULOELEIT_ZONA, o.TITULOELEIT_SECAO);
    if (!d.Certidao.isEmpty())
        termo << d.Certidao;
    // Without documents the field stays empty, so the introduction does not appear with nothing
    // after it.
    if (!termo.isEmpty())
        d.DocumentosTermo = QStringLiteral("Era portador") + sufixo + QStringLiteral(" do(s) seguinte(s) documento(s): ") +
                            termo.join(QStringLiteral(", "));

    // f is another name for d.Documentos, so each addition below goes straight into the result. It
    // starts with the benefit sentence, and a document continues that sentence or opens one.
    QString& f = d.Documentos;
    f = FraseBeneficioINSS(o);
    if (!rne.isEmpty())
        f += (f.isEmpty() ? QStringLiteral(" Era portador") : QStringLiteral(", portador")) + sufixo +
             QStringLiteral(" da RNE nº ") + rne + em(" válida até ", o.RNE_VALIDADE);
    if (!ctps.isEmpty()) {
        f += (f.isEmpty() ? QStringLiteral(" Era portador") : QStringLiteral(", portador")) + sufixo +
             QStringLiteral(" da CTPS nº ") + ctps;
        // The state is printed just together with the series: a CTPS with a state but no series
        // shows its number alone.
        if (!Apara(o.CTPS_SERIE).isEmpty())
            f += QStringLiteral(" série ") + Apara(o.CTPS_SERIE) +
                 (Apara(o.CTPS_UF).isEmpty() ? QString() : QLatin1Char('/') + Apara(o.CTPS_UF));
    }
    if (!d.Certidao.isEmpty())
        f += (f.isEmpty() ? QStringLiteral("Era portador da ") : QStringLiteral(", portador da ")) + d.Certidao;
    return d;
}

// A yes/no code as its sentence: "S", "N", and "I" (empty unless given).
QString SimNao(const QString& p_Codigo, const QString& p_Sim, const QString& p_Nao, const QString& p_Ignorado = {})
{
    if (Sim(p_Codigo, "S"))
        return p_Sim;
    if (Sim(p_Codigo, "N"))
        return p_Nao;
    // Any other code, including an empty one, answers an empty text, so the marker disappears from
    // the document.
    return Sim(p_Codigo, "I") ? p_Ignorado : QString();
}

}  // namespace

// Builds the template's path without checking that it exists. p_Gratuito is the name's suffix, not
// a flag: with "_GRAT", tdCertidao gives "MODELOS/CERT_OBITO_GRAT.DOT" under the base folder.
QString TObitoCTR::RetornaModeloObito(TTipoDocumento p_TipoDocumento, const QString& p_PastaBase,
                                      const QString& p_Gratuito)
{
    QString nome;
    switch (p_TipoDocumento) {
    case tdCertidao: nome = QStringLiteral("CERT_OBITO") + p_Gratuito; break;
    // Terms, burial guide and communication take no suffix, so one template serves both paid and
    // free issue.
    case tdTermo: nome = QStringLiteral("TERMO_OBITO"); break;
    case tdCertidao2Via: nome = QStringLiteral("CERT_OBITO_2VIA") + p_Gratuito; break;
    case tdCertidaoInteiroTeor: nome = QStringLiteral("CERT_OBITO_TEOR_INTEIRO") + p_Gratuito; break;
    case tdCertidaoNatimorto: nome = QStringLiteral("CERT_NATIMORTO") + p_Gratuito; break;
    case tdCertidao2ViaNatimorto: nome = QStringLiteral("CERT_NATIMORTO_2VIA") + p_Gratuito; break;
    case tdGuiaSepultamento: nome = QStringLiteral("GUIA_SEPULT"); break;
    case tdTermoNatimorto: nome = QStringLiteral("TERMO_NATIMORTO"); break;
    case tdComunicacao: nome = QStringLiteral("COMUNICACAO_OBITO"); break;
    case tdCertidaoInteiroTeorNatimorto: nome = QStringLiteral("CERT_OBITO_TEOR_NATIMORTO") + p_Gratuito; break;
    }
    return ComSeparadorFinal(p_PastaBase) + QStringLiteral("MODELOS/") + nome + QStringLiteral(".DOT");
}

int TObitoCTR::ContaDocumentosFalecido(const TObitoCTR& p_Obito)
{
    // Blank additional texts are passed, so counting runs no SELECT for the city names.
    return ContaDocumentosCadastro(TextosObito::DocumentosCadastro(p_Obito, TDadosAdicionaisObito()));
}

QString TObitoCTR::DescricaoUnidadeVida(const QString& p_Idade, const QString& p_Unidade)
{
    // Text that is not a whole number reads as 0, and 0 and 1 take the singular. With unit "A",
    // "1" gives "Ano" and "45" gives "Anos".
    const int idade = Apara(p_Idade).toInt();
    const bool um = idade == 0 || idade == 1;
    if (Sim(p_Unidade, "A"))
        return um ? QStringLiteral("Ano") : QStringLiteral("Anos");
    if (Sim(p_Unidade, "D"))
        return um ? QStringLiteral("Dia") : QStringLiteral("Dias");
    if (Sim(p_Unidade, "H"))
        return um ? QStringLiteral("Hora") : QStringLiteral("Horas");
    // "M" stands for months; minutes use "I". An unknown unit answers an empty text.
    if (Sim(p_Unidade, "M"))
        return um ? QStringLiteral("Mês") : QStringLiteral("Meses");
    if (Sim(p_Unidade, "I"))
        return um ? QStringLiteral("Minuto") : QStringLiteral("Minutos");
    return QString();
}

// Produces one document: finds the template, loads the entry, fills the markers in memory and
// delivers the file. Answers the delivered file's path, or an empty text when any of these steps
// fails. Checks that can stop the run come before the filling, so nothing half-filled is
// delivered.
QString TObitoCTR::ImprimeObito(int p_CodObito, TTipoDocumento p_TipoDocumento, bool p_Gratuito,
                                const QString& p_EscreventeAssina, const QString& p_CargoEscreventeAssina,
                                const QString& p_EscreventeFirma, const QString& p_CargoEscreventeFirma,
                                const QString& p_Selo)
{
    using namespace TextosObito;
    const QString& log = TInfoConexao::LogAtivo;
    const QString modelo = RetornaModeloObito(p_TipoDocumento, TInfoConexao::PastaSistemaLocal(),
                                              p_Gratuito ? QStringLiteral("_GRAT") : QString());
    GravaLog(QStringLiteral("Impressão Óbito: Testar se o modelo existe ") + modelo, log);
    QString encontrado = LocalizaModeloGratuito(modelo);
    // A missing template is just logged here, with no message to the user; the caller learns of it
    // from the empty answer.
    if (encontrado.isEmpty()) {
        GravaLog(QStringLiteral("Impressão Óbito : Modelo não localizado ") + modelo, log);
        return QString();
    }

    const auto o = CarregaObjeto(QString::number(p_CodObito));
    // Comparing the codes detects an entry that was not found, and the test for zero or less keeps
    // a blank object from passing as entry 0.
    if (o->CODOBITO != p_CodObito || p_CodObito <= 0) {
        ExibeMensagem(0, QStringLiteral("Registro de óbito não localizado."), MSG_INFORMACAO);
        return QString();
    }
    GravaLog(QStringLiteral("Impressão Óbito: Modelo localizado") + encontrado, log);
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100));
    GravaLog(QStringLiteral("Impressão Óbito: Carregando dados ") + QString::number(p_CodObito), log);
    AvancaProcessando(2);

    // Localities above 1 may have a template of their own. For locality 3, "CERT_OBITO.DOT"
    // becomes "CERT_OBITO_3.DOT"; chopped(4) removes the ".DOT" before the number is added.
    if (o->CODLOCALIDADE > 1) {
        const QString base = encontrado.endsWith(QLatin1String(".DOT"), Qt::CaseInsensitive) ? encontrado.chopped(4)
                                                                                            : encontrado;
        const QString local =
            LocalizaArquivoSemCaixa(base + QLatin1Char('_') + QString::number(o->CODLOCALIDADE) + QStringLiteral(".DOT"));
        // The general template stays in use when the locality has none.
        if (!local.isEmpty())
            encontrado = local;
    }
    // Checked again because the path may have changed above, and because a folder of that name
    // would not do.
    if (!QFileInfo(encontrado).isFile()) {
        progresso.reset();
        ExibeMensagem(0, QStringLiteral("O documento de impressão:\r\n") + encontrado + QStringLiteral("\r\n") +
                             QStringLiteral("não foi localizado na pasta Modelos."),
                      MSG_INFORMACAO);
        return QString();
    }
    AvancaProcessando(3);
    GravaLog(QStringLiteral("Impressão Óbito: Impressora definida."), log);

    const bool natimorto = Sim(o->NATIMORTO, "S");
    const QString genero = Genero(*o), sufixo = Sufixo(*o);
    const QString generoMaiusculo = genero.toUpper();
    const QString estadoCivil = DescricaoEstadoCivil(o->ESTADOCIVILFALECIDO, o->SEXO);
    QString juncao, deixouConjuge;
    // The civil status decides the word between status and spouse: codes 2 and 5 take "COM", codes
    // 3, 4, 6 and 7 take "DE", and others take none. Code 2 alone also gives the "Deixou cônjuge"
    // sentence.
    if (Sim(o->ESTADOCIVILFALECIDO, "2")) {
        juncao = QStringLiteral(" COM ");
        deixouConjuge = QStringLiteral("Deixou cônjuge ") + o->CONJUGE;
    } else if (Sim(o->ESTADOCIVILFALECIDO, "5")) {
        juncao = QStringLiteral(" COM ");
    } else if (QStringList({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("7")})
                   .contains(o->ESTADOCIVILFALECIDO)) {
        juncao = QStringLiteral(" DE ");
    }
    // Without a spouse's name the joining word would stand alone, so it is removed after the
    // choice above.
    if (Apara(o->CONJUGE).isEmpty())
        juncao.clear();

    TDocumentoWord doc;
    QString erro;
    // On failure the reason is in erro; the progress window is closed before it is shown.
    if (!CarregaModeloWord(encontrado, doc, &erro)) {
        progresso.reset();
        ExibeMensagem(0, erro, MSG_ERRO);
        return QString();
    }
    AvancaProcessando(5);
    const TPreenchimentos f = TPreenchimentos::DoCartorio();
    // t works on doc itself, so each call changes the document at once. Its arguments are the
    // marker, the value, the text used when the value is blank, and the rendering type.
    const TPreencheMarcadores t(doc);
    // A short name for t.Longo, used below for texts that can grow long, such as the cause of
    // death and the annotations.
    auto longo = [&t](const char* p_Marcador, const QString& p_Texto) { t.Longo(p_Marcador, p_Texto); };

    // The term and certificates carry the entry's own registration seal; so
    // do the burial guide and the communication, never another act's.
    QString selo = p_Selo;
    // For these types the seal passed by the caller is ignored. Second copies and full-content
    // certificates keep p_Selo, being acts of their own.
    if (p_TipoDocumento == tdCertidao || p_TipoDocumento == tdTermo || p_TipoDocumento == tdCertidaoNatimorto ||
        p_TipoDocumento == tdTermoNatimorto || p_TipoDocumento == tdGuiaSepultamento ||
        p_TipoDocumento == tdComunicacao) {
        TDMClient* cliente = DMClient();
        // With no data client or no movement recorded the seal is empty; p_Selo is not used as a
        // fallback.
        selo = cliente && o->ID_MOVIMENTO > 0 ? cliente->SeloUtilizadoNoAto(o->ID_MOVIMENTO) : QString();
    }
    selo = Apara(selo);

    const QString livro = FormataNumeroLivro(o->LIVROOBITO, QStringLiteral("#,000"));
    const QString folha = FormataNumeroLivro(o->FOLHAOBITO, QStringLiteral("#,000"));
    // The type is tested on the formatted text, because formatting can add a separator that no
    // longer reads as a number.
    t("LIVRO", livro, QString(), TipoNumero(livro));
    t("FOLHA", folha, QString(), TipoNumero(folha));
    // The blank of the front is kept: an empty-looking value falls to the
    // text for an empty one.
    t("FV", Sim(o->FRENTEVERSO, "V") ? QStringLiteral("V") : QStringLiteral(" "), QStringLiteral(" "));
    t("ORDEM", FormataNumeroLivro(o->ORDEMOBITO, QStringLiteral("#,###,###")));
    t("MATRÍCULA", FormataMatricula(o->MATRICULA));
    t("NOME", o->NOME);
    t("GÊNERO", genero);
    t("DATAÓBITO", TextoDataDocumento(o->DATAOBITO), QString(), "DATA");
    PreencheSeloDocumento(doc, selo);
    // The plain term and the plain certificate pass fixed flags here. The other types, the
    // stillbirth ones included, reach the last branch, where p_Gratuito is handed on.
    if (p_TipoDocumento == tdTermo)
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), false, true, 217, Currency(), Currency(), true);
    else if (p_TipoDocumento == tdCertidao)
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), false, true, 214, Currency(), Currency(), true);
    else
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), p_Gratuito, false, 214, Currency(),
                                      Currency(), true);
    // An unknown hour is empty rather than 00:00; otherwise the seconds are cut, so "14:30:00"
    // becomes "14:30".
    const QString hora = o->HORAOBITO_IS_NULL ? QString() : o->HORAOBITO.TextoHora().left(5);
    // An empty text cannot be rendered as an hour, so its type falls back to TEXTO here and in the
    // next marker.
    t("HORAÓBITO", hora, QString(), hora.isEmpty() ? "TEXTO" : "HORA");
    t("HORAHÓBITO", hora, QString(), hora.isEmpty() ? "TEXTO" : "HORAH");
    AvancaProcessando(5);

    // One query brings the names of cities, cemetery and nationality used from here on. Missing
    // ones are empty texts, which the calls below replace with the office's blank fillers where
    // one is given.
    const auto adicionais = TDadosAdicionaisObito::CarregaDadosAdicionaisObito(p_CodObito);
    const TDadosAdicionaisObito& a = *adicionais;
    t("LOCALÓBITO", LocalObito(*o, true));
    t("CIDADEÓBITO", a.CidadeObito);
    t("UFÓBITO", a.UFObito);
    t("UFÓBITOEXTENSO", NomeEstado(a.UFObito));
    // A sex other than M or F is printed as IGNORADO.
    t("SEXO", Sim(o->SEXO, "M")   ? QStringLiteral("MASCULINO")
              : Sim(o->SEXO, "F") ? QStringLiteral("FEMININO")
                                  : QStringLiteral("IGNORADO"));
    t("DATANASC", TextoDataDocumento(o->DATANASC), QString(), "DATA");
    t("PROFISSÃO", o->PROFISSAO);
    t("CIDADENASC", a.CidadeNasc, f.Endereco8);
    t("UFNASC", a.UFNasc, f.Endereco1);
    t("UFNASCEXTENSO", NomeEstado(a.UFNasc), f.Endereco1);
    t("ENDEREÇO", o->ENDERECO, f.Endereco15);
    t("COMPLEMENTO", o->COMPLEMENTO, f.Endereco8);
    t("NÚMEROPRÉDIO", o->NUMEROPREDIO, f.Endereco2);
    t("BAIRRO", o->BAIRRO, f.Endereco8);
    t("CIDADERES", a.CidadeRes, f.Endereco8);
    t("UFRES", a.UFRes, f.Endereco1);
    t("UFRESEXTENSO", NomeEstado(a.UFRes), f.Endereco1);
    // A stillbirth has no age: the gestation range takes the IDADE marker, and the unit becomes
    // "de vida intrauterina".
    if (natimorto) {
        t("IDADE", TextoGestacao(o->PERIODOGESTACAO));
        t("UNIDADEVIDA", QStringLiteral("de vida intrauterina"));
    } else {
        // An age in hours or minutes may be written as a time, such as "02:30", so it is tested as
        // one. Other units are tested as whole numbers.
        const bool emHoras = Sim(o->UDVIDA, "H") || Sim(o->UDVIDA, "I");
        t("IDADE", o->IDADE, QStringLiteral(" "), emHoras ? TipoHora(o->IDADE) : TipoNumero(o->IDADE));
        t("UNIDADEVIDA", DescricaoUnidadeVida(o->IDADE, o->UDVIDA));
    }
    t("ESTADOCIVIL", estadoCivil);
    t("JUNÇÃOCÔNJUGE", juncao);
    t("CÔNJUGE", o->CONJUGE);
    t("DEIXOUCONJUGE", deixouConjuge);
    t("NACIONALIDADE", a.Nacionalidade);
    AvancaProcessando(5);

    t("NOMEPAI", o->NOMEPAI, f.Nomes);
    // The comma belongs to the value, so that it vanishes together with a missing profession.
    t("PROFISSÃOPAI", Apara(o->PROFISSAOPAI).isEmpty() ? QString() : QStringLiteral(", ") + o->PROFISSAOPAI, f.DocProf);
    // The father's birth state is printed just when the city is known, since "/SP" alone would
    // make no sense. With both, the markers give ", natural de Campinas" and "/SP".
    const bool natPai = !Apara(a.CidadeNascPai).isEmpty();
    t("CIDADENASCPAI", natPai ? QStringLiteral(", natural de ") + FormataNomeProprio(a.CidadeNascPai) : QString());
    t("UFNASCPAI", natPai ? QLatin1Char('/') + a.UFNascPai : QString());
    t("UFNASCPAIEXTENSO", natPai ? NomeEstado(a.UFNascPai) : QString());
    t("CIDADERESPAI", a.CidadeResPai, f.Endereco8);
    t("UFRESPAI", a.UFResPai, f.Endereco1);
    t("UFRESPAIEXTENSO", NomeEstado(a.UFResPai), f.Endereco1);
    t("NOMEMÃE", o->NOMEMAE, f.Nomes);
    t("PROFISSÃOMÃE", Apara(o->PROFISSAOMAE).isEmpty() ? QString() : QStringLiteral(", ") + o->PROFISSAOMAE);
    const bool natMae = !Apara(a.CidadeNascMae).isEmpty();
    t("CIDADENASCMÃE", natMae ? QStringLiteral(", natural de ") + FormataNomeProprio(a.CidadeNascMae) : QString());
    t("UFNASCMÃE", natMae ? QLatin1Char('/') + a.UFNascMae : QString());
    t("UFNASCMÃEEXTENSO", natMae ? NomeEstado(a.UFNascMae) : QString());
    // When the mother's city of residence is missing, value and filler are both empty, so nothing
    // is printed. The father's markers above print the blank filler in that case.
    const bool resMae = !Apara(a.CidadeResMae).isEmpty();
    t("CIDADERESMÃE", resMae ? a.CidadeResMae : QString(), resMae ? f.Endereco8 : QString());
    t("UFRESMÃE", resMae ? a.UFResMae : QString(), resMae ? f.Endereco1 : QString());
    t("UFRESMÃEEXTENSO", resMae ? NomeEstado(a.UFResMae) : QString(), resMae ? f.Endereco1 : QString());
    AvancaProcessando(5);

    t("NOMEDODECLARANTE", o->DECLARANTE);
    longo("DADOSDECLARANTE", DadosDeclarante(*o));
    t("ENDEREÇODECLARANTE", o->ENDERECODECLARANTE);
    // The presence of each witness is judged by name alone, and it governs the joining words and
    // commas of that witness's markers.
    const bool t1 = !Apara(o->TESTEMUNHA1).isEmpty(), t2 = !Apara(o->TESTEMUNHA2).isEmpty();
    const QString virgula = QStringLiteral(", ");
    // The introduction depends on the first witness, so a lone witness belongs in the first
    // position.
    t("TEMTESTEMUNHA", t1 ? QStringLiteral(" e a(s) testemunha(s) ") : QString());
    t("TESTEMUNHA1", t1 ? o->TESTEMUNHA1 + virgula : o->TESTEMUNHA1);
    t("RGTESTEMUNHA1", t1 ? o->RGTESTEMUNHA1 + virgula : o->RGTESTEMUNHA1);
    t("PROFISSÃOTEST1", t1 ? o->PROFISSAOTEST1 + virgula : o->PROFISSAOTEST1);
    t("ENDEREÇOTEST1", o->ENDERECOTEST1);
    t("DADOSTEST1", o->DADOSTEST1);
    t("EOUTRATESTEMUNHA", t2 ? QStringLiteral(" e ") : QString());
    t("TESTEMUNHA2", t2 ? o->TESTEMUNHA2 + virgula : o->TESTEMUNHA2);
    t("RGTESTEMUNHA2", t2 ? o->RGTESTEMUNHA2 + virgula : o->RGTESTEMUNHA2);
    t("PROFISSÃOTEST2", t2 ? o->PROFISSAOTEST2 + virgula : o->PROFISSAOTEST2);
    t("ENDEREÇOTEST2", o->ENDERECOTEST2);
    t("DADOSTEST2", o->DADOSTEST2);
    t("MÉDICO", o->NOMEMEDICO);
    t("CRM_MÉDICO", o->CRMMEDICO);
    t("MÉDICO2", o->NOMEMEDICO2);
    t("CRM_MÉDICO2", o->CRMMEDICO2);
    // Both doctors in one text, beside the separate markers above, so a template can use either
    // form.
    t("MÉDICOS_CRM", Medicos(*o));
    longo("CAUSAMORTE", o->CAUSAMORTE);
    t("CEMITÉRIO", a.NomeCemiterio, f.Endereco8);
    t("CIDADECEMITÉRIO", a.CidadeCemiterio, f.Endereco8);
    t("UFCEMITÉRIO", a.UFCemiterio, f.Endereco1);
    t("DECL_ÓBITO", o->DECL_OBITO);
    longo("OBSERVAÇÃO", o->OBSERVACAO);
    // The annotations are read by the entry's code, not taken from the loaded object.
    longo("AVERBAÇÃO", TextoAverbacoes(p_CodObito));
    AvancaProcessando(5);

    // Loaded before the documents are composed, because the certificate's wording needs the
    // office.
    const auto cartorio = CartorioCertidao(*o);
    const TDocumentosFalecido documentos = MontaDocumentos(*o, *cartorio);
    const QString rg = MontaNumeroOrgaoUF(o->RG_NUMERO, o->RG_SIGLAORGAO, o->RG_UF);
    // Answers p_Texto just when p_Valor has content. The tested value and the printed text are
    // separate, so the introduction and punctuation disappear together with a missing number.
    auto se = [](const QString& p_Valor, const QString& p_Texto) {
        return Apara(p_Valor).isEmpty() ? QString() : p_Texto;
    };
    // The sentence about the identity is split over three markers: number, issuer and state. Each
    // one vanishes alone, and the state's marker carries the full stop.
    t("RGNÚMERO", se(rg, QStringLiteral(" Era portador") + sufixo + QStringLiteral(" da identidade nº ") + rg));
    t("RGÓRGÃOEMISSOR", se(o->RG_SIGLAORGAO, QLatin1Char(' ') + Apara(o->RG_SIGLAORGAO)));
    t("RGUF", se(o->RG_UF, QLatin1Char('/') + Apara(o->RG_UF) + QLatin1Char('.')));
    t("RG_FALECIDO", rg);
    // FormataCPF receives the number as stored; a blank result prints "Não consta", while the CPF
    // marker next to it prints nothing.
    t("CPF_FALECIDO", FormataCPF(o->CPF), QStringLiteral("Não consta"));
    t("CPF", se(o->CPF, QStringLiteral(" Era portador") + sufixo + QStringLiteral(" do CPF/MF nº ") + FormataCPF(o->CPF) +
                            QLatin1Char('.')));
    t("PISPASEP", se(o->PIS_PASEP, QStringLiteral(" Era inscrit") + genero + QStringLiteral(" no PIS/PASEP nº ") +
                                       Apara(o->PIS_PASEP) + QLatin1Char('.')));
    const QString beneficio = FraseBeneficio(*o);
    // Without a benefit sentence the three markers stay empty even if numbers are stored; with
    // one, each number repeats the sentence in its own marker.
    auto inss = [&](const QString& p_Numero) {
        return beneficio.isEmpty() ? QString()
                                   : se(p_Numero, beneficio + QStringLiteral(" pelo INSS nº ") + Apara(p_Numero) +
                                                      QLatin1Char('.'));
    };
    t("NBINSS", inss(o->NB_INSS));
    t("NBINSS2", inss(o->NB_INSS2));
    t("NBINSS3", inss(o->NB_INSS3));
    t("CTPSNÚMERO", se(o->CTPS_NUMERO, QStringLiteral(" Era portador") + sufixo + QStringLiteral(" da CTPS nº ") +
                                           Apara(o->CTPS_NUMERO)));
    t("CTPSSÉRIE", se(o->CTPS_SERIE, QStringLiteral(" série ") + Apara(o->CTPS_SERIE)));
    t("CTPSUF", se(o->CTPS_UF, QLatin1Char('/') + Apara(o->CTPS_UF) + QLatin1Char('.')));
    // Zone and section are tested inside the outer sentence, so a voter card without them still
    // ends correctly: " do Título de Eleitor nº 123.".
    t("TÍTULOELEITORAL",
      se(o->TITULOELEITORAL, QStringLiteral(" Era portador") + sufixo + QStringLiteral(" do Título de Eleitor nº ") +
                                 Apara(o->TITULOELEITORAL) +
                                 se(o->TITULOELEIT_ZONA, QStringLiteral(" da ") + Apara(o->TITULOELEIT_ZONA) +
                                                             QStringLiteral("ª zona")) +
                                 se(o->TITULOELEIT_SECAO, QStringLiteral(" seção ") + Apara(o->TITULOELEIT_SECAO)) +
                                 QLatin1Char('.')));
    t("CERTIDÃOIDENTIFICAÇÃO", se(documentos.Certidao, documentos.Certidao + QStringLiteral(". ")));
    // City and state of the office appear just when a certificate was presented and an office is
    // recorded; an office code alone is not enough.
    const bool comCartorio = !documentos.Certidao.isEmpty() && o->CODCARTORIO > 0;
    t("CIDADECERTIDÃO", comCartorio ? cartorio->CidadeCartorio : QString());
    t("UFCERTIDÃO", comCartorio ? cartorio->UFCartorio : QString());
    t("DOCUMENTO", documentos.Documento, QStringLiteral("Não consta"));
    longo("DOCUMENTOS", documentos.Documentos);
    longo("DOCUMENTOS_TERMO", documentos.DocumentosTermo);
    AvancaProcessando(5);

    // This marker leaves "I" blank, while the _IG one below prints "Ignora-se". The template
    // chooses the behaviour by the marker it uses; the testament and voter markers work the same
    // way.
    t("DEIXOUBENS", SimNao(o->DEIXOUBENS, QStringLiteral("Deixou bens. "), QStringLiteral("Não deixou bens. ")));
    t("DEIXOUBENS_IG", SimNao(o->DEIXOUBENS, QStringLiteral("Deixou bens. "), QStringLiteral("Não deixou bens. "),
                              QStringLiteral("Ignora-se se deixou bens. ")));
    t("RESERVISTA", SimNao(o->ERARESERVISTA, QStringLiteral("Era reservista. "), QStringLiteral("Não era reservista. ")));
    t("DEIXOUTESTAMENTO", SimNao(o->DEIXOUTESTAMENTO, QStringLiteral("Deixou testamento. "),
                                 QStringLiteral("Não deixou testamento. ")));
    t("DEIXOUTESTAMENTO_IG", SimNao(o->DEIXOUTESTAMENTO, QStringLiteral("Deixou testamento. "),
                                    QStringLiteral("Não deixou testamento. "),
                                    QStringLiteral("Ignora-se se deixou testamento. ")));
    // The voter's city is optional: with it the sentence reads "por Campinas/SP. ", without it the
    // sentence ends right after the word.
    const QString eleitorSim =
        Apara(a.CidadeEleitor).isEmpty()
            ? QStringLiteral("Era eleitor") + sufixo + QStringLiteral(". ")
            : QStringLiteral("Era eleitor") + sufixo + QStringLiteral(" por ") + FormataNomeProprio(a.CidadeEleitor) +
                  QLatin1Char('/') + a.UFEleitor + QStringLiteral(". ");
    const QString eleitorNao = QStringLiteral("Não era eleitor") + sufixo + QStringLiteral(". ");
    t("ELEITOR", SimNao(o->ERAELEITOR, eleitorSim, eleitorNao));
    t("ELEITOR_IG", SimNao(o->ERAELEITOR, eleitorSim, eleitorNao,
                           QStringLiteral("Ignora-se se era eleitor") + sufixo + QStringLiteral(". ")));
    // Unlike the sentences above, this marker is never empty: a code besides S and N, even a blank
    // one, gives "Ignorado".
    t("ELEITOR_SN", Sim(o->ERAELEITOR, "S")   ? QStringLiteral("Sim")
                    : Sim(o->ERAELEITOR, "N") ? QStringLiteral("Não")
                                              : QStringLiteral("Ignorado"));
    // The letter "o" gives "O falecido" and "a" gives "A falecida".
    const QString falecido = generoMaiusculo + QStringLiteral(" falecid") + genero;
    const QString filhos = SimNao(o->DEIXOUFILHOS, falecido + QStringLiteral(" deixou filho(s): ") + o->RELACAODEFILHOS,
                                  falecido + QStringLiteral(" não deixou filho(s). "),
                                  QStringLiteral("Ignora-se se deixou filho(s). "));
    // Both markers receive the same text, so for the children the plain marker prints "Ignora-se"
    // as well.
    longo("DEIXOUFILHOS", filhos);
    longo("DEIXOUFILHOS_IG", filhos);
    t("RAÇA_COR", DescricaoCorRaca(o->RACA_COR));
    // The introduction appears just when someone signs for the declarant; the name goes in the
    // next marker.
    t("AROGOPOR", Apara(o->ASSINAAROGO).isEmpty() ? QString() : QStringLiteral("a rogo pelo declarante: "));
    longo("ASSINAAROGO", o->ASSINAAROGO);
    AvancaProcessando(5);

    // One set of registry data feeds both the tables and the blood group test, so the two agree on
    // what is present.
    const TDocumentosCadastro cadastro = DocumentosCadastro(*o, a);
    MontaTabelasCadastro(doc, cadastro);
    // These last personal data state "Não informado" when missing, instead of leaving the marker
    // blank.
    t("GRUPOSANG", cadastro.TemGrupoSanguineo() ? QStringLiteral("Grupo Sanguíneo: ") + Apara(o->GRUPO_SANG)
                                                : QStringLiteral("Grupo Sanguíneo: Não informado. "));
    t("CARTÃOSUS", Apara(o->CARTAO_SUS).isEmpty()
                       ? QStringLiteral("Cartão Nacional de Saúde: Não informado. ")
                       : QStringLiteral("Cartão Nacional de Saúde: ") + Apara(o->CARTAO_SUS));
    // The dates are optional parts of the passport text: each adds its phrase just when it is set.
    auto data = [](const char* p_Texto, TDateTime p_Data) {
        return p_Data.Valor() > 0 ? QString::fromUtf8(p_Texto) + TextoDataDocumento(p_Data) : QString();
    };
    t("PASSAPORTE", Apara(o->PASSAPORTE).isEmpty()
                        ? QStringLiteral("Passaporte: Não informado. ")
                        : QStringLiteral("Passaporte Nº ") + Apara(o->PASSAPORTE) +
                              data(", expedido em ", o->PASSAPORTE_EXPEDICAO) +
                              data(", válido até ", o->PASSAPORTE_VALIDADE));
    t("DATALAVRADO", TextoDataDocumento(o->DATAREGISTRO), QString(), "DATA");
    // The braces follow a fixed order: signing clerk and office held, then the clerk for the
    // signature certification and theirs. Being texts, swapped ones would compile unnoticed.
    PreencheMarcadoresCartorio(doc, {p_EscreventeAssina, p_CargoEscreventeAssina, p_EscreventeFirma,
                                     p_CargoEscreventeFirma});
    AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));

    // The progress window is closed before delivery. From here on doc is complete, and a marker
    // filled later would not reach the delivered file.
    progresso.reset();
    const QString arquivo = EntregaDocumentoWord(doc, encontrado, p_CodObito);
    // When delivery gives no file, the run ends without the closing log entry, so the log shows
    // which prints were completed.
    if (arquivo.isEmpty())
        return QString();
    GravaLog(QStringLiteral("Impressão Óbito: Fim da impressão"), log);
    return arquivo;
}
