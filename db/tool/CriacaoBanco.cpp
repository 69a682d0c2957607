#include "db/tool/CriacaoBanco.h"

#include "core/data/FbCliente.h"
#include "core/base/HashSenha.h"
#include "core/base/Texto.h"
#include "db/tool/DireitosAdministrador.h"
#include "db/tool/ScriptDdl.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <unistd.h>

bool EnderecoEmServidor(const QString& p_Endereco)
{
    const qsizetype doisPontos = p_Endereco.indexOf(':');
    if (doisPontos <= 0)
        return false;
    return !(doisPontos == 1 && p_Endereco.size() > 2 && (p_Endereco[2] == '\\' || p_Endereco[2] == '/'));
}

QString SenhaInicialAdministrador(bool& p_Gerada)
{
    // Passwords are typed in lower case at the login, so they are kept so.
    const QString doAmbiente = qEnvironmentVariable("CARTORIO_SENHA_ADMIN").toLower();
    p_Gerada = doAmbiente.isEmpty();
    if (!p_Gerada)
        return doAmbiente;
    // Letters and digits that cannot be mistaken for one another when read aloud.
    static const QString alfabeto = QStringLiteral("abcdefghijkmnpqrstuvwxyz23456789");
    QString senha;
    for (int i = 0; i < 14; ++i)
        senha += alfabeto[int(QRandomGenerator::system()->bounded(quint32(alfabeto.size())))];
    return senha;
}

namespace {

void GravaAdministrador(TConexaoFirebird& p_Con, const QString& p_Senha)
{
    const QString id = QString::number(ID_ADMINISTRADOR);
    const QString login = QStringLiteral("ADMINISTRADOR");
    TComandoFirebird c(p_Con, QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, "
                                             "UCUSEREXPIRED, UCPRIVILEGED, UCTYPEREC, UCKEY, UCINATIVO) "
                                             "VALUES (?, ?, ?, ?, 1, -1, 'U', ?, 0)"));
    c.DefineParametros({ID_ADMINISTRADOR, login, login, HashSenhaUsuario(p_Senha, ID_ADMINISTRADOR),
                        ChaveLinhaUsuario(id, login, QStringLiteral("-1"), QStringLiteral("0"), QString(), QString())});
    c.Executa();
    // Without rights every action would be locked after the first login.
    TComandoFirebird direito(p_Con, QStringLiteral("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE, "
                                                   "UCKEY) VALUES (?, ?, ?, ?)"));
    TComandoFirebird direitoEx(p_Con, QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCCOMPONENTE, "
                                                     "UCFORMULARIO, UCKEY) VALUES (?, ?, ?, ?, ?)"));
    for (const TDireitoAdministrador& d : DireitosAdministrador()) {
        if (d.tabela == QLatin1String("UC_PERMISSOES")) {
            direito.DefineParametros({ID_ADMINISTRADOR, d.modulo, d.componente, d.chave});
            direito.Executa();
        } else {
            direitoEx.DefineParametros({ID_ADMINISTRADOR, d.modulo, d.componente, d.formulario, d.chave});
            direitoEx.Executa();
        }
    }
}

}  // namespace

