#pragma once
// The adders of the CRC registry-load builder: each turns one act, as the
// export's collectors hand it over, into a record of one list of the
// builder, with the conversions of the file (cleaned names, dates as text,
// city and country codes and the code words of the file). The conversions
// are pure routines, read by the adders and their tests alike.
#include "core/base/DataHora.h"

#include <QString>

class TCRC_ZUZADADI;

namespace ConversoesCRC {

// "#", "(", ")", "*", "." and ";" removed, trimmed, every run of blanks one blank.
QString LimpaTextoCRC(const QString& p_Texto);
// The IBGE municipality code when valid, cut to 7 characters; empty otherwise.
QString CodigoCidade(const QString& p_CodigoIBGE);
// "076" for Brazil and for no name, the table's code, "999" for a name it lacks.
QString CodigoPais(const QString& p_Nome);
// "dd/mm/yyyy" and "hh:mm:ss"; empty for the empty date or time.
QString TextoData(TDateTime p_Data);
QString TextoHora(TDateTime p_Hora);
// "9" or empty "IGNORADO"; "1" or "2" "UNIDADE_SAUDE"; else "FORA_UNIDADE_SAUDE".
QString LocalNascimento(const QString& p_Codigo);
// The two-letter property regime as the file's word ("OUTROS" for any other).
QString RegimeCasamento(const QString& p_Regime);
// "1" to "5" as the file's colours, any other "IGNORADA".
QString RacaCor(const QString& p_Codigo);
// The deceased's civil status digit as the file's word.
QString EstadoCivil(const QString& p_Codigo);
// The place of death digit as the file's word.
QString TipoLocalObito(const QString& p_Codigo);
// "2" "VIOLENTA", any other "NATURAL".
QString TipoMorte(const QString& p_Codigo);
// A text read as a whole number, 1 when it is none (empty included).
int NumeroOuUm(const QString& p_Texto);
// An identity issuer code read as a whole number: "90", empty or no number give "1".
QString CodigoOrgaoRG(const QString& p_Codigo);
// The certifying doctor's name and registration from the typed text and CRM.
void MedicoAtestante(const QString& p_Texto, const QString& p_CRM, QString& p_Nome, QString& p_Registro);

}  // namespace ConversoesCRC

// The values of one birth, registered ("RN") or transcribed ("TN").
struct TParametrosNascimentoCRC {
    QString TipoRegistro, NUMERO_CNJ, NOME_REGISTRADO, NOME_PAI, NOME_MAE, MATRICULA;
    TDateTime DATA_NASC, DATA_REGISTRO;
    QString DNV;
    TDateTime HORANASC;
    QString SEXO, GEMEO;
    int NUM_GEMEOS = 0;
    QString IBGEMUNNASC, PAISNASC;
    TDateTime DATANASC_PAI;
    int IDADEPAI = 0;
    QString IBGERESPAI, ENDERECO_PAI, NUMEROPREDIO_PAI, BAIRRO_PAI, PAINASCIONAL, IBGENATPAI;
    TDateTime DATANASC_MAE;
    int IDADEMAE = 0;
    QString IBGERESMAE, ENDERECO_MAE, NUMEROPREDIO_MAE, BAIRRO_MAE, MAENACIONAL, IBGENATMAE;
    QString OBSERVACAO, CodLocalNascimento, CIDADENASCPAI, CIDADENASCMAE, CPF_REGISTRADO, PAI_CPF, MAE_CPF;
};

// The values of one marriage, registered or transcribed; the first spouse is
// the groom's side.
struct TParametrosCasamentoCRC {
    QString NUMERO_CNJ, NOME_CONJUGE1, NOME_CONJUGE2, NOVONOME_CONJUGE1, NOVONOME_CONJUGE2;
    QString SEXO_CONJUGE1, SEXO_CONJUGE2, CPF_CONJUGE1, CPF_CONJUGE2;
    TDateTime DATANASC_CONJUGE1, DATANASC_CONJUGE2;
    QString MATRICULA;
    TDateTime DATA_CASAMENTO, DATA_REGISTRO;
    QString PAI_NOIVO, MAE_NOIVO, NACIONALIDADE_NOIVO, IBGE_NAT_NOIVO, IBGE_RES_NOIVO;
    QString PAI_NOIVA, MAE_NOIVA, NACIONALIDADE_NOIVA, IBGE_NAT_NOIVA, IBGE_RES_NOIVA;
    QString REGIMEDEBENS, OBSERVACAO, CIDADE_NAT_NOIVA, CIDADE_RES_NOIVA, CIDADE_NAT_NOIVO, CIDADE_RES_NOIVO;
};

// The values of one death registered here.
struct TParametrosObitoCRC {
    QString NUMERO_CNJ, NOME_FALECIDO, NOME_PAI, NOME_MAE, MATRICULA;
    TDateTime DATA_OBITO, DATA_REGISTRO, DATA_NASC;
    QString PAISNASCIMENTO, IBGE_NAT, SEXO, ENDERECO, NUMERO, BAIRRO, COMPLEMENTO, IBGE_RES;
    QString TITULO_ELEIT, RG, ORGAO_RG, UF_RG, Cod_ORGAO_RG, CPFFALECIDO, DESCONHECIDO, RACA_COR;
    QString IDADE, UNID_VIDA, OBSERVACAO;
    TDateTime HORA_OBITO;
    QString CPFPAI, CPFMAE, ESTADOCIVIL, IDADE_DIAS_MESES_ANOS, ERAELEITOR, POSSUIBENS, NACIONALIDADE;
    QString IBGE_NATURALIDADE, TEXTOLIVREMUNICIPIONAT, DOMICILIOESTRANGEIROFALECIDO;
    QString NB_INSS, NB_INSS2, NB_INSS3, PIS_PASEP, TIPOLOCALOBITO, TIPOMORTE, IBGEM_LOCALOBITO, PAIS_OBITO;
    QString ENDERECOLOCALOBITOESTRANGEIRO, LOGRADOUROOBITO, NUMEROLOGRADOUROOBITO, COMPLEMENTOLOGRADOUROOBITO;
    QString BAIRROOBITO, CAUSAMORTE, LUGARFALECIMENTO, LUGARSEPULTAMENTOCEMITERIO, NOMEATESTANTEPRIMARIO;
    QString NOMEDECLARANTE, INFORMACOESCONSULADO, DECL_RG_NUMERO, DECL_RG_ORGAO, DECL_RG_UF, DECL_CPF;
    QString NUM_DECL_OBITO, CRM_MEDICO, RNE;
};

// The values of one transcribed death.
struct TParametrosTranscricaoObitoCRC {
    QString NUMERO_CNJ, NOME_FALECIDO, NOME_PAI, NOME_MAE, MATRICULA;
    TDateTime DATA_OBITO, DATA_REGISTRO, DATA_NASC;
    QString PAIS, IBGE_NAT, SEXO, ENDERECO, NUMERO, BAIRRO, COMPLEMENTO, IBGE_RES, TITULO_ELEIT, RG, CPF;
    QString DESCONHECIDO, RACA_COR, IDADE, OBSERVACAO;
};

void AdicionaRegistroNASCIMENTO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosNascimentoCRC& p);
void AdicionaRegistroCASAMENTO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosCasamentoCRC& p);
void AdicionaRegistroOBITO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosObitoCRC& p);
void AdicionaRegistroTRANSCRICAO_OBITO(TCRC_ZUZADADI& p_ObjREG_CIVIL, const TParametrosTranscricaoObitoCRC& p);
