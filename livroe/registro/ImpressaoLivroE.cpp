// The term and the certificates of a Livro E entry, from the Word templates
// of its model: the entry, its participants' qualification paragraphs, the
// main person by the entry's kind, the office and clerks, the seal and its
// QR codes.
#include "core/base/Mascaras.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/ObjetoWord.h"
#include "documents/word/RotinasWord.h"
#include "entries/comum/ConsultaRegistro.h"
#include "entries/comum/DocumentosRegistroCivil.h"
#include "livroe/registro/LivroECTR.h"
#include "registers/pessoas/ClienteCTR.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Codes are compared after Apara on the stored value, so a padded "S " still matches "S". The
// match is exact in case, and an empty value matches none of the codes used here.
bool Codigo(const QString& p_Valor, const char* p_Codigo) { return Apara(p_Valor) == QLatin1String(p_Codigo); }

// A blank UF returns an empty string without reaching RetornaNomeEstado, so a person or city with
// no state leaves the spelled-out marker blank.
QString NomeEstado(const QString& p_UF) { return Apara(p_UF).isEmpty() ? QString() : RetornaNomeEstado(p_UF); }

// At least three digits ("#000").
QString TresDigitos(int p_Numero) { return QStringLiteral("%1").arg(p_Numero, 3, 10, QLatin1Char('0')); }

// "Ana", "Ana e Rui", "Ana, Rui e Eva".
QString JuntaNomes(const QStringList& p_Nomes)
{
    // An empty list gives an empty string, because value(0) tolerates a missing index, and a
    // single name comes back unchanged. The join below can therefore count on at least two names.
    if (p_Nomes.size() < 2)
        return p_Nomes.value(0);
    // With Ana, Rui and Eva, mid(0, 2) joins to "Ana, Rui" and the last name follows " e ", giving
    // "Ana, Rui e Eva".
    return p_Nomes.mid(0, p_Nomes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + p_Nomes.last();
}

QString Hora(const TLivroECTR& e)
{
    // The null flag is tested first, so an unset hour becomes an empty string rather than a time.
    // Otherwise the first five characters of the time text are kept. MarcaHora depends on that
    // empty result to choose its "**".
    return e.HORADOCUMENTO_IS_NULL ? QString() : e.HORADOCUMENTO.TextoHora().left(5);
}

// The hour, or "**" for an entry without one.
void MarcaHora(const TPreencheMarcadores& t, const char* p_Marcador, const TLivroECTR& e)
{
    // The text goes through the plain marker call, while a real hour passes "HORA" as its kind.
    // The asterisks are not a time, so they must not take the second path.
    const QString hora = Hora(e);
    if (hora.isEmpty())
        t(p_Marcador, QStringLiteral("**"));
    else
        t(p_Marcador, hora, QString(), "HORA");
}

// The grantors' or the grantees' paragraphs, names and plural markers.
void ListaParticipantes(TDocumentoWord& p_Doc, int p_CodLivroE, const char* p_Papeis, const char* p_Lista,
                        const char* p_Letra, const char* p_Nome, const char* p_Nomes, bool p_Outorgados)
{
    // One call fills one side of the entry. The role list selects the people, each person yields a
    // qualification paragraph, and the number of paragraphs settles singular or plural in the
    // surrounding sentences. Names go out both one by one and joined.
    const TPreencheMarcadores t(p_Doc);
    // p_Papeis is pasted into the IN clause as text, so it has to be a comma-separated list of
    // role numbers; both callers pass literals. SEQUENCIA fixes the printing order, and CODCLIENTE
    // breaks ties so that numbered name markers come out the same on each printing.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT CODCLIENTE, PARTICIPACAO, GENEROCLIENTE FROM VW_CLIENTES_LIVROE WHERE (CODLIVROE = %1) "
                       "AND (PARTICIPACAO IN (%2)) ORDER BY SEQUENCIA, CODCLIENTE")
            .arg(p_CodLivroE)
            .arg(QString::fromLatin1(p_Papeis)));
    // Both lists gather over the whole loop: paragrafos here, nomes through the pointer given to
    // DadosDaPessoaFisica. They are filled separately, so their sizes need not agree.
    QStringList paragrafos, nomes;
    const TClienteCTR cliente;
    // A query that gave no dataset skips the loop. The code below still runs with empty lists, so
    // the plural markers take their singular form and the joined-name marker is blanked.
    for (; cds && !cds->Fim(); cds->Proximo()) {
        const QString paragrafo =
            cliente.DadosDaPessoaFisica(TConsultaRegistro::Inteiro(*cds, "CODCLIENTE"), trLivroE, p_CodLivroE, false,
                                        &nomes);
        // Blank paragraphs are dropped before the count. Two people of whom one yields no text
        // therefore print as singular.
        if (!Apara(paragrafo).isEmpty())
            paragrafos << paragrafo;
    }
    // Plurality follows the printed paragraphs, not the rows or the names: zero or one is
    // singular, two or more is plural.
    const bool varios = paragrafos.size() >= 2;
    const QString letra = QString::fromLatin1(p_Letra);
    // Builds the marker name from the side's letter and an ending, so "T" with "_S" addresses
    // NÚMEROT_S. Both parts are joined as QString and turned back into UTF-8, which keeps the
    // accented Ú intact. The temporary lives until the call ends, so the pointer is valid
    // throughout it.
    auto marca = [&](const char* p_Fim, const char* p_Um, const char* p_Varios) {
        t((QString::fromUtf8("NÚMERO") + letra + QString::fromUtf8(p_Fim)).toUtf8().constData(),
          QString::fromUtf8(varios ? p_Varios : p_Um));
    };
    marca("_S", "", "s");
    marca("_ES", "", "es");
    marca("_M", "", "m");
    // Singular and plural verb endings both need text here, unlike the three above, where the
    // singular adds nothing: "u" for one person, "ram" for several.
    marca("_EU_RAM", "u", "ram");
    if (p_Outorgados)
        t("NÚMEROT_É_SÃO", varios ? QStringLiteral("são") : QStringLiteral("é"));
    SubstituiTextoLongoWord_SL(p_Doc, QString::fromLatin1(p_Lista), paragrafos);
    // Marker numbers start at 1 while the list starts at 0: the first grantor's name goes to
    // NOMEOUTORGANTE_1. Numbers beyond the last name are not touched here.
    for (int i = 0; i < nomes.size(); ++i)
        t((QString::fromLatin1(p_Nome) + QString::number(i + 1)).toUtf8().constData(), Apara(nomes[i]));
    // Names are trimmed before joining, otherwise padding would show up before the commas and the
    // "e".
    QStringList aparados;
    for (const QString& n : nomes)
        aparados << Apara(n);
    t(p_Nomes, JuntaNomes(aparados));
}