QString CriaBancoEscritorio(const QString& p_Endereco, const QString& p_Usuario, const QString& p_Senha,
                            const QList<TArquivoEsquema>& p_Esquema, const QString& p_SenhaAdministrador,
                            const std::function<bool()>& p_Interrompida)
{
    if (p_SenhaAdministrador.isEmpty())
        return QStringLiteral("A senha inicial do administrador não foi informada.");
    if (p_Endereco.trimmed().isEmpty())
        return QStringLiteral("Endereço do banco de dados não informado.");
    const bool local = !EnderecoEmServidor(p_Endereco);
    if (local && QFile::exists(p_Endereco))
        return QStringLiteral("O banco de dados já existe e não será sobrescrito: ") + p_Endereco;

    // A local database is made under a name of its own beside the final one
    // and takes its name only when complete: a run stopped partway leaves
    // nothing under the final name, and the next run starts that name over.
    // The server offers no rename: there the database is made in place and
    // dropped when a step fails.
    const QString emCriacao = local ? p_Endereco + SUFIXO_EM_CRIACAO : p_Endereco;
    if (local && QFile::exists(emCriacao) && !QFile::remove(emCriacao))
        return QStringLiteral("Não foi possível apagar o banco de dados incompleto de uma criação interrompida: ") +
               emCriacao;

    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = emCriacao;
    p.usuario = p_Usuario;
    p.senha = p_Senha;
    // A local database under its own name is written without waiting on the
    // disk at each of its hundreds of statements: until it takes its final
    // name, a run that stops leaves only a file the next run deletes.
    if (local)
        p.escritaForcada = 0;
    con.DefineParametros(p);
    try {
        con.CriaBanco();
    } catch (const EFirebird& e) {
        return QStringLiteral("Não foi possível criar o banco de dados em ") + p_Endereco + QStringLiteral(":\n") +
               e.Mensagem();
    }

    // A half-made database is dropped, so that the next attempt starts clean.
    const auto desfaz = [&](const QString& p_Erro) {
        try {
            con.ApagaBanco();
        } catch (const EFirebird& e) {
            con.Fecha();
            return p_Erro + QStringLiteral("\nO banco de dados incompleto não pôde ser apagado: ") + e.Mensagem();
        }
        return p_Erro;
    };
    const QString interrompida = QStringLiteral("Criação do banco de dados interrompida.");
    const auto parou = [&] { return p_Interrompida && p_Interrompida(); };
    for (const TArquivoEsquema& arq : p_Esquema) {
        for (const QString& comando : SeparaScriptDdl(arq.texto)) {
            if (parou())
                return desfaz(interrompida);
            try {
                con.Executa(comando);  // each in its own committed transaction
            } catch (const EFirebird& e) {
                return desfaz(QStringLiteral("Erro em ") + arq.nome + QStringLiteral(":\n") + comando +
                              QStringLiteral("\n") + e.Mensagem());
            }
        }
    }
    if (parou())
        return desfaz(interrompida);
    try {
        GravaAdministrador(con, p_SenhaAdministrador);
    } catch (const EFirebird& e) {
        return desfaz(QStringLiteral("Erro ao gravar o administrador:\n") + e.Mensagem());
    }
    if (parou())
        return desfaz(interrompida);
    con.Fecha();
    if (local) {
        // The finished database waits on the disk again at every commit, and
        // lies whole on the disk before it takes its final name.
        try {
            p.escritaForcada = 1;
            con.DefineParametros(p);
            con.Abre();
            con.Fecha();
        } catch (const EFirebird& e) {
            QFile::remove(emCriacao);
            return QStringLiteral("Erro ao ligar a escrita síncrona do banco de dados:\n") + e.Mensagem();
        }
        QFile arquivo(emCriacao);
        if (!arquivo.open(QIODevice::ReadWrite) || ::fsync(arquivo.handle()) != 0) {
            QFile::remove(emCriacao);
            return QStringLiteral("Não foi possível gravar no disco o banco de dados ") + emCriacao;
        }
    }
    // Never over a database that appeared meanwhile: the rename refuses an
    // existing name.
    if (local && !QFile::rename(emCriacao, p_Endereco)) {
        QFile::remove(emCriacao);
        return QFile::exists(p_Endereco)
                   ? QStringLiteral("O banco de dados já existe e não será sobrescrito: ") + p_Endereco
                   : QStringLiteral("Não foi possível dar ao banco de dados o nome ") + p_Endereco;
    }
    return QString();
}

TCredenciaisBanco CredenciaisDaFerramenta()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TCredenciaisBanco cred = CredenciaisBanco::Le();
    if (env.contains(QStringLiteral("ISC_USER")))
        cred.usuario = env.value(QStringLiteral("ISC_USER"));
    if (env.contains(QStringLiteral("ISC_PASSWORD")))
        cred.senha = env.value(QStringLiteral("ISC_PASSWORD"));
    return cred;
}
