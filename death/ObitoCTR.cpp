/*
 * Builds, checks and looks up death-register entries, with one object's fields holding one row of
 * the OBITO table. The Dados_..._Para_Classe methods each copy one group of values into the object
 * passed to them and leave the rest of its fields alone, so a full entry takes a call to each
 * group. PodeGravar then runs the checks and sorts the field names into LISTA_NULOS and
 * LISTA_NAO_NULOS according to the values held at that moment, so the groups have to be filled
 * before it. DefineGeneratorFinal supplies the key of a new entry. The remaining methods supply
 * the search SQL, load an entry by its code and find the acts recorded for it.
 */
#include "death/ObitoCTR.h"

#include "acts/praticados/ConsultaAtosPraticados.h"
#include "core/data/ListasNulos.h"

TObitoCTR::TObitoCTR() = default;

// Decides whether the operation may go ahead, and on the way prepares the null lists for the
// write. A false result from ValidaDadosObito ends it early, with the lists left as they were
// before the call.
bool TObitoCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs neither valid contents nor null lists, so an entry that would fail the
    // checks can still be removed.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    if (!ValidaDadosObito(*this))
        return false;
    // Has to follow the checks: they may set CRMMEDICO to a single blank, and the list building
    // looks for exactly that blank.
    DefineListasNulosObito();
    return true;
}

// Gives the entry a key only when it has none. A CODOBITO of 57 stays 57, while 0 or a negative
// number is replaced by a value from RetornaGenerator. Calling it again after a positive key was
// assigned changes nothing, so an existing entry keeps its identity.
void TObitoCTR::DefineGeneratorFinal()
{
    if (CODOBITO <= 0)
        CODOBITO = int(RetornaGenerator(*this, 1));
}

// Hands back the search statement in pieces through its reference parameters. Each of the seven is
// overwritten or cleared, so no text the caller had in them survives.
void TObitoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                                      QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo)
{
    // SITUACAOREGISTRO is turned into display text here: 'C' gives CANCELADO, and every other
    // value, NULL included, falls to the ELSE and gives ATIVO. Code reading this result must
    // compare with those words and not with the stored letter.
    p_Select = QStringLiteral(
        "SELECT O.NOME, O.LIVROOBITO, O.FOLHAOBITO, O.FRENTEVERSO, O.ORDEMOBITO, O.MATRICULA, O.DECL_OBITO, "
        "O.DATAOBITO, O.HORAOBITO, O.DATAREGISTRO, O.SEXO, O.NOMEMAE, O.NOMEPAI, O.DECLARANTE, O.NATIMORTO, "
        "O.DESCONHECIDO, O.RG_NUMERO, O.RG_SIGLAORGAO, O.RG_UF, O.RNE, CASE WHEN O.SITUACAOREGISTRO = 'C' THEN "
        "'CANCELADO' ELSE 'ATIVO' END AS SITUACAOREGISTRO, O.MOTIVOCANCELADO, O.DATADIGITADO, O.TIPOREGISTRO, "
        "L.NOMELOCALIDADE, O.CREMADO, O.NOME_FONETICO, O.CODLOCALIDADE, O.CODOBITO, O.ENVIADO_SIRC, O.ALTERADO_SIRC");
    // This is an inner join, so an entry whose CODLOCALIDADE has no match in LOCALIDADE does not
    // show up in the search. Both tables have that column, which is why the column names carry the
    // O and L aliases.
    p_From = QStringLiteral("FROM OBITO O JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)");
    p_WhereFixo.clear();
    // CODOBITO is listed as a not-null field, so this starting filter matches no saved entry. The
    // list stays empty until another filter takes its place, instead of reading the whole table.
    p_WhereFiltro = QStringLiteral("WHERE O.CODOBITO IS NULL");
    p_Order = QStringLiteral("ORDER BY O.NOME");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

// Passes its arguments unchanged to the shared CarregaPorCodigo template, with this class as the
// type to build. The caller owns the returned object.
std::unique_ptr<TObitoCTR> TObitoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                    const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TObitoCTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

// Fills the book, status and origin fields, inside a lambda whose outcome SecaoParaClasse turns
// into the return value. With OP_ALTERAR the given p_TipoRegistro is ignored: an entry passed in
// as "I" is held as "R", and DefineListasNulosObito then keeps CAUSAMORTE among the not-null
// fields. With another operation "I" is kept and the cause of death may be null.
bool TObitoCTR::Dados_DoRegistro_Para_Classe(TObitoCTR& p_Objeto, int p_Livro, int p_Folha, int p_Termo,
                                             const QString& p_FrenteVerso, const QString& p_Matricula,
                                             const QString& p_Decl_Obito, const QString& p_Natimorto,
                                             TDateTime p_DataRegistro, TDateTime p_DataDigitado,
                                             const QString& p_SituacaoRegistro, const QString& p_MotivoCancelado,
                                             const QString& p_TipoInclusao, const QString& p_TipoRegistro,
                                             int p_CodEscrevente, int p_CodLocalidade, const QString& p_Observacao,
                                             const QString& p_Operacao)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        o.LIVROOBITO = p_Livro;
        o.FOLHAOBITO = p_Folha;
        // The term number is held under the name ORDEMOBITO, which is also the column the search
        // selects.
        o.ORDEMOBITO = p_Termo;
        o.FRENTEVERSO = p_FrenteVerso;
        o.MATRICULA = p_Matricula;
        // Dados_Documentos_Para_Classe writes DECL_OBITO too, so the later of the two calls
        // decides its value. Callers should pass the same number to both.
        o.DECL_OBITO = p_Decl_Obito;
        o.NATIMORTO = p_Natimorto;
        o.DATAREGISTRO = p_DataRegistro;
        o.DATADIGITADO = p_DataDigitado;
        o.SITUACAOREGISTRO = p_SituacaoRegistro;
        o.MOTIVOCANCELADO = p_MotivoCancelado;
        o.TIPOINCLUSAO = p_TipoInclusao;
        // An entry edited in the registration form counts as registered.
        o.TIPOREGISTRO = p_Operacao == OP_ALTERAR ? QStringLiteral("R") : p_TipoRegistro;
        o.CODESCREVENTE = p_CodEscrevente;
        o.CODLOCALIDADE = p_CodLocalidade;
        // OBSERVACAO is also written by Dados_Obito1_Para_Classe. If that call comes later, its
        // text replaces this one, even when it is empty.
        o.OBSERVACAO = p_Observacao;
    });
}

