/*
 * Holds the rules and the SQL for holiday records: the check before saving, the numbering, the
 * list query, loading, deletion and the copying of type 'F' holidays from a base year. Loading and
 * numbering go through Consultar and RetornaGenerator. Deletion and copying send SQL text to the
 * server object, and only the answer "OK" counts as success.
 */
#include "documents/feriados/FeriadoCTR.h"

#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/system/Mensagem.h"

#include <QDate>

// The result is true on every path: a required field left unfilled does not refuse the save here
// but is named in LISTA_NAO_NULOS. Deletion returns before the lists are touched, so they keep
// their earlier content.
bool TFeriadoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    TIPO = Apara(TIPO);
    DESCRICAO = Apara(DESCRICAO);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (ID_FERIADO == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_FERIADO");
    if (DATA.Valor() == 0)
        LISTA_NAO_NULOS << QStringLiteral("DATA");
    if (TIPO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("TIPO");
    if (DESCRICAO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("DESCRICAO");
    return true;
}

void TFeriadoCTR::DefineGeneratorFinal()
{
    // An id that is already positive is kept; only zero or a negative one is replaced.
    if (ID_FERIADO <= 0)
        ID_FERIADO = int(RetornaGenerator(*this, 1));
}

void TFeriadoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                        QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                        QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT DATA, TIPO, DESCRICAO, ID_FERIADO");
    p_From = QStringLiteral("FROM FERIADO");
    p_WhereFixo.clear();
    // No row that has an id can meet this condition, so with this filter the query lists no
    // numbered holiday.
    p_WhereFiltro = QStringLiteral("WHERE ID_FERIADO IS NULL");
    p_Order = QStringLiteral("ORDER BY DATA DESC");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TFeriadoCTR> TFeriadoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                        const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TFeriadoCTR>();
    // A code that is not numeric skips the query, and the caller still gets a new object, not
    // null.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TFeriadoCTR> TFeriadoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TFeriadoCTR>();
    objeto->ID_FERIADO = int(RetornaGenerator(*objeto, 0) + 1);
    return objeto;
}

bool TFeriadoCTR::ExcluirFeriado(int p_ID)
{
    TDMServer* servidor = DMServer();
    if (!servidor)
        return false;
    return servidor->DMS_ExecutaScriptNoBanco(
               QStringLiteral("DELETE FROM FERIADO WHERE ID_FERIADO = ") + QString::number(p_ID), false)
           == QLatin1String("OK");
}

// False covers a missing client or server, a failed query, a refused copy and a failed script.
// Only the two refusals below show a message from here, so a caller cannot assume the user was
// told.
bool TFeriadoCTR::DuplicaFeriadosFixos(int p_AnoBase, int p_AnoADuplicar)
{
    TDMClient* cliente = DMClient();
    TDMServer* servidor = DMServer();
    if (!cliente || !servidor)
        return false;
    // One type 'F' row in p_AnoADuplicar is enough to stop the copy, hence FIRST 1; holidays of
    // other types do not block it.
    auto existentes = cliente->GetClientDataSet(
        QStringLiteral("SELECT FIRST 1 DATA FROM FERIADO WHERE (TIPO = 'F') AND EXTRACT(YEAR FROM DATA) = ")
        + QString::number(p_AnoADuplicar));
    if (!existentes)
        return false;
    if (!existentes->Vazio()) {
        ExibeMensagem(0, QStringLiteral("O ano de ") + QString::number(p_AnoADuplicar)
                             + QStringLiteral(" já tem feriados FIXOS cadastrados."),
                      MSG_INFORMACAO);
        return false;
    }
    auto base = cliente->GetClientDataSet(
        QStringLiteral("SELECT DATA, DESCRICAO FROM FERIADO WHERE (TIPO = 'F') AND EXTRACT(YEAR FROM DATA) = ")
        + QString::number(p_AnoBase));
    if (!base)
        return false;
    if (base->Vazio()) {
        ExibeMensagem(0, QStringLiteral("O ano de ") + QString::number(p_AnoBase)
                             + QStringLiteral(" não tem feriados FIXOS cadastrados."),
                      MSG_INFORMACAO);
        return false;
    }
    QString script;
    for (base->Primeiro(); !base->Fim(); base->Proximo()) {
        const QDate data = base->CampoPorNome(QStringLiteral("DATA")).ComoDataHora().Data();
        const QDate nova(data.year() + 1, data.month(), data.day());
        // 29 February 2024 would become 29 February 2025, which QDate holds as invalid, so that
        // holiday is left out of the script.
        if (!nova.isValid())
            continue;
        // GEN_ID runs inside each INSERT, so the database numbers every row itself. The separator
        // closes each statement, which lets all of them travel in one call.
        script += QStringLiteral("INSERT INTO FERIADO (ID_FERIADO, DATA, TIPO, DESCRICAO) VALUES (GEN_ID(ID_FERIADO_GEN, 1), ")
                  + QuotedStr(nova.toString(QStringLiteral("yyyy/MM/dd"))) + QStringLiteral(", 'F' ,")
                  + QuotedStr(base->CampoPorNome(QStringLiteral("DESCRICAO")).ComoTexto()) + QStringLiteral(")")
                  + SeparadorScript();
    }
    if (servidor->DMS_ExecutaScriptNoBanco(script, false) != QLatin1String("OK"))
        return false;
    ExibeMensagem(0, QStringLiteral("Feriados copiados com sucesso."), MSG_INFORMACAO);
    return true;
}
