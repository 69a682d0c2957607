// The list actions of the marriage form that turn a process into its entry
// and back, delete it, and set its situation and proclamation numbering.
#include "marriage/processo/FrmProcessoCasamento.h"

#include "core/base/Matricula.h"
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/processo/FrmGerarCasamento.h"
#include "marriage/processo/FrmNumLivroEdital.h"
#include "marriage/situacao/FrmSituacaoProcessoCasamento.h"
#include "marriage/situacao/FrmSituacaoRegCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Turns the text of a list cell into a number. Blanks around it are ignored, so " 12 " gives 12;
// an empty text, letters as in "12A" or a value beyond the int range give 0, without any error
// being raised.
int Inteiro(const QString& p_Texto) { return p_Texto.trimmed().toInt(); }

// The values the dialog has already stored, shown on the list's current row
// (the list is read again when its row will not take them).
void PostaNaLista(TFrmCadastro& p_Form, const QList<QPair<const char*, QVariant>>& p_Valores)
{
    TDataSetMemoria& ds = p_Form.CDSConsulta();
    // The values are already in the database when this runs, so a failure here concerns the
    // display alone: it is swallowed and answered with a fresh read rather than told to the user.
    try {
        ds.Edita();
        // A field the list's query does not carry is skipped, so a caller may pass a value that
        // the present list has no column for.
        for (const auto& [campo, valor] : p_Valores)
            if (TCampoMemoria* c = ds.ProcuraCampo(QString::fromLatin1(campo)))
                c->DefineValor(valor);
        ds.Grava();
    } catch (const std::exception&) {
        // The pending edit has to be dropped before the list is read again, or the dataset would
        // still be in the middle of changing the row that is about to be replaced.
        ds.Cancela();
        p_Form.CarregaConsulta(false, QString());
    }
}

}  // namespace

