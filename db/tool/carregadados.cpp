// carregadados ENDERECO PASTA: loads into an office database the data the
// office keeps in its other systems (its own row, staff, default signer, the
// court's act table, the seal stock), from the plain files of a folder.
#include "core/data/FbCliente.h"
#include "core/system/CredenciaisBanco.h"
#include "db/tool/CargaDados.h"
#include "db/tool/CriacaoBanco.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Uso: carregadados ENDERECO PASTA\n"
                             "  ENDERECO  o banco de dados (arquivo local ou servidor:caminho)\n"
                             "  PASTA     a pasta com os arquivos %s.TXT\n",
                     CargaDados::TabelasCarregaveis().join(QStringLiteral(".TXT, ")).toLocal8Bit().constData());
        return 2;
    }
    const TCredenciaisBanco cred = CredenciaisDaFerramenta();

    TConexaoFirebird con;
    TParametrosConexao p;
    p.database = args[1];
    p.usuario = cred.usuario;
    p.senha = cred.senha;
    con.DefineParametros(p);
    try {
        con.Abre();
    } catch (const EFirebird& e) {
        std::fprintf(stderr, "Não foi possível abrir o banco de dados %s:\n%s\n", args[1].toLocal8Bit().constData(),
                     e.Mensagem().toLocal8Bit().constData());
        return 1;
    }
    QStringList resumo;
    const QString erro = CargaDados::Carrega(con, args[2], resumo);
    con.Fecha();
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", erro.toLocal8Bit().constData());
        return 1;
    }
    for (const QString& linha : resumo)
        std::printf("%s\n", linha.toLocal8Bit().constData());
    std::printf("Dados carregados em %s\n", args[1].toLocal8Bit().constData());
    return 0;
}
