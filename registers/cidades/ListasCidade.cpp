/*
 * Holds the fixed choices of the city form and hands them out as two shared, read-only string
 * lists. The country names lie in a constant array and are turned into a QStringList on the first
 * call; the states are written directly into theirs. Positions matter in both lists, because
 * callers select some entries by index.
 */
#include "registers/cidades/ListasCidade.h"

namespace {

// BRASIL must stay at index 30, the value of INDICE_BRASIL, so adding or removing a name before it
// means changing that constant as well. The spelling "BRASIL" must also match
// TCidadeCTR::PAIS_BRASIL, which decides whether a city is treated as Brazilian. The longest name
// has 48 characters, within the 50 of the PAIS column. The names are stored in the rows as text,
// so a corrected spelling here no longer matches cities saved earlier.
const char16_t* const PAISES[] = {
    u"AFEGANISTÃO", u"ÁFRICA DO SUL", u"ALBÂNIA", u"ALEMANHA", u"ALGÉRIA", u"ANDORRA", u"ANGOLA", u"ANGUILLA",
    u"ANTÁRTIDA", u"ANTÍGUA E BARBUDA", u"ANTILHAS HOLANDESAS", u"ARÁBIA SAUDITA", u"ARGENTINA", u"ARMÊNIA",
    u"ARUBA", u"AUSTRÁLIA", u"ÁUSTRIA", u"AZERBAIJÃO", u"BAHAMAS", u"BAHREIN", u"BANGLADESH", u"BARBADOS",
    u"BELARUS", u"BÉLGICA", u"BELIZE", u"BENIN", u"BERMUDAS", u"BOLÍVIA", u"BÓSNIA-HERZEGÓVINA", u"BOTSUANA",
    u"BRASIL", u"BRUNEI", u"BULGÁRIA", u"BURKINA FASSO", u"BURUNDI", u"BUTÃO", u"CABO VERDE", u"CAMARÕES",
    u"CAMBOJA", u"CANADÁ", u"CAZAQUISTÃO", u"CHADE", u"CHILE", u"CHINA", u"CHIPRE", u"CINGAPURA", u"COLÔMBIA",
    u"CONGO", u"CORÉIA DO NORTE", u"CORÉIA DO SUL", u"COSTA DO MARFIM", u"COSTA RICA", u"CROÁCIA (HRVATSKA)",
    u"CUBA", u"DINAMARCA", u"DJIBUTI", u"DOMINICA", u"EGITO", u"EL SALVADOR", u"EMIRADOS ÁRABES UNIDOS", u"EQUADOR",
    u"ERITRÉIA", u"ESLOVÁQUIA", u"ESLOVÊNIA", u"ESPANHA", u"ESTADOS UNIDOS", u"ESTÔNIA", u"ETIÓPIA",
    u"FEDERAÇÃO RUSSA", u"FIJI", u"FILIPINAS", u"FINLÂNDIA", u"FRANÇA", u"FRANÇA METROPOLITANA", u"GABÃO", u"GÂMBIA",
    u"GANA", u"GEÓRGIA", u"GIBRALTAR", u"GRÃ-BRETANHA (REINO UNIDO, UK)", u"GRANADA", u"GRÉCIA", u"GROELÂNDIA",
    u"GUADALUPE", u"GUAM (TERRITÓRIO DOS ESTADOS UNIDOS)", u"GUATEMALA", u"GUIANA", u"GUIANA FRANCESA", u"GUINÉ",
    u"GUINÉ EQUATORIAL", u"GUINÉ-BISSAU", u"HAITI", u"HOLANDA", u"HONDURAS", u"HONG KONG", u"HUNGRIA", u"IÊMEN",
    u"ILHA BOUVET (TERRITÓRIO DA NORUEGA)", u"ILHA NATAL", u"ILHA PITCAIRN", u"ILHA REUNIÃO", u"ILHAS CAYMAN",
    u"ILHAS COCOS", u"ILHAS COMORES", u"ILHAS COOK", u"ILHAS FAEROES", u"ILHAS FALKLAND (MALVINAS)",
    u"ILHAS GEÓRGIA DO SUL E SANDWICH DO SUL", u"ILHAS HEARD E MCDONALD (TERRITÓRIO DA AUSTRÁLIA)",
    u"ILHAS MARIANAS DO NORTE", u"ILHAS MARSHALL", u"ILHAS MENORES DOS ESTADOS UNIDOS", u"ILHAS NORFOLK",
    u"ILHAS SEYCHELLES", u"ILHAS SOLOMÃO", u"ILHAS SVALBARD E JAN MAYEN", u"ILHAS TOKELAU", u"ILHAS TURKS E CAICOS",
    u"ILHAS VIRGENS (ESTADOS UNIDOS)", u"ILHAS VIRGENS (INGLATERRA)", u"ILHAS WALLIS E FUTUNA", u"ÍNDIA",
    u"INDONÉSIA", u"IRÃ", u"IRAQUE", u"IRLANDA", u"ISLÂNDIA", u"ISRAEL", u"ITÁLIA", u"IUGOSLÁVIA", u"JAMAICA",
    u"JAPÃO", u"JORDÂNIA", u"KÊNIA", u"KIRIBATI", u"KUAIT", u"LAOS", u"LÁTVIA", u"LESOTO", u"LÍBANO", u"LIBÉRIA",
    u"LÍBIA", u"LIECHTENSTEIN", u"LITUÂNIA", u"LUXEMBURGO", u"MACAU", u"MACEDÔNIA", u"MADAGASCAR", u"MALÁSIA",
    u"MALAUI", u"MALDIVAS", u"MALI", u"MALTA", u"MARROCOS", u"MARTINICA", u"MAURÍCIO", u"MAURITÂNIA", u"MAYOTTE",
    u"MÉXICO", u"MICRONÉSIA", u"MOÇAMBIQUE", u"MOLDOVA", u"MÔNACO", u"MONGÓLIA", u"MONTSERRAT", u"MYANMA",
    u"NAMÍBIA", u"NAURU", u"NEPAL", u"NICARÁGUA", u"NÍGER", u"NIGÉRIA", u"NIUE", u"NORUEGA", u"NOVA CALEDÔNIA",
    u"NOVA ZELÂNDIA", u"OMÃ", u"PALAU", u"PANAMÁ", u"PAPUA-NOVA GUINÉ", u"PAQUISTÃO", u"PARAGUAI", u"PERU",
    u"POLINÉSIA FRANCESA", u"POLÔNIA", u"PORTO RICO", u"PORTUGAL", u"QATAR", u"QUIRGUISTÃO",
    u"REPÚBLICA CENTRO-AFRICANA", u"REPÚBLICA DOMINICANA", u"REPÚBLICA TCHECA", u"ROMÊNIA", u"RUANDA",
    u"SAARA OCIDENTAL", u"SAINT VINCENTE E GRANADINAS", u"SAMOA OCIDENTAL", u"SAN MARINO", u"SANTA HELENA",
    u"SANTA LÚCIA", u"SÃO CRISTÓVÃO E NÉVIS", u"SÃO TOMÉ E PRÍNCIPE", u"SENEGAL", u"SERRA LEOA", u"SÍRIA",
    u"SOMÁLIA", u"SRI LANKA", u"ST. PIERRE AND MIQUELON", u"SUAZILÂNDIA", u"SUDÃO", u"SUÉCIA", u"SUÍÇA", u"SURINAME",
    u"TADJIQUISTÃO", u"TAILÂNDIA", u"TAIWAN", u"TANZÂNIA", u"TERRITÓRIO BRITÂNICO DO OCEANO ÍNDICO",
    u"TERRITÓRIOS DO SUL DA FRANÇA", u"TIMOR LESTE", u"TOGO", u"TONGA", u"TRINIDAD AND TOBAGO", u"TUNÍSIA",
    u"TURCOMENISTÃO", u"TURQUIA", u"TUVALU", u"UCRÂNIA", u"UGANDA", u"URUGUAI", u"UZBEQUISTÃO", u"VANUATU",
    u"VATICANO", u"VENEZUELA", u"VIETNÃ", u"ZAIRE", u"ZÂMBIA", u"ZIMBÁBUE",
};

}  // namespace

// Hands out a reference to one list that lives until the program ends, so callers may keep it
// without copying.
const QStringList& EstadosCidade()
{
    // "**" has to stay at index 0 and equal to TCidadeCTR::ESTADO_EXTERIOR, since the form passes
    // that index along with it when the code for abroad is typed. AC therefore has index 1 and MS
    // index 12.
    static const QStringList estados = {
        QStringLiteral("**"), QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"),
        QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
        QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
        QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO"),
    };
    return estados;
}

// Converts the array once and returns the same list on later calls.
const QStringList& PaisesCidade()
{
    // A static local is initialised on the first call, and C++ makes other threads wait until that
    // is done. The lambda lets the list be filled in a loop and still be const afterwards.
    static const QStringList paises = [] {
        QStringList l;
        // The range is the array itself, so a new name needs no count to be updated. Without a
        // length, fromUtf16 reads up to the terminating null of the literal.
        for (const char16_t* p : PAISES)
            l << QString::fromUtf16(p);
        return l;
    }();
    return paises;
}
