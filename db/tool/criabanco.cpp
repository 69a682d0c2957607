// criabanco ADDRESS: makes a new office database from the schema files.
#include "core/system/CredenciaisBanco.h"
#include "db/tool/CriacaoBanco.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

// Ctrl+C or a polite kill stops the run between two steps, so that the
// half-made database is dropped rather than left, or finished regardless.
volatile std::sig_atomic_t g_Interrompida = 0;

void Interrompe(int)
{
    // A signal handler may do very little; setting a sig_atomic_t flag is allowed, and the
    // creation run reads it through the callback passed below.
    g_Interrompida = 1;
}

}  // namespace

// Gathers the schema from the program's resources, creates the database and reports the result.
// Exit codes are 2 for wrong usage, 1 for a failed creation and 0 for success.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Installed before any work, so an early Ctrl+C is already noted when creation first asks.
    std::signal(SIGINT, Interrompe);
    std::signal(SIGTERM, Interrompe);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Uso: criabanco ENDERECO   (arquivo local ou servidor:caminho)\n");
        return 2;
    }

    QList<TArquivoEsquema> esquema;
    QDirIterator it(QStringLiteral(":/db/schema"));
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        esquema.append({f.fileName().section('/', -1), QString::fromUtf8(f.readAll())});
    }
    // The directory iterator promises no order, while the schema files must be applied in
    // sequence. Names compare as text, so "10" comes before "2" and numbered names need equal
    // width.
    std::sort(esquema.begin(), esquema.end(),
              [](const TArquivoEsquema& a, const TArquivoEsquema& b) { return a.nome < b.nome; });

    const TCredenciaisBanco cred = CredenciaisDaFerramenta();

    bool gerada = false;
    const QString senhaAdmin = SenhaInicialAdministrador(gerada);
    // An empty answer means success; the lambda turns the signal flag into the stop request.
    const QString erro = CriaBancoEscritorio(args[1], cred.usuario, cred.senha, esquema, senhaAdmin,
                                            [] { return g_Interrompida != 0; });
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", erro.toLocal8Bit().constData());
        return 1;
    }
    std::printf("Banco de dados criado em %s\n", args[1].toLocal8Bit().constData());
    // A password taken from the environment is not echoed; a generated one is shown here, after
    // the database exists.
    if (gerada)
        std::printf("Senha inicial do usuário ADMINISTRADOR: %s\n"
                    "Anote-a agora: ela não será mostrada de novo e deverá ser trocada no primeiro acesso.\n",
                    senhaAdmin.toLocal8Bit().constData());
    return 0;
}