// Fills the personal data of the deceased and the date and hour of death. Most parameters are
// strings in a fixed order, so two swapped arguments still compile and end up in each other's
// fields; check the position when adding or moving one.
bool TObitoCTR::Dados_DoRegistrado_Para_Classe(
    TObitoCTR& p_Objeto, const QString& p_Nome, const QString& p_Sexo, const QString& p_Endereco,
    const QString& p_Bairro, const QString& p_NumPredio, const QString& p_CEP, const QString& p_Complemento,
    TDateTime p_DataNascimento, const QString& p_HoraNascimento, const QString& p_Profissao,
    const QString& p_EstadoCivil, TDateTime p_DataObito, const QString& p_HoraObito, const QString& p_PeriodoGestacao,
    const QString& p_Idade, const QString& p_UnidVida, const QString& p_RacaCor, const QString& p_Desconhecido,
    const QString& p_DeixouFilhos, const QString& p_RelacaoFilhos, const QString& p_DeixouBens,
    const QString& p_RelacaoBens, const QString& p_DeixouTestamento, const QString& p_Reservista,
    const QString& p_Eleitor, const QString& p_NomeConjuge, const QString& p_GemeoNatimorto)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        o.NOME = p_Nome;
        o.SEXO = p_Sexo;
        o.ENDERECO = p_Endereco;
        o.BAIRRO = p_Bairro;
        o.NUMEROPREDIO = p_NumPredio;
        o.CEP = p_CEP;
        o.COMPLEMENTO = p_Complemento;
        o.DATANASC = p_DataNascimento;
        // The hour arrives as text, so it goes through HoraDaTela, which receives both the hour
        // field and its matching _SET_NULL member. The two belong together: assigning HORANASC
        // directly would leave HORANASC_SET_NULL at its earlier state. HORAOBITO below follows the
        // same rule.
        HoraDaTela(p_HoraNascimento, o.HORANASC, o.HORANASC_SET_NULL);
        o.PROFISSAO = p_Profissao;
        o.ESTADOCIVILFALECIDO = p_EstadoCivil;
        o.DATAOBITO = p_DataObito;
        HoraDaTela(p_HoraObito, o.HORAOBITO, o.HORAOBITO_SET_NULL);
        o.PERIODOGESTACAO = p_PeriodoGestacao;
        o.IDADE = p_Idade;
        o.UDVIDA = p_UnidVida;
        o.RACA_COR = p_RacaCor;
        o.DESCONHECIDO = p_Desconhecido;
        o.DEIXOUFILHOS = p_DeixouFilhos;
        o.RELACAODEFILHOS = p_RelacaoFilhos;
        o.DEIXOUBENS = p_DeixouBens;
        o.RELACAODEBENS = p_RelacaoBens;
        o.DEIXOUTESTAMENTO = p_DeixouTestamento;
        o.ERARESERVISTA = p_Reservista;
        o.ERAELEITOR = p_Eleitor;
        o.CONJUGE = p_NomeConjuge;
        o.GEMEO = p_GemeoNatimorto;
    });
}

// Takes the parents' details except their towns, which arrive as codes through
// Dados_Codigos_Para_Classe. The null lists treat the parents differently: NOMEMAE is a not-null
// field, while NOMEPAI may be null.
bool TObitoCTR::Dados_DosPais_Para_Classe(TObitoCTR& p_Objeto, const QString& p_NomePai,
                                          const QString& p_ProfissaoPai, const QString& p_EstCivilPai,
                                          const QString& p_NomeMae, const QString& p_ProfissaoMae,
                                          const QString& p_EstCivilMae, int p_IdadeMae)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        o.NOMEPAI = p_NomePai;
        o.PROFISSAOPAI = p_ProfissaoPai;
        o.ESTADOCIVILPAI = p_EstCivilPai;
        o.NOMEMAE = p_NomeMae;
        o.PROFISSAOMAE = p_ProfissaoMae;
        o.ESTADOCIVILMAE = p_EstCivilMae;
        o.IDADEMAE = p_IdadeMae;
    });
}

