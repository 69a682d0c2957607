/*
 * Reads and writes the database user and password through TArquivoIni, in an INI file beside the
 * program. Grava restricts the file's permissions before the password goes in and once more
 * afterwards.
 */
#include "core/system/CredenciaisBanco.h"

#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"

#include <QFile>

namespace CredenciaisBanco {

namespace {
const QString SECAO = QStringLiteral("BANCO");
const QString USUARIO = QStringLiteral("USUARIO");
const QString SENHA = QStringLiteral("SENHA");
}  // namespace

QString Caminho()
{
    return PastaPrograma() + NOME_ARQUIVO;
}

TCredenciaisBanco Le()
{
    TCredenciaisBanco c;
    const TArquivoIni ini(Caminho());
    const QString usuario = ini.LeTexto(SECAO, USUARIO).trimmed();
    // A missing or blank user keeps the structure's default. The password is taken untrimmed, as
    // spaces may belong to it.
    if (!usuario.isEmpty())
        c.usuario = usuario;
    c.senha = ini.LeTexto(SECAO, SENHA);
    return c;
}

bool Grava(const TCredenciaisBanco& p_Credenciais)
{
    const QString caminho = Caminho();
    {
        // Create it owner-only before the secret is written into it.
        QFile f(caminho);
        // ReadWrite creates a missing file without emptying an existing one, so other sections,
        // such as [CHAVE], stay.
        if (!f.open(QIODevice::ReadWrite))
            return false;
        f.close();
        if (!QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner))
            return false;
    }
    TArquivoIni ini(caminho);
    return ini.GravaTexto(SECAO, USUARIO, p_Credenciais.usuario) && ini.GravaTexto(SECAO, SENHA, p_Credenciais.senha) &&
           QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace CredenciaisBanco
