/*
 * Turns the data of births, marriages, deaths and transcribed deaths into records of the CRC
 * export. Each AdicionaRegistro function asks the matching collection of the object it receives
 * for a new record and fills it in place, so the result stays in that object and nothing is
 * returned. On the way, values pass through the ConversoesCRC helpers, which clean names, turn
 * one-letter or numeric codes into the words of the export and write missing dates as empty text.
 * The helpers keep no state between calls. Inside a function the order matters where a later line
 * reads or replaces a field set earlier.
 */
#include "exports/crc/AdicionaCRC.h"

#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"
#include "exports/crc/CRC_ZuzAdadi.h"

namespace ConversoesCRC {

// The marks go first because removing them can leave spaces at the ends or side by side. Each pass
// of the loop then drops one space of a pair until no pair is left: "ANA (M.) * LIMA" becomes "ANA
// M  LIMA" and then "ANA M LIMA". Dashes, commas and slashes are kept.
QString LimpaTextoCRC(const QString& p_Texto)
{
    QString r = p_Texto;
    for (const QChar c : {QChar('#'), QChar('('), QChar(')'), QChar('*'), QChar('.'), QChar(';')})
        r.remove(c);
    r = r.trimmed();
    while (r.contains(QStringLiteral("  ")))
        r.remove(r.indexOf(QStringLiteral("  ")), 1);
    return r;
}

// Cuts the validated code to its first seven characters. A shorter or empty result passes
// unchanged, so callers can test for an empty code.
QString CodigoCidade(const QString& p_CodigoIBGE)
{
    return ValidaCodigoMunicipioIBGE(p_CodigoIBGE).left(7);
}

QString CodigoPais(const QString& p_Nome)
{
    return RetornaCodigoPais(p_Nome, false);
}

// A missing date becomes empty text, so optional dates can be passed without a test at the caller.
QString TextoData(TDateTime p_Data)
{
    return p_Data.Vazia() ? QString() : p_Data.TextoData();
}

// Without an AM/PM marker, hh counts to 23 in Qt's formats: five past two in the afternoon is
// written "14:05:00".
QString TextoHora(TDateTime p_Hora)
{
    return p_Hora.Vazia() ? QString() : p_Hora.Hora().toString(QStringLiteral("hh:mm:ss"));
}

// The code is trimmed first, so " 2 " still counts as "2". Blank and "9" give IGNORADO, but any
// other unlisted code falls through to FORA_UNIDADE_SAUDE.
QString LocalNascimento(const QString& p_Codigo)
{
    const QString c = p_Codigo.trimmed();
    if (c.isEmpty() || c == QLatin1String("9"))
        return QStringLiteral("IGNORADO");
    if (c == QLatin1String("1") || c == QLatin1String("2"))
        return QStringLiteral("UNIDADE_SAUDE");
    return QStringLiteral("FORA_UNIDADE_SAUDE");
}

namespace {
// Returns the word of the first pair whose code is exactly equal, with no trimming or change of
// case: " 1" or "cp" ends in p_Outro. The words are read as Latin-1, byte by byte, so keep them
// plain ASCII; an accent in a UTF-8 source would come out as two characters.
QString DaTabela(const QString& p_Codigo, std::initializer_list<std::pair<const char*, const char*>> p_Tabela,
                 const char* p_Outro)
{
    for (const auto& [codigo, palavra] : p_Tabela)
        if (p_Codigo == QLatin1String(codigo))
            return QString::fromLatin1(palavra);
    return QString::fromLatin1(p_Outro);
}
}  // namespace

// Only "NI" gives IGNORADO. An empty regime matches no pair and goes out as OUTROS.
QString RegimeCasamento(const QString& p_Regime)
{
    return DaTabela(p_Regime,
                    {{"CP", "COMUNHAO_PARCIAL"},
                     {"CU", "COMUNHAO_UNIVERSAL"},
                     {"SB", "SEPARACAO_BENS"},
                     {"SO", "SEPARACAO_LEGAL_BENS"},
                     {"PF", "PARTICIPACAO_FINAL_AQUESTOS"},
                     {"NI", "IGNORADO"}},
                    "OUTROS");
}

// Here the fallback is the unknown value itself, so an empty code gives IGNORADA.
QString RacaCor(const QString& p_Codigo)
{
    return DaTabela(p_Codigo, {{"1", "BRANCA"}, {"2", "PRETA"}, {"3", "AMARELA"}, {"4", "PARDA"}, {"5", "INDIGENA"}},
                    "IGNORADA");
}

// "0" and "9" both mean unknown, while a code outside the table, such as "5" or an empty one,
// gives OUTROS.
QString EstadoCivil(const QString& p_Codigo)
{
    return DaTabela(p_Codigo,
                    {{"1", "SOLTEIRO"},
                     {"2", "CASADO"},
                     {"3", "VIUVO"},
                     {"4", "SEPARADO"},
                     {"6", "DIVORCIADO"},
                     {"0", "IGNORADO"},
                     {"9", "IGNORADO"}},
                    "OUTROS");
}

// The fallback is the singular OUTRO, unlike the OUTROS of the marriage regime and marital status.
// An empty code takes it too; only "9" gives IGNORADO.
QString TipoLocalObito(const QString& p_Codigo)
{
    return DaTabela(p_Codigo,
                    {{"1", "HOSPITAL"}, {"2", "POSTO_SAUDE"}, {"3", "DOMICILIO"}, {"4", "VIA_PUBLICA"}, {"9", "IGNORADO"}},
                    "OUTRO");
}

// Only "2" is violent. Every other code, an empty one included, is written as NATURAL.
QString TipoMorte(const QString& p_Codigo)
{
    return p_Codigo == QLatin1String("2") ? QStringLiteral("VIOLENTA") : QStringLiteral("NATURAL");
}

// Text that is empty, not a whole number or too large for an int gives 1. A number that can be
// read is kept as it is, so "0" stays 0.
int NumeroOuUm(const QString& p_Texto)
{
    bool ok = false;
    const int n = p_Texto.trimmed().toInt(&ok);
    return ok ? n : 1;
}

// Code 90 is sent as 1, as is a code that cannot be read. Going through an int also drops leading
// zeros: "007" gives "7".
QString CodigoOrgaoRG(const QString& p_Codigo)
{
    const int n = NumeroOuUm(p_Codigo);
    return QString::number(n == 90 ? 1 : n);
}

// Splits a doctor's text into name and registration. A registration given apart wins, but the name
// is still cut at "CRM" so that the number does not stay in it. Otherwise the number is taken from
// the text: "DR. ANA CRM 12345" gives "12345" and, before the last cleaning, "DR. ANA ". With
// neither, the whole text is the name and the registration is empty.
void MedicoAtestante(const QString& p_Texto, const QString& p_CRM, QString& p_Nome, QString& p_Registro)
{
    // The search runs on an upper-case copy so that "crm" is found as well. The position is then
    // used to cut the original text.
    const int k = p_Texto.toUpper().indexOf(QLatin1String("CRM"));
    if (!p_CRM.isEmpty()) {
        p_Registro = p_CRM;
        p_Nome = k >= 0 ? p_Texto.left(k) : p_Texto;
    } else if (k >= 0) {
        p_Nome = p_Texto.left(k);
        p_Registro = p_Texto.mid(k + 3, 100).trimmed();
    } else {
        p_Nome = p_Texto;
        p_Registro.clear();
    }
    // Cleaning comes after the cut, so all three branches share it and the space left before "CRM"
    // goes too.
    p_Nome = RetiraPontoTraco(LimpaTextoCRC(p_Nome));
}

}  // namespace ConversoesCRC