// A yes/no/ignored flag of a death as its two sentences.
void MarcaFlag(const TPreencheMarcadores& t, const char* p_Marcador, const char* p_MarcadorIg, const QString& p_Valor,
               const QString& p_Sim, const QString& p_Nao, const QString& p_Ignorado)
{
    // A known answer reads the same in both markers. They differ for "I": the plain marker stays
    // blank and the _IG one says that the fact is unknown, so a template chooses whether to print
    // ignorance by the marker it uses.
    if (Codigo(p_Valor, "S")) {
        t(p_Marcador, p_Sim);
        t(p_MarcadorIg, p_Sim);
    } else if (Codigo(p_Valor, "N")) {
        t(p_Marcador, p_Nao);
        t(p_MarcadorIg, p_Nao);
    } else {
        // An unset or unrecognised code lands here together with "I", but then both markers are
        // emptied, so no statement about the deceased is printed without a recorded answer.
        t(p_Marcador, QString());
        t(p_MarcadorIg, Codigo(p_Valor, "I") ? p_Ignorado : QString());
    }
}

QString UnidadeVida(const QString& p_Unidade, int p_Idade)
{
    // Zero counts as singular along with one: "M" with 1 gives "Mês", and "M" with 2 gives
    // "Meses". A unit other than D, M or A falls through to "Anos" whatever the age.
    const bool um = p_Idade < 2;
    if (Codigo(p_Unidade, "D"))
        return um ? QStringLiteral("Dia") : QStringLiteral("Dias");
    if (Codigo(p_Unidade, "M"))
        return um ? QStringLiteral("Mês") : QStringLiteral("Meses");
    if (Codigo(p_Unidade, "A"))
        return um ? QStringLiteral("Ano") : QStringLiteral("Anos");
    return QStringLiteral("Anos");
}

// A married, widowed or separated person prints as such; an unknown code
// prints nothing.
QString EstadoCivilFalecido(const QString& p_Codigo, const QString& g)
{
    // The endings are completed with g, the "a" or "o" chosen from the main person's sex: "C" with
    // "a" gives "Casada", and "J" with "o" gives "Separado judicialmente". The stems must stop
    // just before that vowel.
    if (Codigo(p_Codigo, "D"))
        return QStringLiteral("Divorciad") + g;
    if (Codigo(p_Codigo, "S"))
        return QStringLiteral("Solteir") + g;
    if (Codigo(p_Codigo, "C"))
        return QStringLiteral("Casad") + g;
    if (Codigo(p_Codigo, "V"))
        return QStringLiteral("Viúv") + g;
    if (Codigo(p_Codigo, "J"))
        return QStringLiteral("Separad") + g + QStringLiteral(" judicialmente");
    return QString();
}

QString EstadoCivilNoivo(const QString& p_Codigo)
{
    // The spouses' status is printed with both endings, so no gender is needed. That is why this
    // table is separate from EstadoCivilFalecido even though the codes are the same.
    if (Codigo(p_Codigo, "S"))
        return QStringLiteral("Solteiro(a)");
    if (Codigo(p_Codigo, "C"))
        return QStringLiteral("Casado(a)");
    if (Codigo(p_Codigo, "V"))
        return QStringLiteral("Viuvo(a)");
    if (Codigo(p_Codigo, "D"))
        return QStringLiteral("Divorciado(a)");
    if (Codigo(p_Codigo, "J"))
        return QStringLiteral("Separado(a) Judicialmente");
    return QString();
}

