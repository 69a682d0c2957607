/*
 * Turns register entries into CARTINF records and handles the files they end up in. Each Adiciona
 * method asks its list for a new record, fills it with coded text and moves it back into that
 * list. Every place in an entry goes through Retorna_UF_MUN_PAIS, which settles state,
 * municipality and country codes together so that they agree, and Local then hands out the ones
 * the record has fields for. On disk, old output is deleted and the control file created before
 * packing, with NomesArquivos giving deletion and packing the same list of names. The path and
 * file names come from the header object, so it must be filled in before any file method is
 * called.
 */
#include "exports/ibge/IBGE.h"

#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/system/Zip.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString DoisDigitos(int p_Valor)
{
    // The width is a minimum filled with zeros: 7 gives "07" and 12 stays "12". The fields have
    // fixed positions, so a lost zero would shift what follows.
    return QStringLiteral("%1").arg(p_Valor, 2, 10, QLatin1Char('0'));
}

// ddmmyyyy, whatever the locale; empty for the empty date.
QString DataIBGE(TDateTime p_Data)
{
    // The empty date is caught before it is split into parts, so the field is left blank instead
    // of carrying a made-up day.
    if (p_Data.Vazia())
        return QString();
    const QDate d = p_Data.Data();
    // Built from the numbers rather than a format string: 5 March 2024 becomes "05032024".
    return DoisDigitos(d.day()) + DoisDigitos(d.month()) + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

// Only situation "A" shows the real day; for any other the day gives way to the marker "98".
// Births do not use this, since they have a further marker for adoptions.
QString DiaRegistro(const QString& p_Situacao, TDateTime p_DataRegistro)
{
    return p_Situacao == QLatin1String("A") ? DoisDigitos(p_DataRegistro.Data().day()) : QStringLiteral("98");
}

// The month stays real even when the day is replaced by a marker, so the entry can still be placed
// in its quarter.
QString MesRegistro(TDateTime p_DataRegistro)
{
    return DoisDigitos(p_DataRegistro.Data().month());
}

// The place's codes into the record's fields; a file without the field gets nullptr.
void Local(const TCodigosLocalIBGE& p_Codigos, QString* p_UF, QString* p_MUN, QString* p_PAIS)
{
    // Each pointer is tested on its own, so a caller can leave out any one code, such as the
    // municipality of a parent's birthplace.
    if (p_UF)
        *p_UF = p_Codigos.UF;
    if (p_MUN)
        *p_MUN = p_Codigos.MUN;
    if (p_PAIS)
        *p_PAIS = p_Codigos.PAIS;
}

}  // namespace

TIBGE::TIBGE() = default;

// The tests run from country to state: a foreign country settles the code before the state is
// looked at. "PORTUGAL" gives "98" whatever the state, while "BRASIL" goes on to the state table.
QString TIBGE::RetornaCOD_UF(const QString& p_NomePais, const QString& p_SiglaUF)
{
    // No country at all means the place is unknown, not abroad, so the state abbreviation is not
    // consulted.
    if (p_NomePais.isEmpty())
        return QStringLiteral("99");
    const QString pais = Apara(p_NomePais);
    if (!pais.isEmpty() && pais != QLatin1String("BRASIL"))
        return QStringLiteral("98");
    const QString sigla = Apara(p_SiglaUF);
    // "**" has to be caught here, because the two-letter test below would turn it into "99" and
    // lose the distinction.
    if (sigla == QLatin1String("**"))
        return QStringLiteral("59");
    // Only a state of the table has a code; anything else is a place IBGE
    // cannot name, and its fields must still keep their positions.
    static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
    // The table's answer is checked too: it must be exactly two digits to fit the field. A "98"
    // from the table is refused because the callers read that value as a place abroad.
    static const QRegularExpression doisDigitos(QStringLiteral("^[0-9]{2}$"));
    const QString codigo = duasLetras.match(sigla).hasMatch() ? RetornaCodigoIBGEUF(sigla) : QString();
    return doisDigitos.match(codigo).hasMatch() && codigo != QLatin1String("98") ? codigo : QStringLiteral("99");
}

