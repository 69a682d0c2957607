/*
 * Gives three detail record types their checks before saving and their base queries. On any
 * operation but a delete, PodeGravar rebuilds two column lists from the current field values:
 * LISTA_NULOS for optional columns left empty, LISTA_NAO_NULOS for required ones without a value.
 * CarregaSelectConsulta hands its table, columns, key and order to one shared helper, which fills
 * the query pieces.
 */
#include "acts/movimento/DetalhesMovimento.h"

#include "acts/comum/ApoioAtos.h"
#include "core/base/Texto.h"

namespace {

// Writes every output, so nothing the caller had in them survives. The pieces carry no separator
// at their ends; whoever joins them must put blanks between. The names go through fromLatin1 and
// so must stay plain ASCII.
void Consulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro, QString& p_Order,
              QString& p_FiltroAtivo, QString& p_FiltroInativo, const char* p_Colunas, const char* p_Tabela,
              const char* p_Chave, const char* p_Ordem)
{
    p_Select = QStringLiteral("SELECT ") + QString::fromLatin1(p_Colunas);
    p_From = QStringLiteral("FROM ") + QString::fromLatin1(p_Tabela);
    p_WhereFixo.clear();
    // Starts as a filter that matches no row, since a key column holds no nulls: for
    // SELO_MOVIMENTO it reads "WHERE ID_SELOMOVIMENTO IS NULL".
    p_WhereFiltro = QStringLiteral("WHERE ") + QString::fromLatin1(p_Chave) + QStringLiteral(" IS NULL");
    p_Order = QStringLiteral("ORDER BY ") + QString::fromLatin1(p_Ordem);
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

}  // namespace

bool TAtos_partesCTR::PodeGravar(const QString& p_Operacao)
{
    // A delete needs no column values, so the fields and both lists stay as they were.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimmed before the tests below, so that a name of blanks alone counts as empty.
    NOME = Apara(NOME);
    FIR_DIGITAL = Apara(FIR_DIGITAL);
    TEXTOPROC_PF = Apara(TEXTOPROC_PF);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    MarcaColunas(LISTA_NULOS, {{"FIR_DIGITAL", FIR_DIGITAL.isEmpty()}, {"TEXTOPROC_PF", TEXTOPROC_PF.isEmpty()}});
    // An id of 0 stands for "not filled in". A missing value shows only in the list; the result is
    // true either way.
    MarcaColunas(LISTA_NAO_NULOS,
          {{"ID_ATOSPARTES", ID_ATOSPARTES == 0}, {"ID_MOVIMENTO", ID_MOVIMENTO == 0}, {"NOME", NOME.isEmpty()}});
    return true;
}

void TAtos_partesCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                            QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                            QString& p_FiltroInativo)
{
    Consulta(p_Select, p_From, p_WhereFixo, p_WhereFiltro, p_Order, p_FiltroAtivo, p_FiltroInativo,
             "NOME, ID_ATOSPARTES, ID_MOVIMENTO, FIR_DIGITAL, TEXTOPROC_PF", "ATOS_PARTES", "ID_ATOSPARTES", "NOME");
}

bool TAtos_movfaixaCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    CPF_CNPJ = Apara(CPF_CNPJ);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    MarcaColunas(LISTA_NULOS, {{"CPF_CNPJ", CPF_CNPJ.isEmpty()}});
    // A zero amount counts as missing, just like a zero id.
    MarcaColunas(LISTA_NAO_NULOS, {{"ID_ATOSMOVFAIXA", ID_ATOSMOVFAIXA == 0},
                            {"ID_MOVIMENTO", ID_MOVIMENTO == 0},
                            {"VALOR", VALOR == Currency()}});
    return true;
}

void TAtos_movfaixaCTR::DefineGeneratorFinal()
{
    // Draws a number only when the key is 0 or negative; a key already set, such as 1, is kept.
    if (ID_ATOSMOVFAIXA <= 0)
        ID_ATOSMOVFAIXA = int(RetornaGenerator(*this, 1));
}

void TAtos_movfaixaCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                              QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                              QString& p_FiltroInativo)
{
    Consulta(p_Select, p_From, p_WhereFixo, p_WhereFiltro, p_Order, p_FiltroAtivo, p_FiltroInativo,
             "ID_ATOSMOVFAIXA, VALOR, ID_MOVIMENTO, CPF_CNPJ", "ATOS_MOVFAIXA", "ID_ATOSMOVFAIXA", "ID_ATOSMOVFAIXA");
}

bool TSelo_movimentoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // All three columns are required, so LISTA_NULOS stays empty for this record.
    MarcaColunas(LISTA_NAO_NULOS, {{"ID_SELOMOVIMENTO", ID_SELOMOVIMENTO == 0},
                            {"ID_SELO", ID_SELO == 0},
                            {"ID_MOVIMENTO", ID_MOVIMENTO == 0}});
    return true;
}

void TSelo_movimentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                               QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                               QString& p_FiltroInativo)
{
    Consulta(p_Select, p_From, p_WhereFixo, p_WhereFiltro, p_Order, p_FiltroAtivo, p_FiltroInativo,
             "ID_SELOMOVIMENTO, ID_SELO, ID_MOVIMENTO", "SELO_MOVIMENTO", "ID_SELOMOVIMENTO", "ID_SELOMOVIMENTO");
}
