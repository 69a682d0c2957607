/*
 * Shows the recipient, subject and current status of an e-mail being sent in a small top-level
 * window. CriaStatusJanelaEnvioEmail registers the form class if needed and returns a
 * TStatusJanela, which creates the form and drives it through the IStatusEnvioEmail calls. The two
 * sides are tied only by the class name and the object names of the labels, so a label renamed in
 * the form's constructor must be renamed in TStatusJanela too, or its text is silently skipped.
 */
#include "core/widgets/FrmStatusEnvioEmail.h"

#include "core/system/EnviaEmail.h"
#include "core/widgets/RegistroFormularios.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString CLASSE = QStringLiteral("TFrmStatusEnvioEmail");

// A bottom panel: its caption and the static text beside it.
QFrame* Painel(QWidget* p_Pai, const QString& p_Nome, const QString& p_Legenda, QLabel*& p_Texto,
               const QString& p_NomeTexto)
{
    auto* painel = new QFrame(p_Pai);
    painel->setObjectName(p_Nome);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* legenda = new QLabel(p_Legenda, painel);
    // mid(6) drops the six-letter prefix of the text's name: "StcTxtAssunto" gives "LblAssunto". A
    // name with a prefix of another length would be cut wrongly.
    legenda->setObjectName(QStringLiteral("Lbl") + p_NomeTexto.mid(6));
    p_Texto = new QLabel(painel);
    p_Texto->setObjectName(p_NomeTexto);
    auto* l = new QHBoxLayout(painel);
    l->addWidget(legenda);
    l->addWidget(p_Texto, 1);
    return painel;
}

}  // namespace

TFrmStatusEnvioEmail::TFrmStatusEnvioEmail(QWidget* p_Pai)
    : QWidget(p_Pai, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmStatusEnvioEmail"));
    setWindowTitle(QStringLiteral("Envio de Email"));

    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("ImgEmail"));
    imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    LblStatus = new QLabel(this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    LblStatus->setWordWrap(true);
    LblStatus->setMinimumWidth(360);

    auto* topo = new QHBoxLayout;
    topo->addWidget(imagem);
    topo->addWidget(LblStatus, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(Painel(this, QStringLiteral("PnlAssunto"), QStringLiteral("Assunto:"), StcTxtAssunto,
                             QStringLiteral("StcTxtAssunto")));
    layout->addWidget(Painel(this, QStringLiteral("PnlDestinatario"), QStringLiteral("Destinatário:"),
                             StcTxtDestinatario, QStringLiteral("StcTxtDestinatario")));
}

void TFrmStatusEnvioEmail::showEvent(QShowEvent* e)
{
    // Centred on the screen.
    if (QScreen* tela = screen()) {
        QRect r = frameGeometry();
        // move() positions the window by its frame corner, so the frame rectangle is what gets
        // centred, within the area that task bars leave free.
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
    QWidget::showEvent(e);
}

void TFrmStatusEnvioEmail::Registra()
{
    RegistraClasseFormulario<TFrmStatusEnvioEmail>(CLASSE);
}

namespace {

// The window as the sender sees it: made by class name, its three texts
// found by name.
class TStatusJanela : public IStatusEnvioEmail {
public:
    TStatusJanela()
        : m_Frm(CriaFormularioPorClasse(CLASSE))
    {
        m_Status = m_Frm->findChild<QLabel*>(QStringLiteral("LblStatus"));
        m_Destinatario = m_Frm->findChild<QLabel*>(QStringLiteral("StcTxtDestinatario"));
        m_Assunto = m_Frm->findChild<QLabel*>(QStringLiteral("StcTxtAssunto"));
    }
    void Mostra(const QString& p_Destinatario, const QString& p_Assunto) override
    {
        // Each Mostra starts with an empty status, so text from an earlier send does not remain
        // beside the new recipient.
        if (m_Status)
            m_Status->clear();
        if (m_Destinatario)
            m_Destinatario->setText(p_Destinatario);
        if (m_Assunto)
            m_Assunto->setText(p_Assunto);
        m_Frm->show();
    }
    void Status(const QString& p_Texto) override
    {
        if (m_Status)
            m_Status->setText(p_Texto);
        // repaint() draws at once instead of queuing an update, so the new text appears even if
        // the sender keeps this thread busy.
        m_Frm->repaint();
    }
    void Alerta() override { QApplication::beep(); }

private:
    // Owns the form; the three label pointers below refer to its children and become invalid with
    // it.
    std::unique_ptr<QWidget> m_Frm;
    QLabel* m_Status = nullptr;
    QLabel* m_Destinatario = nullptr;
    QLabel* m_Assunto = nullptr;
};

}  // namespace

std::unique_ptr<IStatusEnvioEmail> CriaStatusJanelaEnvioEmail()
{
    // A process without a widgets application cannot show the window.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    // Must precede the TStatusJanela constructor, which creates the form by this class name; the
    // test avoids registering it again on later calls.
    if (!ClasseFormularioRegistrada(CLASSE))
        TFrmStatusEnvioEmail::Registra();
    return std::make_unique<TStatusJanela>();
}