// Covers the declarant, both doctors and the cremation flag. The declarant's papers go to fields
// prefixed DECL_, which keeps them apart from the papers of the deceased: DECL_CPF is set here,
// CPF in Dados_Documentos_Para_Classe.
bool TObitoCTR::Dados_Declarante_Para_Classe(
    TObitoCTR& p_Objeto, const QString& p_Declarante, const QString& p_Qualificacao, const QString& p_Endereco,
    const QString& p_RG_Numero, const QString& p_RG_Orgao, const QString& p_RG_SiglaOrgao, const QString& p_RG_UF,
    const QString& p_CPF, const QString& p_NomeMedico, const QString& p_CRMMedico, const QString& p_DDD_Decl,
    const QString& p_Fone_Decl, const QString& p_CNH_Decl, const QString& p_CNH_UF_Decl,
    const QString& p_CTPS_NUMERO_Decl, const QString& p_CTPS_SERIE_Decl, const QString& p_CTPS_UF_Decl,
    TDateTime p_CTPS_Emissao_Decl, TDateTime p_CNH_EXPEDICAO_Decl, TDateTime p_RG_EXPEDICAO_Decl,
    const QString& p_Cremado, const QString& p_NomeMedico2, const QString& p_CRMMedico2)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        o.DECLARANTE = p_Declarante;
        o.QUALIFICACAODECLARANTE = p_Qualificacao;
        o.ENDERECODECLARANTE = p_Endereco;
        o.DECL_RG_NUMERO = p_RG_Numero;
        o.DECL_RG_ORGAO = p_RG_Orgao;
        o.DECL_RG_SIGLAORGAO = p_RG_SiglaOrgao;
        o.DECL_RG_UF = p_RG_UF;
        o.DECL_CPF = p_CPF;
        o.NOMEMEDICO = p_NomeMedico;
        // A single blank in CRMMEDICO has a meaning of its own in DefineListasNulosObito, so the
        // value is stored untrimmed. CRMMEDICO2 has no such special case and sits in the not-null
        // list.
        o.CRMMEDICO = p_CRMMedico;
        o.DECL_DDD = p_DDD_Decl;
        o.DECL_TELEFONE = p_Fone_Decl;
        o.DECL_CNH = p_CNH_Decl;
        o.DECL_CNH_UF = p_CNH_UF_Decl;
        o.DECL_CTPS_NUMERO = p_CTPS_NUMERO_Decl;
        o.DECL_CTPS_SERIE = p_CTPS_SERIE_Decl;
        o.DECL_CTPS_UF = p_CTPS_UF_Decl;
        o.DECL_CTPS_EMISSAO = p_CTPS_Emissao_Decl;
        o.DECL_CNH_EXPEDICAO = p_CNH_EXPEDICAO_Decl;
        o.DECL_RG_EXPEDICAO = p_RG_EXPEDICAO_Decl;
        o.CREMADO = p_Cremado;
        o.NOMEMEDICO2 = p_NomeMedico2;
        o.CRMMEDICO2 = p_CRMMedico2;
    });
}

// Stores two witnesses with five values each. All ten fields are in the nullable list, so an entry
// with one witness or none can be stored.
bool TObitoCTR::Dados_Testemunha_Para_Classe(TObitoCTR& p_Objeto, const QString& p_Testemunha1,
                                             const QString& p_RGTestemunha1, const QString& p_ProfTestemunha1,
                                             const QString& p_EndTestemunha1, const QString& p_DadosTestemunha1,
                                             const QString& p_Testemunha2, const QString& p_RGTestemunha2,
                                             const QString& p_ProfTestemunha2, const QString& p_EndTestemunha2,
                                             const QString& p_DadosTestemunha2)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        o.TESTEMUNHA1 = p_Testemunha1;
        o.RGTESTEMUNHA1 = p_RGTestemunha1;
        o.PROFISSAOTEST1 = p_ProfTestemunha1;
        o.ENDERECOTEST1 = p_EndTestemunha1;
        o.DADOSTEST1 = p_DadosTestemunha1;
        o.TESTEMUNHA2 = p_Testemunha2;
        o.RGTESTEMUNHA2 = p_RGTestemunha2;
        o.PROFISSAOTEST2 = p_ProfTestemunha2;
        o.ENDERECOTEST2 = p_EndTestemunha2;
        o.DADOSTEST2 = p_DadosTestemunha2;
    });
}

// Sets the cause of death and the two remark texts. CAUSAMORTE is a not-null field unless
// TIPOREGISTRO is "I".
bool TObitoCTR::Dados_Obito1_Para_Classe(TObitoCTR& p_Objeto, const QString& p_CausaMorte,
                                         const QString& p_Observacao, const QString& p_ObsCertidao)
{
    return SecaoParaClasse([&] {
        p_Objeto.CAUSAMORTE = p_CausaMorte;
        // Replaces any remark set earlier by Dados_DoRegistro_Para_Classe, since both write the
        // same field.
        p_Objeto.OBSERVACAO = p_Observacao;
        p_Objeto.OBSCERTIDAO = p_ObsCertidao;
    });
}

