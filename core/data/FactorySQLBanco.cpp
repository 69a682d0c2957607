// The SQL factory's work with the database: running the script through the
// server module and loading an object from its row.
#include "core/data/CursorEspera.h"
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FactorySQL.h"
#include "core/data/Firebird.h"
#include "core/data/Model.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/base/ScriptSql.h"

#include <QFile>

namespace {

// Empties the script when the execution attempt ends, however it ends.
struct TEsvaziaScript {
    ~TEsvaziaScript() { TFactorySQL::InicializaScript(); }
};

TDMServer& Servidor()
{
    TDMServer* s = DMServer();
    if (!s)
        throw EFirebird(QStringLiteral("O módulo servidor não foi criado."));
    return *s;
}

// Firebird's own message inside the executor's answer for a statement that
// failed (or for the transaction itself); empty when the answer carries none.
QString MensagemDoBanco(const QString& p_Resposta, const QString& p_Script)
{
    const QString quebra = QStringLiteral("\r\n");
    const QString transacao = QStringLiteral("Erro ao executar Script no banco de dados.") + quebra;
    const QString prefixo = QStringLiteral("Erro ao executar Script");
    for (const QString& comando : SeparaScript(p_Script)) {
        const QString inicio = prefixo + comando + quebra;
        if (p_Resposta.startsWith(inicio))
            return p_Resposta.mid(inicio.size());
    }
    if (p_Resposta.startsWith(transacao))
        return p_Resposta.mid(transacao.size());
    return QString();
}

// "OK" is success. A statement's failure is classified by the database's
// message; any other answer is shown as it came.
bool TrataResposta(const QString& p_Resposta, const QString& p_Script, const std::vector<long>& p_Codigos)
{
    if (p_Resposta == TTransacoesBancoDados::RESPOSTA_OK)
        return true;
    const QString mensagem = MensagemDoBanco(p_Resposta, p_Script);
    if (!mensagem.trimmed().isEmpty())
        EDBException::TrataErroBanco(mensagem, p_Codigos);
    else
        ExibeMensagem(53, p_Resposta, MSG_ERRO);
    return false;
}

void Reconecta(TDMServer* p_Servidor)
{
    if (!p_Servidor)
        return;
    TConexaoFirebird& con = p_Servidor->SQLConnectionServer();
    try {
        con.Fecha();
        if (con.Parametros().database.isEmpty()) {
            if (!TFirebird::CriaConexao(con, QStringLiteral("ISO8859_1"), false, QString(), false))
                throw EFirebird(QStringLiteral("Endereço do banco de dados desconhecido."));
        } else {
            con.Abre();
        }
    } catch (const std::exception& e) {
        ExibeMensagem(3,
                      QStringLiteral("Não foi possível se reconectar com o Servidor.\r\nMensagem recebida:\r\n") +
                          EDBException::Mensagem(e),
                      MSG_ERRO);
    }
}

// Copies one column of the current row into its property.
void CopiaColuna(TModel& o, const TPropriedade& p, const TCampoMemoria& f)
{
    const TCampo& c = *p.Campo();
    if (c.TipoCampo() == ftTypedBinary) {
        if (f.Nulo())
            return;
        // The image goes through the file ImgTemp.jpg of the program folder.
        const QString arquivo = PastaPrograma() + QStringLiteral("ImgTemp.jpg");
        QFile::remove(arquivo);
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(f.ComoBytes()) < 0)
            throw EFirebird(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
        saida.close();
        p.Grava(o, QImage(arquivo));
        return;
    }
    if (c.CampoTimeStamp()) {
        const bool vazio = f.Nulo() || f.ComoTexto().trimmed().isEmpty();
        if (vazio && c.TipoCampo() == ftTime)
            TCampo::SetCampoRetornouNulo(o, c.Nome());
        p.Grava(o, vazio ? QVariant::fromValue(TDateTime())
                         : QVariant::fromValue(Mapa::TValor<TDateTime>::DeVariant(f.ValorBruto())));
        return;
    }
    if (c.TipoCampo() == ftMemo || p.Tipo() == TTipoValor::Texto) {
        p.Grava(o, f.ComoTexto());
        return;
    }
    if (c.TipoCampo() == ftCurrency) {
        p.Grava(o, QVariant::fromValue(Mapa::TValor<Currency>::DeVariant(f.ValorBruto())));
        return;
    }
    p.Grava(o, f.ValorBruto());
}

}  // namespace

bool TFactorySQL::GravaScriptNoBanco()
{
    TCursorEspera cursor;
    TEsvaziaScript esvazia;
    const QString script = RetornaScript();
    if (script.trimmed().isEmpty())
        return true;
    try {
        TDMServer& s = Servidor();
        const QString resposta = s.DMS_ExecutaScriptNoBanco(script, false);
        return TrataResposta(resposta, script, s.SQLConnectionServer().CodigosUltimoErro());
    } catch (const std::exception& e) {
        EDBException::TrataErroBanco(e);
        return false;
    }
}

bool TFactorySQL::GravaScriptNoBanco(const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet)
{
    TCursorEspera cursor;
    TEsvaziaScript esvazia;
    const QString script = RetornaScript();
    try {
        TDMServer& s = Servidor();
        const QString resposta = s.DMS_ExecutaScriptNoBanco(script, p_ObjListSQLDataSet, false);
        return TrataResposta(resposta, script, s.SQLConnectionServer().CodigosUltimoErro());
    } catch (const std::exception& e) {
        EDBException::TrataErroBanco(e);
        return false;
    }
}

TModel* TFactorySQL::ConsultarObjeto(TModel& p_Objeto, const QString& p_CodigoChave, const QString& p_Status,
                                     const QString& p_ListaDeCampos, const QString& p_CondicaoWhere,
                                     const QString& p_Juncao, bool* p_Encontrado)
{
    if (p_Encontrado)
        *p_Encontrado = false;
    TDMServer* servidor = DMServer();
    try {
        TDMServer& s = Servidor();
        const QString sql =
            MontaSelectConsulta(p_Objeto, p_CodigoChave, p_Status, p_ListaDeCampos, p_CondicaoWhere, p_Juncao);
        TDataSetMemoria cds;
        if (!s.ConexaoLocalAtiva())
            s.AbreConexaoLocal();
        cds.DefineServidor(&s);
        cds.DefineNomeProvedor(QStringLiteral("DSPConsulta1"));
        cds.DefineTextoComando(sql);
        if (!s.Open_Dataset(cds)) {
            // The server module has shown the error with the statement.
            Reconecta(servidor);
            return nullptr;
        }
        if (cds.Vazio())
            return &p_Objeto;
        cds.Primeiro();
        for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
            if (!p.Campo() || p.Campo()->CampoCalculado())
                continue;
            if (const TCampoMemoria* f = cds.ProcuraCampo(p.Campo()->Nome()))
                CopiaColuna(p_Objeto, p, *f);
        }
        if (p_Encontrado)
            *p_Encontrado = true;
        return &p_Objeto;
    } catch (const std::exception& e) {
        ExibeMensagem(3, QStringLiteral("Erro de conexão com servidor. Mensagem recebida:\r\n") + EDBException::Mensagem(e),
                      MSG_ERRO);
        Reconecta(servidor);
        return nullptr;
    }
}
