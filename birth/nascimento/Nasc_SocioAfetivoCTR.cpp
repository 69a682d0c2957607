/*
 * Loads, creates, checks and describes one socio-affective parent row. A save goes through
 * PodeGravar, which first normalises and validates the fields and then sets the null lists, while
 * a delete skips both. DefineGeneratorFinal settles the key, and the consult select starts with a
 * filter that finds nothing.
 */
#include "birth/nascimento/Nasc_SocioAfetivoCTR.h"

#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"
#include "core/data/ListasNulos.h"
#include "shell/validadores/ValidacaoDocumentos.h"

std::unique_ptr<TNasc_SocioAfetivoCTR> TNasc_SocioAfetivoCTR::CarregaObjeto(const QString& p_Codigo,
                                                                            const QString& p_Status,
                                                                            const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TNasc_SocioAfetivoCTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

std::unique_ptr<TNasc_SocioAfetivoCTR> TNasc_SocioAfetivoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TNasc_SocioAfetivoCTR>();
    // Step 0 reads the generator without moving it, so a generator at 41 previews key 42.
    objeto->CODNASCSOCIOAF = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->ESTADOCIVIL = QStringLiteral("0");
    objeto->SEXO = QStringLiteral("M");
    return objeto;
}

bool TNasc_SocioAfetivoCTR::ValidaDadosSocioafetivo()
{
    for (QString* t : {&SEXO, &NOME, &ESTADOCIVIL, &RG_NUMERO, &RG_ORGAOEMISSOR, &RG_SIGLAORGAO, &RG_UF, &CPF,
                       &PROFISSAO, &DDD, &TELEFONE, &ENDERECO, &NUMEROPREDIO, &BAIRRO, &CEP, &PAI, &MAE, &EMAIL, &CNH})
        *t = Apara(*t);
    // Built after the trimming, so stray spaces in the name do not reach the phonetic key.
    NOME_FONETICO = ChaveFonetica(NOME);
    if (!CNH.isEmpty())
        return ValidaCNH(CNH, true);
    // Without a CNH number its two dates have no meaning, so they are dropped and the save goes
    // on.
    CNH_EXPEDICAO = TDateTime();
    CNH_VALIDADE = TDateTime();
    return true;
}

// The first list holds the columns that may be null, the second those declared with PodeSerNulo =
// false; a new field belongs in one of them.
void TNasc_SocioAfetivoCTR::DefineListasNulosSocioafetivo()
{
    DefineListasNulos(*this,
                      {"RG_NUMERO", "RG_ORGAOEMISSOR", "RG_SIGLAORGAO", "RG_UF", "RG_EXPEDICAO", "CPF", "PROFISSAO",
                       "DATANASCIMENTO", "IDADE", "DDD", "TELEFONE", "ENDERECO", "NUMEROPREDIO", "BAIRRO", "CEP",
                       "CODCIDADE", "CODNATURALIDADE", "PAI", "MAE", "EMAIL", "CNH", "CNH_EXPEDICAO", "CNH_VALIDADE",
                       "NOME_FONETICO"},
                      {"CODNASCSOCIOAF", "SEXO", "NOME", "ESTADOCIVIL", "CODNASCIMENTO"});
}

bool TNasc_SocioAfetivoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    if (!ValidaDadosSocioafetivo())
        return false;
    // Runs after validation, which may still clear the CNH dates.
    DefineListasNulosSocioafetivo();
    return true;
}

void TNasc_SocioAfetivoCTR::DefineGeneratorFinal()
{
    // A key above zero is kept; zero or less draws a new one and advances the generator by 1.
    if (CODNASCSOCIOAF <= 0)
        CODNASCSOCIOAF = int(RetornaGenerator(*this, 1));
}

void TNasc_SocioAfetivoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                  QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                  QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT NOME, SEXO, ESTADOCIVIL, RG_NUMERO, RG_ORGAOEMISSOR, RG_SIGLAORGAO, RG_UF, RG_EXPEDICAO, CPF, "
        "PROFISSAO, DATANASCIMENTO, IDADE, DDD, TELEFONE, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, CODCIDADE, "
        "CODNATURALIDADE, PAI, MAE, EMAIL, CODNASCIMENTO, CODNASCSOCIOAF, NOME_FONETICO");
    p_From = QStringLiteral("FROM NASC_SOCIOAFETIVO");
    p_WhereFixo.clear();
    // The key column is never null, so this condition matches no row and the consult opens empty
    // while it stands.
    p_WhereFiltro = QStringLiteral("WHERE CODNASCSOCIOAF IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}
