// A workstation with the birth register form open, for the tests of two
// workstations saving births on the Firebird server:
//   auxiliar_nascimento PROGRAM_FOLDER DATABASE COMPUTER
// reads commands from its input:
//   "NOVO": starts a new entry and prints "NOVO operation book term|message...";
//   "DIGITA NAME": types a new entry's fields with that name, prints "DIGITA";
//   "GRAVA": saves what the screen holds and prints
//     "GRAVA operation book term|name on the screen|message...";
//   "FIM" ends.
// The operation is I (inserting) or C (back on the search page). Every line
// goes out as soon as it is ready.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/JanelaModal.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Keeps the texts shown; a question is answered Sim.
class TMensagensAnotadas : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        // One output line per answer: the database's messages carry line breaks of their own.
        textos << QString(p_Pedido.texto)
                      .replace(QLatin1String("\r\n"), QLatin1String(" "))
                      .replace(QLatin1Char('\n'), QLatin1Char(' '))
                      .replace(QLatin1Char('\r'), QLatin1Char(' '));
        return p_Pedido.flags & MSG_PERGUNTA ? RESP_SIM : RESP_OK;
    }
    void CaixaSistema(const QString& p_Texto, const QString&, int) override
    {
        textos << QString(p_Texto).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'),
                                                                                    QLatin1Char(' '));
    }

    QStringList textos;
};

// The clerk of this workstation may use every action of the form.
void Imprime(const QString& p_Linha)
{
    std::printf("%s\n", p_Linha.toUtf8().constData());
    std::fflush(stdout);
}

QString Estado(const TFrmRegistroNascimento& f)
{
    return QStringLiteral("%1 %2 %3")
        .arg(f.go_Operacao == opInclusao ? QLatin1Char('I') : QLatin1Char('C'))
        .arg(f.QZ_MaskEdit_Livro->text(), f.QZ_MaskEdit_Termo->text());
}

void Digita(TFrmRegistroNascimento& f, const QString& p_Nome)
{
    f.QZ_TextEdit_Nome->setText(p_Nome);
    f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(2026, 12, 1)));
    f.QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(2026, 12, 10)));
    f.PnlPesquisaMaternidade->MostraDados(QStringLiteral("7"));
    f.PnlPesquisaCidadeNascimento->MostraDados(QStringLiteral("501"));
    f.PnlPesquisaNaturalidade->MostraDados(QStringLiteral("501"));
    f.QZ_TextEdit_Declarante->setText(QStringLiteral("JOANA D'ÁVILA"));
    f.Mae.Nome->setText(QStringLiteral("JOANA D'ÁVILA"));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    TInfoConexao::NomeComputador = QString::fromLocal8Bit(argv[3]);
    TInfoConexao::LogAtivo = QStringLiteral("N");
    // The office and the clerk, as the tests' own workstation has them.
    TUsuarioLogado::UCIdUser = 8;
    TUsuarioLogado::NomeLogin = TInfoConexao::NomeComputador;
    TUsuarioLogado::NomeCompleto = TInfoConexao::NomeComputador;
    TUsuarioLogado::CodigoDUXOR = QStringLiteral("1");
    TCartorio::FolhasNascimento = 300;
    TCartorio::FVNascimento = QStringLiteral("N");
    TCartorio::CodLocalidade = 1;
    TCartorio::CodEscreventePadrao = 1;
    TCartorio::SeloDigitalAtivo = true;
    TInfoEmpresa::CodServentia = QStringLiteral("012345");
    DataServidor::Define(TDateTime::DeData(QDate(2026, 12, 17)));
    TMensagensAnotadas mensagens;
    DefineApresentadorMensagem(&mensagens);
    DefineExibeModal([](QDialog&) { return int(QDialog::Rejected); });
    TTodosOsDireitos direitos;
    DefineFonteDireitos(&direitos);
    InstalaAuditoriaCadastro();
    int resultado = 0;
    {
        TDMServer servidor(false);
        DefineDMServer(&servidor);
        TDMClient cliente;
        DefineDMClient(&cliente);
        auto form = std::make_unique<TFrmRegistroNascimento>();
        form->Cria();
        form->show();
        QApplication::processEvents();

        std::string linha;
        while (std::getline(std::cin, linha)) {
            mensagens.textos.clear();
            try {
                if (linha == "NOVO") {
                    form->ActnIncluir->trigger();
                    QApplication::processEvents();
                    Imprime((QStringList{QStringLiteral("NOVO ") + Estado(*form)} + mensagens.textos).join(QLatin1Char('|')));
                } else if (linha.rfind("DIGITA ", 0) == 0) {
                    Digita(*form, QString::fromUtf8(linha.c_str() + 7));
                    Imprime(QStringLiteral("DIGITA"));
                } else if (linha == "GRAVA") {
                    form->ActnGravar->trigger();
                    QApplication::processEvents();
                    Imprime((QStringList{QStringLiteral("GRAVA ") + Estado(*form), form->QZ_TextEdit_Nome->text()} +
                             mensagens.textos)
                                .join(QLatin1Char('|')));
                } else if (linha == "FIM") {
                    break;
                }
            } catch (const std::exception& e) {
                Imprime(QStringLiteral("ERRO ") + QString::fromUtf8(e.what()));
                resultado = 1;
            }
        }
        form.reset();
        QApplication::processEvents();
        DefineDMClient(nullptr);
        DefineDMServer(nullptr);
    }
    TDadosCartorioMemoria::Libera();
    DefineFonteDireitos(nullptr);
    DefineExibeModal(nullptr);
    DefineApresentadorMensagem(nullptr);
    return resultado;
}
