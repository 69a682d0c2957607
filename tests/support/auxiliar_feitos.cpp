// A workstation opening cases on the Livro de Feitos form, for the tests of
// two workstations on the Firebird server:
//   auxiliar_feitos PROGRAM_FOLDER DATABASE NAME COUNT
// starts a new case on the form (offscreen), types it and prints "PRONTO
// book page term order" with the numbering the form shows; on a line "VAI"
// it saves, and while a save is refused prints "RECUSADO book page term
// order" with the numbering the form then shows and saves again; then
// "GRAVADO book page term order". It goes on so for COUNT cases, then
// prints "FIM". The messages shown are printed as "MSG text" (line breaks
// as "|").
//   auxiliar_feitos PROGRAM_FOLDER DATABASE NAME COUNT FIRST_PROCESS
// files instead the marriage processes FIRST_PROCESS onwards (already
// stored) as the process form does after a process's first save, the
// groom NAME: "PRONTO", then on "VAI" one "FILED process" line each, then
// "FIM".
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/Firebird.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "entries/feitos/FeitoCTR.h"
#include "livroe/feitos/FrmFeitos.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "tests/support/EstacaoAuxiliar.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QAction>
#include <QApplication>
#include <QDate>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void Numeracao(const char* p_Etapa, TFrmFeitos& f)
{
    std::printf("%s %d %d %d %d\n", p_Etapa, f.QZ_ValidadorNum_LivroFeito->GetValueAsInteger(),
                f.QZ_ValidadorNum_FolhaFeito->GetValueAsInteger(), f.QZ_ValidadorNum_TermoFeito->GetValueAsInteger(),
                f.QZ_ValidadorNum_OrdemFeito->GetValueAsInteger());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 5 && argc != 6)
        return 2;
    DefinePastaPrograma(QString::fromLocal8Bit(argv[1]));
    TFirebird::DefineEnderecoBanco(QString::fromLocal8Bit(argv[2]));
    const QString nome = QString::fromUtf8(argv[3]);
    const int quantidade = std::stoi(argv[4]);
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
    DataServidor::Define(TDateTime::DeData(QDate::currentDate()));

    int resultado = 0;
    if (argc == 6) {
        const int primeiro = std::stoi(argv[5]);
        TFrmProcessoCasamento f;
        f.Cria();
        std::printf("PRONTO\n");
        std::fflush(stdout);
        std::string linha;
        while (std::getline(std::cin, linha) && linha != "VAI") {
        }
        for (int p = primeiro; p < primeiro + quantidade; ++p) {
            auto c = std::make_unique<TCasamentoCTR>();
            c->PROCESSO = p;
            c->TIPOREGISTRO = QStringLiteral("R");
            c->TIPOCASAMENTO = QStringLiteral("C");
            c->JUDICIAL = QStringLiteral("N");
            f.gvo_Objeto = std::move(c);
            f.Noivo().NOMENOIVO = nome + QLatin1Char(' ') + QString::number(p);
            f.ExecutaMetodoAposGravar(opInclusao);
            std::printf("FILED %d\n", p);
            std::fflush(stdout);
        }
        std::printf("FIM\n");
        std::fflush(stdout);
    } else {
        TFrmFeitos f;
        f.Cria();
        f.show();
        QApplication::processEvents();
        for (int i = 1; i <= quantidade && resultado == 0; ++i) {
            f.ActnIncluir->trigger();
            if (f.go_Operacao != opInclusao) {
                resultado = 1;
                break;
            }
            f.QZ_TextEdit_Requer->setText(nome + QLatin1Char(' ') + QString::number(i));
            f.QZ_ComboSelecao_Tipo->SetTexto(QStringLiteral("UE"), 0);
            f.QZ_ComboDinamico_Natureza->SetTexto(QStringLiteral("1"), 0);
            if (i == 1) {
                Numeracao("PRONTO", f);
                std::string linha;
                while (std::getline(std::cin, linha) && linha != "VAI") {
                }
            }
            f.ActnGravar->trigger();
            for (int tentativa = 0; f.go_Operacao == opInclusao && tentativa < 10; ++tentativa) {
                Numeracao("RECUSADO", f);
                f.ActnGravar->trigger();
            }
            if (f.go_Operacao != opConsulta) {
                resultado = 1;
                break;
            }
            const TFeitoCTR& c = static_cast<const TFeitoCTR&>(*f.gvo_Objeto);
            std::printf("GRAVADO %d %d %d %d\n", c.LIVROFEITO, c.FOLHAFEITO, c.ORDEMFEITO, c.ORDEMANUAL);
            std::fflush(stdout);
        }
        std::printf(resultado == 0 ? "FIM\n" : "FALHOU\n");
        std::fflush(stdout);
    }
    DefineDMClient(nullptr);
    DefineDMServer(nullptr);
    return resultado;
}
