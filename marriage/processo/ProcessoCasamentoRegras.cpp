// The rules of the marriage form that follow the clerk's typing and the
// focus moves between its pages.
#include "marriage/processo/FrmProcessoCasamento.h"

#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/widgets/Janelas.h"
#include "core/system/Mensagem.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "marriage/processo/FramesCasamento.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Zero stands for "no number" in these columns, so it becomes an empty field: 12 gives "12", 0
// gives an empty string.
QString Numero(int p_Valor) { return p_Valor > 0 ? QString::number(p_Valor) : QString(); }

// The tab sheet of p_Paginas that holds p_Campo, or nullptr.
QWidget* PaginaDe(QTabWidget* p_Paginas, QWidget* p_Campo)
{
    // isAncestorOf looks through every level, so a field inside a nested tab control is found on
    // the outer control's page too. Vai depends on that to open the pages from the outside in.
    for (int i = 0; i < p_Paginas->count(); ++i)
        if (p_Paginas->widget(i)->isAncestorOf(p_Campo))
            return p_Paginas->widget(i);
    return nullptr;
}

}  // namespace

void TFrmProcessoCasamento::QZ_ComboSelecao_TipoCasamentoPropertiesChange()
{
    // The handler also runs when the form itself changes the combo, so it acts only during an
    // insertion or alteration. For a stable union ("U") it fills and opens the union box from the
    // process object; for any other type it empties and closes it.
    if (!Editando())
        return;
    TCasamentoCTR& c = Casamento();
    const QString tipo = QZ_ComboSelecao_TipoCasamento->GetSigla();
    const bool uniao = tipo == QLatin1String("U");
    TDateTime dataLetra;
    QZ_CheckBox_Judicial->setEnabled(uniao);
    if (uniao) {
        // A new union starts as judicial, while an alteration shows what was stored.
        QZ_CheckBox_Judicial->setChecked(go_Operacao == opEdicao ? c.JUDICIAL == QLatin1String("S") : true);
        dataLetra = c.DATAREGISTRO;
    } else {
        QZ_CheckBox_Judicial->setChecked(false);
    }
    // The book letter is worked out only for a new process, so altering one does not move it to
    // another book. The date passed is empty unless the type is a union.
    if (go_Operacao == opInclusao)
        c.LETRA_LIVRO = RetornaLetra_Livro(tipo, dataLetra);
    // Opens the three boxes first, which undoes the lock left by an earlier choice of union; the
    // union branch below closes them again.
    for (TQZ_CheckBox* b : {QZ_CheckBox_HabOutraServentia, QZ_CheckBox_CasamentoOutraServentia, QZ_CheckBox_PublicarEdital})
        b->setEnabled(true);
    LblMsgSenhaUE->hide();
    GrpBxUniaoEstavel->setEnabled(uniao);
    if (uniao) {
        // Ticked before the stock check below, which reads this box: for a new union it therefore
        // asks for the "IGB" seal and not "NOR".
        QZ_CheckBox_Gratuito->setChecked(true);
        PnlPesquisaUEJuiz->MostraDados(Numero(c.CODJUIZ));
        QZ_TextEdit_UENumAutos->setText(c.NUMEROAUTOS);
        QZ_DateEdit_UEDataTransitadoJulg->DefineData(c.DATAJULGADOUE);
        QZ_DateEdit_UEDataProlatada->DefineData(c.DATAPROLATADAUE);
        QZ_DateEdit_UE_DataRegistro->DefineData(c.DATAREGISTRO);
        QZ_ValidadorNum_UEFolhaSentenca->setText(Numero(c.FOLHASENTENCAUE));
        if (go_Operacao == opInclusao) {
            // It only warns of a low or empty stock; the save checks again.
            TCartorio::TemSeloDisponivel(QZ_CheckBox_Gratuito->isChecked() ? QStringLiteral("IGB") : QStringLiteral("NOR"));
            // isHidden() tells whether the password box itself was hidden, even while its page is
            // not in front; isVisible() would be false in that case.
            LblMsgSenhaUE->setVisible(!GrpBxSenha->isHidden());
        }
        for (TQZ_CheckBox* b : {QZ_CheckBox_HabOutraServentia, QZ_CheckBox_CasamentoOutraServentia, QZ_CheckBox_PublicarEdital}) {
            b->setChecked(false);
            b->setEnabled(false);
        }
    } else {
        // Goes back to the value held by the object, so the tick forced by a union does not stay
        // after the type is changed.
        QZ_CheckBox_Gratuito->setChecked(c.GRATUITO == QLatin1String("S"));
        PnlPesquisaUEJuiz->MostraDados(QString());
        QZ_TextEdit_UENumAutos->clear();
        QZ_DateEdit_UEDataTransitadoJulg->DefineData(TDateTime());
        QZ_DateEdit_UEDataProlatada->DefineData(TDateTime());
        QZ_DateEdit_UE_DataRegistro->DefineData(TDateTime());
        for (TQZ_ValidadorNum* n : {QZ_ValidadorNum_UE_Dia, QZ_ValidadorNum_UE_Mes, QZ_ValidadorNum_UE_Ano,
                                    QZ_ValidadorNum_UEFolhaSentenca})
            n->clear();
    }
}