using namespace ConversoesCRC;

namespace {

// The code of a place of birth and its free text: a code of the "9" range
// (abroad) goes as the city's name; neither gives "IGNORADO".
void Naturalidade(const QString& p_IBGE, const QString& p_Cidade, QString& p_Codigo, QString& p_Texto)
{
    p_Codigo = CodigoCidade(p_IBGE);
    // The outputs are the record's own fields, so the text is emptied first; it must stay empty
    // when a domestic code is found.
    p_Texto.clear();
    if (p_Codigo.startsWith('9')) {
        p_Codigo.clear();
        p_Texto = p_Cidade;
    }
    // Also catches a place abroad that came without a city name. After this test the record has
    // either a code or a text, never both blank.
    if (p_Codigo.trimmed().isEmpty() && p_Texto.isEmpty())
        p_Texto = QStringLiteral("IGNORADO");
}

// Zero or less means that the age was not given and is written as nothing.
QString IdadeTexto(int p_Idade)
{
    return p_Idade > 0 ? QString::number(p_Idade) : QString();
}

// The sex of a parent makes sense only when there is a parent, so a blank name gives an empty sex.
QString SexoSeHaNome(const QString& p_Nome, const char* p_Sexo)
{
    return p_Nome.trimmed().isEmpty() ? QString() : QString::fromLatin1(p_Sexo);
}

// The eleven fields of one spouse's side of a marriage record.
struct TLadoConjuge {
    // All members are references to QString, bound by position. Two fields swapped in the braces
    // at the call would still compile and would silently write to the wrong place. The struct must
    // not outlive the record; it is meant as a temporary for one call.
    QString& nomePai;
    QString& nomeMae;
    QString& sexoPai;
    QString& sexoMae;
    QString& ocupacao;
    QString& paisNascimento;
    QString& nacionalidade;
    QString& codigoNaturalidade;
    QString& textoNaturalidade;
    QString& codigoResidencia;
    QString& domicilioEstrangeiro;
};

// Fills one side of a marriage through the references, so both spouses follow the same rules.
// Country of birth and nationality come from the same nationality text, and the place of birth is
// settled by Naturalidade.
void Conjuge(const TLadoConjuge& p_Lado, const QString& p_Pai, const QString& p_Mae, const QString& p_Nacionalidade,
             const QString& p_IBGENat, const QString& p_CidadeNat, const QString& p_IBGERes)
{
    p_Lado.nomePai = LimpaTextoCRC(p_Pai);
    p_Lado.nomeMae = LimpaTextoCRC(p_Mae);
    p_Lado.sexoPai = SexoSeHaNome(p_Pai, "M");
    p_Lado.sexoMae = SexoSeHaNome(p_Mae, "F");
    p_Lado.ocupacao = QStringLiteral("-2");
    p_Lado.paisNascimento = CodigoPais(p_Nacionalidade);
    p_Lado.nacionalidade = p_Lado.paisNascimento;
    Naturalidade(p_IBGENat, p_CidadeNat, p_Lado.codigoNaturalidade, p_Lado.textoNaturalidade);
    p_Lado.codigoResidencia = CodigoCidade(p_IBGERes);
    p_Lado.domicilioEstrangeiro.clear();
}

// The deceased's birthplace and residence codes, sex, address and voter
// registration, alike in a death registered here and a transcribed one.
template <class TRegistro, class TParametros>
void LugaresFalecido(TRegistro& r, const TParametros& p)
{
    // These codes keep the length that the validation returns, without the cut to seven characters
    // made by CodigoCidade. The function is a template because the two deaths use different record
    // and parameter types; it compiles only while both have members with these names.
    r.IBGE_NAT = ValidaCodigoMunicipioIBGE(p.IBGE_NAT);
    r.IBGE_RES = ValidaCodigoMunicipioIBGE(p.IBGE_RES);
    r.SEXO = p.SEXO;
    r.ENDERECO = p.ENDERECO;
    r.NUMERO_PREDIO = p.NUMERO;
    r.BAIRRO = p.BAIRRO;
    r.COMPLEMENTO = p.COMPLEMENTO;
    r.TITULO_ELEIT = p.TITULO_ELEIT;
}

}  // namespace