// Opens the dialog that turns the selected process into an entry. The checks run from missing data
// to situation and then to the other-office flags, and the first that fails tells its reason and
// ends the action, so the dialog is built just for a process that passed them.
void TFrmProcessoCasamento::ActnGerarCasamentoExecute()
{
    if (gv_TipoCadastro != TTipoCadastro::tcProcesso)
        return;
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum processo selecionado para Gerar Casamento."), MSG_INFORMACAO);
        return;
    }
    const QString data = TextoLinhaAtual("DATACASAMENTO");
    const QString hora = TextoLinhaAtual("HORACASAMENTO");
    const QString tipo = TextoLinhaAtual("TIPOCASAMENTO");
    // The date is required for any kind of marriage. The hour is looked at here merely to choose
    // the wording: with both empty a single message names both, which spares the user a second
    // refusal.
    if (data.isEmpty()) {
        ExibeMensagem(0,
                      hora.isEmpty() ? QStringLiteral("Atenção!\r\nA data e hora do casamento não foram informadas.\r\n"
                                                      "Por favor verifique!")
                                     : QStringLiteral("Atenção!\r\nA data do casamento não foi informada.\r\nPor favor "
                                                      "verifique!"),
                      MSG_INFORMACAO);
        return;
    }
    // A kind beginning with "R" may go on without an hour. For other kinds, and for an empty kind,
    // the hour is as necessary as the date.
    if (hora.isEmpty() && !tipo.startsWith(QLatin1Char('R'))) {
        ExibeMensagem(0, QStringLiteral("Atenção!\r\nA hora do casamento não foi informada.\r\nPor favor verifique!"),
                      MSG_INFORMACAO);
        return;
    }
    if (TextoLinhaAtual("SITUACAOREGISTRO").startsWith(QLatin1Char('C'))) {
        ExibeMensagem(0, QStringLiteral("Atenção!\r\nProcesso Cancelado."), MSG_INFORMACAO);
        return;
    }
    if (TextoLinhaAtual("CASA_OUTRA_SERVENTIA") == QLatin1String("S")) {
        ExibeMensagem(0,
                      QStringLiteral("Atenção!\r\nEste processo está definido que o Casamento será realizado em outra "
                                     "Serventia."),
                      MSG_INFORMACAO);
        return;
    }
    if (TextoLinhaAtual("EDITAL_OUTRA_SERVENTIA") == QLatin1String("S")) {
        ExibeMensagem(0,
                      QStringLiteral("Atenção!\r\nProcesso cadastrado somente para Publicação de Edital.\r\nCasamento "
                                     "será realizado em outra Serventia."),
                      MSG_INFORMACAO);
        return;
    }

    TFrmGerarCasamento dialogo(this);
    dialogo.QZ_TextEdit_NomeNoivo->setText(TextoLinhaAtual("NOMENOIVO"));
    dialogo.QZ_TextEdit_NomeNoiva->setText(TextoLinhaAtual("NOMENOIVA"));
    dialogo.QZ_TextEdit_TipoCasamento->setText(tipo);
    // The date is taken from the field as a date value and not from the displayed text, so it does
    // not depend on how the list formats it.
    dialogo.QZ_DateEdit_Registro->DefineData(ds.CampoPorNome(QStringLiteral("DATACASAMENTO")).ComoDataHora());
    dialogo.gv_CodProcesso = Inteiro(TextoLinhaAtual("PROCESSO"));
    dialogo.gv_Comunitario = TextoLinhaAtual("COMUNITARIO");
    dialogo.QZ_CheckBox_Gratuito->setChecked(TextoLinhaAtual("GRATUITO") == QLatin1String("S"));
    dialogo.QZ_CheckBox_Hab_OutraServentia->setChecked(TextoLinhaAtual("HAB_OUTRA_SERVENTIA") == QLatin1String("S"));
    const QDate corte = TCartorio::DataCorteProcessoCasamento;
    const TDateTime processo = ds.CampoPorNome(QStringLiteral("DATAPROCESSO")).ComoDataHora();
    // An undated process has a value of 0 and must not count as older than the cut-off, hence the
    // first test. The comparison is strict: with a cut-off of 10/05, a process of 09/05 goes on to
    // the seal question and one of 10/05 does not. Without a client or a matching seal the
    // question is skipped and the dialog keeps its own initial setting.
    if (processo.Valor() > 0 && processo.Data() < corte)
        if (TDMClient* c = DMClient())
            if (auto n = c->GetClientDataSet(QStringLiteral("SELECT FIRST 1 1 AS QTDE FROM SELO_ESTOQUE EST WHERE "
                                                            "(EST.STATUS = 'D') AND (EST.LETRAS IS NULL) AND (EST.COR = 'DG')"));
                n && !n->Vazio()) {
                n->Primeiro();
                // QTDE is no count: the query yields the constant 1 for the first matching seal in
                // stock, or no row. It answers whether at least one is left, without reading the
                // whole stock.
                if (n->CampoPorNome(QStringLiteral("QTDE")).ComoInteiro() > 0)
                    dialogo.gv_PodeUtilizarSeloAntigo =
                        ExibeMensagem(0,
                                      QStringLiteral("Este processo de casamento foi protocolado antes de ") +
                                          corte.toString(QStringLiteral("dd/MM/yyyy")) +
                                          QStringLiteral(" e \r\nainda existem selos DIGITAIS disponíveis no seu "
                                                         "estoque.\r\n\r\nGostaria de utilizar o selo DIGITAL (antigo)?"),
                                      MSG_PERGUNTA | MSG_SIM_NAO) == RESP_SIM;
            }
    ExibeModal(dialogo);
    // The list is read again whatever the outcome of the dialog, since its result is not examined
    // here.
    CarregaConsulta(false, QString());
}