// Records where and how the death took place, plus the certificate and authorisation values. The
// town of death is not among them; it is set as CODCIDADE_2 in Dados_Codigos_Para_Classe.
bool TObitoCTR::Dados_Obito2_Para_Classe(TObitoCTR& p_Objeto, const QString& p_CertImpressa,
                                         const QString& p_Autorizado, const QString& p_EstabelecimentoObito,
                                         const QString& p_EnderecoObito, const QString& p_NumPredioObito,
                                         const QString& p_ComplLocalObito, const QString& p_BairroObito,
                                         const QString& p_LocalFalecimento, const QString& p_NaturezaObito,
                                         const QString& p_AssinaARogo)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        o.CERT_IMP = p_CertImpressa;
        o.AUTORIZADO = p_Autorizado;
        o.ESTABELECIMENTO_OBITO = p_EstabelecimentoObito;
        // LOCALOBITO receives the address, whereas LOCALFALECIMENTO a few lines below receives the
        // place of death. The names are close, but the two fields are not interchangeable.
        o.LOCALOBITO = p_EnderecoObito;
        o.NUMPREDIOOBITO = p_NumPredioObito;
        o.COMPLLOCAL_OBITO = p_ComplLocalObito;
        o.BAIRROOBITO = p_BairroObito;
        o.LOCALFALECIMENTO = p_LocalFalecimento;
        o.NATUREZAOBITO = p_NaturezaObito;
        o.ASSINAAROGO = p_AssinaARogo;
    });
}

// Stores the papers of the deceased. Every field set here is in the nullable list, so any of these
// documents may be left out without breaking the not-null rule.
bool TObitoCTR::Dados_Documentos_Para_Classe(
    TObitoCTR& p_Objeto, const QString& p_DeclaracaoObito, const QString& p_CPF, const QString& p_PIS_PASEP,
    TDateTime p_PIS_NIS_Expedicao, const QString& p_TituloEleitor, const QString& p_Titulo_Zona,
    const QString& p_Titulo_Secao, const QString& p_BenefAposent, const QString& p_NB_INSS, const QString& p_NB_INSS2,
    const QString& p_NB_INSS3, const QString& p_TipoCertidao, const QString& p_CertLivro, const QString& p_Cert_Folha,
    const QString& p_Cert_Termo, const QString& p_CTPS_Num, const QString& p_CTPS_Serie, const QString& p_CTPS_UF,
    TDateTime p_CTPS_Emissao, const QString& p_RG_Num, const QString& p_RG_Orgao, const QString& p_RG_SiglaOrgao,
    const QString& p_RG_UF, TDateTime p_RG_Expedicao, const QString& p_TipoDoc, const QString& p_NumDoc,
    int p_CodCartorio, TDateTime p_Data_Casa_CRC, const QString& p_CNRC_CI, const QString& p_Cartao_SUS,
    const QString& p_Grupo_Sang, const QString& p_Passaporte, TDateTime p_Pass_Expedicao, TDateTime p_Pass_Validade,
    const QString& p_CNH, const QString& p_CNH_UF, TDateTime p_DataCNH, TDateTime p_ValidadeCNH, const QString& p_RNE,
    TDateTime p_RNE_Validade)
{
    return SecaoParaClasse([&] {
        TObitoCTR& o = p_Objeto;
        // Despite its prefix this is not one of the declarant's fields: it holds the number of the
        // death declaration, and overwrites what Dados_DoRegistro_Para_Classe put there.
        o.DECL_OBITO = p_DeclaracaoObito;
        o.CPF = p_CPF;
        o.PIS_PASEP = p_PIS_PASEP;
        o.PIS_NIT_EXPEDICAO = p_PIS_NIS_Expedicao;
        o.TITULOELEITORAL = p_TituloEleitor;
        o.TITULOELEIT_ZONA = p_Titulo_Zona;
        o.TITULOELEIT_SECAO = p_Titulo_Secao;
        o.BENEF_APOSENT = p_BenefAposent;
        o.NB_INSS = p_NB_INSS;
        o.NB_INSS2 = p_NB_INSS2;
        o.NB_INSS3 = p_NB_INSS3;
        o.TIPOCERTIDAO = p_TipoCertidao;
        o.CERTIDAOLIVRO = p_CertLivro;
        o.CERTIDAOFOLHA = p_Cert_Folha;
        o.CERTIDAOTERMO = p_Cert_Termo;
        o.CTPS_NUMERO = p_CTPS_Num;
        o.CTPS_SERIE = p_CTPS_Serie;
        o.CTPS_UF = p_CTPS_UF;
        o.CTPS_EMISSAO = p_CTPS_Emissao;
        o.RG_NUMERO = p_RG_Num;
        o.RG_ORGAOEMISSOR = p_RG_Orgao;
        o.RG_SIGLAORGAO = p_RG_SiglaOrgao;
        o.RG_UF = p_RG_UF;
        o.RG_EXPEDICAO = p_RG_Expedicao;
        o.TIPODOC = p_TipoDoc;
        o.NUMERODOC = p_NumDoc;
        o.CODCARTORIO = p_CodCartorio;
        o.DATA_CASAMENTO_CRC = p_Data_Casa_CRC;
        o.CNRC_CI = p_CNRC_CI;
        o.CARTAO_SUS = p_Cartao_SUS;
        o.GRUPO_SANG = p_Grupo_Sang;
        o.PASSAPORTE = p_Passaporte;
        o.PASSAPORTE_EXPEDICAO = p_Pass_Expedicao;
        o.PASSAPORTE_VALIDADE = p_Pass_Validade;
        o.CNH = p_CNH;
        o.CNH_UF = p_CNH_UF;
        o.CNH_EXPEDICAO = p_DataCNH;
        o.CNH_VALIDADE = p_ValidadeCNH;
        o.RNE = p_RNE;
        o.RNE_VALIDADE = p_RNE_Validade;
    });
}

