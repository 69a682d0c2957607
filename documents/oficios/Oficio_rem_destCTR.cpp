/*
 * Checks, numbers and loads the rows of OFICIO_REM_DEST. PodeGravar first trims the texts and then
 * sorts the empty columns into two lists, one for optional and one for required columns. The key
 * is worked out in NovoRegistro, or taken from the generator in DefineGeneratorFinal when the
 * object has none.
 */
#include "documents/oficios/Oficio_rem_destCTR.h"

#include "core/base/Texto.h"

bool TOficio_rem_destCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // The trimmed text goes back into the fields before the checks, so that a value of blanks
    // alone counts as empty below.
    for (QString* t : {&NOME, &ENDERECO, &NUMPREDIO, &BAIRRO, &CEP, &COMPLEMENTO, &DDD, &TELEFONE})
        *t = Apara(*t);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, const QString*> opcionais[] = {
        {"COMPLEMENTO", &COMPLEMENTO}, {"DDD", &DDD}, {"TELEFONE", &TELEFONE}};
    for (const auto& [coluna, valor] : opcionais)
        if (valor->isEmpty())
            LISTA_NULOS << QString::fromLatin1(coluna);
    const std::pair<const char*, const QString*> obrigatorios[] = {
        {"ENDERECO", &ENDERECO}, {"NUMPREDIO", &NUMPREDIO}, {"BAIRRO", &BAIRRO}, {"CEP", &CEP}, {"NOME", &NOME}};
    // A missing required value is only listed; the method still returns true. For the two numeric
    // columns further down, 0 stands for not filled in.
    for (const auto& [coluna, valor] : obrigatorios)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    if (ID_OFICIO_RD == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_OFICIO_RD");
    if (CODCIDADE == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODCIDADE");
    return true;
}

void TOficio_rem_destCTR::DefineGeneratorFinal()
{
    // A key above 0 is kept, so an object that already has its number does not draw another.
    if (ID_OFICIO_RD <= 0)
        ID_OFICIO_RD = int(RetornaGenerator(*this, 1));
}

void TOficio_rem_destCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT NOME, ENDERECO, NUMPREDIO, BAIRRO, CEP, COMPLEMENTO, CODCIDADE, DDD, TELEFONE, ID_OFICIO_RD");
    p_From = QStringLiteral("FROM OFICIO_REM_DEST");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE ID_OFICIO_RD IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TOficio_rem_destCTR> TOficio_rem_destCTR::CarregaObjeto(const QString& p_Codigo,
                                                                        const QString& p_Status,
                                                                        const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TOficio_rem_destCTR>();
    // With a code that is not numeric no query runs and the object keeps its initial values.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TOficio_rem_destCTR> TOficio_rem_destCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TOficio_rem_destCTR>();
    // The key is one more than the value obtained with step 0: 41 gives 42.
    objeto->ID_OFICIO_RD = int(RetornaGenerator(*objeto, 0) + 1);
    return objeto;
}
