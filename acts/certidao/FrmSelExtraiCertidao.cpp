/*
 * Asks which clerk signs a certificate, optionally which clerk signs the signature recognition and
 * which model to use, and leaves the answers in gv_ variables for the caller. gv_TipoCargo and
 * gv_MostrarModelo must be set before the dialog is shown, since FormShow uses them to fill the
 * lists and to show or hide the model. BtnGerarDocumentoClick checks the choices, copies names and
 * titles out and accepts. The signing clerk is remembered in UltimoEscreventeAssina and proposed
 * first at the next showing.
 */
#include "acts/certidao/FrmSelExtraiCertidao.h"

#include "core/state/Cartorio.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_Label.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The clerk's name and title as the cache keeps them: a hyphen inside a
// name or a title stays where it is.
bool EscreventeDoItem(const QComboBox& p_Combo, TTipoCargoCertidao p_Tipo, QString& p_Nome, QString& p_Cargo)
{
    // Looks the clerk up by the code stored as the item's data, not by the visible text. When the
    // code is not in the cache the result is false and both output texts stay as they were.
    const int codigo = p_Combo.currentData().toInt();
    for (const TMemoryEscreventes& e : TDadosCartorioMemoria::GetInstance()->ListaEscreventes())
        if (e.CODESCREVENTE == codigo) {
            p_Nome = e.NOME.trimmed();
            // A clerk has two titles in the cache: CARGO applies for tcTabelionato, CARGO_ZUZADADI
            // for the other types.
            p_Cargo = (p_Tipo == tcTabelionato ? e.CARGO : e.CARGO_ZUZADADI).trimmed();
            return true;
        }
    return false;
}

}  // namespace

// Builds the fixed parts of the dialog. The lists of clerks stay empty until FormShow, because
// they depend on gv_TipoCargo.
TFrmSelExtraiCertidao::TFrmSelExtraiCertidao(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmSelExtraiCertidao"));
    setWindowTitle(QStringLiteral("Gerar Certidão"));

    LblTitulo = new QLabel(QStringLiteral("GERAR CERTIDÃO"), this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblMensagem = new QLabel(this);
    LblMensagem->setObjectName(QStringLiteral("LblMensagem"));

    // Both clerk lists come from here so that they share the same size policy, which FormShow
    // counts on when it widens the dialog.
    auto combo = [this](const char* p_Nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(p_Nome));
        // The clerks come on show: the dialog widens to the longest item.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    CmbBxEscreventeAssina = combo("CmbBxEscreventeAssina");
    CmbBxEscreventeFirma = combo("CmbBxEscreventeFirma");
    CmbBxEscreventeFirma->setToolTip(
        QStringLiteral("Escrevente que assina o reconhecimento firma, quando for o caso (opcional)"));
    QZ_ComboSelecao_Modelo = new TQZ_ComboSelecao(this);
    QZ_ComboSelecao_Modelo->setObjectName(QStringLiteral("QZ_ComboSelecao_Modelo"));
    QZ_ComboSelecao_Modelo->QZ_Label()->setText(QStringLiteral(" Modelo "));

    GrpBxOpcoes = new QGroupBox(QStringLiteral(" + Opções "), this);
    GrpBxOpcoes->setObjectName(QStringLiteral("GrpBxOpcoes"));
    // Disabling the group disables the check boxes inside it as well, so neither can be ticked
    // until the group is enabled.
    GrpBxOpcoes->setEnabled(false);
    QZ_CheckBox_Gratuito = new TQZ_CheckBox(GrpBxOpcoes);
    QZ_CheckBox_Gratuito->setObjectName(QStringLiteral("QZ_CheckBox_Gratuito"));
    QZ_CheckBox_Gratuito->setText(QStringLiteral("Gratuito"));
    QZ_CheckBox_NovoTermo = new TQZ_CheckBox(GrpBxOpcoes);
    QZ_CheckBox_NovoTermo->setObjectName(QStringLiteral("QZ_CheckBox_NovoTermo"));
    QZ_CheckBox_NovoTermo->setText(QStringLiteral("Gerar Novo Termo"));
    // A child hidden explicitly stays hidden when the dialog is shown; it takes a call to show it.
    // The same holds for the quantity fields below.
    QZ_CheckBox_NovoTermo->hide();
    auto* opcoes = new QHBoxLayout(GrpBxOpcoes);
    opcoes->addWidget(QZ_CheckBox_Gratuito);
    opcoes->addWidget(QZ_CheckBox_NovoTermo);
    // Only its first line of options: as tall as it needs, never stretched.
    GrpBxOpcoes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    LblQtde = new QLabel(QStringLiteral("Qtde:"), this);
    LblQtde->setObjectName(QStringLiteral("LblQtde"));
    SpnEdtQtde = new QSpinBox(this);
    SpnEdtQtde->setObjectName(QStringLiteral("SpnEdtQtde"));
    // A QSpinBox starts at 0, so the quantity is set to one copy here.
    SpnEdtQtde->setValue(1);
    LblQtde->hide();
    SpnEdtQtde->hide();

    BtnGerarDocumento = new QPushButton(QStringLiteral("Gerar documento"), this);
    BtnGerarDocumento->setObjectName(QStringLiteral("BtnGerarDocumento"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));

    // Created without a parent: layout takes ownership of the grid and of the button row when
    // addLayout is called.
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral(" Escrevente"), this), 0, 0);
    grade->addWidget(CmbBxEscreventeAssina, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral(" Escrevente"), this), 2, 0);
    grade->addWidget(CmbBxEscreventeFirma, 3, 0);
    grade->addWidget(QZ_ComboSelecao_Modelo, 5, 0);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(LblQtde);
    botoes->addWidget(SpnEdtQtde);
    botoes->addStretch();
    botoes->addWidget(BtnGerarDocumento);
    botoes->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTitulo);
    layout->addWidget(LblMensagem);
    layout->addLayout(grade);
    layout->addSpacing(16);
    layout->addWidget(GrpBxOpcoes);
    layout->addLayout(botoes);
    // A starting size; FormShow may enlarge it once the clerks are loaded.
    resize(520, 300);

    connect(BtnGerarDocumento, &QPushButton::clicked, this, &TFrmSelExtraiCertidao::BtnGerarDocumentoClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmSelExtraiCertidao::BtnFecharClick);
}