QString RegimeBens(const QString& p_Codigo)
{
    // Pairs of stored code and printed text, searched in order. The texts are narrow literals with
    // accents, so they must be read back with fromUtf8. A new regime needs just a new row; a code
    // without one prints nothing.
    static const char* const regimes[][2] = {{"CP", "Comunhão Parcial de Bens"},
                                             {"CU", "Comunhão Universal de Bens"},
                                             {"SB", "Separação de Bens"},
                                             {"SO", "Separação Obrigatória de Bens"},
                                             {"NI", "Não Informado"},
                                             {"PF", "Participação Final nos Aquestos"},
                                             {"SC", "Sem Convenção Antenupcial"}};
    for (const auto& r : regimes)
        if (Codigo(p_Codigo, r[0]))
            return QString::fromUtf8(r[1]);
    return QString();
}

void MarcadoresNascimento(const TPreencheMarcadores& t, const TLivroECTR& e, const TClienteCTR& c,
                          const TDadosAdicionaisCliente& a, const QString& g)
{
    // These two markers receive fixed wording and do not depend on the entry's data.
    t("REGNASCVIVO", QStringLiteral("Não consta"));
    t("GÊMEO", QStringLiteral("Não"));
    t("CPF_REGISTRADO", Apara(c.CPF).isEmpty() ? QStringLiteral("Não consta") : FormataCPF(c.CPF));
    t("DATALAVRADO", TextoDataDocumento(e.DATAREGISTRO), QString(), "DATA");
    // DATADOCUMENTO holds the date of the event itself and DATAREGISTRO the date it was entered.
    // The death and marriage markers make the same split.
    t("DATANASC", TextoDataDocumento(e.DATADOCUMENTO), QString(), "DATA");
    MarcaHora(t, "HORANASC", e);
    t("MATERNIDADE", Apara(e.NOMELOCAL));
    t("CIDADENASC", a.Naturalidade);
    t("NATURALIDADE", a.Naturalidade);
    t("UFNASC", a.UFNaturalidade);
    t("UFNATURALIDADE", a.UFNaturalidade);
    t("UFNASCEXTENSO", NomeEstado(a.UFNaturalidade));
    t("UFNATEXTENSO", NomeEstado(a.UFNaturalidade));
    // Any value other than "F", a blank included, prints as masculine. The caller applies the same
    // rule when it picks g, so the two agree.
    t("SEXO", Codigo(c.SEXO, "F") ? QStringLiteral("feminino") : QStringLiteral("masculino"));
    t("GÊNERO", g);
    t("NOMEPAI", Apara(c.NOMEPAI));
    t("NOMMÃE", Apara(c.NOMEMAE));
    // Joins a couple of grandparents without leaving a stray " e ": "João" and "Rosa" give "João e
    // Rosa", a blank first name gives "Rosa" alone, and two blanks give an empty string.
    const auto par = [](const QString& p_Um, const QString& p_Outro) {
        const QString um = Apara(p_Um), outro = Apara(p_Outro);
        return um.isEmpty() ? outro : outro.isEmpty() ? um : um + QStringLiteral(" e ") + outro;
    };
    t("AVÓSPATERNOS", par(c.AVOPATERNO, c.AVOPATERNA));
    t("AVÓSMATERNOS", par(c.AVOMATERNO, c.AVOMATERNA));
    t("AVÔPATERNO", Apara(c.AVOPATERNO));
    t("AVÓPATERNA", Apara(c.AVOPATERNA));
    t("AVÔMATERNO", Apara(c.AVOMATERNO));
    t("AVÓMATERNA", Apara(c.AVOMATERNA));
}

