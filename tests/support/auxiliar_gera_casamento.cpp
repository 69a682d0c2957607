// A workstation that turns marriage processes into entries, for the tests
// of several workstations on the Firebird server:
//   auxiliar_gera_casamento PROGRAM_FOLDER DATABASE COMPUTER FIRST LAST
// prints "PRONTO" once connected, waits for a line "VAI" on its input, then
// generates the civil processes FIRST to LAST on 20/05/2026 and prints
// "GERADO process book page term seal" (followed by a line "MSG text" for
// each message shown) or "FALHOU process message" for each, then "FIM". The
// seal lock is asked again whenever another workstation holds it.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "marriage/casamento/GeracaoCasamento.h"
#include "shell/empresa/InfoEmpresa.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class TMensagens : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        textos << QString(p_Pedido.texto).replace(QLatin1String("\r\n"), QLatin1String(" "));
        return (p_Pedido.flags & MSG_PERGUNTA) ? RESP_SIM : RESP_OK;
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override { textos << p_Texto; }
    QStringList textos;
};

void Imprime(const QString& p_Linha)
{
    std::printf("%s\n", p_Linha.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    QCoreApplication app(argc, argv);
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TInfoConexao::NomeComputador = QString::fromLocal8Bit(argv[3]);
    const int primeiro = std::atoi(argv[4]), ultimo = std::atoi(argv[5]);
    TDMClient::DefineIntervaloSemaforoMs(20);
    TInfoConexao::LogAtivo = QStringLiteral("N");
    TUsuarioLogado::NomeLogin = TInfoConexao::NomeComputador;
    TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
    TCartorio::SeloDigitalAtivo = true;
    TCartorio::CodLocalidade = 1;
    TCartorio::ReligiosoUniaoEstavel = QStringLiteral("N");
    TCartorio::FolhasCasamento = 2;
    TCartorio::FVCasamento = QStringLiteral("S");
    TCartorio::FolhasCasamentoUE = 2;
    TCartorio::FVCasamentoUE = QStringLiteral("S");
    TInfoEmpresa::CodServentia = QStringLiteral("123456");
    DataServidor::Define(TDateTime::DeData(QDate(2026, 5, 20)));
    TMensagens mensagens;
    DefineApresentadorMensagem(&mensagens);
    TDMServer servidor(false);
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);

    Imprime(QStringLiteral("PRONTO"));
    std::string linha;
    while (std::getline(std::cin, linha) && linha != "VAI") {
    }
    for (int p = primeiro; p <= ultimo; ++p) {
        mensagens.textos.clear();
        TGeracaoCasamento pedido;
        pedido.Processo = p;
        pedido.TipoCasamento = QStringLiteral("C");
        pedido.DataRegistro = TDateTime::DeData(QDate(2026, 5, 20));
        pedido.NomeNoivo = QStringLiteral("NOIVO %1").arg(p);
        pedido.NomeNoiva = QStringLiteral("NOIVA %1").arg(p);
        TCasamentoGerado g;
        if (GeracaoCasamento::Gera(pedido, g)) {
            Imprime(QStringLiteral("GERADO %1 %2 %3 %4 %5").arg(p).arg(g.Livro).arg(g.Folha).arg(g.Termo).arg(g.Selo));
            for (const QString& t : mensagens.textos)
                Imprime(QStringLiteral("MSG ") + t);
        } else
            Imprime(QStringLiteral("FALHOU %1 %2").arg(p).arg(mensagens.textos.join(QLatin1Char('|'))));
    }
    Imprime(QStringLiteral("FIM"));
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    TDadosCartorioMemoria::Libera();
    DefineApresentadorMensagem(nullptr);
    return 0;
}