// p_CodUF must already be the result of RetornaCOD_UF. Its three special values mean there is no
// Brazilian state, so whatever city code came along is ignored.
QString TIBGE::RetornaCOD_MUN(const QString& p_CodUF, const QString& p_COD_IBGE)
{
    if (p_CodUF == QLatin1String("59") || p_CodUF == QLatin1String("98") || p_CodUF == QLatin1String("99"))
        return QStringLiteral("99999");
    // The first two characters are the state, which has its own field: "3550308" gives "50308".
    const QString municipio = p_COD_IBGE.mid(2, 5);
    // The first size test rejects short codes: "355030" leaves only "5030". The second rejects a
    // code padded with blanks, which has the length but not the digits.
    return municipio.size() == 5 && Apara(municipio).size() == 5 ? municipio : QStringLiteral("99999");
}

// Brazil and an empty name share one answer, and p_ExportandoIBGE only chooses which: "999" for
// the export, "076" otherwise. It has no effect on foreign names, which are looked up in the
// table.
QString TIBGE::RetornaCOD_PAIS(const QString& p_PAIS, bool p_ExportandoIBGE)
{
    const QString pais = Apara(p_PAIS);
    if (pais.isEmpty() || pais == QLatin1String("BRASIL"))
        return p_ExportandoIBGE ? QStringLiteral("999") : QStringLiteral("076");
    QString codigo;
    return CodigoPaisDaTabela(pais, codigo) ? codigo : QStringLiteral("999");
}

// The state is worked out first because the municipality depends on it. For the export, "BRASIL"
// with a known state and "3550308" gives that state's code, "50308" and "999"; a foreign country
// gives "98", "99999" and its own code.
TCodigosLocalIBGE TIBGE::Retorna_UF_MUN_PAIS(const QString& p_COD_IBGE, const QString& p_SiglaUF,
                                             const QString& p_NomePais, bool p_ExportandoIBGE)
{
    TCodigosLocalIBGE c;
    c.UF = RetornaCOD_UF(p_NomePais, p_SiglaUF);
    c.MUN = RetornaCOD_MUN(c.UF, p_COD_IBGE);
    c.PAIS = RetornaCOD_PAIS(p_NomePais, p_ExportandoIBGE);
    if (c.UF == QLatin1String("98"))
        c.MUN = QStringLiteral("99999");
    // These two states arise only with Brazil or a blank country, so the country code changes here
    // only outside the export, where RetornaCOD_PAIS had answered "076". An unknown place must not
    // be sent as a known country.
    if (c.UF == QLatin1String("59") || c.UF == QLatin1String("99")) {
        c.MUN = QStringLiteral("99999");
        c.PAIS = QStringLiteral("999");
    }
    return c;
}