void MarcadoresObito(const TPreencheMarcadores& t, const TLivroECTR& e, const TClienteCTR& c,
                     const TDadosAdicionaisCliente& a, const TDadosAdicionaisLivroE& d, const QString& g)
{
    // The person's own data come from c and a, the event's from e, and the places around the event
    // from d. A city of birth, of residence, of death and of burial are four separate values, so
    // take care which source a new marker reads.
    t("DATALAVRADO", TextoDataDocumento(e.DATAREGISTRO), QString(), "DATA");
    t("DATAÓBITO", TextoDataDocumento(e.DATADOCUMENTO), QString(), "DATA");
    t("LOCALÓBITO", e.NOMELOCAL);
    // An age of zero or less is left blank instead of printing "0".
    t("IDADE", e.IDADE > 0 ? QString::number(e.IDADE) : QString());
    t("UNIDADEVIDA", UnidadeVida(e.UDVIDA, e.IDADE));
    MarcaHora(t, "HORAÓBITO", e);
    t("GÊNERO", g);
    t("CIDADENASC", a.Naturalidade);
    t("UFNASC", a.UFNaturalidade);
    t("UFNASCEXTENSO", NomeEstado(a.UFNaturalidade));
    t("CIDADERES", a.CidadeReside);
    t("UFRES", a.UFReside);
    t("UFRESEXTENSO", NomeEstado(a.UFReside));
    t("ESTADOCIVIL", EstadoCivilFalecido(c.ESTADOCIVIL, g));
    t("SEXO", Codigo(c.SEXO, "F") ? QStringLiteral("feminino") : QStringLiteral("masculino"));
    t("PROFISSÃO", Apara(c.PROFISSAO));
    t("ENDEREÇO", Apara(c.ENDERECO));
    t("COMPLEMENTO", Apara(c.COMPLEMENTO));
    t("NÚMEROPRÉDIO", Apara(c.NUMPREDIO));
    t("BAIRRO", Apara(c.BAIRRO));
    t("NOMEPAI", Apara(c.NOMEPAI));
    t("NOMEMÃE", Apara(c.NOMEMAE));
    // Where the death happened is the entry's city.
    t("CIDADEÓBITO", d.NomeCidade);
    t("UFÓBITO", d.Estado);
    t("UFÓBITOEXTENSO", NomeEstado(d.Estado));
    t("MÉDICO", e.MEDICO);
    // Cause of death, like the children's sentence further down, goes through Longo instead of the
    // plain marker call.
    t.Longo("CAUSAMORTE", e.CAUSAMORTE);
    t("CEMITÉRIO", d.NomeCemiterio);
    t("CIDADECEMITÉRIO", d.CidadeCemiterio);
    t("UFCEMITÉRIO", d.UFCemiterio);
    t("NOMELOCAL", e.NOMELOCAL);
    t("NOMEDODECLARANTE", e.DECLARANTE);
    MarcaFlag(t, "DEIXOUBENS", "DEIXOUBENS_IG", e.DEIXOUBENS, QStringLiteral("Deixou bens. "),
              QStringLiteral("Não deixou bens. "), QStringLiteral("Ignora-se se deixou bens. "));
    MarcaFlag(t, "DEIXOUTESTAMENTO", "DEIXOUTESTAMENTO_IG", e.DEIXOUTESTAMENTO, QStringLiteral("Deixou testamento. "),
              QStringLiteral("Não deixou testamento. "), QStringLiteral("Ignora-se se deixou testamento. "));
    MarcaFlag(t, "ELEITOR", "ELEITOR_IG", e.ERAELEITOR, QStringLiteral("Era eleitor") + g + QStringLiteral(" "),
              QStringLiteral("Não era eleitor") + g + QStringLiteral(". "),
              QStringLiteral("Ignora-se se era eleitor") + g + QStringLiteral(". "));
    // Here any code other than S or N reads "Ignorado", a blank one included. This differs from
    // MarcaFlag, which leaves its markers empty when the code is blank.
    t("ELEITOR_SN", Codigo(e.ERAELEITOR, "S")   ? QStringLiteral("Sim")
                    : Codigo(e.ERAELEITOR, "N") ? QStringLiteral("Não")
                                                : QStringLiteral("Ignorado"));
    // The uppercase ending serves as the article that opens the sentence: g "a" gives "A falecida
    // deixou filho(s): " followed by the recorded list of children.
    const QString G = g.toUpper();
    // Both texts start empty and are assigned together for S and N. For "I" just filhosIg is set,
    // and a blank code leaves both empty, matching the rule in MarcaFlag.
    QString filhos, filhosIg;
    if (Codigo(e.DEIXOUFILHOS, "S"))
        filhos = filhosIg = G + QStringLiteral(" falecid") + g + QStringLiteral(" deixou filho(s): ") + e.RELACAODEFILHOS;
    else if (Codigo(e.DEIXOUFILHOS, "N"))
        filhos = filhosIg = G + QStringLiteral(" falecid") + g + QStringLiteral(" não deixou filho(s). ");
    else if (Codigo(e.DEIXOUFILHOS, "I"))
        filhosIg = QStringLiteral("Ignora-se se deixou filho(s). ");
    t.Longo("DEIXOUFILHOS", filhos);
    t.Longo("DEIXOUFILHOS_IG", filhosIg);
}

