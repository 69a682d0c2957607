// A service-desk workstation for the ticket tests on the Firebird server:
//   auxiliar_senhas PROGRAM_FOLDER DATABASE COMPUTER TERMINAL SEMAPHORE_MS
// reads commands from its input and answers each with one line, after a
// line "MSG <text>" for every message shown meanwhile:
//   "EMITE N L"      issues N tickets of letter L for today: "EMITIDAS k1 k2 ..."
//   "CHAMA L"        calls tickets of L under the "SNH" semaphore until the
//                    queue is empty: "CHAMADAS refused n1 n2 ..." (refused: the
//                    calls that did not get the semaphore)
//   "DISPUTA L"      the same through SP_CHAMASENHA alone: "CHAMADAS 0 n1 ..."
//   "MUDA S k1 ..."  asks to move each ticket to status S: "MUDADAS" with
//                    the keys this workstation's request was granted for
//   "MANUAL n1 ..."  looks each manual number up, creating it: "MANUAIS k1 ..."
//   "FIM"            ends.
#include "acts/caixa/InfoCaixa.h"
#include "acts/senhas/Atend_SenhaCTR.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/FbCliente.h"
#include "core/data/Firebird.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QStringList>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const QString FILA_VAZIA = QStringLiteral("Nenhuma senha na fila de espera para este atendimento.");

class TApresentadorImpressor : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p) override
    {
        Imprime(p.texto);
        ultima = p.texto;
        return RespostaPadrao(p);
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override { Imprime(p_Texto); }
    QString ultima;

private:
    static void Imprime(QString p_Texto)
    {
        p_Texto.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        std::printf("MSG %s\n", p_Texto.toUtf8().constData());
    }
};

// The number of a called ticket's text ("G-12 Preferencial").
int NumeroChamado(const QString& p_Texto)
{
    return p_Texto.section(QLatin1Char('-'), 1).section(QLatin1Char(' '), 0, 0).toInt();
}

int ChamaPeloProcedimento(const QString& p_Sigla, int p_Terminal)
{
    TDMServer servidor(false);
    TConexaoFirebird& conexao = servidor.SQLConnectionServer();
    conexao.IniciaTransacao();
    int numero = 0;
    {
        TComandoFirebird comando(conexao, QStringLiteral("SELECT NUMERO FROM SP_CHAMASENHA(?, ?)"));
        comando.DefineParametros({p_Sigla, p_Terminal});
        comando.Abre();
        if (comando.Proximo())
            numero = comando.Valor(0).toInt();
        comando.Fecha();
    }
    conexao.Commit();
    return numero;
}

std::vector<int> Inteiros(std::istringstream& p_Entrada)
{
    std::vector<int> r;
    for (int v; p_Entrada >> v;)
        r.push_back(v);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TInfoConexao::NomeComputador = QString::fromLocal8Bit(argv[3]);
    const int terminal = std::atoi(argv[4]);
    TCartorio::CodTerminalAtendimento = terminal;
    TDMClient::DefineIntervaloSemaforoMs(std::atoi(argv[5]));
    TApresentadorImpressor apresentador;
    DefineApresentadorMensagem(&apresentador);
    TDMServer servidor;
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);
    DataServidor::Atualiza(cliente.RetornaData_Servidor(TDateTime(), false));
    TInfoCaixa* caixa = TInfoCaixa::GetInstance(QStringLiteral("N"));

    std::string linha;
    while (std::getline(std::cin, linha)) {
        std::istringstream entrada(linha);
        std::string comando;
        entrada >> comando;
        QStringList resposta;
        if (comando == "EMITE") {
            int vezes = 0;
            std::string sigla;
            entrada >> vezes >> sigla;
            resposta << QStringLiteral("EMITIDAS");
            for (int i = 0; i < vezes; ++i)
                resposta << QString::number(TAtend_SenhaCTR::GeraSenha(QString::fromStdString(sigla), QString(), 1, 1,
                                                                       DataServidor::Valor(), 0));
        } else if (comando == "CHAMA" || comando == "DISPUTA") {
            std::string s;
            entrada >> s;
            const QString sigla = QString::fromStdString(s);
            QStringList numeros;
            int recusadas = 0;
            for (;;) {
                if (comando == "DISPUTA") {
                    const int numero = ChamaPeloProcedimento(sigla, terminal);
                    if (numero <= 0)
                        break;
                    numeros << QString::number(numero);
                    continue;
                }
                apresentador.ultima.clear();
                const QString chamada = TAtend_SenhaCTR::ChamaSenha(sigla, terminal);
                if (!chamada.isEmpty())
                    numeros << QString::number(NumeroChamado(chamada));
                else if (apresentador.ultima == FILA_VAZIA)
                    break;
                else
                    ++recusadas;
            }
            resposta << QStringLiteral("CHAMADAS") << QString::number(recusadas) << numeros;
        } else if (comando == "MUDA") {
            std::string status;
            entrada >> status;
            resposta << QStringLiteral("MUDADAS");
            for (int cod : Inteiros(entrada))
                if (TAtend_SenhaCTR::AtualizaStatusSenha(cod, QString::fromStdString(status)))
                    resposta << QString::number(cod);
        } else if (comando == "MANUAL") {
            resposta << QStringLiteral("MANUAIS");
            for (int numero : Inteiros(entrada))
                resposta << QString::number(caixa->BuscaSenhaLivre(QString(), numero, TDateTime(), QStringLiteral("M"),
                                                                   true, 0, false));
        } else if (comando == "FIM") {
            break;
        }
        std::printf("%s\n", resposta.join(QLatin1Char(' ')).toUtf8().constData());
        std::fflush(stdout);
    }
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    return 0;
}