void TFrmSelExtraiCertidao::Registra()
{
    RegistraClasseFormulario<TFrmSelExtraiCertidao>(QStringLiteral("TFrmSelExtraiCertidao"));
}

void TFrmSelExtraiCertidao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The parent may sit inside another window, so its top-level window is used, whose geometry is
    // in screen coordinates. A 520 x 300 dialog has its own centre at (259, 149); over a window
    // centred at (800, 500) it moves to (541, 351).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // Runs on showing rather than in the constructor, so a dialog shown again reloads its lists
    // and takes up the current gv_ values.
    FormShow();
}

void TFrmSelExtraiCertidao::FormShow()
{
    QZ_ComboSelecao_Modelo->setEnabled(gv_MostrarModelo);
    QZ_ComboSelecao_Modelo->setVisible(gv_MostrarModelo);
    // Entry 0 stands for "nothing chosen": BtnGerarDocumentoClick refuses it, so the user has to
    // pick a model at each showing.
    if (gv_MostrarModelo && QZ_ComboSelecao_Modelo->count() > 0)
        QZ_ComboSelecao_Modelo->setCurrentIndex(0);

    TDadosCartorioMemoria* memoria = TDadosCartorioMemoria::GetInstance();
    // The prompt is expected as the first entry, which is why the code below and the click handler
    // treat index 0 as no clerk.
    memoria->CarregaEscreventesComboBox(*CmbBxEscreventeAssina, gv_TipoCargo,
                                        QStringLiteral("<Selecione o Escrevente que assina o documento>"), true);
    memoria->CarregaEscreventesComboBox(*CmbBxEscreventeFirma, gv_TipoCargo,
                                        QStringLiteral("<Selecione o Escrevente que assina o reconhecimento de firma>"),
                                        true);

    // Wide enough for the longest clerk and the lists' own prompts.
    if (layout())
        layout()->activate();
    // The layout is activated first so that sizeHint already counts the clerks just loaded.
    // expandedTo takes the larger value of each dimension, so the dialog can grow but does not
    // shrink.
    resize(size().expandedTo(sizeHint()));

    // A user code that is not a number becomes 0 and is skipped in the loop.
    bool ok = false;
    const int codigoUsuario = TUsuarioLogado::CodigoDUXOR.trimmed().toInt(&ok);
    // Proposes the signing clerk in order of preference: the last one used, the logged-in user,
    // then the office's default. With last 0, user 7 missing from the list and default 3 present,
    // clerk 3 is selected. The clerk for the signature recognition is not preselected, as that
    // choice is optional.
    for (int codigo : {UltimoEscreventeAssina, ok ? codigoUsuario : 0, TCartorio::CodEscreventePadrao}) {
        const int indice = codigo > 0 ? CmbBxEscreventeAssina->findData(codigo) : -1;
        // findData gives -1 for an unknown code and 0 would be the prompt, so only a real clerk
        // ends the search.
        if (indice > 0) {
            CmbBxEscreventeAssina->setCurrentIndex(indice);
            break;
        }
    }
}

void TFrmSelExtraiCertidao::BtnGerarDocumentoClick()
{
    // Withdrawn before the checks, so that a refused attempt cannot leave the approval of an
    // earlier one in force.
    gv_Liberado = false;
    // Covers the prompt at 0 and an empty list, where the index is -1. The dialog stays open with
    // the focus on the field to fill in.
    if (CmbBxEscreventeAssina->currentIndex() <= 0) {
        ExibeMensagem(0, QStringLiteral("Selecione o escrevente que assina o documento."), MSG_INFORMACAO);
        CmbBxEscreventeAssina->setFocus();
        return;
    }
    // The model is demanded only when its list is visible; otherwise the user would be sent to a
    // field that cannot be seen.
    if (gv_MostrarModelo && QZ_ComboSelecao_Modelo->currentIndex() <= 0) {
        ExibeMensagem(0, QStringLiteral("Selecione o modelo do documento."), MSG_INFORMACAO);
        QZ_ComboSelecao_Modelo->setFocus();
        return;
    }
    gv_Liberado = true;
    EscreventeDoItem(*CmbBxEscreventeAssina, gv_TipoCargo, gv_EscreventeAssina, gv_CargoEscreventeAssina);
    // Stores the code rather than the position, since the list is reloaded at the next showing and
    // positions may shift.
    UltimoEscreventeAssina = CmbBxEscreventeAssina->currentData().toInt();
    // Emptied first because the second clerk is optional: with the prompt left selected, a name
    // from an earlier certificate must not carry over.
    gv_EscreventeFirma.clear();
    gv_CargoEscreventeFirma.clear();
    if (CmbBxEscreventeFirma->currentIndex() > 0)
        EscreventeDoItem(*CmbBxEscreventeFirma, gv_TipoCargo, gv_EscreventeFirma, gv_CargoEscreventeFirma);
    accept();
}

void TFrmSelExtraiCertidao::BtnFecharClick()
{
    // Withdraws the approval before closing, so a caller that reads gv_Liberado after this button
    // sees false even if an earlier document was approved.
    gv_Liberado = false;
    reject();
}
