// A second workstation for the release tests:
//   auxiliar_liberacao PROGRAM_FOLDER DATABASE KEY NUMBER [LOGIN PASSWORD]
// opens the release window in query mode and types the request's number;
// with a login and password it also ticks every item and releases the
// request. Every message shown is printed as "MSG <text>" (line breaks as
// "\n"), then "FIM <window result>".
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/JanelaModal.h"
#include "users/liberacao/FrmLiberarTransacao.h"
#include "users/liberacao/LiberatransacaoCTR.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>

namespace {

class TApresentadorImpressor : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p) override
    {
        Imprime(p.texto);
        return RespostaPadrao(p);
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override { Imprime(p_Texto); }

private:
    static void Imprime(QString p_Texto)
    {
        p_Texto.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        std::printf("MSG %s\n", p_Texto.toUtf8().constData());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 7)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TApresentadorImpressor apresentador;
    DefineApresentadorMensagem(&apresentador);
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TInfoConexao::ChaveCriptografia = std::atoi(argv[3]);
    TInfoConexao::ChaveCriptografiaDefinida = true;
    TDMServer servidor;
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);
    const QString numero = QString::fromLocal8Bit(argv[4]);
    const bool libera = argc == 7;
    DefineExibeModal([&](QDialog& p_Janela) {
        auto& j = static_cast<TFrmLiberarTransacao&>(p_Janela);
        j.show();
        j.LblEdtNumeroTransacaoLiberar->setText(numero);
        j.BtnVerificaNumTransacao->click();
        if (libera) {
            for (int i = 0; i < j.ChkLBItens->count(); ++i)
                j.ChkLBItens->item(i)->setCheckState(Qt::Checked);
            j.EdtSupervisor->setText(QString::fromLocal8Bit(argv[5]));
            j.EdtSenha->setText(QString::fromLocal8Bit(argv[6]));
            j.BtBtnLiberarTransacao->click();
        }
        if (j.isVisible())
            j.reject();
        return j.result();
    });
    const bool liberada = TLiberatransacaoCTR::AutorizaTransacao(0, {});
    std::printf("FIM %d\n", liberada ? 1 : 0);
    std::fflush(stdout);
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    return 0;
}