void TFrmProcessoCasamento::ECivilPropertiesChange(TPaginaParte& p_Parte, TParteCasamentoCTR& p_Objeto)
{
    if (!Editando())
        return;
    // A single person has no former spouse, so the memo is emptied and locked. Any other status
    // brings back the text held by the object, which replaces whatever was in the memo.
    if (p_Parte.ECivil->GetSigla() == QLatin1String("S")) {
        p_Parte.MemoUltimoConjuge->clear();
        p_Parte.MemoUltimoConjuge->setEnabled(false);
    } else {
        p_Parte.MemoUltimoConjuge->setEnabled(true);
        p_Parte.MemoUltimoConjuge->setPlainText(p_Objeto.Valor(QStringLiteral("ULTIMOCONJUGE")).toString());
    }
    SugereDocumentosIncisos();
}

void TFrmProcessoCasamento::SugereDocumentosIncisos()
{
    // One tick among the four consent boxes is enough.
    const bool consentimento = PaginaNoivo.ConsPai->isChecked() || PaginaNoivo.ConsMae->isChecked() ||
                               PaginaNoiva.ConsPai->isChecked() || PaginaNoiva.ConsMae->isChecked();
    // Any status other than "S" counts, and so does a combo with nothing chosen.
    const bool naoSolteiro = PaginaNoivo.ECivil->GetSigla() != QLatin1String("S") ||
                             PaginaNoiva.ECivil->GetSigla() != QLatin1String("S");
    // Item 2 enters the list with a parent's consent and item 5 with a party who is not single; 1,
    // 3 and 4 are always there. With the bride's mother consenting and both parties single, the
    // first test fails and the second gives "1,2,3 e 4".
    if (consentimento && naoSolteiro)
        QZ_ComboSelecao_DocIncisos->SetTexto(QStringLiteral("1,2,3,4 e 5"), 3);
    else if (consentimento)
        QZ_ComboSelecao_DocIncisos->SetTexto(QStringLiteral("1,2,3 e 4"), 1);
    else if (naoSolteiro)
        QZ_ComboSelecao_DocIncisos->SetTexto(QStringLiteral("1, 3, 4 e 5"), 5);
    else
        QZ_ComboSelecao_DocIncisos->SetTexto(QStringLiteral("1, 3 e 4"), 4);
}

void TFrmProcessoCasamento::SexoPropertiesChange(TPaginaParte& p_Alterada, TPaginaParte& p_Outra, int p_FallBackOutra)
{
    // Item 0 is the choice stored as HOMOAFETIVO "S". There both parties must have the same sex,
    // so changing one page carries over to the other. With any other item the pages are left
    // alone.
    if (cxRdGrpTipo_AtoHomoAfet->ItemIndex() == 0)
        p_Outra.Sexo->SetTexto(p_Alterada.Sexo->GetSigla(), p_FallBackOutra);
}

void TFrmProcessoCasamento::cxRdGrpTipo_AtoHomoAfetPropertiesChange()
{
    const int item = cxRdGrpTipo_AtoHomoAfet->ItemIndex();
    // Item 1 fixes the groom as M and the bride as F. Item 0 starts both as M. Without a choice
    // (-1) the values stay as they were.
    if (item == 1) {
        PaginaNoivo.Sexo->SetTexto(QStringLiteral("M"), 1);
        PaginaNoiva.Sexo->SetTexto(QStringLiteral("F"), 0);
    } else if (item == 0) {
        PaginaNoivo.Sexo->SetTexto(QStringLiteral("M"), 1);
        PaginaNoiva.Sexo->SetTexto(QStringLiteral("M"), 1);
    }
    // The sex can be edited only under item 0; under item 1 the pair set above is final.
    PaginaNoivo.Sexo->setEnabled(item == 0);
    PaginaNoiva.Sexo->setEnabled(item == 0);
}

