// The SQL factory's work with the database: running the script through the
// server module and loading an object from its row.
#include "core/data/CursorEspera.h"
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FactorySQL.h"
#include "core/data/Firebird.h"
#include "core/data/Model.h"
#include "core/data/TituloColuna.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/base/ScriptSql.h"

#include "core/system/Log.h"

#include <firebird/Interface.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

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

// One literal of a statement: where it opens and ends (after its closing
// apostrophe), and its value; literals joined by || (as the quoting routine
// writes around a separator) make one value.
struct TLiteral {
    qsizetype inicio = 0, fim = 0;
    QString valor;
};

std::vector<TLiteral> Literais(const QString& s)
{
    std::vector<TLiteral> r;
    const qsizetype n = s.size();
    const auto leUm = [&](qsizetype p_Inicio, QString& p_Valor) {
        for (qsizetype k = p_Inicio + 1; k < n; ++k) {
            if (s[k] != QLatin1Char('\''))
                p_Valor += s[k];
            else if (k + 1 < n && s[k + 1] == QLatin1Char('\''))
                p_Valor += s[++k];
            else
                return k + 1;
        }
        return qsizetype(-1);
    };
    for (qsizetype i = 0; i < n;) {
        if (s[i] != QLatin1Char('\'')) {
            ++i;
            continue;
        }
        TLiteral l;
        l.inicio = i;
        l.fim = leUm(i, l.valor);
        if (l.fim < 0)
            break;
        for (;;) {
            qsizetype k = l.fim;
            while (k < n && s[k].isSpace())
                ++k;
            if (k + 1 >= n || s[k] != QLatin1Char('|') || s[k + 1] != QLatin1Char('|'))
                break;
            k += 2;
            while (k < n && s[k].isSpace())
                ++k;
            QString resto;
            const qsizetype f = k < n && s[k] == QLatin1Char('\'') ? leUm(k, resto) : -1;
            if (f < 0)
                break;
            l.valor += resto;
            l.fim = f;
        }
        i = l.fim;
        r.push_back(std::move(l));
    }
    return r;
}

// Columns whose values never reach the log.
bool ColunaSecreta(const QString& p_Coluna)
{
    static const QRegularExpression segredo(QStringLiteral("SENHA|PASSW|TOKEN|SECRET|CHAVE_?ACESSO"),
                                            QRegularExpression::CaseInsensitiveOption);
    return segredo.match(p_Coluna).hasMatch();
}

// The statement as the log may keep it: the value of a password column
// becomes '***'.
QString MascaraSegredos(const QString& p_Comando)
{
    QString r;
    qsizetype copiado = 0;
    for (const TLiteral& l : Literais(p_Comando)) {
        if (!ColunaSecreta(ColunaDoLiteral(p_Comando, l.inicio + 1)))
            continue;
        r += p_Comando.mid(copiado, l.inicio - copiado) + QStringLiteral("'***'");
        copiado = l.fim;
    }
    return r + p_Comando.mid(copiado);
}

