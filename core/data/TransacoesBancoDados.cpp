#include "core/data/TransacoesBancoDados.h"

#include "core/data/FbCliente.h"
#include "core/base/ScriptSql.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Firebird refuses statement texts over 64 KB and literals over 32 KB: a
// statement longer than this sends its long literals as parameters.
constexpr qsizetype COMANDO_LONGO = 16000;
constexpr qsizetype LITERAL_LONGO = 1000;

// Input parameters of an EXECUTE BLOCK are declared and named in its body.
const QString PARAMETRO_BLOCO = QStringLiteral("TEXTO_LONGO_%1");

bool EhBloco(const QString& s)
{
    static const QRegularExpression bloco(QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return bloco.match(s).hasMatch();
}

// The statement with every long literal (or chain of literals joined by ||,
// as the quoting routine writes around a separator) replaced by "?" (by a
// named parameter inside an EXECUTE BLOCK), and the literals' values in
// order. False when nothing was replaced.
bool SeparaLiteraisLongos(const QString& s, QString& p_Modelo, std::vector<QVariant>& p_Valores)
{
    const bool bloco = EhBloco(s);
    p_Modelo.clear();
    p_Valores.clear();
    bool trocou = false;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // One literal from its opening apostrophe: its value, and where it ends.
    const auto leLiteral = [&](qsizetype p_Inicio, QString& p_Valor) {
        qsizetype k = p_Inicio + 1;
        while (k < n) {
            if (s[k] == QLatin1Char('\'')) {
                if (k + 1 < n && s[k + 1] == QLatin1Char('\'')) {
                    p_Valor += QLatin1Char('\'');
                    k += 2;
                    continue;
                }
                return k + 1;
            }
            p_Valor += s[k++];
        }
        return qsizetype(-1);  // not closed: leave the text to the server
    };
    while (i < n) {
        if (s[i] != QLatin1Char('\'')) {
            p_Modelo += s[i++];
            continue;
        }
        QString valor;
        qsizetype fim = leLiteral(i, valor);
        if (fim < 0) {
            p_Modelo += s.mid(i);
            break;
        }
        // Literals joined by || make one value.
        for (;;) {
            qsizetype k = fim;
            while (k < n && s[k].isSpace())
                ++k;
            if (k + 1 >= n || s[k] != QLatin1Char('|') || s[k + 1] != QLatin1Char('|'))
                break;
            k += 2;
            while (k < n && s[k].isSpace())
                ++k;
            if (k >= n || s[k] != QLatin1Char('\''))
                break;
            QString resto;
            const qsizetype f = leLiteral(k, resto);
            if (f < 0)
                break;
            valor += resto;
            fim = f;
        }
        if (valor.size() > LITERAL_LONGO) {
            p_Modelo += bloco ? QLatin1Char(':') + PARAMETRO_BLOCO.arg(p_Valores.size() + 1) : QStringLiteral("?");
            p_Valores.push_back(valor);
            trocou = true;
        } else {
            p_Modelo += s.mid(i, fim - i);
        }
        i = fim;
    }
    return trocou;
}

// "EXECUTE BLOCK" followed by the declaration of its long texts.
QString DeclaraParametrosDoBloco(const QString& p_Modelo, size_t p_Quantos)
{
    QStringList declaracoes;
    for (size_t i = 1; i <= p_Quantos; ++i)
        declaracoes << PARAMETRO_BLOCO.arg(i) + QStringLiteral(" BLOB SUB_TYPE TEXT = ?");
    const qsizetype fim = p_Modelo.indexOf(QLatin1String("BLOCK"), 0, Qt::CaseInsensitive) + 5;
    return p_Modelo.left(fim) + QStringLiteral(" (") + declaracoes.join(QStringLiteral(", ")) + QLatin1Char(')') +
           p_Modelo.mid(fim);
}

}  // namespace

std::vector<QVariant> TTransacoesBancoDados::TDB_ExecutaComando(TConexaoFirebird& p_Con, const QString& p_Comando,
                                                                 bool p_ComSaida)
{
    QString modelo;
    std::vector<QVariant> valores;
    const bool separou = p_Comando.size() > COMANDO_LONGO && SeparaLiteraisLongos(p_Comando, modelo, valores);
    if (!separou && !p_ComSaida) {
        p_Con.Executa(p_Comando);
        return {};
    }
    // A character the connection cannot hold is refused naming its column, as
    // in a short statement, before the texts become parameters.
    if (!separou) {
        modelo = p_Comando;
    } else {
        (void)p_Con.Codifica(p_Comando, QString(), true);
        if (EhBloco(modelo))
            modelo = DeclaraParametrosDoBloco(modelo, valores.size());
    }
    // In the connection's transaction, in the statement's own place.
    TComandoFirebird c(p_Con, modelo);
    c.DefineParametros(valores);
    c.Executa();
    std::vector<QVariant> saida;  // NULLs when it handed back no row
    for (int i = 0; i < c.NumeroColunas(); ++i)
        saida.push_back(c.Valor(i));
    c.Fecha();
    return saida;
}

namespace {

QString Executa(const QString& p_Script, TConexaoFirebird& p_Con, const std::vector<TComandoFirebird*>* p_Comandos)
{
    p_Con.DefineCodigosUltimoErro({});
    QString resultado = QStringLiteral("Erro ao executar Script no banco de dados.");
    // A statement of another connection would run and commit in a
    // transaction of its own: refused before anything runs.
    if (p_Comandos)
        for (TComandoFirebird* c : *p_Comandos)
            if (!c || &c->Conexao() != &p_Con)
                return QStringLiteral("Erro ao processar SQLDataSet: ") + (c ? c->Sql() : QString()) +
                       QStringLiteral("\r\nO comando pertence a outra conexão com o banco de dados e não foi "
                                      "executado. Nada foi gravado.");
    try {
        p_Con.IniciaTransacao();
    } catch (const EFirebird& e) {
        p_Con.DefineCodigosUltimoErro(e.Codigos());
        return resultado + QStringLiteral("\r\n") + e.Mensagem();
    }

    QString ultimoErro;
    bool falhou = false;
    for (const QString& comando : SeparaScript(p_Script)) {
        if (QStringView(comando).trimmed().isEmpty())
            continue;  // nothing to send for a blank piece
        resultado = QStringLiteral("Erro ao executar Script") + comando;
        ultimoErro.clear();
        try {
            TTransacoesBancoDados::TDB_ExecutaComando(p_Con, comando);
        } catch (const EFirebird& e) {
            ultimoErro = e.Mensagem();
            p_Con.DefineCodigosUltimoErro(e.Codigos());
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
            } catch (const EFirebird& e) {
                p_Con.DefineCodigosUltimoErro(e.Codigos());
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
            p_Con.DefineCodigosUltimoErro(e.Codigos());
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
