/*
 * Resolves state abbreviations and country or nationality names to their codes, using constant
 * tables and one hash built on first use. States are found by position in a single packed string,
 * where letters and digits can both be searched. For countries, RetornaPaisNacionalidade first
 * turns the text into a country name, which RetornaCodigoPais then looks up in the hash. The name
 * list serves the prefix search and the code table the exact lookup; case and accents count in
 * both.
 */
#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"

#include <QHash>

namespace {

// An entry is two letters, "." and two digits, with "_" between entries. Reading the digits relies
// on this fixed layout, and the separators keep letters or digits of neighbouring entries from
// forming a false match.
const QString TABELA_UF = QStringLiteral(
    "**.98_AC.12_AL.27_AM.13_AP.16_BA.29_CE.23_DF.53_ES.32_GO.52_MA.21_MG.31_MS.50_MT.51_"
    "PA.15_PB.25_PE.26_PI.22_PR.41_RJ.33_RN.24_RO.11_RR.14_RS.43_SC.42_SE.28_SP.35_TO.17");

struct TCodigoPais {
    const char16_t* nome;
    // Kept as text, because a number would lose the leading zeros of codes such as "004".
    const char16_t* codigo;
};

// Country list: every name followed by ".".
const QString LISTA_PAISES = QStringLiteral(
    "BRASIL.AFEGANISTÃO.ÁFRICA DO SUL.ALBÂNIA.ALEMANHA.ALGÉRIA.ANDORRA.ANGOLA.ANGUILLA."
    "ANTÍGUA E BARBUDA.ARÁBIA SAUDITA.ARGENTINA.ARMÊNIA.ARUBA.AUSTRÁLIA.ÁUSTRIA.AZERBAIJÃO."
    "BAHAMAS.BANGLADESH.BARBADOS.BELARUS.BÉLGICA.BELIZE.BENIN.BOLÍVIA.BRUNEI.BULGÁRIA.BURUNDI."
    "BUTÃO.CABO VERDE.CAMARÕES.CAMBOJA.CANADÁ.CAZAQUISTÃO.CHILE.CHINA.CHIPRE.CINGAPURA."
    "COLÔMBIA.CONGO.COSTA RICA.CROÁCIA (HRVATSKA).CUBA.DINAMARCA.DOMINICA.EGITO.EL SALVADOR."
    "EMIRADOS ÁRABES UNIDOS.EQUADOR.ERITRÉIA.ESLOVÁQUIA.ESLOVÊNIA.ESPANHA.ESTADOS UNIDOS."
    "ESTÔNIA.ETIÓPIA.FEDERAÇÃO RUSSA.FIJI.FILIPINAS.FINLÂNDIA.FRANÇA.FRANÇA METROPOLITANA."
    "GABÃO.GÂMBIA.GANA.GEÓRGIA.GIBRALTAR.GRÃ-BRETANHA.GRÉCIA.GUADALUPE.GUATEMALA.GUIANA."
    "GUIANA FRANCESA.GUINÉ.GUINÉ EQUATORIAL.GUINÉ-BISSAU.HOLANDA.HONDURAS.HONG KONG.HUNGRIA."
    "IÊMEN.ÍNDIA.INDONÉSIA.IRÃ.IRAQUE.IRLANDA.ISLÂNDIA.ISRAEL.ITÁLIA.IUGOSLÁVIA.JAMAICA.JAPÃO."
    "JORDÂNIA.KÊNIA.KIRIBATI.KUAIT.LAOS.LÁTVIA.LESOTO.LÍBANO.LIBÉRIA.LÍBIA.LIECHTENSTEIN.."
    "LITUÂNIA.LUXEMBURGO.MADAGASCAR.MALÁSIA.MALDIVAS.MALI.MALTA.MARROCOS.MARTINICA.MAURÍCIO."
    "MAURITÂNIA.MAYOTTE.MÉXICO.MICRONÉSIA.MOÇAMBIQUE.MÔNACO.MONGÓLIA.MONTSERRAT.MYANMA.NAMÍBIA."
    "NAURU.NEPAL.NICARÁGUA.NÍGER.NIGÉRIA.NIUE.NORUEGA.NOVA CALEDÔNIA.NOVA ZELÂNDIA.OMÃ.PALAU."
    "PANAMÁ.PAQUISTÃO.PARAGUAI.PERU.POLÔNIA.PORTUGAL.QATAR.QUIRGUISTÃO.REPÚBLICA DOMINICANA."
    "REPÚBLICA TCHECA.ROMÊNIA.RUANDA.SAN MARINO.SENEGAL.SÍRIA.SOMÁLIA.SUDÃO.SUÉCIA.SUÍÇA."
    "TAILÂNDIA.TUNÍSIA.UCRÂNIA.UGANDA.URUGUAI.VENEZUELA.ZÂMBIA.");

// Row order does not matter, as the rows go into a hash, but a name entered twice would keep the
// code of its last row. BRASIL has no row: RetornaCodigoPais answers for it before the lookup, and
// CodigoPaisDaTabela returns false for it.
const TCodigoPais CODIGOS_PAISES[] = {
    {u"AFEGANISTÃO", u"004"},
    {u"ÁFRICA DO SUL", u"710"},
    {u"ALBÂNIA", u"008"},
    {u"ALEMANHA", u"276"},
    {u"ALGÉRIA", u"012"},
    {u"ANDORRA", u"020"},
    {u"ANGOLA", u"024"},
    {u"ANGUILLA", u"660"},
    {u"ANTÍGUA E BARBUDA", u"028"},
    {u"ARÁBIA SAUDITA", u"682"},
    {u"ARGENTINA", u"032"},
    {u"ARMÊNIA", u"051"},
    {u"ARUBA", u"533"},
    {u"AUSTRÁLIA", u"036"},
    {u"ÁUSTRIA", u"040"},
    {u"AZERBAIJÃO", u"031"},
    {u"BAHAMAS", u"044"},
    {u"BANGLADESH", u"050"},
    {u"BARBADOS", u"052"},
    {u"BELARUS", u"112"},
    {u"BÉLGICA", u"056"},
    {u"BELIZE", u"084"},
    {u"BENIN", u"204"},
    {u"BOLÍVIA", u"068"},
    {u"BRUNEI", u"096"},
    {u"BULGÁRIA", u"100"},
    {u"BURUNDI", u"108"},
    {u"BUTÃO", u"064"},
    {u"CABO VERDE", u"132"},
    {u"CAMARÕES", u"120"},
    {u"CAMBOJA", u"116"},
    {u"CANADÁ", u"124"},
    {u"CAZAQUISTÃO", u"398"},
    {u"CHILE", u"152"},
    {u"CHINA", u"156"},
    {u"CHIPRE", u"196"},
    {u"CINGAPURA", u"702"},
    {u"COLÔMBIA", u"170"},
    {u"CONGO", u"178"},
    {u"COSTA RICA", u"188"},
    {u"CROÁCIA (HRVATSKA)", u"191"},
    {u"CUBA", u"192"},
    {u"DINAMARCA", u"208"},
    {u"DOMINICA", u"212"},
    {u"EGITO", u"818"},
    {u"EL SALVADOR", u"222"},
    {u"EMIRADOS ÁRABES UNIDOS", u"784"},
    {u"EQUADOR", u"218"},
    {u"ERITRÉIA", u"232"},
    {u"ESLOVÁQUIA", u"703"},
    {u"ESLOVÊNIA", u"705"},
    {u"ESPANHA", u"724"},
    {u"ESTADOS UNIDOS", u"840"},
    {u"ESTÔNIA", u"233"},
    {u"ETIÓPIA", u"231"},
    {u"FEDERAÇÃO RUSSA", u"643"},
    {u"FIJI", u"242"},
    {u"FILIPINAS", u"608"},
    {u"FINLÂNDIA", u"246"},
    {u"FRANÇA", u"250"},
    {u"GABÃO", u"266"},
    {u"GÂMBIA", u"270"},
    {u"GANA", u"288"},
    {u"GEÓRGIA", u"268"},
    {u"GIBRALTAR", u"292"},
    {u"GRÃ-BRETANHA (REINO UNIDO, UK)", u"826"},
    {u"GRÉCIA", u"300"},
    {u"GUADALUPE", u"312"},
    {u"GUAM (TERRITÓRIO DOS ESTADOS UNIDOS)", u"316"},
    {u"GUATEMALA", u"320"},
    {u"GUIANA", u"328"},
    {u"GUIANA FRANCESA", u"254"},
    {u"GUINÉ", u"324"},
    {u"GUINÉ EQUATORIAL", u"226"},
    {u"GUINÉ-BISSAU", u"624"},
    {u"HOLANDA", u"528"},
    {u"HONDURAS", u"340"},
    {u"HUNGRIA", u"348"},
    {u"IÊMEN", u"887"},
    {u"ÍNDIA", u"356"},
    {u"INDONÉSIA", u"360"},
    {u"IRÃ", u"364"},
    {u"IRAQUE", u"368"},
    {u"IRLANDA", u"372"},
    {u"ISLÂNDIA", u"352"},
    {u"ISRAEL", u"376"},
    {u"ITÁLIA", u"380"},
    {u"JAMAICA", u"388"},
    {u"JAPÃO", u"392"},
    {u"KIRIBATI", u"296"},
    {u"KUAIT", u"414"},
    {u"LAOS", u"418"},
    {u"LÍBANO", u"422"},
    {u"LIBÉRIA", u"430"},
    {u"LÍBIA", u"434"},
    {u"LIECHTENSTEIN", u"438"},
    {u"LITUÂNIA", u"440"},
    {u"LUXEMBURGO", u"442"},
    {u"MADAGASCAR", u"450"},
    {u"MALÁSIA", u"458"},
    {u"MALDIVAS", u"462"},
    {u"MALI", u"466"},
    {u"MALTA", u"470"},
    {u"MARROCOS", u"504"},
    {u"MAURÍCIO", u"480"},
    {u"MAURITÂNIA", u"478"},
    {u"MAYOTTE", u"175"},
    {u"MÉXICO", u"484"},
    {u"MICRONÉSIA", u"583"},
    {u"MOÇAMBIQUE", u"508"},
    {u"MÔNACO", u"492"},
    {u"MONGÓLIA", u"496"},
    {u"MONTSERRAT", u"500"},
    {u"MYANMA", u"104"},
    {u"NAMÍBIA", u"516"},
    {u"NAURU", u"520"},
    {u"NEPAL", u"524"},
    {u"NICARÁGUA", u"558"},
    {u"NÍGER", u"562"},
    {u"NIGÉRIA", u"566"},
    {u"NIUE", u"570"},
    {u"NORUEGA", u"578"},
    {u"NOVA CALEDÔNIA", u"540"},
    {u"NOVA ZELÂNDIA", u"554"},
    {u"OMÃ", u"512"},
    {u"PALAU", u"585"},
    {u"PANAMÁ", u"591"},
    {u"PAQUISTÃO", u"586"},
    {u"PARAGUAI", u"600"},
    {u"PERU", u"604"},
    {u"POLÔNIA", u"616"},
    {u"PORTUGAL", u"620"},
    {u"QATAR", u"634"},
    {u"QUIRGUISTÃO", u"417"},
    {u"REPÚBLICA CENTRO-AFRICANA", u"140"},
    {u"REPÚBLICA DOMINICANA", u"214"},
    {u"REPÚBLICA TCHECA", u"203"},
    {u"ROMÊNIA", u"642"},
    {u"RUANDA", u"646"},
    {u"SAN MARINO", u"674"},
    {u"SANTA HELENA", u"654"},
    {u"SANTA LÚCIA", u"662"},
    {u"SÃO CRISTÓVÃO E NÉVIS", u"659"},
    {u"SÃO TOMÉ E PRÍNCIPE", u"678"},
    {u"SENEGAL", u"686"},
    {u"SERRA LEOA", u"694"},
    {u"SOMÁLIA", u"706"},
    {u"SRI LANKA", u"144"},
    {u"SUAZILÂNDIA", u"748"},
    {u"SUDÃO", u"729"},
    {u"SUÉCIA", u"752"},
    {u"SUÍÇA", u"756"},
    {u"SURINAME", u"740"},
    {u"TAILÂNDIA", u"764"},
    {u"TOGO", u"768"},
    {u"TUNÍSIA", u"788"},
    {u"TUVALU", u"798"},
    {u"UCRÂNIA", u"804"},
    {u"UGANDA", u"800"},
    {u"URUGUAI", u"858"},
    {u"UZBEQUISTÃO", u"860"},
    {u"VANUATU", u"548"},
    {u"VENEZUELA", u"862"},
    {u"ZÂMBIA", u"894"},
    {u"ANTÁRTIDA", u""},
    {u"ANTILHAS HOLANDESAS", u""},
    {u"BAHREIN", u""},
    {u"BERMUDAS", u""},
    {u"BÓSNIA-HERZEGÓVINA", u""},
    {u"BOTSUANA", u""},
    {u"BURKINA FASSO", u""},
    {u"CHADE", u""},
    {u"CORÉIA DO NORTE", u""},
    {u"CORÉIA DO SUL", u""},
    {u"COSTA DO MARFIM", u""},
    {u"DJIBUTI", u""},
    {u"FRANÇA METROPOLITANA", u""},
    {u"GRANADA", u""},
    {u"GROELÂNDIA", u""},
    {u"HAITI", u""},
    {u"HONG KONG", u""},
    {u"ILHA BOUVET (TERRITÓRIO DA NORUEGA)", u""},
    {u"ILHA PITCAIRN", u""},
    {u"ILHAS CAYMAN", u""},
    {u"ILHAS COCOS", u""},
    {u"ILHAS COMORES", u""},
    {u"ILHAS COOK", u""},
    {u"ILHAS FAEROES", u""},
    {u"ILHAS FALKLAND (MALVINAS)", u""},
    {u"ILHAS GEÓRGIA DO SUL E SANDWICH DO SUL", u""},
    {u"ILHAS HEARD E MCDONALD (TERRITÓRIO DA AUSTRÁLIA)", u""},
    {u"ILHAS MARIANAS DO NORTE", u""},
    {u"ILHAS MARSHALL", u""},
    {u"ILHAS MENORES DOS ESTADOS UNIDOS", u""},
    {u"ILHAS NORFOLK", u""},
    {u"ILHAS SEYCHELLES", u""},
    {u"ILHAS SOLOMÃO", u""},
    {u"ILHAS SVALBARD E JAN MAYEN", u""},
    {u"ILHAS TOKELAU", u""},
    {u"ILHAS TURKS E CAICOS", u""},
    {u"ILHAS VIRGENS (ESTADOS UNIDOS)", u""},
    {u"ILHAS VIRGENS (INGLATERRA)", u""},
    {u"ILHAS WALLIS E FUTUNA", u""},
    {u"IUGOSLÁVIA", u""},
    {u"JORDÂNIA", u""},
    {u"KÊNIA", u""},
    {u"LÁTVIA", u""},
    {u"LESOTO", u""},
    {u"MACAU", u""},
    {u"MACEDÔNIA", u""},
    {u"MALAUI", u""},
    {u"MARTINICA", u""},
    {u"MOLDOVA", u""},
    {u"PAPUA-NOVA GUINÉ", u""},
    {u"PORTO RICO", u""},
    {u"SAARA OCIDENTAL", u""},
    {u"SAINT VINCENTE E GRANADINAS", u""},
    {u"SAMOA OCIDENTAL", u""},
    {u"SÍRIA", u""},
    {u"ST. PIERRE AND MIQUELON", u""},
    {u"TADJIQUISTÃO", u""},
    {u"TAIWAN", u""},
    {u"TANZÂNIA", u""},
    {u"TERRITÓRIO BRITÂNICO DO OCEANO ÍNDICO", u""},
    {u"TERRITÓRIOS DO SUL DA FRANÇA", u""},
    {u"TIMOR LESTE", u""},
    {u"TONGA", u""},
    {u"TRINIDAD AND TOBAGO", u""},
    {u"TURCOMENISTÃO", u""},
    {u"TURQUIA", u""},
    {u"VATICANO", u""},
    {u"VIETNÃ", u""},
    {u"ZAIRE", u""},
    {u"ZIMBÁBUE", u""},
};


// Position of p_Trecho in p_Texto; -1 for an empty p_Trecho, as nothing is found.
qsizetype Posicao(const QString& p_Trecho, const QString& p_Texto)
{
    // QString::indexOf finds an empty text at position 0, so without this test an empty
    // nationality would match BRASIL, the first name in the list, and an empty UF would match the
    // first state entry.
    return p_Trecho.isEmpty() ? -1 : p_Texto.indexOf(p_Trecho);
}

const QHash<QString, QString>& CodigosPaises()
{
    // Filled once, on the first call, even when several threads arrive together. The table then
    // lives until the program ends, so the returned reference stays valid.
    static const QHash<QString, QString> tabela = [] {
        QHash<QString, QString> t;
        for (const TCodigoPais& c : CODIGOS_PAISES)
            t.insert(QString::fromUtf16(c.nome), QString::fromUtf16(c.codigo));
        return t;
    }();
    return tabela;
}

}  // namespace