void TIBGE::AdicionaCartinF01(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                              const QString& p_ADOCAO, TDateTime p_DATAREGISTRO, TDateTime p_DATA_NASC,
                              const QString& p_LOCAL_NASC, const QString& p_CODIBGE_NAS, const QString& p_ESTADO_NASC,
                              const QString& p_PAIS_NASC, const QString& p_GEMEO, const QString& p_TIPOGRAVIDEZ,
                              const QString& p_SEXO, const QString& p_CODIBGE_PAI, const QString& p_ESTADO_PAI,
                              const QString& p_PAIS_PAI, const QString& p_CODIBGE_MAE, const QString& p_ESTADO_MAE,
                              const QString& p_PAIS_MAE, const QString& p_CODIBGE_RES_MAE,
                              const QString& p_ESTADO_RES_MAE, const QString& p_PAIS_RES_MAE,
                              const QString& p_IDADE_GENI, const QString& p_DECL_NASCIMENTO, const QString& p_INDIGENA,
                              const QString& p_NUM_AUTOS)
{
    // The record belongs to this method until Add takes it over at the end, so an exception on the
    // way frees it and leaves the list untouched. The other Adiciona methods work the same way.
    auto r = CARTINF01New();
    r->NUM_LIVRO = QStringLiteral("A") + p_NUM_LIVRO;
    r->NUM_REGLIV = p_NUM_REGLIV;
    // The situation is tested before the adoption, so an adoption entry that is not in situation
    // "A" gets "98", not "97".
    if (p_SITUACAO != QLatin1String("A"))
        r->DATAREGDIA = QStringLiteral("98");
    else if (p_ADOCAO == QLatin1String("S"))
        r->DATAREGDIA = QStringLiteral("97");
    else
        r->DATAREGDIA = DoisDigitos(p_DATAREGISTRO.Data().day());
    r->DATAREGMES = MesRegistro(p_DATAREGISTRO);
    r->DATA_NASC = DataIBGE(p_DATA_NASC);
    r->LOCAL_NASC = p_LOCAL_NASC;
    // The birth record has no country field for the birthplace, hence the nullptr; a birth abroad
    // still shows through state "98".
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_NAS, p_ESTADO_NASC, p_PAIS_NASC, true),
          &r->COD_UF_NASC, &r->COD_MUNIC_NASC, nullptr);
    // p_GEMEO "N" decides alone and the type of pregnancy is then ignored. Otherwise the type is
    // compared as text: "2" gives "2", while "3" and "4" both give "3".
    if (p_GEMEO == QLatin1String("N"))
        r->GEMEO = QStringLiteral("1");
    else if (p_TIPOGRAVIDEZ == QLatin1String("2"))
        r->GEMEO = QStringLiteral("2");
    else if (p_TIPOGRAVIDEZ >= QLatin1String("3"))
        r->GEMEO = QStringLiteral("3");
    const QString sexo = Apara(p_SEXO);
    // Anything other than M or F, blank included, is sent as "9".
    r->SEXO = sexo == QLatin1String("M") ? QStringLiteral("1") : sexo == QLatin1String("F") ? QStringLiteral("2")
                                                                                            : QStringLiteral("9");
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_PAI, p_ESTADO_PAI, p_PAIS_PAI, true),
          &r->COD_UF_NASC_PAI, nullptr, &r->COD_PAIS_NASC_PAI);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_MAE, p_ESTADO_MAE, p_PAIS_MAE, true),
          &r->COD_UF_NASC_MAE, nullptr, &r->COD_PAIS_NASC_MAE);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_RES_MAE, p_ESTADO_RES_MAE, p_PAIS_RES_MAE, true),
          &r->COD_UF_RES_MAE, &r->COD_MUNIC_RES_MAE, &r->COD_PAIS_RES_MAE);
    bool numero = false;
    int idade = Apara(p_IDADE_GENI).toInt(&numero);
    if (!numero)
        idade = 0;
    // Ages from 9 to 69 pass, both ends included, and the text is sent as it came. Text that is
    // not a number counts as 0 and so falls into "99", like an age of 8 or 70.
    r->IDADE_GENI = idade >= 9 && idade <= 69 ? p_IDADE_GENI : QStringLiteral("99");
    // Hyphens go before the test for empty, so a field holding only "-" counts as having no
    // declaration number.
    r->DN = RemoveCaractere(Apara(p_DECL_NASCIMENTO), QLatin1Char('-'));
    if (r->DN.isEmpty()) {
        // Without a declaration number the field says what stood in for it. The first match wins:
        // an indigenous child who was also adopted gets the indigenous text, and witnesses remain
        // when nothing else applies.
        if (p_INDIGENA == QLatin1String("S"))
            r->DN = QStringLiteral("RANI OU REQUERIMENTO FUNAI");
        else if (Apara(p_ADOCAO) == QLatin1String("S"))
            r->DN = QStringLiteral("ADOCAO COM SEGUNDO REGISTRO");
        else if (!Apara(p_NUM_AUTOS).isEmpty())
            r->DN = QStringLiteral("SENTENCA JUDICIAL");
        else
            r->DN = QStringLiteral("TESTEMUNHAS");
    }
    // r is empty after the move, so every field has to be set above this line.
    m_CARTINF01.Add(std::move(r));
}