// Copies the numeric codes that link the entry to other records. It assigns directly, without
// SecaoParaClasse, and its result is always true. The unnamed int only occupies its position and
// is not stored.
bool TObitoCTR::Dados_Codigos_Para_Classe(TObitoCTR& p_Objeto, int p_CodCemiterio, int,
                                          int p_CodCid_EndFalecido, int p_CodCid_NascFalecido, int p_CodCid_Obito,
                                          int p_CodCid_Eleitor, int p_CodCid_ResPai, int p_CodCid_NascPai,
                                          int p_CodCid_ResMae, int p_CodCid_NascMae, int p_CodFuneraria,
                                          int p_CodNacao, int p_ID_Movimento, int p_CodCid_CartCert)
{
    TObitoCTR& o = p_Objeto;
    o.CODCEMITERIO = p_CodCemiterio;
    // The number in a CODCIDADE_ name follows neither the parameter order nor a visible pattern,
    // so go by the assignments. With 10 as the mother's town of residence and 20 as her town of
    // birth, CODCIDADE_5 becomes 10 and CODCIDADE_4 becomes 20. CODCIDADE_2, the town of death, is
    // the only one of these town codes in the not-null list.
    o.CODCIDADE = p_CodCid_EndFalecido;
    o.CODCIDADE_1 = p_CodCid_NascFalecido;
    o.CODCIDADE_2 = p_CodCid_Obito;
    o.CODCIDADE_7 = p_CodCid_Eleitor;
    o.CODCIDADE_3 = p_CodCid_ResPai;
    o.CODCIDADE_6 = p_CodCid_NascPai;
    o.CODCIDADE_5 = p_CodCid_ResMae;
    o.CODCIDADE_4 = p_CodCid_NascMae;
    o.CODFUNERARIA = p_CodFuneraria;
    o.CODNACAO = p_CodNacao;
    o.ID_MOVIMENTO = p_ID_Movimento;
    o.CODCIDADE_8 = p_CodCid_CartCert;
    return true;
}

