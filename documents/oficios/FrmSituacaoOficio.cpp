/*
 * Dialog that switches a sent letter between active ("A") and cancelled ("C"), a cancellation
 * needing a reason. gv_CodOficio, gv_NumOficio and gv_Destinatario must be set before the first
 * show, which loads the letter and keeps an untouched copy of it. Saving changes the loaded object
 * and passes it with the copy to DefineSituacaoRegistro. After an accepted dialog,
 * gv_SituacaoRegistro and gv_MotivoCancelado hold the new state.
 */
#include "documents/oficios/FrmSituacaoOficio.h"

#include "core/base/Texto.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_TextEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

TFrmSituacaoOficio::TFrmSituacaoOficio(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmSituacaoOficio"));
    setWindowTitle(QStringLiteral("Situação Ofício"));

    GrpBxDadosOficio = new QGroupBox(QStringLiteral(" Dados do Ofício"), this);
    GrpBxDadosOficio->setObjectName(QStringLiteral("GrpBxDadosOficio"));
    QZ_TextEdit_NumOficio = new TQZ_TextEdit(GrpBxDadosOficio);
    QZ_TextEdit_NumOficio->setObjectName(QStringLiteral("QZ_TextEdit_NumOficio"));
    QZ_TextEdit_NumOficio->QZ_Label()->setText(QStringLiteral(" Ofício Nº"));
    QZ_TextEdit_NumOficio->setReadOnly(true);
    QZ_TextEdit_Nome = new TQZ_TextEdit(GrpBxDadosOficio);
    QZ_TextEdit_Nome->setObjectName(QStringLiteral("QZ_TextEdit_Nome"));
    QZ_TextEdit_Nome->QZ_Label()->setText(QStringLiteral(" Destinatário"));
    QZ_TextEdit_Nome->setReadOnly(true);
    auto* dados = new QGridLayout(GrpBxDadosOficio);
    dados->setColumnMinimumWidth(0, 100);
    dados->addWidget(QZ_TextEdit_NumOficio, 0, 1);
    dados->addWidget(QZ_TextEdit_Nome, 1, 1);

    cxRdGrpSituacao = new QGroupBox(QStringLiteral(" Situação do Ofício"), this);
    cxRdGrpSituacao->setObjectName(QStringLiteral("cxRdGrpSituacao"));
    // Both buttons share one parent, which makes Qt treat them as exclusive: checking one unchecks
    // the other.
    RdBtnAtivo = new QRadioButton(QStringLiteral("Ativo"), cxRdGrpSituacao);
    RdBtnAtivo->setObjectName(QStringLiteral("RdBtnAtivo"));
    RdBtnCancelado = new QRadioButton(QStringLiteral("Cancelado"), cxRdGrpSituacao);
    RdBtnCancelado->setObjectName(QStringLiteral("RdBtnCancelado"));
    auto* colunas = new QHBoxLayout(cxRdGrpSituacao);
    colunas->addWidget(RdBtnAtivo);
    colunas->addWidget(RdBtnCancelado);

    GrpBxMotivo = new QGroupBox(QStringLiteral(" Motivo do Cancelamento"), this);
    GrpBxMotivo->setObjectName(QStringLiteral("GrpBxMotivo"));
    QZ_TextEdit_Motivo = new TQZ_TextEdit(GrpBxMotivo);
    QZ_TextEdit_Motivo->setObjectName(QStringLiteral("QZ_TextEdit_Motivo"));
    QZ_TextEdit_Motivo->setMaxLength(30);
    QZ_TextEdit_Motivo->QZ_Label()->hide();
    auto* motivo = new QVBoxLayout(GrpBxMotivo);
    motivo->addWidget(QZ_TextEdit_Motivo);

    BitBtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BitBtnGravar->setObjectName(QStringLiteral("BitBtnGravar"));
    BtBtnSair = new QPushButton(QStringLiteral("Fechar"), this);
    BtBtnSair->setObjectName(QStringLiteral("BtBtnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtnGravar);
    botoes->addWidget(BtBtnSair);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(GrpBxDadosOficio);
    tela->addWidget(cxRdGrpSituacao);
    tela->addWidget(GrpBxMotivo);
    tela->addLayout(botoes);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // F10 and the button run the same slot, so the checks at its start cover both ways of saving.
    connect(f10, &QShortcut::activated, this, &TFrmSituacaoOficio::BitBtnGravarClick);
    connect(BitBtnGravar, &QPushButton::clicked, this, &TFrmSituacaoOficio::BitBtnGravarClick);
    connect(BtBtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // One change of choice toggles both buttons, so SituacaoMudou runs twice. That does no harm,
    // since it rebuilds the same result from the button state each time.
    connect(RdBtnAtivo, &QRadioButton::toggled, this, [this] { SituacaoMudou(); });
    connect(RdBtnCancelado, &QRadioButton::toggled, this, [this] { SituacaoMudou(); });
}

TFrmSituacaoOficio::~TFrmSituacaoOficio() = default;

// Loads once per dialog object. Showing the same instance again keeps the first letter, even if
// gv_CodOficio has changed, so each letter needs a new dialog.
void TFrmSituacaoOficio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_Carregado)
        FormShow();
}

void TFrmSituacaoOficio::FormShow()
{
    m_Carregado = true;
    // Only these three columns are requested, so no other field of m_Oficio should be relied on;
    // the number and recipient shown come from the gv_ values instead.
    m_Oficio = TOficio_EnvCTR::CarregaObjeto(QString::number(gv_CodOficio), QString(),
                                             QStringLiteral("ID_OFICIO_ENV, STATUS, MOTIVOCANCELADO"));
    // The copy has to be taken before anything is edited, because it stands for the state before
    // the change when saving.
    TModel::CopyObject(*m_Oficio, m_Copia);
    QZ_TextEdit_NumOficio->setText(gv_NumOficio);
    QZ_TextEdit_Nome->setText(gv_Destinatario);
    // Already set on loading, so a caller reading these two after a cancelled dialog finds the
    // stored values.
    gv_SituacaoRegistro = m_Oficio->STATUS;
    gv_MotivoCancelado = m_Oficio->MOTIVOCANCELADO;
    m_MotivoGravado = m_Oficio->MOTIVOCANCELADO;
    // Any status other than "C", an empty one included, is shown as active.
    if (m_Oficio->STATUS == QLatin1String("C"))
        RdBtnCancelado->setChecked(true);
    else
        RdBtnAtivo->setChecked(true);
    SituacaoMudou();
}

// Restores the reason that was loaded, not the one last typed: typing a new text, choosing "Ativo"
// and then "Cancelado" again brings the stored reason back.
void TFrmSituacaoOficio::SituacaoMudou()
{
    const bool cancelado = RdBtnCancelado->isChecked();
    QZ_TextEdit_Motivo->setText(cancelado ? m_MotivoGravado : QString());
    QZ_TextEdit_Motivo->setEnabled(cancelado);
    if (cancelado)
        QZ_TextEdit_Motivo->setFocus();
}

void TFrmSituacaoOficio::BitBtnGravarClick()
{
    if (!m_Oficio)
        return;
    // This one user id may not change the status. The test comes before m_Oficio is touched, so a
    // refusal leaves the object as it was loaded.
    if (TUsuarioLogado::UCIdUser == 999999998) {
        ExibeMensagem(0, QStringLiteral("Usuário QUORVANTE não pode efetuar esta operação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return;
    }
    if (RdBtnCancelado->isChecked()) {
        // A reason made only of blanks is refused, yet the text is stored exactly as typed.
        if (Apara(QZ_TextEdit_Motivo->text()).isEmpty()) {
            ExibeMensagem(0, QStringLiteral("Informe o motivo do cancelamento."), MSG_INFORMACAO);
            return;
        }
        m_Oficio->STATUS = QStringLiteral("C");
        m_Oficio->MOTIVOCANCELADO = QZ_TextEdit_Motivo->text();
    } else {
        m_Oficio->STATUS = QStringLiteral("A");
        // Reactivating a letter also removes its old reason, so an active letter keeps none.
        m_Oficio->MOTIVOCANCELADO.clear();
    }
    // On failure the dialog stays open. m_Oficio already has the new values, but m_Copia was not
    // changed here, so another attempt still compares against the loaded state.
    if (!TOficio_EnvCTR::DefineSituacaoRegistro(gv_CodOficio, gv_NumOficio, gv_Destinatario, m_Oficio->STATUS,
                                                m_Oficio->MOTIVOCANCELADO, m_Oficio.get(), m_Copia.get()))
        return;
    gv_SituacaoRegistro = m_Oficio->STATUS;
    gv_MotivoCancelado = m_Oficio->MOTIVOCANCELADO;
    accept();
}
