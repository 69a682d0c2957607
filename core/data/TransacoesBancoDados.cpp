#include "core/data/TransacoesBancoDados.h"

#include "core/data/FbCliente.h"
#include "core/base/ScriptSql.h"

namespace {

QString Executa(const QString& p_Script, TConexaoFirebird& p_Con, const std::vector<TComandoFirebird*>* p_Comandos)
{
    QString resultado = QStringLiteral("Erro ao executar Script no banco de dados.");
    try {
        p_Con.IniciaTransacao();
    } catch (const EFirebird& e) {
        return resultado + QStringLiteral("\r\n") + e.Mensagem();
    }

    QString ultimoErro;
    bool falhou = false;
    for (const QString& comando : SeparaScript(p_Script)) {
        if (comando.trimmed().isEmpty())
            continue;  // nothing to send for a blank piece
        resultado = QStringLiteral("Erro ao executar Script") + comando;
        ultimoErro.clear();
        try {
            p_Con.Executa(comando);
        } catch (const EFirebird& e) {
            ultimoErro = e.Mensagem();
            falhou = true;
            break;
        }
        resultado = TTransacoesBancoDados::RESPOSTA_OK;
    }

    if (!falhou && p_Comandos) {
        for (TComandoFirebird* c : *p_Comandos) {
            resultado = QStringLiteral("Erro ao processar SQLDataSet: ") + c->Sql();
            try {
                c->Executa();
                c->Fecha();
            } catch (const EFirebird&) {
                break;
            }
            resultado = TTransacoesBancoDados::RESPOSTA_OK;
        }
    }

    if (resultado == TTransacoesBancoDados::RESPOSTA_OK) {
        try {
            p_Con.Commit();
            return resultado;
        } catch (const EFirebird& e) {
            resultado = QStringLiteral("Erro ao executar Script no banco de dados.");
            ultimoErro = e.Mensagem();
        }
    }
    resultado += QStringLiteral("\r\n") + ultimoErro;
    if (p_Con.EmTransacao()) {
        try {
            p_Con.Rollback();
        } catch (const EFirebird&) {
            // The link is gone: the server drops the transaction with it.
        }
    }
    return resultado;
}

}  // namespace

QString TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(const QString& AScript, TConexaoFirebird& p_SQLConnnection,
                                                        bool)
{
    return Executa(AScript, p_SQLConnnection, nullptr);
}

QString TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(const QString& AScript, TConexaoFirebird& p_SQLConnnection,
                                                        const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet,
                                                        bool)
{
    return Executa(AScript, p_SQLConnnection, &p_ObjListSQLDataSet);
}