// Serves both births registered here and transcribed ones; the caller's TipoRegistro decides, and
// "TN" is a transcription.
void AdicionaRegistroNASCIMENTO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosNascimentoCRC& p)
{
    // New both creates the record and gives access to it, so every call of this function adds one
    // more birth. Calling twice with the same data gives two records.
    TCRC_RC_NASCIMENTO& r = *p_ObjREG_CIVIL.CRC_RC_NASCIMENTO.New();
    const bool transcricao = p.TipoRegistro == QLatin1String("TN");
    r.TIPO_REGISTRO = p.TipoRegistro;
    r.NUMERO_CNJ = p.NUMERO_CNJ;
    r.NOME_REGISTRADO = LimpaTextoCRC(p.NOME_REGISTRADO);
    r.NOME_PAI = LimpaTextoCRC(p.NOME_PAI);
    r.NOME_MAE = LimpaTextoCRC(p.NOME_MAE);
    r.CPF_REGISTRADO = p.CPF_REGISTRADO.trimmed();
    r.CPF_PAI = p.PAI_CPF.trimmed();
    r.CPF_MAE = p.MAE_CPF.trimmed();
    r.SEXO_PAI = QStringLiteral("M");
    r.SEXO_MAE = QStringLiteral("F");
    r.MATRICULA = p.MATRICULA;
    r.DATANASCIMENTO = TextoData(p.DATA_NASC);
    // Converted directly, without the test for an empty date that the other dates get: a
    // registration date is expected to be present.
    r.DATA_REGISTRO = p.DATA_REGISTRO.TextoData();
    r.DNV = RetiraPontoTraco(p.DNV);
    r.HORANASCIMENTO = TextoHora(p.HORANASC);
    r.CODIGOIBGEMUNNASCIMENTO = CodigoCidade(p.IBGEMUNNASC);
    r.LOCALNASCIMENTO = LocalNascimento(p.CodLocalNascimento);
    r.SEXO = p.SEXO;
    // Twins are declared only together with a count. "S" with 2 gives "S" and "2"; "S" with 0 is
    // turned into "N" with no number; any other value, even an empty one, passes as it came.
    if (p.GEMEO == QLatin1String("S") && p.NUM_GEMEOS > 0) {
        r.POSSUIGEMEOS = QStringLiteral("S");
        r.NUMEROGEMEOS = QString::number(p.NUM_GEMEOS);
    } else {
        r.POSSUIGEMEOS = p.GEMEO == QLatin1String("S") ? QStringLiteral("N") : p.GEMEO;
        r.NUMEROGEMEOS.clear();
    }
    r.PAISNASCIMENTO = CodigoPais(p.PAISNASC);
    r.NACIONALIDADE = r.PAISNASCIMENTO;
    // A transcription also carries the country as it was written, beside the code. The same switch
    // fills the domicile texts further down, which stay empty for an ordinary birth.
    r.TEXTONACIONALIDADEESTRANGEIRO = transcricao ? p.PAISNASC : QString();
    r.DATANASCIMENTO_MAE = TextoData(p.DATANASC_MAE);
    r.DATANASCIMENTO_PAI = TextoData(p.DATANASC_PAI);
    r.IDADE_MAE = IdadeTexto(p.IDADEMAE);
    r.IDADE_PAI = IdadeTexto(p.IDADEPAI);
    r.IDADE_DIAS_MESES_ANOS_MAE = QStringLiteral("A");
    r.IDADE_DIAS_MESES_ANOS_PAI = QStringLiteral("A");
    r.CODIGOIBGEMUNLOGRADOURO_MAE = CodigoCidade(p.IBGERESMAE);
    r.CODIGOIBGEMUNLOGRADOURO_PAI = CodigoCidade(p.IBGERESPAI);
    // A residence code starting with 9 stands for a place abroad, as in Naturalidade, and is not
    // sent for the father.
    if (r.CODIGOIBGEMUNLOGRADOURO_PAI.startsWith('9'))
        r.CODIGOIBGEMUNLOGRADOURO_PAI.clear();
    r.LOGRADOURO_MAE = p.ENDERECO_MAE;
    r.NUMEROLOGRADOURO_MAE = p.NUMEROPREDIO_MAE;
    r.BAIRRO_MAE = p.BAIRRO_MAE;
    r.LOGRADOURO_PAI = p.ENDERECO_PAI;
    r.NUMEROLOGRADOURO_PAI = p.NUMEROPREDIO_PAI;
    r.BAIRRO_PAI = p.BAIRRO_PAI;
    r.COMPLEMENTOLOGRADOURO_MAE.clear();
    r.COMPLEMENTOLOGRADOURO_PAI.clear();
    r.NACIONALIDADE_MAE = CodigoPais(p.MAENACIONAL);
    r.NACIONALIDADE_PAI = CodigoPais(p.PAINASCIONAL);
    r.DOMICILIOESTRANGEIRO_MAE = transcricao ? p.MAENACIONAL : QString();
    r.DOMICILIOESTRANGEIRO_PAI = transcricao ? p.PAINASCIONAL : QString();
    Naturalidade(p.IBGENATMAE, p.CIDADENASCMAE, r.CODIGOIBGEMUNNATURALIDADE_MAE, r.TEXTOLIVREMUNICIPIONAT_MAE);
    Naturalidade(p.IBGENATPAI, p.CIDADENASCPAI, r.CODIGOIBGEMUNNATURALIDADE_PAI, r.TEXTOLIVREMUNICIPIONAT_PAI);
    r.CODIGOOCUPACAOSDC_MAE = QStringLiteral("-2");
    r.CODIGOOCUPACAOSDC_PAI = QStringLiteral("-2");
    r.DOC_TIPO_DOC_MAE = QStringLiteral("NAO_IDENTIFICADO");
    r.DOC_TIPO_DOC_PAI = QStringLiteral("NAO_IDENTIFICADO");
    r.OBSERVACOES = p.OBSERVACAO;
    // The action, the reason code and the empty annotation date are the same in all four kinds of
    // record. A change to one of them probably concerns the others too.
    r.ACAO = QStringLiteral("I");
    r.CODIGO_MOTIVO = QStringLiteral("2");
    r.DATA_AVERBACAO.clear();
}