QString RetornaCodigoIBGEUF(const QString& p_UF)
{
    const qsizetype pos = Posicao(p_UF, TABELA_UF);
    // For "SP" the match lies on the "S" of "SP.35"; adding 3 skips the two letters and the dot,
    // and the next two characters give "35". The text is neither trimmed nor upper-cased here, so
    // "sp" finds nothing.
    return pos < 0 ? QString() : TABELA_UF.mid(pos + 3, 2);
}

bool ValidaUFCodigoIBGE(const QString& p_UF, const QString& p_Codigo)
{
    // Tested before the empty checks, so "00" is accepted with any UF, even an empty one.
    if (p_Codigo == QLatin1String("00"))
        return true;
    const QString uf = Apara(p_UF), codigo = Apara(p_Codigo);
    if (uf.isEmpty() || codigo.isEmpty())
        return false;
    // An unknown UF yields an empty expected code, which cannot equal the non-empty code here, so
    // the result is false. With "SP", "35" passes and "33" fails.
    return codigo == RetornaCodigoIBGEUF(uf);
}

// Accepts by returning the argument exactly as given, untrimmed. There is no list of
// municipalities behind it, so an unlisted number in a known state is accepted.
QString ValidaCodigoMunicipioIBGE(const QString& p_Codigo)
{
    const QString prefixo = p_Codigo.left(2);
    // The search also reaches the digits of the state table, so "35" is found and "99" is not.
    // "98" is in that table too and has to be refused separately.
    if (prefixo == QLatin1String("98") || Posicao(prefixo, TABELA_UF) < 0)
        return QString();
    if (Apara(p_Codigo).size() < 7)
        return p_Codigo;
    bool ok = false;
    const int estado = prefixo.toInt(&ok);
    if (!ok || estado < 1 || estado > 97)
        return p_Codigo;
    // Characters three to seven are the municipality part: "3550308" gives "50308" and is kept,
    // while "3599999" and "3500000" come back empty.
    const QString municipio = p_Codigo.mid(2, 5);
    if (municipio == QLatin1String("99999") || municipio == QLatin1String("00000"))
        return QString();
    return p_Codigo;
}

