/*
 * Prepares a participant row for saving, supplies the SQL that searches CLIENTELIVROE, loads one
 * row by its code and turns role codes into text. Unless the operation is a deletion, PodeGravar
 * trims the text fields and then builds the null lists. Both role functions read the same table,
 * so a role added there reaches the text lookup and the combo items together.
 */
#include "livroe/registro/ClienteLivroECTR.h"

#include "core/base/Texto.h"
#include "core/data/ListasNulos.h"

namespace {

struct TPapel {
    int codigo;
    const char* texto;
};
// The code is not the position: 20, NOIVA, stands at index 12, so entries are looked up by codigo.
const TPapel PAPEIS[] = {{0, "PAI"},         {1, "MÃE"},        {2, "FILHO(A)"},       {3, "INTERDITADO(A)"},
                         {4, "CURADOR(A)"},  {5, "PARTE"},      {6, "---"},            {7, "---"},
                         {8, "---"},         {9, "---"},        {10, "OUTORGANTE"},    {11, "OUTORGADO"},
                         {20, "NOIVA"},      {21, "NOIVO"},     {30, "NASCIDO(A)"},    {40, "FALECIDO(A)"}};

}  // namespace

bool TClienteLivroECTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimmed before the lists are built, so that a field of blanks counts as empty.
    TIPODOCUMENTO = Apara(TIPODOCUMENTO);
    COMREPRESENTANTE = Apara(COMREPRESENTANTE);
    DefineListasNulos(*this, {QStringLiteral("CODCLIENTE_1"), QStringLiteral("COMREPRESENTANTE")},
                      {QStringLiteral("CODLIVROE"), QStringLiteral("CODCLIENTE"), QStringLiteral("TIPODOCUMENTO")});
    // Only a negative sequence or role is missing.
    if (SEQUENCIA < 0)
        LISTA_NAO_NULOS.prepend(QStringLiteral("SEQUENCIA"));
    if (PARTICIPACAO < 0)
        LISTA_NAO_NULOS << QStringLiteral("PARTICIPACAO");
    // Missing fields do not change the result; they show only in LISTA_NAO_NULOS.
    return true;
}

void TClienteLivroECTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                              QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                              QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT SEQUENCIA, CODLIVROE, CODCLIENTE, CODCLIENTE_1, PARTICIPACAO, TIPODOCUMENTO, COMREPRESENTANTE");
    p_From = QStringLiteral("FROM CLIENTELIVROE");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE CODLIVROE IS NULL");
    p_Order.clear();
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TClienteLivroECTR> TClienteLivroECTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                    const QString& p_ListaDeCampos)
{
    // The result is never null: an empty or non-numeric code gives a new object without a query.
    auto objeto = std::make_unique<TClienteLivroECTR>();
    if (SomenteNumeros(p_Codigo) && !p_Codigo.isEmpty())
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

QString TClienteLivroECTR::TextoParticipacao(int p_Participacao)
{
    for (const TPapel& p : PAPEIS)
        if (p.codigo == p_Participacao)
            return QString::fromUtf8(p.texto);
    // An unknown code, such as 12, gives a null string, while 6 to 9 give "---".
    return QString();
}

QStringList TClienteLivroECTR::ItensParticipacao()
{
    QStringList itens;
    for (const TPapel& p : PAPEIS)
        itens << QString::number(p.codigo) + QStringLiteral(" | ") + QString::fromUtf8(p.texto);
    return itens;
}