void TIBGE::AdicionaCartinF02(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                              const QString& p_LetraLivro, TDateTime p_DataRegistro, TDateTime p_DataCasamento,
                              const QString& p_SexoNoivo, const QString& p_SexoNoiva, const QString& p_EC_Noivo,
                              const QString& p_EC_Noiva, TDateTime p_DataNascNoivo, TDateTime p_DataNascNoiva,
                              const QString& p_CODIBGE_Nasc_Noivo, const QString& p_ESTADO_Nasc_Noivo,
                              const QString& p_PAIS_Nasc_Noivo, const QString& p_CODIBGE_Nasc_Noiva,
                              const QString& p_ESTADO_Nasc_Noiva, const QString& p_PAIS_Nasc_Noiva,
                              const QString& p_CODIBGE_Res_Noivo, const QString& p_ESTADO_Res_Noivo,
                              const QString& p_PAIS_Res_Noivo, const QString& p_CODIBGE_Res_Noiva,
                              const QString& p_ESTADO_Res_Noiva, const QString& p_PAIS_Res_Noiva)
{
    // Only S, V and D have a code here; any other civil status leaves the field empty.
    const auto estadoCivil = [](const QString& p_EC) {
        if (p_EC == QLatin1String("S"))
            return QStringLiteral("1");
        if (p_EC == QLatin1String("V"))
            return QStringLiteral("2");
        if (p_EC == QLatin1String("D"))
            return QStringLiteral("3");
        return QString();
    };
    auto r = CARTINF02New();
    // The letter comes from the caller instead of being fixed as in the other records, because
    // marriages can lie in more than one kind of B book; the summary likewise accepts any letter
    // that starts with B.
    r->NUM_LIVRO = p_LetraLivro + p_NUM_LIVRO;
    r->NUM_REGLIV = p_NUM_REGLIV;
    r->DATAREGDIA = DiaRegistro(p_SITUACAO, p_DataRegistro);
    r->DATAREGMES = MesRegistro(p_DataRegistro);
    // A missing wedding date is replaced by the registration date, so the field is blank only when
    // both are empty.
    r->DATA_CASAM = DataIBGE(p_DataCasamento.Vazia() ? p_DataRegistro : p_DataCasamento);
    // Each spouse has an own default: the first is "1" unless marked F, the second "2" unless
    // marked M. A blank sex thus falls back to the default, and same-sex couples come out right.
    r->SEXO_CONJ1 = p_SexoNoivo == QLatin1String("F") ? QStringLiteral("2") : QStringLiteral("1");
    r->SEXO_CONJ2 = p_SexoNoiva == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2");
    r->ESTCIV_CONJ1 = estadoCivil(p_EC_Noivo);
    r->ESTCIV_CONJ2 = estadoCivil(p_EC_Noiva);
    r->DATA_NASC_CONJ1 = DataIBGE(p_DataNascNoivo);
    r->DATA_NASC_CONJ2 = DataIBGE(p_DataNascNoiva);
    // Both spouses' birthplaces and homes are sent with all three codes, so no pointer is left out
    // in these four calls.
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Nasc_Noivo, p_ESTADO_Nasc_Noivo, p_PAIS_Nasc_Noivo, true),
          &r->COD_UF_NASC_CONJ1, &r->COD_MUNIC_NASC_CONJ1, &r->COD_PAIS_NASC_CONJ1);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Nasc_Noiva, p_ESTADO_Nasc_Noiva, p_PAIS_Nasc_Noiva, true),
          &r->COD_UF_NASC_CONJ2, &r->COD_MUNIC_NASC_CONJ2, &r->COD_PAIS_NASC_CONJ2);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Res_Noivo, p_ESTADO_Res_Noivo, p_PAIS_Res_Noivo, true),
          &r->COD_UF_RES_CONJ1, &r->COD_MUNIC_RES_CONJ1, &r->COD_PAIS_RES_CONJ1);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Res_Noiva, p_ESTADO_Res_Noiva, p_PAIS_Res_Noiva, true),
          &r->COD_UF_RES_CONJ2, &r->COD_MUNIC_RES_CONJ2, &r->COD_PAIS_RES_CONJ2);
    m_CARTINF02.Add(std::move(r));
}