// Undoes an entry and makes it a process again. It works on the row selected in the list, so it is
// refused while another page of the form is in front.
void TFrmProcessoCasamento::ActnDesfazerCasamentoExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio())
        return;
    const QString noivo = TextoLinhaAtual("NOMENOIVO");
    const QString noiva = TextoLinhaAtual("NOMENOIVA");
    const TDateTime registro = ds.CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora();
    // The second button, No, is the default, so pressing Enter by habit does not undo an entry. A
    // registration date with value 0 is shown as an empty text instead of a meaningless date.
    if (ExibeMensagem(0,
                      QStringLiteral("Registro de Casamento de:\r\n") + noivo + QStringLiteral("\r\n") + noiva +
                          QStringLiteral("\r\n\r\nCasamento realizado em: ") +
                          (registro.Valor() > 0 ? registro.Data().toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
                          QStringLiteral("\r\n\r\nConfirma exclusão do Registro e convetê-lo em processo novamente?"),
                      MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM)
        return;
    // The names go along with the process number. The controller reports just success or failure,
    // and the user is told either way.
    if (TCasamentoCTR::DesfazRegistroCasamento(Inteiro(TextoLinhaAtual("PROCESSO")), noivo, noiva))
        ExibeMensagem(0, QStringLiteral("Registro de Casamento convertido em processo."), MSG_INFORMACAO);
    else
        ExibeMensagem(0, QStringLiteral("Não foi possível converter o Registro de Casamento em processo."),
                      MSG_INFORMACAO);
}

// Deletes the selected process, together with its case in the Livro de Feitos when it has one. The
// refusals come first, then the confirmation, then the check of the case number against the
// database, and the list row goes last.
void TFrmProcessoCasamento::ActnExcluirProcessoExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na consulta."), MSG_INFORMACAO);
        return;
    }
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para exclusão."), MSG_INFORMACAO);
        return;
    }
    if (TextoLinhaAtual("SITUACAOREGISTRO") == QLatin1String("CANCELADO")) {
        ExibeMensagem(0, QStringLiteral("Este Registro está cancelado.\r\nExclusão não permitida."), MSG_INFORMACAO);
        return;
    }
    if (ExibeMensagem(0,
                      QStringLiteral("Atenção!\r\nConfirma exclusão do processo de casamento de:\r\n") +
                          TextoLinhaAtual("NOMENOIVO") + QStringLiteral("\r\n") + TextoLinhaAtual("NOMENOIVA"),
                      MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM)
        return;
    const int processo = Inteiro(TextoLinhaAtual("PROCESSO"));
    TDMClient* c = DMClient();
    // Runs a query and gives one column of its first row as a number. No client, a failed query
    // and an empty result all come out as 0, which the code below reads as "there is none".
    auto valor = [c](const QString& p_Sql, const char* p_Campo) {
        auto l = c ? c->GetClientDataSet(p_Sql) : nullptr;
        if (!l || l->Vazio())
            return 0;
        l->Primeiro();
        return l->CampoPorNome(QString::fromLatin1(p_Campo)).ComoInteiro();
    };
    // Only the last case of the Livro de Feitos goes with its process.
    int feito = 0;
    // MAX over an empty table still returns one row, holding null, so the test below looks at the
    // value and not at whether a row came back.
    const int ultimo = valor(QStringLiteral("SELECT MAX(CODFEITO) AS CODFEITO FROM FEITO "), "CODFEITO");
    if (ultimo > 0) {
        feito = valor(QStringLiteral("SELECT CODFEITO FROM FEITO WHERE PROCESSO = ") + QString::number(processo),
                      "CODFEITO");
        // With 57 as the highest case, a process holding case 57 is deleted along with it, and one
        // holding case 40 is refused, since removing it would leave a gap in the numbering. A
        // process without a case keeps feito at 0 and goes on alone.
        if (feito > 0 && feito != ultimo) {
            ExibeMensagem(0,
                          QStringLiteral("Este não é o último Processo no Livro de Feitos.\r\nExclusão não permitida."),
                          MSG_INFORMACAO);
            return;
        }
    }
    // The database comes first: if the controller fails, the row stays in the list and no success
    // is announced.
    if (!TCasamentoCTR::ExcluiProcesso(processo, feito))
        return;
    // Removing the row from the memory list is enough to keep the screen in step, so the query is
    // not run again.
    ds.Exclui();
    ExibeMensagem(0, QStringLiteral("Processo excluido com sucesso!"), MSG_INFORMACAO);
}

// Opens the dialog that sets the situation of a process. The dialog does the storing; this method
// hands it the row's data and afterwards copies the result back to the list when the situation has
// changed.
void TFrmProcessoCasamento::ActnConcluirProcessoExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma Processo selecionado."), MSG_INFORMACAO);
        return;
    }
    TFrmSituacaoProcessoCasamento dialogo(this);
    dialogo.gv_CodCasamento = Inteiro(TextoLinhaAtual("PROCESSO"));
    dialogo.QZ_TextEdit_Noivo->setText(TextoLinhaAtual("NOMENOIVO"));
    dialogo.QZ_TextEdit_Noiva->setText(TextoLinhaAtual("NOMENOIVA"));
    dialogo.QZ_TextEdit_local->setText(TextoLinhaAtual("NOMELOCALCASAMENTO"));
    ExibeModal(dialogo);
    // First letters are compared, so a situation held as a full word on one side and as its
    // initial on the other counts as unchanged.
    if (dialogo.gv_SituacaoProcesso.left(1) != TextoLinhaAtual("SITUACAOREGISTRO").left(1)) {
        // The dialog has stored them; the list shows them at once.
        PostaNaLista(*this, {{"SITUACAOREGISTRO", dialogo.gv_SituacaoProcesso}, {"MOTIVO_SIT_PROCESSO", dialogo.gv_Motivo}});
    }
}

