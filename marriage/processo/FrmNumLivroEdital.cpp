/*
 * Asks for the book, page, side and order of a process's proclamation and saves them. A change to
 * the book, page or order rebuilds the registry number shown below, using the year held in a
 * hidden field; saving hands that text and the fields to TCasamentoCTR::GravaNumeracaoEdital. The
 * caller fills the year and process fields before showing, since the clerk can't type them.
 * gv_PodeFechar guards both the close event and reject(), and BtnGravar's tag carries the outcome.
 */
#include "marriage/processo/FrmNumLivroEdital.h"

#include "core/base/Matricula.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/processo/ControlesCasamento.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TQZ_ValidadorNum* NumeroEdital(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Digitos)
{
    auto* n = ComLegenda<TQZ_ValidadorNum>(p_Pai, p_Nome, p_Legenda);
    n->setMaxLength(p_Digitos);
    return n;
}

// Blank, non-numeric or too large text gives 0, because toInt() returns 0 when it fails. The
// checks in BtnGravarClick rely on this and treat 0 as not filled in.
int Valor(const TQZ_ValidadorNum* p_Campo) { return p_Campo->text().trimmed().toInt(); }

}  // namespace

TFrmNumLivroEdital::TFrmNumLivroEdital(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmNumLivroEdital"));
    setWindowTitle(QStringLiteral("Numeração Livro Edital"));
    LblTitulo = CriaComponente<QLabel>(this, "LblTitulo");
    LblTitulo->setText(QStringLiteral("LIVRO EDITAL DE PROCLAMAS"));
    QFont f = LblTitulo->font();
    f.setBold(true);
    LblTitulo->setFont(f);
    LblMensagem = CriaComponente<QLabel>(this, "LblMensagem");

    auto* campos = new QWidget(this);
    QZ_ValidadorNum_Livro = NumeroEdital(campos, "QZ_ValidadorNum_Livro", QStringLiteral(" Livro           D-  *"), 5);
    QZ_ValidadorNum_Folha = NumeroEdital(campos, "QZ_ValidadorNum_Folha", QStringLiteral(" Folha  *"), 3);
    QZ_ComboSelecao_FV = ComLegenda<TQZ_ComboSelecao>(campos, "QZ_ComboSelecao_FV", QStringLiteral(" FV"));
    QZ_ComboSelecao_FV->DefineValues({QStringLiteral("F | Frente"), QStringLiteral("V | Verso")});
    QZ_ValidadorNum_Ordem = NumeroEdital(campos, "QZ_ValidadorNum_Ordem", QStringLiteral(" Ordem   *"), 8);
    QZ_TextEdit_MatriculaEdital =
        TQZ_TextEdit::Cria(campos, "QZ_TextEdit_MatriculaEdital", QStringLiteral(" Matrícula"), 40, false);
    // Derived from the other fields, so it is shown but not typed.
    QZ_TextEdit_MatriculaEdital->setReadOnly(true);
    QZ_ValidadorNum_AnoEdital = NumeroEdital(campos, "QZ_ValidadorNum_AnoEdital", QStringLiteral(" Ano"), 4);
    QZ_ValidadorNum_Processo = NumeroEdital(campos, "QZ_ValidadorNum_Processo", QStringLiteral(" Processo"), 10);
    // Kept for the numbering, never shown: nor are their captions.
    for (TQZ_ValidadorNum* oculto : {QZ_ValidadorNum_AnoEdital, QZ_ValidadorNum_Processo}) {
        oculto->hide();
        oculto->QZ_Label()->hide();
    }
    QZ_ValidadorNum_Livro->setMinimumWidth(70);
    QZ_ComboSelecao_FV->setMinimumWidth(100);  // "Frente" and "Verso" whole
    QZ_ValidadorNum_Folha->setMinimumWidth(50);
    QZ_ValidadorNum_Ordem->setMinimumWidth(80);
    auto* lc = new QGridLayout(campos);
    lc->setContentsMargins(0, 20, 0, 0);
    lc->setVerticalSpacing(22);
    lc->addWidget(QZ_ValidadorNum_Livro, 0, 0);
    lc->addWidget(QZ_ValidadorNum_Folha, 0, 1);
    lc->addWidget(QZ_ComboSelecao_FV, 0, 2);
    lc->addWidget(QZ_ValidadorNum_Ordem, 0, 3);
    lc->addWidget(QZ_TextEdit_MatriculaEdital, 1, 0, 1, 4);

    BtnGravar = CriaComponente<QPushButton>(this, "BtnGravar");
    BtnGravar->setText(QStringLiteral("Gravar"));
    BtnFechar = CriaComponente<QPushButton>(this, "BtnFechar");
    BtnFechar->setText(QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnFechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(LblTitulo);
    coluna->addWidget(LblMensagem);
    coluna->addWidget(campos);
    coluna->addLayout(botoes);

    // FormCreate: nothing saved yet, and the caller's filling builds nothing.
    DefineTag(BtnGravar, 0);
    connect(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    connect(BtnFechar, &QPushButton::clicked, this, [this] { BtnFecharClick(); });
}

// Static, so a caller can ask for the year without a window; nothing in this class puts it in the
// year field.
int TFrmNumLivroEdital::AnoServidor() { return DataServidor::Valor().Data().year(); }

void TFrmNumLivroEdital::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event can come more than once, so the flag lets only the first one run FormShow from
    // here.
    if (!m_Ligado)
        FormShow();
}

void TFrmNumLivroEdital::FormShow()
{
    gv_PodeFechar = true;
    // A number filled in by the caller is kept; one is built only when there is a book and the
    // text is blank.
    if (Valor(QZ_ValidadorNum_Livro) > 0 && QZ_TextEdit_MatriculaEdital->text().trimmed().isEmpty())
        AtualizaMatriculaEdital();
    // The guard keeps a second FormShow from connecting again, which would rebuild the number
    // twice per keystroke.
    if (!m_Ligado) {
        m_Ligado = true;
        for (TQZ_ValidadorNum* c : {QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha, QZ_ValidadorNum_Ordem})
            connect(c, &QLineEdit::textChanged, this, [this] { QZ_ValidadorNum_LivroPropertiesChange(); });
    }
    if (QZ_ComboSelecao_FV->GetSigla().isEmpty())
        QZ_ComboSelecao_FV->SetTexto(QStringLiteral("F"), 0);
    QZ_ValidadorNum_Livro->setFocus();
}

void TFrmNumLivroEdital::QZ_ValidadorNum_LivroPropertiesChange() { AtualizaMatriculaEdital(); }

void TFrmNumLivroEdital::AtualizaMatriculaEdital()
{
    // The side is not part of the number, which is why the side combo is not watched. Half-typed
    // fields are used as they stand, with 0 for a blank one.
    QZ_TextEdit_MatriculaEdital->setText(FormataMatricula(
        TCasamentoCTR::MatriculaEdital(Valor(QZ_ValidadorNum_AnoEdital), Valor(QZ_ValidadorNum_Livro),
                                       Valor(QZ_ValidadorNum_Folha), Valor(QZ_ValidadorNum_Ordem))));
}

void TFrmNumLivroEdital::BtnGravarClick()
{
    // Each failed check below returns with this still false, so Esc and the title bar are ignored
    // until Fechar is pressed or a later save ends.
    gv_PodeFechar = false;
    // Cleared first, so a refused attempt can't leave an earlier success for the caller to read.
    DefineTag(BtnGravar, 0);
    if (Valor(QZ_ValidadorNum_Livro) == 0) {
        ExibeMensagem(0, QStringLiteral("Informe o Nº do Livro do Edital"), MSG_INFORMACAO);
        return;
    }
    if (Valor(QZ_ValidadorNum_Folha) == 0) {
        ExibeMensagem(0, QStringLiteral("Informe o Nº da Folha do Edital"), MSG_INFORMACAO);
        return;
    }
    if (Valor(QZ_ValidadorNum_Ordem) == 0) {
        ExibeMensagem(0, QStringLiteral("Informe o Nº de Ordem do Edital"), MSG_INFORMACAO);
        return;
    }
    if (Valor(QZ_ValidadorNum_Processo) == 0) {
        ExibeMensagem(0, QStringLiteral("Número do processo não identificado."), MSG_INFORMACAO);
        return;
    }
    // A numbering another process holds is refused and leaves the window open.
    if (!TCasamentoCTR::GravaNumeracaoEdital(Valor(QZ_ValidadorNum_Processo), Valor(QZ_ValidadorNum_Livro),
                                             Valor(QZ_ValidadorNum_Folha), QZ_ComboSelecao_FV->GetSigla(),
                                             Valor(QZ_ValidadorNum_Ordem), QZ_TextEdit_MatriculaEdital->text())) {
        gv_PodeFechar = true;
        return;
    }
    // Set before accept(), which returns control to a caller waiting in exec().
    DefineTag(BtnGravar, 1);
    ExibeMensagem(0, QStringLiteral("Livro de Edital gravado com sucesso!"), MSG_INFORMACAO);
    gv_PodeFechar = true;
    accept();
}

void TFrmNumLivroEdital::BtnFecharClick()
{
    gv_PodeFechar = true;
    QDialog::reject();
}

void TFrmNumLivroEdital::closeEvent(QCloseEvent* e)
{
    if (!gv_PodeFechar) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TFrmNumLivroEdital::reject()
{
    // Esc calls reject() with no close event, so the flag is tested here as well as in closeEvent.
    if (gv_PodeFechar)
        QDialog::reject();
}
