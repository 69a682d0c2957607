// A workstation drawing up a new death on the death form, for the tests of
// two workstations on the Firebird server:
//   auxiliar_obito PROGRAM_FOLDER DATABASE NAME [COMPUTER]
// starts a new entry on the form (offscreen), types it and prints
// "PRONTO book term" with the numbering the form shows; on a line "VAI" it
// saves, and when the save is refused prints "RECUSADO book term" with the
// numbering the form then shows and saves again; then "GRAVADO book term
// name" as stored, or "FALHOU". The messages shown are printed as
// "MSG text" (line breaks as "|").
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "death/ObitoCTR.h"
#include "death/registro/FrmRegistroObito.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/support/EstacaoAuxiliar.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QPlainTextEdit>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void Numeracao(const char* p_Etapa, TFrmRegistroObito& f)
{
    std::printf("%s %d %d\n", p_Etapa, f.QZ_ValidadorNum_Livro->GetValueAsInteger(),
                f.QZ_ValidadorNum_Termo->GetValueAsInteger());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    const QString nome = QString::fromUtf8(argv[3]);
    if (argc == 5)
        TInfoConexao::NomeComputador = QString::fromLocal8Bit(argv[4]);
    TMensagensImpressas mensagens;
    DefineApresentadorMensagem(&mensagens);
    TDMServer servidor;
    DefineDMServer(&servidor);
    TDMClient cliente;
    DefineDMClient(&cliente);
    TTodosOsDireitos direitos;
    DefineFonteDireitos(&direitos);
    InstalaAuditoriaCadastro();
    TUsuarioLogado::UCIdUser = 30;
    TUsuarioLogado::NomeLogin = QStringLiteral("CLARA");
    TCartorio::FolhasObito = 300;
    TCartorio::CodLocalidade = 1;
    TCartorio::CodEscreventePadrao = 2;
    TCartorio::CodNacao = 1;
    TCartorio::SeloDigitalAtivo = true;
    TInfoEmpresa::CodServentia = QStringLiteral("063107");
    const TDateTime hoje = TDateTime::DeData(QDate::currentDate());
    DataServidor::Define(hoje);

    int resultado = 1;
    {
        TFrmRegistroObito f;
        f.Cria();
        f.show();
        QApplication::processEvents();
        f.ActnIncluir->trigger();
        if (f.go_Operacao != opInclusao) {
            std::printf("FALHOU\n");
            return 1;
        }
        f.QZ_TextEdit_Nome->setText(nome);
        f.QZ_ComboSelecao_Sexo->SetTexto(QStringLiteral("M"), 0);
        f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate(1950, 4, 2)));
        f.QZ_DateEdit_DataObito->DefineData(hoje - 1);
        f.QZ_HoraEdit_HoraObito->setText(QStringLiteral("14:35"));
        f.QZ_TextEdit_Mae_Nome->setText(QStringLiteral("ROSA D'ÁVILA"));
        f.QZ_TextEdit_Pai_Nome->setText(QStringLiteral("JOÃO D'ÁVILA"));
        f.MmCausaObito->setPlainText(QStringLiteral("INFARTO"));
        f.PnlPesquisaCidadeObito->MostraDados(QStringLiteral("10"));
        f.PnlPesquisaCemiterio->MostraDados(QStringLiteral("5"));
        f.QZ_TextEdit_NomeMedico->setText(QStringLiteral("DR. CARLOS"));
        f.QZ_TextEdit_CRMMedico->setText(QStringLiteral("CRM 1"));
        f.QZ_TextEdit_NomeDeclarante->setText(QStringLiteral("MARIA DA SILVA"));
        Numeracao("PRONTO", f);
        std::string linha;
        while (std::getline(std::cin, linha) && linha != "VAI") {
        }
        f.ActnGravar->trigger();
        if (f.go_Operacao == opInclusao) {
            Numeracao("RECUSADO", f);
            f.ActnGravar->trigger();
        }
        if (f.go_Operacao == opConsulta) {
            const TObitoCTR& o = f.Obito();
            std::printf("GRAVADO %d %d %s\n", o.LIVROOBITO, o.ORDEMOBITO, o.NOME.toUtf8().constData());
            resultado = 0;
        } else {
            std::printf("FALHOU\n");
        }
        std::fflush(stdout);
    }
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    return resultado;
}