// Takes the document rather than a ready filler and builds its own. The main person is not passed
// in, because a marriage prints both spouses, read here from the entry's participants.
void MarcadoresCasamento(TDocumentoWord& p_Doc, const TLivroECTR& e, const TDadosAdicionaisLivroE& d)
{
    const TPreencheMarcadores t(p_Doc);
    const QString noivo = Apara(e.NOVONOMENOIVO), noiva = Apara(e.NOVONOMENOIVA);
    t("NOVONOMENOIVO", noivo);
    t("NOVONOMENOIVA", noiva);
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT CL.PARTICIPACAO, CL.CODCLIENTE, CLI.NOME, CLI.SEXO, CLI.ESTADOCIVIL, "
                       "CLI.DATANASCIMENTO, CLI.PROFISSAO, CLI.ENDERECO, CLI.NUMPREDIO, CLI.COMPLEMENTO, CLI.BAIRRO, "
                       "CLI.NOMEPAI, CLI.NOMEMAE FROM CLIENTELIVROE CL JOIN CLIENTE CLI ON "
                       "(CL.CODCLIENTE = CLI.CODCLIENTE) WHERE CL.CODLIVROE = %1 ORDER BY CL.SEQUENCIA")
            .arg(e.CODLIVROE));
    // Stays false when there is no row for role 20 or when that person's SEXO is not "M". It later
    // decides the gender ending if the groom's name does not change.
    bool noivaMasculina = false;
    for (; cds && !cds->Fim(); cds->Proximo()) {
        const int papel = TConsultaRegistro::Inteiro(*cds, "PARTICIPACAO");
        // The query returns every participant of the entry. Just the two spouses have markers of
        // their own, so other roles are passed over before any lookup is made for them.
        if (papel != 20 && papel != 21)
            continue;
        // The suffix makes one block of code serve both spouses: role 21 turns "NOME" into
        // NOMENOIVO, and role 20 turns it into NOMENOIVA.
        const QString fim = papel == 21 ? QStringLiteral("NOIVO") : QStringLiteral("NOIVA");
        const QString fimExtenso = papel == 21 ? QStringLiteral("NOIVOEXTENSO") : QStringLiteral("NOIVOEXTENSA");
        // Adds the current spouse's suffix to the marker stem, unless p_Fim supplies another one.
        // For role 21, "UFNASC" gives UFNASCNOIVO for the abbreviation, and with fimExtenso gives
        // UFNASCNOIVOEXTENSO for the full state name.
        auto marca = [&](const char* p_Inicio, const QString& p_Valor, const char* p_Tipo = "TEXTO",
                         const QString* p_Fim = nullptr) {
            t((QString::fromUtf8(p_Inicio) + (p_Fim ? *p_Fim : fim)).toUtf8().constData(), p_Valor, QString(), p_Tipo);
        };
        auto texto = [&cds](const char* p_Coluna) { return TConsultaRegistro::Texto(*cds, p_Coluna); };
        if (papel == 20 && texto("SEXO") == QLatin1String("M"))
            noivaMasculina = true;
        marca("NOME", texto("NOME"));
        marca("PROFISSÃO", texto("PROFISSAO"));
        marca("DATANASC", TextoDataDocumento(cds->CampoPorNome(QStringLiteral("DATANASCIMENTO")).ComoDataHora()), "DATA");
        marca("ENDEREÇO", texto("ENDERECO"));
        marca("NÚMEROPRÉDIO", texto("NUMPREDIO"));
        marca("COMPLEMENTO", texto("COMPLEMENTO"));
        marca("BAIRRO", texto("BAIRRO"));
        marca("NOMEPAI", texto("NOMEPAI"));
        marca("NOMEMÃE", texto("NOMEMAE"));
        marca("ESTADOCIVIL", EstadoCivilNoivo(texto("ESTADOCIVIL")));
        // Birthplace, residence and nationality are not columns of the query above, so they take a
        // separate load for each spouse.
        const auto a = TClienteCTR::CarregaDadosAdicionais(TConsultaRegistro::Inteiro(*cds, "CODCLIENTE"));
        marca("NATURALIDADE", a->Naturalidade);
        marca("UFNASC", a->UFNaturalidade);
        marca("UFNASC", NomeEstado(a->UFNaturalidade), "TEXTO", &fimExtenso);
        marca("CIDADERES", a->CidadeReside);
        marca("UFRES", a->UFReside);
        marca("UFRES", NomeEstado(a->UFReside), "TEXTO", &fimExtenso);
        marca("NACIONALIDADE", a->Nacionalidade);
    }
    // With no new name on either side, novoNome stays empty, but the gender marker still receives
    // an ending.
    QString novoNome, genero = noivaMasculina ? QStringLiteral("o") : QStringLiteral("a");
    // Both names changed make the sentence plural: "Rui Lima" and "Ana Lima" give "Rui Lima e Ana
    // Lima" with "os". If just the second one changed, the ending picked above stands, so role 20
    // with SEXO "M" gets "o" and otherwise "a".
    if (!noivo.isEmpty() && !noiva.isEmpty()) {
        novoNome = noivo + QStringLiteral(" e ") + noiva;
        genero = QStringLiteral("os");
    } else if (!noiva.isEmpty()) {
        novoNome = noiva;
    } else if (!noivo.isEmpty()) {
        // Only the groom's name changes: the sentence is his.
        novoNome = noivo;
        genero = QStringLiteral("o");
    }
    // The plural flag is read back from genero, so changing the "os" literal above without
    // changing this test would silently drop the "s" and "m" endings.
    const bool ambos = genero == QLatin1String("os");
    t("NOVONOME", novoNome);
    t("GÊNEROCONTRAENTE", genero);
    t("NUMCONTRAENTES_S", ambos ? QStringLiteral("s") : QString());
    t("NUMCONTRAENTES_M", ambos ? QStringLiteral("m") : QString());
    t("CELEBRANTE", d.NomeJuiz);
    t("REGIMEDEBENS", RegimeBens(e.REGIMEBENS));
    t("DATAPROCESSO", TextoDataDocumento(e.DATAREGISTRO), QString(), "DATA");
    t("DATACASAMENTO", TextoDataDocumento(e.DATADOCUMENTO), QString(), "DATA");
    MarcaHora(t, "HORACASAMENTO", e);
    t("CIDADECASAMENTO", d.NomeCidade);
    t("UFCASAMENTO", d.Estado);
    t("UFCASAEXTENSO", NomeEstado(d.Estado));
    t("LOCALCASAMENTO", e.NOMELOCAL);
}

}  // namespace

