/*
 * Shows a run as a check list filled through the IProcessamentoSIRC calls: a step is added
 * unticked, then ticked once done, and Repinta makes the change visible while the calling code
 * still holds the thread. The button and closing the window both signal the same m_Cancelamento,
 * which Cancelamento() hands out. Linhas turns the list back into text.
 */
#include "sirc/exporta/FrmProcessandoTarefas.h"

#include "core/widgets/RegistroFormularios.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFrmProcessandoTarefas::TFrmProcessandoTarefas(QWidget* p_Pai)
    : QDialog(p_Pai, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmProcessandoTarefas"));
    setWindowTitle(QStringLiteral("Processando"));
    setModal(false);
    JvCptnPnl = new QLabel(this);
    JvCptnPnl->setObjectName(QStringLiteral("JvCptnPnl"));
    JvCptnPnl->setStyleSheet(QStringLiteral("background-color: #1F4E79; color: white; font-weight: bold; padding: 4px;"));
    ChkLstBx = new QListWidget(this);
    ChkLstBx->setObjectName(QStringLiteral("ChkLstBx"));
    ChkLstBx->setSelectionMode(QAbstractItemView::NoSelection);
    ChkLstBx->setMinimumSize(460, 180);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setToolTip(QStringLiteral("Desiste da comunicação com o SIRC em andamento"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(JvCptnPnl);
    layout->addWidget(ChkLstBx, 1);
    layout->addLayout(botoes);
    // The click only signals the token; the form neither closes nor changes its list.
    connect(BtnCancelar, &QPushButton::clicked, &m_Cancelamento, &TCancelamentoHttp::Cancela);
}

void TFrmProcessandoTarefas::Registra()
{
    RegistraClasseFormulario<TFrmProcessandoTarefas>(QStringLiteral("TFrmProcessandoTarefas"));
}

void TFrmProcessandoTarefas::AdicionaLinha(const QString& p_Texto)
{
    auto* item = new QListWidgetItem(p_Texto, ChkLstBx);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    ChkLstBx->scrollToItem(item);
    // The test is on the text itself, case included: "Enviando arquivo" sets the flag, "enviando"
    // does not. Nothing here clears it, so it stays true for the life of the form.
    if (p_Texto.startsWith(QLatin1String("Enviando")))
        m_Enviando = true;
}

void TFrmProcessandoTarefas::MarcaUltimaLinha()
{
    if (ChkLstBx->count() > 0)
        ChkLstBx->item(ChkLstBx->count() - 1)->setCheckState(Qt::Checked);
}

void TFrmProcessandoTarefas::Repinta()
{
    ChkLstBx->repaint();
    // User input is left out, so a click on the cancel button is not handled here; it waits for an
    // event loop that accepts input.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QStringList TFrmProcessandoTarefas::Linhas() const
{
    QStringList r;
    for (int i = 0; i < ChkLstBx->count(); ++i)
        r << (ChkLstBx->item(i)->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
                 ChkLstBx->item(i)->text();
    return r;
}

void TFrmProcessandoTarefas::closeEvent(QCloseEvent* e)
{
    // Closing it while a call waits gives the call up, as "Cancelar" does.
    m_Cancelamento.Cancela();
    // Ignoring the event keeps the form on screen.
    e->ignore();
}
