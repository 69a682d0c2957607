/*
 * Puts a yes/no question on screen and leaves the answer as a letter in gv_Casa_Homoafetivo, which
 * starts at "N" in step with the preselected second option. OK arrives at done() through accept()
 * and the close box at closeEvent(); both read the radio group before handing over to QDialog, so
 * the caller reads the field once the dialog has closed.
 */
#include "marriage/processo/FrmSelecaoCasamentoHomoafetivo.h"

#include "core/widgets/CriaComponente.h"
#include "registers/clientes/GrupoOpcoes.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSelecaoCasamentoHomoafetivo::TFrmSelecaoCasamentoHomoafetivo(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmSelecaoCasamentoHomoafetivo"));
    setWindowTitle(QStringLiteral("Casamento Homoafetivo"));
    RdGrpCasamentoHomofetivo = new TGrupoOpcoes(QStringLiteral(" Casamento Homoafetivo?"),
                                                {QStringLiteral("S | Sim"), QStringLiteral("N | Não")}, this);
    RdGrpCasamentoHomofetivo->setObjectName(QStringLiteral("RdGrpCasamentoHomofetivo"));
    BtnOk = CriaComponente<QPushButton>(this, "BtnOk");
    BtnOk->setText(QStringLiteral("Ok"));
    BtnOk->setDefault(true);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(RdGrpCasamentoHomofetivo);
    coluna->addWidget(BtnOk, 0, Qt::AlignHCenter);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Wide enough for the window manager to show the whole title beside its buttons.
    QFont fonteTitulo = font();
    fonteTitulo.setBold(true);
    // A title 200 pixels wide in bold gives 200 * 3 / 2 + 160 = 460.
    setMinimumWidth(QFontMetrics(fonteTitulo).horizontalAdvance(windowTitle()) * 3 / 2 + 160);

    RdGrpCasamentoHomofetivo->DefineItemIndex(1);
    gv_Casa_Homoafetivo = QStringLiteral("N");
}

void TFrmSelecaoCasamentoHomoafetivo::VerificaOpcaoSelecionada()
{
    gv_Casa_Homoafetivo = RdGrpCasamentoHomofetivo->ItemIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N");
}

void TFrmSelecaoCasamentoHomoafetivo::done(int p_Resultado)
{
    // Read before the base call, because QDialog::done() emits the finished signals and their
    // receivers must already find the new answer.
    VerificaOpcaoSelecionada();
    QDialog::done(p_Resultado);
}

void TFrmSelecaoCasamentoHomoafetivo::closeEvent(QCloseEvent* e)
{
    VerificaOpcaoSelecionada();
    QDialog::closeEvent(e);
}
