#include "db/tool/CriacaoBanco.h"

#include "core/data/FbCliente.h"
#include "db/tool/ScriptDdl.h"

#include <QFile>

bool EnderecoEmServidor(const QString& p_Endereco)
{
    const qsizetype doisPontos = p_Endereco.indexOf(':');
    if (doisPontos <= 0)
        return false;
    return !(doisPontos == 1 && p_Endereco.size() > 2 && (p_Endereco[2] == '\\' || p_Endereco[2] == '/'));
}

QString CriaBancoEscritorio(const QString& p_Endereco, const QString& p_Usuario, const QString& p_Senha,
                            const QList<TArquivoEsquema>& p_Esquema)
{
    if (p_Endereco.trimmed().isEmpty())
        return QStringLiteral("Endereço do banco de dados não informado.");
    if (!EnderecoEmServidor(p_Endereco) && QFile::exists(p_Endereco))
        return QStringLiteral("O banco de dados já existe e não será sobrescrito: ") + p_Endereco;

    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = p_Endereco;
    p.usuario = p_Usuario;
    p.senha = p_Senha;
    con.DefineParametros(p);
    try {
        con.CriaBanco();
    } catch (const EFirebird& e) {
        return QStringLiteral("Não foi possível criar o banco de dados em ") + p_Endereco + QStringLiteral(":\n") +
               e.Mensagem();
    }

    for (const TArquivoEsquema& arq : p_Esquema) {
        for (const QString& comando : SeparaScriptDdl(arq.texto)) {
            try {
                con.Executa(comando);  // each in its own committed transaction
            } catch (const EFirebird& e) {
                return QStringLiteral("Erro em ") + arq.nome + QStringLiteral(":\n") + comando + QStringLiteral("\n") +
                       e.Mensagem();
            }
        }
    }
    con.Fecha();
    return QString();
}
