// A workstation that records acts with seals of the shared stock, for the
// tests of two workstations on the Firebird server:
//   auxiliar_selos PROGRAM_FOLDER DATABASE COMPUTER LOCK_INTERVAL_MS
// reads commands from its input:
//   "RESPONDE SIM" / "RESPONDE NAO": the answer to "try again?" (Não at start);
//   "ATO SEAL BIRTH": records one act 214 with that seal id (0: the first
//     of the stock, under the seal lock), the principal act of that birth
//     (0: a secondary act of none), and prints "ATO id|message|message...";
//   "LACO": records acts from the stock until one answers 0, pausing twice
//     the lock interval after each as a clerk does between two saves (so the
//     other workstation's retry finds the lock free), and prints
//     "LACO recorded questions|last message";
//   "FIM" ends.
// Every line goes out as soon as it is ready.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Keeps the texts shown and answers the retry question as told.
class TMensagensAnotadas : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        textos << QString(p_Pedido.texto).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (p_Pedido.flags & MSG_PERGUNTA) {
            ++perguntas;
            return respostaSim ? RESP_SIM : RESP_NAO;
        }
        return RESP_OK;
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override { textos << p_Texto; }

    QStringList textos;
    int perguntas = 0;
    bool respostaSim = false;
};

int GravaAto(int p_Selo, int p_Nascimento = 0)
{
    const QStringList partes{QStringLiteral("REQUERENTE")};
    return TAtos_movimentoCTR::IncluiAtoAutomatico(
        214, p_Nascimento > 0 ? tamPrincipal : tamSecundario, TDateTime::DeData(QDate(2026, 11, 30)), nullptr, nullptr, QStringLiteral("N"),
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), &partes, tvaNormal, raOUTROS,
        QStringLiteral("N"), p_Selo, 1, {}, QString(), QString(), QString(), QString(), {}, tbrNASCIMENTO, p_Nascimento, 0,
        false, QString(), 0, QStringLiteral("N"));
}

void Imprime(const QString& p_Linha)
{
    std::printf("%s\n", p_Linha.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    QCoreApplication app(argc, argv);
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TInfoConexao::NomeComputador = QString::fromLocal8Bit(argv[3]);
    const int intervalo = std::atoi(argv[4]);
    TDMClient::DefineIntervaloSemaforoMs(intervalo);
    TInfoConexao::LogAtivo = QStringLiteral("N");
    TUsuarioLogado::NomeLogin = TInfoConexao::NomeComputador;
    TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
    TCartorio::SeloDigitalAtivo = true;
    TMensagensAnotadas mensagens;
    DefineApresentadorMensagem(&mensagens);
    TDMServer servidor(false);
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);

    std::string linha;
    while (std::getline(std::cin, linha)) {
        mensagens.textos.clear();
        mensagens.perguntas = 0;
        if (linha == "RESPONDE SIM" || linha == "RESPONDE NAO") {
            mensagens.respostaSim = linha == "RESPONDE SIM";
            Imprime(QStringLiteral("OK"));
        } else if (linha.rfind("ATO ", 0) == 0) {
            int selo = 0, nascimento = 0;
            std::sscanf(linha.c_str() + 4, "%d %d", &selo, &nascimento);
            const int id = GravaAto(selo, nascimento);
            Imprime((QStringList{QString::number(id)} + mensagens.textos).join(QLatin1Char('|')).prepend(QStringLiteral("ATO ")));
        } else if (linha == "LACO") {
            int gravados = 0;
            while (GravaAto(0) > 0) {
                ++gravados;
                mensagens.textos.clear();
                QThread::msleep(unsigned(2 * intervalo));
            }
            Imprime(QStringLiteral("LACO %1 %2|%3").arg(gravados).arg(mensagens.perguntas).arg(mensagens.textos.join(QLatin1Char('|'))));
        } else if (linha == "FIM") {
            break;
        }
    }
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    TDadosCartorioMemoria::Libera();
    DefineApresentadorMensagem(nullptr);
    return 0;
}