void TFrmProcessoCasamento::QZ_CheckBox_ComunitarioClick()
{
    // A community marriage is free of charge, so ticking one ticks the other. Unticking it leaves
    // the free tick in doubt, and the clerk is asked only if that tick is still on.
    if (QZ_CheckBox_Comunitario->isChecked()) {
        QZ_CheckBox_Gratuito->setChecked(true);
        return;
    }
    if (!QZ_CheckBox_Gratuito->isChecked())
        return;
    const int resposta = ExibeMensagem(
        0, QStringLiteral("Você desmarcou a opção Casamento Comunitário.\r\nO casamento ainda será Gratuito?"),
        MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2);
    // Only an explicit No removes the free tick; any other answer keeps it.
    if (resposta == RESP_NAO)
        QZ_CheckBox_Gratuito->setChecked(false);
}

void TFrmProcessoCasamento::AjustaOutraServentia()
{
    const std::initializer_list<TQZ_CheckBox*> caixas = {QZ_CheckBox_HabOutraServentia,
                                                        QZ_CheckBox_CasamentoOutraServentia, QZ_CheckBox_PublicarEdital};
    // The three boxes exclude one another. The first ticked one in list order wins: with the first
    // and third both ticked, as a stored record may bring them, the third is unticked and both
    // others are locked.
    for (TQZ_CheckBox* marcada : caixas)
        if (marcada->isChecked()) {
            for (TQZ_CheckBox* outra : caixas)
                if (outra != marcada) {
                    outra->setChecked(false);
                    outra->setEnabled(false);
                }
            // The winner itself may have been locked by an earlier pass, and it must stay open so
            // that the clerk can untick it and free the others.
            marcada->setEnabled(true);
            return;
        }
    for (TQZ_CheckBox* c : caixas)
        c->setEnabled(true);
}

void TFrmProcessoCasamento::AjustaFalecimento(TFrameDadosPaisCasamento& p_Frame)
{
    // Runs on the clerk's click and also after GenitorParaTela has filled the frame. A date of
    // death stands only beside a ticked box; without the tick the field is emptied and locked, and
    // TelaParaParte then reads an empty date.
    const bool falecido = p_Frame.QZ_CheckBox_Falecido->isChecked();
    if (!falecido)
        p_Frame.QZ_DateEdit_Falecimento->DefineData(TDateTime());
    p_Frame.QZ_DateEdit_Falecimento->setEnabled(falecido);
}

void TFrmProcessoCasamento::QZ_DateEdit_DataEditalEnter()
{
    // Suggests a date only in an empty field and only when there is a process date to start from,
    // so a date already typed is never replaced. The suggestion is the process date plus 1.
    if (QZ_DateEdit_DataEdital->Data().Vazia() && !QZ_DateEdit_DataProcesso->Data().Vazia())
        QZ_DateEdit_DataEdital->DefineData(QZ_DateEdit_DataProcesso->Data() + 1);
}

void TFrmProcessoCasamento::QZ_DateEdit_DataHabilitacaoEnter()
{
    // Same rule as the proclamation date, starting from DataTermoVista plus 16.
    if (QZ_DateEdit_DataHabilitacao->Data().Vazia() && !QZ_DateEdit_DataTermoVista->Data().Vazia())
        QZ_DateEdit_DataHabilitacao->DefineData(QZ_DateEdit_DataTermoVista->Data() + 16);
}

void TFrmProcessoCasamento::QZ_DateEdit_DataRegistroChange()
{
    // In the alteration of a union the registration date is shown in two places, and this carries
    // it to the union box. While Controller_Para_Tela is filling the screen the copy is held back,
    // since both fields are then set from the object.
    if (go_Operacao == opEdicao && !m_Preenchendo && QZ_ComboSelecao_TipoCasamento->GetSigla() == QLatin1String("U"))
        QZ_DateEdit_UE_DataRegistro->DefineData(QZ_DateEdit_DataRegistro->Data());
}

void TFrmProcessoCasamento::QZ_DateEdit_UE_DataRegistroExit()
{
    // The way back happens when the clerk leaves the field, not on each change, so a date still
    // being typed in the union box does not reach the other field.
    if (go_Operacao == opEdicao && QZ_ComboSelecao_TipoCasamento->GetSigla() == QLatin1String("U"))
        QZ_DateEdit_DataRegistro->DefineData(QZ_DateEdit_UE_DataRegistro->Data());
}

