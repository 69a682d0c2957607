// A workstation that numbers and saves births, for the tests of two
// workstations on the Firebird server:
//   auxiliar_numeracao PROGRAM_FOLDER DATABASE
// reads commands from its input: "NUMERA" asks for the next birth numbering
// of locality 1 (2 pages per book, front and back) and prints "NUMERO book
// page term side"; "GRAVA" saves a registered birth with that numbering and
// prints "GRAVADO" or "RECUSADO" with the answer on one line; "LACO N" does
// both N times and prints "LACO saved refused"; "FIM" ends.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/data/TransacoesBancoDados.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Messages go nowhere: the answers are printed.
class TSemMensagem : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override { return RespostaPadrao(p_Pedido); }
    void CaixaSistema(const QString&, const QString&, int) override {}
};

struct TNumeracao {
    int livro = 0, folha = 0, termo = 0;
    QString fv;
};

TNumeracao Numera(TDMClient& p_Cliente)
{
    TNumeracao n;
    p_Cliente.ProximoLivroFolhaNascimento(1, 2, QStringLiteral("S"), n.livro, n.folha, n.termo, n.fv);
    return n;
}

QString Grava(const TNumeracao& p_N)
{
    TDMServer servidor(false);
    return servidor.DMS_ExecutaScriptNoBanco(
        QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, "
                       "FOLHANASCIMENTO, ORDEMNASCIMENTO, FRENTEVERSO, NOME) VALUES (GEN_ID(CODNASCIMENTO_GEN, 1), "
                       "1, 'R', %1, %2, %3, '%4', 'NOME')")
            .arg(p_N.livro)
            .arg(p_N.folha)
            .arg(p_N.termo)
            .arg(p_N.fv),
        false);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TSemMensagem semMensagem;
    DefineApresentadorMensagem(&semMensagem);
    TDMClient cliente;
    TNumeracao ultima;
    std::string linha;
    while (std::getline(std::cin, linha)) {
        if (linha == "NUMERA") {
            ultima = Numera(cliente);
            std::printf("NUMERO %d %d %d %s\n", ultima.livro, ultima.folha, ultima.termo,
                        ultima.fv.toLatin1().constData());
        } else if (linha == "GRAVA") {
            const QString r = Grava(ultima);
            if (r == TTransacoesBancoDados::RESPOSTA_OK)
                std::printf("GRAVADO\n");
            else
                std::printf("RECUSADO %s\n", QString(r).replace(QLatin1String("\r\n"), QLatin1String("|"))
                                                 .replace(QLatin1Char('\n'), QLatin1Char('|'))
                                                 .toUtf8()
                                                 .constData());
        } else if (linha.rfind("LACO ", 0) == 0) {
            const int vezes = std::stoi(linha.substr(5));
            int gravados = 0, recusados = 0;
            for (int i = 0; i < vezes; ++i) {
                const TNumeracao n = Numera(cliente);
                if (n.fv == QLatin1String("X") || Grava(n) != TTransacoesBancoDados::RESPOSTA_OK)
                    ++recusados;
                else
                    ++gravados;
            }
            std::printf("LACO %d %d\n", gravados, recusados);
        } else if (linha == "FIM") {
            break;
        }
        std::fflush(stdout);
    }
    return 0;
}