// The counterpart of ActnConcluirProcessoExecute for the situation of the entry: same page and row
// checks, but another dialog, and the reason goes to MOTIVOCANCELADO instead of
// MOTIVO_SIT_PROCESSO.
void TFrmProcessoCasamento::ActnSituacaoRegistroExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado."), MSG_INFORMACAO);
        return;
    }
    TFrmSituacaoRegCasamento dialogo(this);
    dialogo.gv_CodCasamento = Inteiro(TextoLinhaAtual("PROCESSO"));
    dialogo.gv_NomeNoivo = TextoLinhaAtual("NOMENOIVO");
    dialogo.gv_NomeNoiva = TextoLinhaAtual("NOMENOIVA");
    ExibeModal(dialogo);
    // An empty situation means the dialog brought back no choice, and the row is then left as it
    // is. Without this test the empty text would differ from the row's letter and wipe it from the
    // list.
    if (!dialogo.gv_SituacaoRegistro.isEmpty() &&
        dialogo.gv_SituacaoRegistro.left(1) != TextoLinhaAtual("SITUACAOREGISTRO").left(1)) {
        PostaNaLista(*this, {{"SITUACAOREGISTRO", dialogo.gv_SituacaoRegistro},
                             {"MOTIVOCANCELADO", dialogo.gv_MotivoCancelado}});
    }
}

// Lets the user set book, page, order and registry number of the proclamation. Unlike the
// situation actions it does not ask for the list page to be in front; an open list with a row is
// enough.
void TFrmProcessoCasamento::ActnNumLivroEditalExecute()
{
    TDataSetMemoria& ds = CDSConsulta();
    if (!ds.Ativo() || ds.Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado."), MSG_INFORMACAO);
        return;
    }
    TFrmNumLivroEdital dialogo(this);
    const int processo = Inteiro(TextoLinhaAtual("PROCESSO"));
    dialogo.LblMensagem->setText(QStringLiteral("Processo: ") + QString::number(processo) + QLatin1Char('\n') +
                                 TextoLinhaAtual("NOMENOIVO") + QLatin1Char('\n') + TextoLinhaAtual("NOMENOIVA"));
    dialogo.QZ_ValidadorNum_Livro->setText(TextoLinhaAtual("LIVROEDITAL"));
    dialogo.QZ_ValidadorNum_Folha->setText(TextoLinhaAtual("FOLHAEDITAL"));
    dialogo.QZ_ComboSelecao_FV->SetTexto(TextoLinhaAtual("FVEDITAL"), 0);
    dialogo.QZ_ValidadorNum_Ordem->setText(TextoLinhaAtual("ORDEMEDITAL"));
    // The number is shown formatted with spaces here, and they are taken out again when it goes
    // back to the list.
    dialogo.QZ_TextEdit_MatriculaEdital->setText(FormataMatricula(TextoLinhaAtual("MATRICULA_EDITAL")));
    const TDateTime publicacao = ds.CampoPorNome(QStringLiteral("DATAPUBLICACAO")).ComoDataHora();
    // A process published on 15/03/2021 proposes 2021. Without a publication date the year of the
    // server is proposed, so a wrong clock on the workstation does not matter.
    dialogo.QZ_ValidadorNum_AnoEdital->setText(
        QString::number(publicacao.Valor() > 0 ? publicacao.Data().year() : TFrmNumLivroEdital::AnoServidor()));
    dialogo.QZ_ValidadorNum_Processo->setText(QString::number(processo));
    ExibeModal(dialogo);
    // The dialog marks its save button with tag 1 once it has recorded; with another value the
    // list keeps its old numbers.
    if (Tag(dialogo.BtnGravar) == 1) {
        // Page and order go back as numbers, so an empty box becomes 0. The book stays text, and
        // the side is taken as the combo's short code rather than its caption.
        PostaNaLista(*this, {{"LIVROEDITAL", dialogo.QZ_ValidadorNum_Livro->text()},
                             {"FOLHAEDITAL", Inteiro(dialogo.QZ_ValidadorNum_Folha->text())},
                             {"FVEDITAL", dialogo.QZ_ComboSelecao_FV->GetSigla()},
                             {"ORDEMEDITAL", Inteiro(dialogo.QZ_ValidadorNum_Ordem->text())},
                             {"MATRICULA_EDITAL", dialogo.QZ_TextEdit_MatriculaEdital->text().remove(QLatin1Char(' '))}});
    }
}