void TFrmProcessoCasamento::ActnNumeracaoManualExecute()
{
    // The action is checkable: the trigger already toggled its tick.
    HabilitaNumeracaoManual();
}

void TFrmProcessoCasamento::HabilitaNumeracaoManual()
{
    // The box follows the tick of the action. Code that changes the tick itself has to call this
    // afterwards, as ExibePagina and Controller_Para_Tela do.
    GrpBxLivroFolhaTermo->setEnabled(ActnNumeracaoManual->isChecked());
}

void TFrmProcessoCasamento::Vai(QWidget* p_Campo)
{
    // The main tabs come first in the list, then the inner ones, so an inner page is chosen once
    // its outer page is in front. Tab controls that do not hold the field are left as they are.
    for (QTabWidget* paginas : {PgCntrlPrincipal, PaginaNoivo.PgCntrlDados, PaginaNoiva.PgCntrlDados, PgCntrlDadosProcesso})
        if (QWidget* p = PaginaDe(paginas, p_Campo))
            paginas->setCurrentWidget(p);
    // Tested after the pages have been turned, because a field on a page at the back is not
    // visible. If the field is locked or hidden, the page still changes but the focus stays where
    // it was.
    if (p_Campo->isVisible() && p_Campo->isEnabled() && p_Campo->focusPolicy() != Qt::NoFocus)
        p_Campo->setFocus();
}

void TFrmProcessoCasamento::SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab)
{
    // A field left with the mouse has neither flag set and moves nowhere. m_MovendoPorTecla is set
    // while TeclaMemo moves the focus, and this test keeps that same departure from being handled
    // twice.
    if (!Editando() || m_MovendoPorTecla || (!p_EnterTab && !p_ShiftTab))
        return;
    QWidget* destino = nullptr;
    // The same path is laid over both party pages, and the ends are joined: the groom's mother
    // leads to the bride's name, and the bride's mother to the process date. Going back from the
    // bride's name returns to the groom's mother. Where a direction gives nullptr, the ordinary
    // tab order applies.
    for (bool noiva : {false, true}) {
        TPaginaParte& p = noiva ? PaginaNoiva : PaginaNoivo;
        if (p_Campo == p.Nome)
            destino = p_EnterTab ? static_cast<QWidget*>(p.ECivil)
                                 : (noiva ? static_cast<QWidget*>(PaginaNoivo.Mae->QZ_TextEdit_Identidade)
                                          : static_cast<QWidget*>(QZ_DateEdit_DataProcesso));
        else if (p_Campo == p.Telefone)
            destino = p_EnterTab ? static_cast<QWidget*>(p.Documentos->QZ_MaskEdit_LivroCertidao)
                                 : static_cast<QWidget*>(p.NovoNome);
        else if (p_Campo == p.Documentos->QZ_MaskEdit_LivroCertidao)
            destino = p_ShiftTab ? p.NovoNome : nullptr;
        else if (p_Campo == p.Documentos->QZ_TextEdit_Email)
            destino = p_EnterTab ? static_cast<QWidget*>(p.Pai->QZ_TextEdit_Nome)
                                 : static_cast<QWidget*>(p.Documentos->QZ_ComboSelecao_GrupoSang);
        else if (p_Campo == p.Pai->QZ_TextEdit_Nome)
            destino = p_ShiftTab ? p.Documentos->QZ_TextEdit_Email : nullptr;
        else if (p_Campo == p.Pai->QZ_TextEdit_Identidade)
            destino = p_EnterTab ? static_cast<QWidget*>(p.Mae->QZ_TextEdit_Nome)
                                 : static_cast<QWidget*>(p.Pai->PnlPesquisaCidadeNasc->PesquisaComboEdit);
        else if (p_Campo == p.Mae->QZ_TextEdit_Nome)
            destino = p_ShiftTab ? p.Pai->QZ_TextEdit_Identidade : nullptr;
        else if (p_Campo == p.Mae->QZ_TextEdit_Identidade)
            destino = p_EnterTab ? (noiva ? static_cast<QWidget*>(QZ_DateEdit_DataProcesso)
                                          : static_cast<QWidget*>(PaginaNoiva.Nome))
                                 : static_cast<QWidget*>(p.Mae->PnlPesquisaCidadeNasc->PesquisaComboEdit);
        if (destino)
            break;
    }
    // Reached when no rule of the party pages gave a target. These fields lead through the process
    // page and its witness memos to the union box, and from the union's year back to the groom's
    // name.
    if (!destino) {
        if (p_Campo == QZ_DateEdit_DataProcesso)
            destino = p_EnterTab ? static_cast<QWidget*>(QZ_DateEdit_DataEdital)
                                 : static_cast<QWidget*>(PaginaNoiva.Mae->QZ_TextEdit_Identidade);
        else if (p_Campo == PgCntrlDadosProcesso && p_EnterTab)
            destino = MemoTestProcesso;
        else if (p_Campo == MemoTestProcesso && p_EnterTab)
            destino = MemoTestCasamento;
        else if (p_Campo == MemoTestCasamento && p_EnterTab)
            destino = PnlPesquisaUEJuiz->PesquisaComboEdit;
        else if (p_Campo == QZ_ValidadorNum_UE_Ano && p_EnterTab)
            destino = PaginaNoivo.Nome;
    }
    if (destino)
        Vai(destino);
}