void TIBGE::AdicionaCartinF03(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                              TDateTime p_DataRegistro, TDateTime p_DataObito, const QString& p_NaturezaObito,
                              const QString& p_LocalFalecimento, const QString& p_Sexo, const QString& p_Idade,
                              const QString& p_UndVida, const QString& p_EstadoCivil,
                              const QString& p_NumDeclaracaoObito, const QString& p_CODIBGE_Res,
                              const QString& p_ESTADO_Res, const QString& p_PAIS_Res, const QString& p_CODIBGE_Nasc,
                              const QString& p_ESTADO_Nasc, const QString& p_PAIS_Nasc)
{
    auto r = CARTINF03New();
    r->NUM_LIVRO = QStringLiteral("C") + p_NUM_LIVRO;
    r->NUM_REGLIV = p_NUM_REGLIV;
    r->DATAREGDIA = DiaRegistro(p_SITUACAO, p_DataRegistro);
    r->DATAREGMES = MesRegistro(p_DataRegistro);
    // An entry without the day of death is sent with the server's today.
    r->DATA_OBITO = DataIBGE(p_DataObito.Vazia() ? DataServidor::Valor() : p_DataObito);
    r->NATUREZA = p_NaturezaObito;
    r->LOCAL = p_LocalFalecimento;
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Res, p_ESTADO_Res, p_PAIS_Res, true),
          &r->COD_UF_RES, &r->COD_MUNIC_RES, &r->COD_PAIS_RES);
    r->SEXO = p_Sexo == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2");
    r->IDADE = p_Idade;
    // The age is a bare number and only this unit gives it meaning: "5" with unit M is sent as age
    // "5" and type "3". Any unit not listed, blank included, becomes "4".
    if (p_UndVida == QLatin1String("I"))
        r->TIPO_TEMPO = QStringLiteral("0");
    else if (p_UndVida == QLatin1String("H"))
        r->TIPO_TEMPO = QStringLiteral("1");
    else if (p_UndVida == QLatin1String("D"))
        r->TIPO_TEMPO = QStringLiteral("2");
    else if (p_UndVida == QLatin1String("M"))
        r->TIPO_TEMPO = QStringLiteral("3");
    else
        r->TIPO_TEMPO = QStringLiteral("4");
    // Codes "0" and "5" are both folded into "9"; every other code passes unchanged.
    r->EST_CIV = p_EstadoCivil == QLatin1String("0") || p_EstadoCivil == QLatin1String("5") ? QStringLiteral("9")
                                                                                            : p_EstadoCivil;
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Nasc, p_ESTADO_Nasc, p_PAIS_Nasc, true),
          &r->COD_UF_NASC, nullptr, &r->COD_PAIS_NASC);
    r->NUM_DO = p_NumDeclaracaoObito;
    m_CARTINF03.Add(std::move(r));
}

void TIBGE::AdicionaCartinF04(const QString& p_NUM_LIVRO, const QString& p_NUM_REGLIV, const QString& p_SITUACAO,
                              TDateTime p_DataRegistro, const QString& p_LocalFalecimento, const QString& p_Sexo,
                              const QString& p_NumDeclaracaoObito, const QString& p_CODIBGE_Nasc,
                              const QString& p_ESTADO_Nasc, const QString& p_PAIS_Nasc,
                              const QString& p_CODIBGE_Nasc_Pai, const QString& p_ESTADO_Nasc_Pai,
                              const QString& p_PAIS_Nasc_Pai, const QString& p_CODIBGE_Nasc_Mae,
                              const QString& p_ESTADO_Nasc_Mae, const QString& p_PAIS_Nasc_Mae,
                              const QString& p_CODIBGE_Res_Mae, const QString& p_ESTADO_Res_Mae,
                              const QString& p_PAIS_Res_Mae, int p_IdadeMae, const QString& p_PeriodoGestacao,
                              const QString& p_Gemeo)
{
    auto r = CARTINF04New();
    // The same prefix is what AdicionaCartinF10 tests for, which keeps stillbirths apart from the
    // deaths of the "C" books.
    r->NUM_LIVRO = QStringLiteral("CAUXILIAR") + p_NUM_LIVRO;
    r->NUM_REGLIV = p_NUM_REGLIV;
    r->DATAREGDIA = DiaRegistro(p_SITUACAO, p_DataRegistro);
    r->DATAREGMES = MesRegistro(p_DataRegistro);
    r->LOCAL_NASC = p_LocalFalecimento;
    r->SEXO = p_Sexo == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2");
    // Only "2", "3" and "9" pass; all else, blank or "4" included, is sent as "1".
    r->GEMEO = p_Gemeo == QLatin1String("2") || p_Gemeo == QLatin1String("3") || p_Gemeo == QLatin1String("9")
                   ? p_Gemeo
                   : QStringLiteral("1");
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Nasc, p_ESTADO_Nasc, p_PAIS_Nasc, true),
          &r->COD_UF_NASC, &r->COD_MUNIC_NASC, nullptr);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Nasc_Pai, p_ESTADO_Nasc_Pai, p_PAIS_Nasc_Pai, true),
          &r->COD_UF_NAT_PAI, nullptr, &r->COD_PAIS_NAC_PAI);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Nasc_Mae, p_ESTADO_Nasc_Mae, p_PAIS_Nasc_Mae, true),
          &r->COD_UF_NAT_MAE, nullptr, &r->COD_PAIS_NAC_MAE);
    Local(Retorna_UF_MUN_PAIS(p_CODIBGE_Res_Mae, p_ESTADO_Res_Mae, p_PAIS_Res_Mae, true),
          &r->COD_UF_RES_MAE, &r->COD_MUNIC_RES_MAE, &r->COD_PAIS_RES_MAE);
    // An age of zero or less means it is not known, and the field stays as the new record had it.
    // A known age is padded to two digits, 9 becoming "09".
    if (p_IdadeMae > 0)
        r->IDADE_GENI = CompletaEsquerda(QString::number(p_IdadeMae), 2, QLatin1Char('0'));
    r->GESTACAO = Apara(p_PeriodoGestacao);
    r->DOF = p_NumDeclaracaoObito;
    m_CARTINF04.Add(std::move(r));
}