QString TLivroECTR::ArquivoTermo(int p_CodLivroE)
{
    // The code is padded to ten digits, so entry 123 maps to LE0000000123.doc. ImprimeLivroE uses
    // this one path both to find a saved term and to write it; changing the pattern would leave
    // existing terms unfound.
    return ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + QStringLiteral("DOCUMENTOS/LIVROE/LE") +
           QStringLiteral("%1").arg(p_CodLivroE, 10, 10, QLatin1Char('0')) + QStringLiteral(".doc");
}

QString TLivroECTR::RetornaArquivoModelo(int p_CodModelo, TTipoDocumentoLivroE p_TipoDocumento,
                                         const QString& p_Sufixo, const QString& p_PastaBase)
{
    const QString base = ComSeparadorFinal(p_PastaBase);
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT ARQUIVO_TERMO, ARQUIVO_CERTIDAO FROM MODELOLIVROE WHERE CODMODELOLIVROE = %1")
            .arg(p_CodModelo));
    // Without a model row the result is the base folder alone. ImprimeLivroE recognises this by
    // testing for a directory, so the two must change together.
    if (!cds || cds->Vazio())
        return base;
    const QString certidao = TConsultaRegistro::Texto(*cds, "ARQUIVO_CERTIDAO");
    // Cuts the certificate's name at the first ".DOT" in any letter case, so a variant ending can
    // go before the extension: "NASC.dot" becomes "NASC", then "NASC_2VIA.DOT". A name without it
    // is used whole.
    const auto semDot = [&certidao] {
        const int dot = certidao.indexOf(QLatin1String(".DOT"), 0, Qt::CaseInsensitive);
        return dot >= 0 ? certidao.left(dot) : certidao;
    };
    QString nome;
    switch (p_TipoDocumento) {
    case TTipoDocumentoLivroE::tdTermo: nome = TConsultaRegistro::Texto(*cds, "ARQUIVO_TERMO"); break;
    case TTipoDocumentoLivroE::tdCertidao: nome = certidao; break;
    case TTipoDocumentoLivroE::tdCertidao2Via: nome = semDot() + QStringLiteral("_2VIA.DOT"); break;
    case TTipoDocumentoLivroE::tdCertidaoReduzida: nome = semDot() + QStringLiteral("_RED.DOT"); break;
    case TTipoDocumentoLivroE::tdCertidaoInteiroTeor: break;
    }
    const QFileInfo info(nome);
    // Removes the extension and its dot so that p_Sufixo lands before a fresh ".DOT".
    // "NASC_2VIA.DOT" with "_GRAT" ends as MODELOS/NASC_2VIA_GRAT.DOT under the base folder.
    const QString semExtensao = info.suffix().isEmpty() ? nome : nome.left(nome.size() - info.suffix().size() - 1);
    return base + QStringLiteral("MODELOS/") + semExtensao + p_Sufixo + QStringLiteral(".DOT");
}