// Sorts the field names into nullable ones (first list) and not-null ones (second list), then
// adjusts the result to the current values, so it must run again after CRMMEDICO or TIPOREGISTRO
// changes. The names are plain strings that the compiler does not compare with the members, so a
// renamed field must be changed here too. A CRMMEDICO of exactly one blank leaves the nullable
// list without joining the other; an empty one stays nullable. For type "I", CAUSAMORTE is added
// to the nullable list only if it was really removed from the other, so it never stands in both.
void TObitoCTR::DefineListasNulosObito()
{
    // ESTABELECIMENTO_OBITO is in neither list: an empty one is stored as an
    // empty text.
    DefineListasNulos(
        *this,
        {"ENDERECO",          "BAIRRO",            "NUMEROPREDIO",       "CEP",
         "COMPLEMENTO",       "DATANASC",          "HORANASC",           "PROFISSAO",
         "PROFISSAOPAI",      "IDADEMAE",          "PROFISSAOMAE",       "QUALIFICACAODECLARANTE",
         "ENDERECODECLARANTE", "DATAOBITO",        "HORAOBITO",          "OBSERVACAO",
         "OBSCERTIDAO",       "IDADE",             "TESTEMUNHA1",        "RGTESTEMUNHA1",
         "PROFISSAOTEST1",    "ENDERECOTEST1",     "TESTEMUNHA2",        "RGTESTEMUNHA2",
         "PROFISSAOTEST2",    "ENDERECOTEST2",     "CERT_IMP",           "LOCALOBITO",
         "LOCALFALECIMENTO",  "BAIRROOBITO",       "COMPLLOCAL_OBITO",   "NUMPREDIOOBITO",
         "NATUREZAOBITO",     "TIPODOC",           "NUMERODOC",          "PERIODOGESTACAO",
         "ASSINAAROGO",       "RELACAODEFILHOS",   "RELACAODEBENS",      "DECL_OBITO",
         "CONJUGE",           "CPF",               "PIS_PASEP",          "TITULOELEITORAL",
         "BENEF_APOSENT",     "NB_INSS",           "NB_INSS2",           "NB_INSS3",
         "TIPOCERTIDAO",      "CERTIDAOLIVRO",     "CERTIDAOFOLHA",      "CERTIDAOTERMO",
         "CTPS_NUMERO",       "CTPS_SERIE",        "CTPS_UF",            "CTPS_EMISSAO",
         "RG_NUMERO",         "RG_ORGAOEMISSOR",   "RG_SIGLAORGAO",      "RG_UF",
         "MOTIVOCANCELADO",   "TIPOINCLUSAO",      "CODCIDADE",          "CODCIDADE_1",
         "CODCIDADE_3",       "CODCIDADE_4",       "CODCIDADE_5",        "CODCIDADE_6",
         "CODFUNERARIA",      "CODNACAO",          "CODCIDADE_7",        "CODCIDADE_8",
         "DADOSTEST1",        "DADOSTEST2",        "CNRC_CI",            "RACA_COR",
         "MATRICULA",         "ID_MOVIMENTO",      "CODCARTORIO",        "DATA_CASAMENTO_CRC",
         "DESCONHECIDO",      "DECL_RG_NUMERO",    "DECL_RG_ORGAO",      "DECL_RG_SIGLAORGAO",
         "DECL_RG_UF",        "DECL_CPF",          "CRMMEDICO",          "NOMEPAI",
         "RG_EXPEDICAO",      "PIS_NIT_EXPEDICAO", "PASSAPORTE",         "PASSAPORTE_EXPEDICAO",
         "PASSAPORTE_VALIDADE", "CARTAO_SUS",      "TITULOELEIT_ZONA",   "TITULOELEIT_SECAO",
         "GRUPO_SANG",        "DECL_DDD",          "DECL_TELEFONE",      "DECL_CNH",
         "CNH",               "CNH_UF",            "CNH_EXPEDICAO",      "CNH_VALIDADE",
         "RNE",               "RNE_VALIDADE",      "GEMEO",              "DECL_CNH_UF",
         "DECL_CTPS_NUMERO",  "DECL_CTPS_SERIE",   "DECL_CTPS_UF",       "DECL_CTPS_EMISSAO",
         "DECL_CNH_EXPEDICAO", "DECL_RG_EXPEDICAO", "NOME_FONETICO",     "ENVIADO_SIRC",
         "ALTERADO_SIRC"},
        {"NOMEMEDICO2",   "CRMMEDICO2",       "CREMADO",       "CODOBITO",          "NATIMORTO",
         "LIVROOBITO",    "FOLHAOBITO",       "FRENTEVERSO",   "ORDEMOBITO",        "DATAREGISTRO",
         "DATADIGITADO",  "NOME",             "SEXO",          "ESTADOCIVILFALECIDO", "ESTADOCIVILPAI",
         "NOMEMAE",       "ESTADOCIVILMAE",   "DECLARANTE",    "NOMEMEDICO",        "CAUSAMORTE",
         "UDVIDA",        "AUTORIZADO",       "DEIXOUFILHOS",  "DEIXOUBENS",        "ERARESERVISTA",
         "DEIXOUTESTAMENTO", "ERAELEITOR",    "SITUACAOREGISTRO", "TIPOREGISTRO",   "CODCEMITERIO",
         "CODESCREVENTE", "CODCIDADE_2",      "CODLOCALIDADE"});
    // A CRM the clerk chose to leave out is kept as the single blank the
    // checks gave it, so an unchanged entry reads back as it was saved.
    if (CRMMEDICO == QLatin1String(" "))
        LISTA_NULOS.removeAll(QStringLiteral("CRMMEDICO"));
    // An index line keyed in from an old book is one without its cause of death.
    if (TIPOREGISTRO == QLatin1String("I") && LISTA_NAO_NULOS.removeAll(QStringLiteral("CAUSAMORTE")) > 0)
        LISTA_NULOS << QStringLiteral("CAUSAMORTE");
}

