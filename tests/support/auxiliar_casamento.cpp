// A workstation that numbers marriage processes, for the tests of several
// workstations on the Firebird server:
//   auxiliar_casamento PROGRAM_FOLDER DATABASE FIRST LAST
// waits for a line "VAI" on its input, then numbers the processes FIRST to
// LAST in Livro B of locality 1 (2 pages per book, front and back) and
// prints "NUMERO process book page term side" for each, then "FIM".
//   auxiliar_casamento PROGRAM_FOLDER DATABASE FIRST LAST EDITAL PROCESS
// saves instead the proclamation orders FIRST to LAST of book 1, page 1,
// front, each for the next of this workstation's processes from PROCESS on,
// and prints "EDITAL order process OK" or "EDITAL order process RECUSADO
// message" for each, then "FIM".
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "marriage/casamento/CasamentoCTR.h"

#include <QCoreApplication>

#include <QDate>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class TSemMensagem : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        textos << QString(p_Pedido.texto).replace(QLatin1String("\r\n"), QLatin1String(" "));
        return RespostaPadrao(p_Pedido);
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override { textos << p_Texto; }
    QStringList textos;
};

void Imprime(const QString& p_Linha)
{
    std::printf("%s\n", p_Linha.toUtf8().constData());
    std::fflush(stdout);
}

// The proclamation orders of this workstation, one process each.
void GravaEditais(TSemMensagem& p_Mensagens, int p_Primeiro, int p_Ultimo, int p_Processo)
{
    for (int ordem = p_Primeiro; ordem <= p_Ultimo; ++ordem) {
        const int processo = p_Processo + ordem - p_Primeiro;
        p_Mensagens.textos.clear();
        const bool gravou = TCasamentoCTR::GravaNumeracaoEdital(
            processo, 1, 1, QStringLiteral("F"), ordem, TCasamentoCTR::MatriculaEdital(2026, 1, 1, ordem));
        Imprime(QStringLiteral("EDITAL %1 %2 ").arg(ordem).arg(processo) +
                (gravou ? QStringLiteral("OK") : QStringLiteral("RECUSADO ") + p_Mensagens.textos.join(QLatin1Char('|'))));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && (argc != 7 || std::string(argv[5]) != "EDITAL"))
        return 2;
    QCoreApplication app(argc, argv);
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TSemMensagem semMensagem;
    DefineApresentadorMensagem(&semMensagem);
    const int primeiro = std::stoi(argv[3]), ultimo = std::stoi(argv[4]);
    TDMClient cliente;
    std::string linha;
    if (argc == 7) {
        TInfoConexao::NomeComputador = QStringLiteral("ESTACAO%1").arg(argv[6]);
        TUsuarioLogado::UCIdUser = 7;
        TDMServer servidor(false);
        DefineDMServer(&servidor);
        DefineDMClient(&cliente);
        while (std::getline(std::cin, linha) && linha != "VAI") {
        }
        GravaEditais(semMensagem, primeiro, ultimo, std::stoi(argv[6]));
        Imprime(QStringLiteral("FIM"));
        DefineDMClient(nullptr);
        DefineDMServer(nullptr);
        DefineApresentadorMensagem(nullptr);
        return 0;
    }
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