// Spouse 1 is filled from the groom's parameters and spouse 2 from the bride's, in every field.
void AdicionaRegistroCASAMENTO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosCasamentoCRC& p)
{
    TCRC_RC_CASAMENTO& r = *p_ObjREG_CIVIL.CRC_RC_CASAMENTO.New();
    r.TIPO_REGISTRO = QStringLiteral("C");
    r.NUMERO_CNJ = p.NUMERO_CNJ;
    r.NOME_CONJUGE1 = LimpaTextoCRC(p.NOME_CONJUGE1);
    r.NOME_CONJUGE2 = LimpaTextoCRC(p.NOME_CONJUGE2);
    r.NOVONOME_CONJUGE1 = LimpaTextoCRC(p.NOVONOME_CONJUGE1);
    r.NOVONOME_CONJUGE2 = LimpaTextoCRC(p.NOVONOME_CONJUGE2);
    // M and F are only defaults for a missing sex. A value that was given is kept, so two spouses
    // of the same sex are written correctly.
    r.SEXO_CONJUGE1 = p.SEXO_CONJUGE1.isEmpty() ? QStringLiteral("M") : p.SEXO_CONJUGE1;
    r.SEXO_CONJUGE2 = p.SEXO_CONJUGE2.isEmpty() ? QStringLiteral("F") : p.SEXO_CONJUGE2;
    r.CPF_CONJUGE1 = LimpaTextoCRC(p.CPF_CONJUGE1);
    r.CPF_CONJUGE2 = LimpaTextoCRC(p.CPF_CONJUGE2);
    r.DATANASC_CONJUGE1 = TextoData(p.DATANASC_CONJUGE1);
    r.DATANASC_CONJUGE2 = TextoData(p.DATANASC_CONJUGE2);
    r.DATA_CASAMENTO = TextoData(p.DATA_CASAMENTO);
    r.MATRICULA = p.MATRICULA;
    r.DATA_REGISTRO = p.DATA_REGISTRO.TextoData();
    r.ACAO = QStringLiteral("I");
    r.CODIGO_MOTIVO = QStringLiteral("2");
    r.DATA_AVERBACAO.clear();

    // The fields must follow the order of TLadoConjuge: parents' names, parents' sexes,
    // occupation, country, nationality, place of birth as code and as text, residence, foreign
    // domicile.
    Conjuge({r.NOMEPAI_CONJUGE1, r.NOMEMAE_CONJUGE1, r.SEXOPAI_CONJUGE1, r.SEXOMAE_CONJUGE1,
             r.CODIGOOCUPACAOSDC_CONJUGE1, r.PAISNASCIMENTO_CONJUGE1, r.NACIONALIDADE_CONJUGE1,
             r.CODIGOIBGEMUNNAT_CONJUGE1, r.TEXTOLIVREMUNNAT_CONJUGE1, r.CODIGOIBGEMUNLOGRADOURO_CONJ1,
             r.DOMICILIOESTRANGEIRO_CONJ1},
            p.PAI_NOIVO, p.MAE_NOIVO, p.NACIONALIDADE_NOIVO, p.IBGE_NAT_NOIVO, p.CIDADE_NAT_NOIVO, p.IBGE_RES_NOIVO);
    Conjuge({r.NOMEPAI_CONJUGE2, r.NOMEMAE_CONJUGE2, r.SEXOPAI_CONJUGE2, r.SEXOMAE_CONJUGE2,
             r.CODIGOOCUPACAOSDC_CONJUGE2, r.PAISNASCIMENTO_CONJUGE2, r.NACIONALIDADE_CONJUGE2,
             r.CODIGOIBGEMUNNAT_CONJUGE2, r.TEXTOLIVREMUNNAT_CONJUGE2, r.CODIGOIBGEMUNLOGRADOURO_CONJ2,
             r.DOMICILIOESTRANGEIRO_CONJ2},
            p.PAI_NOIVA, p.MAE_NOIVA, p.NACIONALIDADE_NOIVA, p.IBGE_NAT_NOIVA, p.CIDADE_NAT_NOIVA, p.IBGE_RES_NOIVA);

    r.REGIMECASAMENTO = RegimeCasamento(p.REGIMEDEBENS);
    r.ORGAOEMISSOREXTERIOR.clear();
    r.INFORMACOESCONSULADO.clear();
    r.OBSERVACOES = p.OBSERVACAO;
}