// One call describes one book of the quarter. The unnamed last argument is not used: the repeated
// entries are always sent as "0".
void TIBGE::AdicionaCartinF10(const QString& p_TRIM_PESQUISA, const QString& p_ANO_PESQUISA,
                              const QString& p_LETRA_LIVRO, int p_NUM_LIVRO, int p_PRI_TRIMES, int p_ULT_TRIMES,
                              int p_REG_VALIDOS, int p_REG_CANCELADOS, int)
{
    auto r = CARTINF10New();
    r->TRIM_PESQUISA = p_TRIM_PESQUISA;
    r->ANO_PESQUISA = p_ANO_PESQUISA;
    r->NUM_LIVRO = p_LETRA_LIVRO + QString::number(p_NUM_LIVRO);
    r->PRI_TRIMES = QString::number(p_PRI_TRIMES);
    r->ULT_TRIMES = QString::number(p_ULT_TRIMES);
    // The cancelled entries are taken out because they have a total of their own: 120 entries with
    // 5 cancelled give 115 valid and 5 annulled.
    const QString validos = QString::number(p_REG_VALIDOS - p_REG_CANCELADOS);
    const QString zero = QStringLiteral("0");
    // The book's letter picks the one total that gets the count, and the others are "0". "C" must
    // match in full, since "CAUXILIAR" starts with C too; for marriages the first letter is
    // enough, so every B book counts.
    r->TNASCIDOS = p_LETRA_LIVRO == QLatin1String("A") ? validos : zero;
    r->TCASAMENTO = p_LETRA_LIVRO.startsWith(QLatin1Char('B')) ? validos : zero;
    r->TOBITOS = p_LETRA_LIVRO == QLatin1String("C") ? validos : zero;
    r->TOBITOS_FE = p_LETRA_LIVRO == QLatin1String("CAUXILIAR") ? validos : zero;
    r->ANULADOS = QString::number(p_REG_CANCELADOS);
    r->REPETIDOS = zero;
    m_CARTINF10.Add(std::move(r));
}

QStringList TIBGE::NomesArquivos() const
{
    // This order is also the order inside the zip, with the control file last.
    return {m_Cabecalho.ARQUIVO_CARTINF01, m_Cabecalho.ARQUIVO_CARTINF02, m_Cabecalho.ARQUIVO_CARTINF03,
            m_Cabecalho.ARQUIVO_CARTINF04, m_Cabecalho.ARQUIVO_CARTINF10, ARQUIVO_CONTROLE};
}

// With p_DelZip false the loose files go and the finished zip stays.
void TIBGE::DeletaArquivoCARTINF(bool p_DelZip) const
{
    QStringList nomes = NomesArquivos();
    if (p_DelZip)
        nomes << ARQUIVO_ZIP;
    // Path and name are simply joined, so CAMINHO_ARQUIVO must end with its separator.
    for (const QString& nome : nomes)
        QFile::remove(m_Cabecalho.CAMINHO_ARQUIVO + nome);
}

// Opening the file is all it takes: it is created, or cut to zero length if it exists, and closed
// when the object goes out of scope. It must run before CompactaArquivoCARTINF, which lists this
// file among those to pack.
void TIBGE::GeraControleSIS() const
{
    const QString nome = m_Cabecalho.CAMINHO_ARQUIVO + ARQUIVO_CONTROLE;
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EArquivoCARTINF(nome, arquivo.errorString());
}

// The five data files and the control file must already be on disk. Failure is reported through
// the result, not with EArquivoCARTINF as in GeraControleSIS, so the caller has to test it.
bool TIBGE::CompactaArquivoCARTINF() const
{
    return CompactaArquivos(m_Cabecalho.CAMINHO_ARQUIVO, NomesArquivos(), ARQUIVO_ZIP);
}