// The table a written statement goes to.
QString TabelaDoComando(const QString& p_Comando)
{
    static const QRegularExpression tabela(
        QStringLiteral("^\\s*(?:UPDATE\\s+OR\\s+INSERT\\s+INTO|INSERT\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+\"?([A-Za-z0-9_$]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = tabela.match(p_Comando);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// The field as the clerk knows it: its caption, or the column's name.
QString NomeDoCampo(const QString& p_Tabela, const QString& p_Coluna)
{
    const QString titulo = TituloDaColuna(p_Tabela, p_Coluna);
    return QLatin1Char('"') + (titulo.isEmpty() ? p_Coluna.toUpper() : titulo) + QLatin1Char('"');
}

// The declared length of a text column, 0 when it has none (a blob) or is unknown.
int TamanhoDaColuna(TConexaoFirebird& p_Con, const QString& p_Tabela, const QString& p_Coluna)
{
    try {
        TComandoFirebird c(p_Con, QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN "
                                                 "RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE "
                                                 "R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"));
        c.DefineParametros({p_Tabela, p_Coluna.toUpper()});
        c.Abre();
        const int tamanho = c.Proximo() ? c.Valor(0).toInt() : 0;
        c.Fecha();
        return tamanho;
    } catch (const EFirebird&) {
        return 0;
    }
}

// The sentence of one of the database's own exceptions, without the
// engine's lines around it ("exception 7", its name, "At trigger ...");
// empty when the message carries none.
QString TextoDaExcecao(const QString& p_Mensagem)
{
    QStringList linhas = p_Mensagem.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // "exception N" and then "-NAME": the sentence follows.
    qsizetype inicio = 0;
    while (inicio < linhas.size() && !linhas[inicio].startsWith(QLatin1String("exception ")))
        ++inicio;
    inicio += 2;
    QStringList texto;
    for (qsizetype i = inicio; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        if (l.startsWith(QLatin1String("-At ")) || l.startsWith(QLatin1String("At ")))
            break;
        texto << (texto.isEmpty() && l.startsWith(QLatin1Char('-')) ? l.mid(1) : l);
    }
    return texto.join(QStringLiteral("\r\n")).trimmed();
}

// What the clerk reads when a value of the failed statement was refused,
// naming the field and the reason, or the sentence of the database's own
// exception; empty when the refusal is of another kind.
QString MotivoDaRecusa(TConexaoFirebird& p_Con, const QString& p_Comando, const QString& p_Mensagem,
                       const std::vector<long>& p_Codigos)
{
    const auto tem = [&](long p_Codigo) { return std::find(p_Codigos.begin(), p_Codigos.end(), p_Codigo) != p_Codigos.end(); };
    if (tem(isc_except))
        return TextoDaExcecao(p_Mensagem);
    const QString tabela = TabelaDoComando(p_Comando);
    if (tem(isc_transliteration_failed)) {
        // Our own refusal, before anything was sent: the column by its caption.
        static const QRegularExpression campo(QStringLiteral(" do campo ([A-Za-z0-9_$]+) "));
        QString texto = p_Mensagem;
        const auto m = campo.match(texto);
        if (m.hasMatch())
            texto.replace(m.capturedStart(1), m.capturedLength(1), NomeDoCampo(tabela, m.captured(1)));
        return texto;
    }
    if (tem(isc_not_valid) || tem(isc_not_valid_for)) {
        // validation error for column "T"."C", value "*** null ***"
        static const QRegularExpression coluna(QStringLiteral("column \"?([A-Za-z0-9_$]+)\"?\\.\"?([A-Za-z0-9_$]+)\"?"));
        const auto m = coluna.match(p_Mensagem);
        if (m.hasMatch() && p_Mensagem.contains(QLatin1String("*** null ***")))
            return QStringLiteral("O campo %1 é obrigatório e não foi informado. Nada foi gravado.")
                .arg(NomeDoCampo(m.captured(1), m.captured(2)));
        return QString();
    }
    if (!tem(isc_string_truncation) && !p_Mensagem.contains(QLatin1String("string right truncation")))
        return QString();
    if (!tabela.isEmpty()) {
        for (const TLiteral& l : Literais(p_Comando)) {
            const QString coluna = ColunaDoLiteral(p_Comando, l.inicio + 1);
            if (coluna.isEmpty())
                continue;
            const int maximo = TamanhoDaColuna(p_Con, tabela, coluna);
            if (maximo > 0 && l.valor.size() > maximo)
                return QStringLiteral("O campo %1 aceita no máximo %2 caracteres e o texto informado tem %3. "
                                      "Nada foi gravado.")
                    .arg(NomeDoCampo(tabela, coluna))
                    .arg(maximo)
                    .arg(l.valor.size());
        }
    }
    return QStringLiteral("Um texto informado é maior do que o campo do banco de dados comporta. Nada foi gravado.");
}

// The failed statement of the executor's answer and Firebird's own message
// in it (or the transaction's); false when the answer carries none.
bool ComandoEMensagem(const QString& p_Resposta, const QString& p_Script, QString& p_Comando, QString& p_Mensagem)
{
    const QString quebra = QStringLiteral("\r\n");
    const QString transacao = QStringLiteral("Erro ao executar Script no banco de dados.") + quebra;
    const QString prefixo = QStringLiteral("Erro ao executar Script");
    for (const QString& comando : SeparaScript(p_Script)) {
        const QString inicio = prefixo + comando + quebra;
        if (p_Resposta.startsWith(inicio)) {
            p_Comando = comando;
            p_Mensagem = p_Resposta.mid(inicio.size());
            return true;
        }
    }
    if (p_Resposta.startsWith(transacao)) {
        p_Comando.clear();
        p_Mensagem = p_Resposta.mid(transacao.size());
        return true;
    }
    return false;
}

// "OK" is success. A failure reaches the clerk as one message: a refused
// value by its field and reason, any other by the database's words, never
// the script; the log keeps the answer, its secrets masked.
bool TrataResposta(const QString& p_Resposta, const QString& p_Script, TConexaoFirebird& p_Con,
                   const std::vector<long>& p_Codigos)
{
    if (p_Resposta == TTransacoesBancoDados::RESPOSTA_OK)
        return true;
    GravaLog(QStringLiteral("Erro ao gravar: ") + MascaraSegredos(p_Resposta), QStringLiteral("S"));
    QString comando, mensagem;
    if (!ComandoEMensagem(p_Resposta, p_Script, comando, mensagem) || mensagem.trimmed().isEmpty()) {
        ExibeMensagem(53, MascaraSegredos(p_Resposta), MSG_ERRO);
        return false;
    }
    const QString motivo = MotivoDaRecusa(p_Con, comando, mensagem, p_Codigos);
    if (!motivo.isEmpty())
        ExibeMensagem(10, motivo, MSG_ERRO);
    else
        EDBException::TrataErroBanco(mensagem, p_Codigos);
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
    return GravaScriptNoBanco(std::function<bool(const std::vector<long>&)>());
}

bool TFactorySQL::GravaScriptNoBanco(const std::function<bool(const std::vector<long>&)>& p_Recusa)
{
    TCursorEspera cursor;
    TEsvaziaScript esvazia;
    const QString script = RetornaScript();
    if (script.trimmed().isEmpty())
        return true;
    try {
        TDMServer& s = Servidor();
        // The executor itself: the server module's form would show the
        // script to the clerk before the one message below.
        const QString resposta = TTransacoesBancoDados::TDB_ExecutaScriptNoBanco(script, s.SQLConnectionServer(), false);
        const std::vector<long>& codigos = s.SQLConnectionServer().CodigosUltimoErro();
        if (resposta != TTransacoesBancoDados::RESPOSTA_OK && p_Recusa && p_Recusa(codigos)) {
            GravaLog(QStringLiteral("Erro ao gravar: ") + MascaraSegredos(resposta), QStringLiteral("S"));
            return false;
        }
        return TrataResposta(resposta, script, s.SQLConnectionServer(), codigos);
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
        return TrataResposta(resposta, script, s.SQLConnectionServer(), s.SQLConnectionServer().CodigosUltimoErro());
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