void TLivroECTR::ImprimeLivroE(int p_CodLivroE, TTipoDocumentoLivroE p_TipoDocumento, bool p_Gratuito, int p_CodModelo,
                               bool p_GerarNovo, int p_CodClientePrincipal, const QString& p_EscreventeAssina,
                               const QString& p_CargoEscreventeAssina, const QString& p_EscreventeFirma,
                               const QString& p_CargoEscreventeFirma, const QString& p_Selo)
{
    const QString& log = TInfoConexao::LogAtivo;
    const QString termo = ArquivoTermo(p_CodLivroE);
    // A saved term is reopened when the caller did not ask for a new one. Nothing is rebuilt in
    // that case, so later changes to the entry do not appear until p_GerarNovo is set.
    // Certificates do not take this route.
    const bool reabreTermo = p_TipoDocumento == TTipoDocumentoLivroE::tdTermo && !p_GerarNovo && QFileInfo(termo).isFile();
    // Declared outside the try so that the handler can still close it. Elsewhere it is reset
    // before a message or a document is shown, so the progress window does not remain over it;
    // plain returns close it through the destructor.
    std::unique_ptr<TfrmProcessando> progresso;
    try {
        if (reabreTermo) {
            // The office's copy of the page, as it was saved.
            TObjetoWord_DUXOR word;
            word.AbreDocumento(termo);
            word.MostraDocumento();
            GravaLog(QStringLiteral("Impressão Livro E: Fim da impressão"), log);
            return;
        }
        QString modelo = RetornaArquivoModelo(p_CodModelo, p_TipoDocumento,
                                              p_Gratuito ? QStringLiteral("_GRAT") : QString(),
                                              TInfoConexao::PastaSistemaLocal());
        GravaLog(QStringLiteral("Impressão Livro E: Testar se o modelo existe ") + modelo, log);
        // A model without its row leaves the bare folder, which is no template.
        const QString encontrado =
            QFileInfo(modelo).isDir()
                ? (ExibeMensagem(0, QStringLiteral("Arquivo não localizado.\r\n") + modelo, MSG_INFORMACAO), QString())
                : LocalizaModeloGratuito(modelo);
        if (encontrado.isEmpty()) {
            GravaLog(QStringLiteral("Impressão Livro E : Modelo não localizado ") + modelo, log);
            return;
        }
        GravaLog(QStringLiteral("Impressão Livro E: Modelo localizado") + encontrado, log);
        progresso.reset(MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100));
        GravaLog(QStringLiteral("Impressão Livro E: Carregando dados ") + QString::number(p_CodLivroE), log);
        const auto e = CarregaObjeto(QString::number(p_CodLivroE));
        // The loaded key must equal the requested one, which rejects an object that was not filled
        // from the row. The second test is needed because a code of 0 could equal the key of an
        // empty object.
        if (e->CODLIVROE != p_CodLivroE || p_CodLivroE <= 0) {
            progresso.reset();
            ExibeMensagem(0, QStringLiteral("Registro do Livro E não localizado."), MSG_INFORMACAO);
            return;
        }

        // The term is built in the document reached through word, while certificates are loaded
        // into one held by certidao. doc merely points at whichever applies and frees nothing, so
        // both owners are declared at this level to outlive its uses.
        TObjetoWord_DUXOR word;
        std::unique_ptr<TDocumentoWord> certidao;
        TDocumentoWord* doc = nullptr;
        if (p_TipoDocumento == TTipoDocumentoLivroE::tdTermo) {
            if (!word.CriaDocumento(encontrado))
                return;
            doc = TObjetoWord_DUXOR::WordDocumento();
        } else {
            certidao = std::make_unique<TDocumentoWord>();
            QString erro;
            if (!CarregaModeloWord(encontrado, *certidao, &erro)) {
                progresso.reset();
                ExibeMensagem(0, erro, MSG_ERRO);
                return;
            }
            doc = certidao.get();
        }
        AvancaProcessando(5);
        // From here on, term and certificates share the same filling steps through doc; the
        // document kind matters again for the seal, the fees and the final delivery.
        const TPreencheMarcadores t(*doc);
        const auto adicionais = CarregaDadosAdicionais(p_CodLivroE);
        const TDadosAdicionaisLivroE& d = *adicionais;

        t("DATAREGISTRO", TextoDataDocumento(e->DATAREGISTRO), QString(), "DATA");
        // Shorter numbers are zero-filled and longer ones kept whole: 7 prints as "007" and 1234
        // as "1234".
        t("LIVRO", TresDigitos(e->LIVRO));
        t("FOLHA", TresDigitos(e->FOLHA));
        t("ORDEM", FormataNumeroLivro(e->ORDEM, QStringLiteral("#,###,###")));
        // Just the back of a leaf is marked; any code other than "V" prints nothing.
        t("FV", Codigo(e->FRENTEVERSO, "V") ? QStringLiteral("V") : QString());
        t("MATRÍCULA", FormataMatricula(e->MATRICULA));
        t("GRATUITO", e->GRATUIDADE);
        t("NÚMEROAUTOS", e->NUMEROAUTOS);
        t("DATASENTENÇA", TextoDataDocumento(e->DATASENTENCA), QString(), "DATA");
        t.Longo("OBSERVAÇÃO", e->OBSERVACAO);
        t("NOMEJUIZ", d.NomeJuiz);
        t("VARALOCALIDADE", d.VaraLocalidade);

        // The term and the certificate carry the registration's own seal.
        QString selo = p_Selo;
        if (p_TipoDocumento == TTipoDocumentoLivroE::tdTermo || p_TipoDocumento == TTipoDocumentoLivroE::tdCertidao) {
            // For these two kinds the caller's p_Selo is set aside. Without a client or a movement
            // number the seal becomes empty instead of falling back to p_Selo. The second copy,
            // reduced and full-content certificates keep p_Selo.
            TDMClient* cliente = DMClient();
            selo = cliente && e->ID_MOVIMENTO > 0 ? cliente->SeloUtilizadoNoAto(e->ID_MOVIMENTO) : QString();
        }
        const QString emolumentos = QStringLiteral("EMOLUMENTOS");
        // Free of charge is decided first and overrides the document kind. A paid term takes its
        // amounts from the movement's recorded act, and does not fill the fee marker here when
        // there is no such row. Paid certificates pass no amounts of their own.
        if (p_Gratuito) {
            SubstituiValorEmolumentosWord(*doc, emolumentos, false, true, 0, Currency(), Currency(), false);
        } else if (p_TipoDocumento == TTipoDocumentoLivroE::tdTermo) {
            auto ato = TConsultaRegistro::Abre(
                QStringLiteral("SELECT VALOR_UNITARIO, VALOR_SELO FROM ATOS_MOVIMENTO WHERE (ID_MOVIMENTO = %1)")
                    .arg(e->ID_MOVIMENTO));
            if (e->ID_MOVIMENTO > 0 && ato && !ato->Vazio())
                SubstituiValorEmolumentosWord(*doc, emolumentos, false, false, 0,
                                              ato->CampoPorNome(QStringLiteral("VALOR_UNITARIO")).ComoMoeda(),
                                              ato->CampoPorNome(QStringLiteral("VALOR_SELO")).ComoMoeda(), true);
        } else {
            SubstituiValorEmolumentosWord(*doc, emolumentos, false, false, 214, Currency(), Currency(), true);
        }
        AvancaProcessando(10);

        // The two role lists overlap on purpose of the query: 5 to 9, 20 and 21 appear on both
        // sides, so such a person is printed twice. Roles 0, 1, 4 and 10 belong to this side
        // alone, and 2, 3 and 11 to the next.
        ListaParticipantes(*doc, p_CodLivroE, "0, 1, 4, 5, 6, 7, 8, 9, 10, 20, 21", "OUTORGANTES", "T",
                           "NOMEOUTORGANTE_", "NOMEOUTORGANTES", false);
        AvancaProcessando(20);
        ListaParticipantes(*doc, p_CodLivroE, "2, 3, 5, 6, 7, 8, 9, 11, 20, 21", "OUTORGADOS", "D",
                           "NOMEOUTORGADO_", "NOMEOUTORGADOS", true);
        AvancaProcessando(35);

        const auto principal = TClienteCTR::CarregaObjeto(QString::number(p_CodClientePrincipal), QStringLiteral("A"));
        const auto dadosPrincipal = TClienteCTR::CarregaDadosAdicionais(p_CodClientePrincipal);
        // This single ending feeds the general GÊNERO marker as well as the birth and death
        // wording, so one printing cannot mix genders for the main person.
        const QString g = Codigo(principal->SEXO, "F") ? QStringLiteral("a") : QStringLiteral("o");
        t("NOME", Apara(principal->NOME));
        t("GÊNERO", g);
        // TIPODOCUMENTO adds the markers of one kind: birth for N, death for O, marriage for C,
        // and just the CPF for E. Another code leaves the document with the shared markers alone.
        if (Codigo(e->TIPODOCUMENTO, "E"))
            t("CPF", Apara(principal->CPF).isEmpty() ? QString() : FormataCPF(principal->CPF));
        else if (Codigo(e->TIPODOCUMENTO, "N"))
            MarcadoresNascimento(t, *e, *principal, *dadosPrincipal, g);
        else if (Codigo(e->TIPODOCUMENTO, "O"))
            MarcadoresObito(t, *e, *principal, *dadosPrincipal, d, g);
        else if (Codigo(e->TIPODOCUMENTO, "C"))
            MarcadoresCasamento(*doc, *e, d);
        AvancaProcessando(20);

        PreencheMarcadoresCartorio(*doc, {p_EscreventeAssina, p_CargoEscreventeAssina, p_EscreventeFirma,
                                          p_CargoEscreventeFirma});
        // Takes the seal settled earlier, which may be empty, and not the p_Selo argument.
        PreencheSeloDocumento(*doc, selo);
        AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));
        if (p_TipoDocumento == TTipoDocumentoLivroE::tdTermo) {
            // The folder may not exist on a first printing, so it is created before saving. The
            // term is saved before it is shown, which is what lets a later call reopen it.
            QDir().mkpath(QFileInfo(termo).absolutePath());
            // Written whole or not at all: a failure keeps the earlier term.
            word.SalvaDocumento(termo);
            progresso.reset();
            word.MostraDocumento();
        } else {
            progresso.reset();
            // Certificates are handed over for delivery and are not written to the term's path, so
            // printing one leaves the saved term as it was.
            EntregaDocumentoWord(*doc, encontrado, p_CodLivroE);
        }
        GravaLog(QStringLiteral("Impressão Livro E: Fim da impressão"), log);
    } catch (const std::exception& erro) {
        // By now unwinding has destroyed word and the certificate's document, both local to the
        // try. The progress window survives and is closed before the error text appears. The
        // exception ends here, so the caller gets no sign of the failure.
        progresso.reset();
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
    }
}