QString RemoveAcentosASCII(const QString& p_Texto)
{
    // Compatibility decomposition splits "Ã" into "A" and a combining tilde; the loop then drops
    // the tilde and keeps the letter. Without this step the whole letter would become "?".
    const QString decomposto = p_Texto.normalized(QString::NormalizationForm_KD);
    QString resultado;
    resultado.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        resultado += c.unicode() < 0x80 ? c : QLatin1Char('?');
    }
    return resultado;
}

QString RetornaPaisNacionalidade(const QString& p_Nacionalidade)
{
    const QString semAcento = RemoveAcentosASCII(p_Nacionalidade);
    // No list name contains the first four letters of these words, so the prefix search would
    // leave them unchanged. The returned text is the spelling used in the code table, which leads
    // to "826".
    if (semAcento == QLatin1String("INGLESA") || semAcento == QLatin1String("INGLES"))
        return QStringLiteral("GRÃ-BRETANHA (REINO UNIDO, UK)");
    // An unaccented "FRANCA" would not match "FRANÇA" below, since the list keeps its accents
    // while the searched text has lost them.
    if (semAcento == QLatin1String("FRANCA"))
        return QStringLiteral("FRANÇA");
    // "AMER" occurs in no list name, so these adjectives need their own case.
    if (p_Nacionalidade == QLatin1String("AMERICANA") || p_Nacionalidade == QLatin1String("AMERICANO"))
        return QStringLiteral("ESTADOS UNIDOS");
    // A country's own name is its country: the prefix search below would take
    // IRÃ into a piece of EMIRADOS ÁRABES UNIDOS and GUINÉ-BISSAU into GUINÉ.
    if (!p_Nacionalidade.isEmpty()
        && (CodigosPaises().contains(p_Nacionalidade)
            || (QLatin1Char('.') + LISTA_PAISES).contains(QLatin1Char('.') + p_Nacionalidade + QLatin1Char('.'))))
        return p_Nacionalidade;
    // Longer prefixes go first as the stricter match. "BRASILEIRA" matches on "BRASIL", "CHILENA"
    // fails with "CHILEN" and matches on "CHILE", and "PERUANA" matches only on "PERU". A text
    // shorter than the length is searched whole.
    for (const int tamanho : {6, 5, 4}) {
        const qsizetype pos = Posicao(semAcento.left(tamanho), LISTA_PAISES);
        // The name runs from the match to the next ".", which is there even for the last name. Of
        // several matches the first in list order wins: "GUIANENSE" gives "GUIANA", not "GUIANA
        // FRANCESA".
        if (pos >= 0)
            return LISTA_PAISES.mid(pos, LISTA_PAISES.indexOf(QLatin1Char('.'), pos) - pos);
    }
    return p_Nacionalidade;
}

QString RetornaCodigoPais(const QString& p_Nome, bool p_LocalEstrangeiro)
{
    const QString pais = RetornaPaisNacionalidade(Apara(p_Nome));
    // An empty name counts as Brazil. This must come before the lookup, since BRASIL has no row in
    // the table and would otherwise end as "999".
    if (pais.isEmpty() || pais == QLatin1String("BRASIL"))
        return p_LocalEstrangeiro ? QStringLiteral("999") : QStringLiteral("076");
    const auto& tabela = CodigosPaises();
    const auto achado = tabela.constFind(pais);
    return achado == tabela.constEnd() ? QStringLiteral("999") : *achado;
}

// Unlike RetornaCodigoPais, this neither trims the name nor translates nationalities, and it
// leaves p_Codigo untouched when the name is missing.
bool CodigoPaisDaTabela(const QString& p_Nome, QString& p_Codigo)
{
    const auto& tabela = CodigosPaises();
    const auto achado = tabela.constFind(p_Nome);
    if (achado == tabela.constEnd())
        return false;
    p_Codigo = *achado;
    return true;
}