void AdicionaRegistroOBITO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosObitoCRC& p)
{
    TCRC_RC_OBITO& r = *p_ObjREG_CIVIL.CRC_RC_OBITO.New();
    r.TIPO_REGISTRO = QStringLiteral("O");
    r.NUMERO_CNJ = p.NUMERO_CNJ;
    r.NOME_FALECIDO = LimpaTextoCRC(p.NOME_FALECIDO);
    r.NOME_PAI = LimpaTextoCRC(p.NOME_PAI);
    // Tests the name already cleaned, so a father written as "***" becomes empty and gets no sex.
    // The name therefore has to be set before this line.
    r.SEXOPAI = SexoSeHaNome(r.NOME_PAI, "M");
    r.NOME_MAE = LimpaTextoCRC(p.NOME_MAE);
    r.SEXOMAE = SexoSeHaNome(r.NOME_MAE, "F");
    r.MATRICULA = p.MATRICULA;
    r.DATA_OBITO = TextoData(p.DATA_OBITO);
    r.DATA_NASC = TextoData(p.DATA_NASC);
    r.DATA_REGISTRO = p.DATA_REGISTRO.TextoData();
    r.HORA_OBITO = TextoHora(p.HORA_OBITO);
    r.ACAO = QStringLiteral("I");
    r.CODIGO_MOTIVO = QStringLiteral("2");
    r.DATA_AVERBACAO.clear();
    r.CODIGOOCUPACAOSDC = QStringLiteral("-2");
    // With no country of birth given, PAIS receives a fixed code, while PAISNASCIMENTO on the next
    // line still goes through the lookup.
    r.PAIS = p.PAISNASCIMENTO.trimmed().isEmpty() ? QStringLiteral("076") : CodigoPais(p.PAISNASCIMENTO);
    r.PAISNASCIMENTO = CodigoPais(p.PAISNASCIMENTO);
    r.NACIONALIDADE = r.PAISNASCIMENTO;
    // Has to run before the next two lines, which copy the codes it stores in IBGE_NAT and
    // IBGE_RES.
    LugaresFalecido(r, p);
    r.CODIGOIBGEMUNNATURALIDADE = r.IBGE_NAT;
    r.CODIGOIBGEMUNLOGRADOURO = r.IBGE_RES;
    r.TEXTOLIVREMUNICIPIONAT.clear();
    r.DOMICILIOESTRANGEIROFALECIDO.clear();
    r.RG_NUMERO = p.RG;
    r.ORGAO_RG = p.ORGAO_RG;
    r.UF_RG = p.UF_RG;
    r.RNE = p.RNE;
    r.CPFFALECIDO = p.CPFFALECIDO;
    r.COD_ORGAO_RG = CodigoOrgaoRG(p.Cod_ORGAO_RG);
    // Only the number is set apart by a space: "12345", "SSP" and "SP" give "12345 SSPSP".
    r.RG_COMPLETO = p.RG.trimmed() + QLatin1Char(' ') + p.ORGAO_RG.trimmed() + p.UF_RG.trimmed();
    r.DESCONHECIDO = p.DESCONHECIDO == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    r.RACA_COR = RacaCor(p.RACA_COR);
    // The age is kept only when UNID_VIDA is one of these three units; otherwise it starts out
    // empty and the unit test below may still replace it.
    const bool unidadeConhecida = p.UNID_VIDA == QLatin1String("A") || p.UNID_VIDA == QLatin1String("M") ||
                                  p.UNID_VIDA == QLatin1String("D");
    r.IDADE = unidadeConhecida ? p.IDADE.trimmed() : QString();
    const QString& unidade = p.IDADE_DIAS_MESES_ANOS;
    // An empty unit, "I" or "H" is sent as zero days, whatever the age was: 5 with "H" becomes "0"
    // and "D". This has to come after the line that sets IDADE, since it overrides it.
    if (unidade.isEmpty() || unidade == QLatin1String("I") || unidade == QLatin1String("H")) {
        r.IDADE_DIAS_MESES_ANOS = QStringLiteral("D");
        r.IDADE = QStringLiteral("0");
    } else {
        r.IDADE_DIAS_MESES_ANOS = unidade;
    }
    r.OBSERVACAO = p.OBSERVACAO;
    r.CPFPAI = p.CPFPAI;
    r.CPFMAE = p.CPFMAE;
    r.ESTADOCIVIL = EstadoCivil(p.ESTADOCIVIL);
    r.ERAELEITOR = p.ERAELEITOR;
    r.POSSUIBENS = p.POSSUIBENS;
    r.NB_INSS = p.NB_INSS;
    r.NB_INSS2 = p.NB_INSS2;
    r.NB_INSS3 = p.NB_INSS3;
    r.PIS_PASEP = p.PIS_PASEP;
    r.TIPOLOCALOBITO = TipoLocalObito(p.TIPOLOCALOBITO);
    r.TIPOMORTE = TipoMorte(p.TIPOMORTE);
    r.PAISOBITO = CodigoPais(p.PAIS_OBITO);
    r.CODIGOIBGEMUNLOGRADOUROOBITO = ValidaCodigoMunicipioIBGE(p.IBGEM_LOCALOBITO);
    r.ENDERECOLOCALOBITOESTRANGEIRO = p.ENDERECOLOCALOBITOESTRANGEIRO;
    r.LOGRADOUROOBITO = p.LOGRADOUROOBITO;
    r.NUMEROLOGRADOUROOBITO = p.NUMEROLOGRADOUROOBITO;
    r.COMPLEMENTOLOGRADOUROOBITO = p.COMPLEMENTOLOGRADOUROOBITO;
    r.BAIRROOBITO = p.BAIRROOBITO;
    QString* fatias[] = {&r.CAUSAMORTEANTECEDENTES_A, &r.CAUSAMORTEANTECEDENTES_B, &r.CAUSAMORTEANTECEDENTES_C,
                         &r.CAUSAMORTEANTECEDENTES_D, &r.CAUSAMORTEOUTRASCOND_A,   &r.CAUSAMORTEOUTRASCOND_B};
    // Cuts the cause of death into six slices of 170 characters, in the order of the array. A text
    // of 400 fills 0 to 169, 170 to 339 and 340 to 399 and leaves the last three empty. Anything
    // beyond 1020 characters is not sent, and a cut may fall inside a word.
    for (int i = 0; i < 6; ++i)
        *fatias[i] = p.CAUSAMORTE.mid(i * 170, 170);
    r.LUGARFALECIMENTO = p.LUGARFALECIMENTO;
    r.LUGARSEPULTAMENTOCEMITERIO = p.LUGARSEPULTAMENTOCEMITERIO;
    r.NUMDECLARACAOOBITO = p.NUM_DECL_OBITO;
    // Derived from the number itself, so the flag and the number cannot contradict each other.
    r.NUMDECLARACAOOBITOIGNORADA = p.NUM_DECL_OBITO.trimmed().isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    MedicoAtestante(p.NOMEATESTANTEPRIMARIO, p.CRM_MEDICO, r.NOMEATESTANTEPRIMARIO, r.CRMATESTANTEPRIMARIO);
    r.NOMEATESTANTESECUNDARIO.clear();
    r.CRMATESTANTESECUNDARIO.clear();
    r.NOMEDECLARANTE = RetiraPontoTraco(LimpaTextoCRC(p.NOMEDECLARANTE));
    r.CPFDECLARANTE = p.DECL_CPF;
    r.DECL_RG_NUMERO = p.DECL_RG_NUMERO;
    r.DECL_RG_UF = p.DECL_RG_UF;
    // A blank or unreadable issuing body becomes "1".
    r.DECL_RG_ORGAO = QString::number(NumeroOuUm(p.DECL_RG_ORGAO));
    r.INFORMACOESCONSULADO = p.INFORMACOESCONSULADO;
    r.ORGAOEMISSOREXTERIOR.clear();
}