bool TFrmProcessoCasamento::TeclaMemo(QPlainTextEdit* p_Memo, bool p_ShiftTab)
{
    // Returns true when the key was used to move. Any memo other than these three gives false, and
    // the key then does its normal work inside the text. Moving on from MemoTestCasamento goes to
    // the judge's panel for a union and to the groom's name otherwise.
    QWidget* destino = nullptr;
    if (p_Memo == MemoTestProcesso)
        destino = p_ShiftTab ? static_cast<QWidget*>(PaginaNoiva.Telefone) : static_cast<QWidget*>(MemoTestCasamento);
    else if (p_Memo == MemoTestCasamento)
        destino = p_ShiftTab ? static_cast<QWidget*>(MemoTestProcesso)
                  : QZ_ComboSelecao_TipoCasamento->GetSigla() == QLatin1String("U")
                      ? static_cast<QWidget*>(PnlPesquisaUEJuiz->PesquisaComboEdit)
                      : static_cast<QWidget*>(PaginaNoivo.Nome);
    else if (p_Memo == MemoObs)
        destino = p_ShiftTab ? static_cast<QWidget*>(cxRdGrpTipo_AtoHomoAfet) : static_cast<QWidget*>(PaginaNoivo.Nome);
    if (!destino)
        return false;
    // The memo's own leaving must not move the focus a second time.
    const bool antes = m_MovendoPorTecla;
    m_MovendoPorTecla = true;
    Vai(destino);
    // Puts back the earlier value instead of false, so a call made while another move is under way
    // does not lift that move's protection.
    m_MovendoPorTecla = antes;
    return true;
}

bool TFrmProcessoCasamento::eventFilter(QObject* o, QEvent* e)
{
    // Events are mostly just observed and then passed to the base class. Two cases end here with
    // true: a memo key that moved the focus and a click on an empty password field.
    switch (e->type()) {
    case QEvent::FocusIn:
        if (o == QZ_DateEdit_DataEdital)
            QZ_DateEdit_DataEditalEnter();
        else if (o == QZ_DateEdit_DataHabilitacao)
            QZ_DateEdit_DataHabilitacaoEnter();
        break;
    case QEvent::FocusOut:
        // Leaving this field copies its date and does not go through SaidaCampo.
        if (o == QZ_DateEdit_UE_DataRegistro) {
            QZ_DateEdit_UE_DataRegistroExit();
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            // The memos move on their keys; leaving them another way moves nowhere.
            if (!qobject_cast<QPlainTextEdit*>(w) || w == MemoTestProcesso || w == MemoTestCasamento)
                SaidaCampo(w, SaiuComEnterTab(true), SaiuComShiftTab(true));
        }
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(o)) {
            // Shift+Enter counts neither as forward nor as back, so it reaches the memo and can
            // still break a line there.
            const bool avancar = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) &&
                                 !(k->modifiers() & Qt::ShiftModifier);
            // Qt normally reports Shift+Tab as Key_Backtab; Tab with the Shift modifier is
            // accepted as well.
            const bool voltar = k->key() == Qt::Key_Backtab ||
                                (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
            if ((avancar || voltar) && TeclaMemo(memo, voltar))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // With nothing typed yet, the click would put the cursor wherever the mouse was. The field
        // handles the event first, and only then does the cursor go to the start. Returning true
        // keeps the same event from being delivered a second time.
        if (o == EdtSenha && Apara(EdtSenha->Texto()).isEmpty()) {
            o->event(e);
            EdtSenha->setCursorPosition(0);
            return true;
        }
        break;
    default:
        break;
    }
    return TFrmCadastro::eventFilter(o, e);
}