// Looks up the seal number and act code recorded for a death entry. It works from p_CodObito and
// not from the object's own CODOBITO. p_NumSelo is purely a result, while p_CodAtoTJ goes into the
// query and may come back changed.
void TObitoCTR::VerAtosPraticados_Obito(int p_CodObito, const QString& p_Nome, QString& p_NumSelo, int& p_CodAtoTJ)
{
    TConsultaAtosPraticados consulta;
    const QString codigo = QString::number(p_CodObito);
    // Only the alias F is defined here; M and R have to exist in the query these fragments are
    // placed in. The blanks at both ends keep each fragment from running into the text beside it.
    consulta.JOIN_TABELA = QStringLiteral(" JOIN OBITO F ON (F.ID_MOVIMENTO = M.ID_MOVIMENTO) ");
    // There are two ways to reach the entry: this condition matches its code directly on R, and
    // WHERE_2 goes through the movement shared with OBITO. The code is made from an int, so it
    // needs no quotes.
    consulta.WHERE_1 = QStringLiteral(" WHERE (R.CODOBITO = ") + codigo + QStringLiteral(") ");
    // The test on ID_MOVIMENTO leaves out entries with no movement, whether the column holds NULL
    // or 0; otherwise entries and movements numbered 0 could be matched with each other.
    consulta.WHERE_2 =
        QStringLiteral(" WHERE (F.ID_MOVIMENTO > 0) AND (F.CODOBITO = ") + codigo + QStringLiteral(") ");
    consulta.IDENTIFICACAO = QStringLiteral("ÓBITO");
    consulta.NOMEPARTE = p_Nome;
    // Cleared before the query so that a seal number left from an earlier lookup is not taken for
    // this entry's.
    p_NumSelo.clear();
    // The query takes the act code as text by way of a local variable, so the caller's int is not
    // touched until the answer has been converted.
    QString ato = QString::number(p_CodAtoTJ);
    TDateTime data;
    consulta.ConsultaAtosPraticados(p_NumSelo, ato, data);
    bool ok = false;
    // The code is replaced only if the text is a whole number. Starting from 12, an answer of "15"
    // gives 15, while an empty or non-numeric answer makes toInt fail and leaves 12 in place.
    // Without the ok test a failed conversion would overwrite it with 0.
    const int codigoAto = ato.toInt(&ok);
    if (ok)
        p_CodAtoTJ = codigoAto;
}