// A shorter version of the death record, for transcriptions. Age, unknown-person flag and CPF are
// passed on as given, without the conversions made for a death registered here.
void AdicionaRegistroTRANSCRICAO_OBITO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosTranscricaoObitoCRC& p)
{
    TCRC_RC_TRANSCRICAO_OBITO& r = *p_ObjREG_CIVIL.CRC_RC_TRANSCRICAO_OBITO.New();
    r.TIPO_REGISTRO = QStringLiteral("TO");
    r.NUMERO_CNJ = p.NUMERO_CNJ;
    r.NOME_FALECIDO = LimpaTextoCRC(p.NOME_FALECIDO);
    r.NOME_PAI = LimpaTextoCRC(p.NOME_PAI);
    r.NOME_MAE = LimpaTextoCRC(p.NOME_MAE);
    r.MATRICULA = p.MATRICULA;
    r.DATA_OBITO = TextoData(p.DATA_OBITO);
    r.DATA_NASC = TextoData(p.DATA_NASC);
    r.DATA_REGISTRO = p.DATA_REGISTRO.TextoData();
    r.ACAO = QStringLiteral("I");
    r.CODIGO_MOTIVO = QStringLiteral("2");
    r.DATA_AVERBACAO.clear();
    r.PAIS = p.PAIS.trimmed().isEmpty() ? QStringLiteral("076") : CodigoPais(p.PAIS);
    // Fills the same place and address fields as in an ordinary death, but here the codes are not
    // copied to any further field.
    LugaresFalecido(r, p);
    r.RG = p.RG;
    r.CPF = p.CPF;
    r.DESCONHECIDO = p.DESCONHECIDO;
    r.RACA_COR = RacaCor(p.RACA_COR);
    r.IDADE = p.IDADE;
    r.OBSERVACAO = p.OBSERVACAO;
}
