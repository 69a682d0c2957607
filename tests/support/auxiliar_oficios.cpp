// A workstation that saves sent letters, for the tests of several
// workstations numbering letters of one year on the Firebird server:
//   auxiliar_oficios PROGRAM_FOLDER DATABASE COUNT
// saves COUNT letters dated 17/05/2024 and prints "GRAVADOS saved refused".
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "documents/oficios/Oficio_EnvCTR.h"

#include <QDate>

#include <cstdio>
#include <cstdlib>

namespace {

// Message texts go to stderr, so stdout carries just the final count line, and questions get their
// default answer, so the loop waits for nobody.
class TSemMensagem : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        std::fprintf(stderr, "%s\n", p_Pedido.texto.toUtf8().constData());
        return RespostaPadrao(p_Pedido);
    }
    void CaixaSistema(const QString&, const QString&, int) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TSemMensagem semMensagem;
    DefineApresentadorMensagem(&semMensagem);
    TDMServer servidor(false);
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);
    TInfoConexao::DataServidor = TDateTime::DeData(QDate(2024, 5, 17));
    int gravados = 0, recusados = 0;
    // A COUNT that is not a number becomes 0 through atoi: nothing is saved and the output is
    // "GRAVADOS 0 0".
    for (int i = 0, n = std::atoi(argv[3]); i < n; ++i) {
        auto oficio = TOficio_EnvCTR::NovoRegistro();
        oficio->ID_OFICIO_ENV = -1;
        oficio->ASSUNTO = QStringLiteral("CERTIDÃO SOLICITADA");
        oficio->CODESCREVENTE = 1;
        oficio->ID_OFICIO_RD = 1;
        oficio->ID_MODELO_OFIC = 1;
        TModel::InicializaScript();
        // When Inserir fails, GravaScriptOficio is skipped. Either failure counts the letter once
        // as refused, without a retry: COUNT 5 with one failure of each kind prints "GRAVADOS 3
        // 2".
        if (TModel::Inserir(*oficio) && TOficio_EnvCTR::GravaScriptOficio())
            ++gravados;
        else
            ++recusados;
    }
    std::printf("GRAVADOS %d %d\n", gravados, recusados);
    // Both pointers refer to locals of main, so they are cleared before those objects are
    // destroyed.
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    // Refused letters do not change the exit code; the caller must read the printed counts.
    return 0;
}
