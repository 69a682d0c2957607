// A workstation that numbers marriage processes, for the tests of several
// workstations on the Firebird server:
//   auxiliar_casamento PROGRAM_FOLDER DATABASE FIRST LAST
// waits for a line "VAI" on its input, then numbers the processes FIRST to
// LAST in Livro B of locality 1 (2 pages per book, front and back) and
// prints "NUMERO process book page term side" for each, then "FIM".
#include "core/data/DMClient.h"
#include "core/data/Firebird.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QDate>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class TSemMensagem : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override { return RespostaPadrao(p_Pedido); }
    void CaixaSistema(const QString&, const QString&, int) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TSemMensagem semMensagem;
    DefineApresentadorMensagem(&semMensagem);
    const int primeiro = std::stoi(argv[3]), ultimo = std::stoi(argv[4]);
    TDMClient cliente;
    std::string linha;
    while (std::getline(std::cin, linha) && linha != "VAI") {
    }
    for (int p = primeiro; p <= ultimo; ++p) {
        int livro = 0, folha = 0, termo = 0;
        QString fv;
        cliente.ProximoLivroFolhaCasamento(1, 2, QStringLiteral("S"), QStringLiteral("B0"), livro, folha, termo, fv, p,
                                           TDateTime::DeData(QDate(2026, 5, 20)));
        std::printf("NUMERO %d %d %d %d %s\n", p, livro, folha, termo, fv.toLatin1().constData());
        std::fflush(stdout);
    }
    std::printf("FIM\n");
    std::fflush(stdout);
    return 0;
}
