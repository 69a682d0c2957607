#include "core/widgets/FrmStatusEnvioEmail.h"

#include "core/system/EnviaEmail.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TFrmStatusEnvioEmail::TFrmStatusEnvioEmail(QWidget* p_Pai)
    : QWidget(p_Pai, Qt::Dialog)
{
    setObjectName(QStringLiteral("FrmStatusEnvioEmail"));
    setWindowTitle(QStringLiteral("Envio de Email"));

    auto* dados = new QFormLayout;
    StcTxtDestinatario = new QLabel(this);
    StcTxtDestinatario->setObjectName(QStringLiteral("StcTxtDestinatario"));
    auto* lblDestinatario = new QLabel(QStringLiteral("Destinatário:"), this);
    lblDestinatario->setObjectName(QStringLiteral("LblDestinatario"));
    dados->addRow(lblDestinatario, StcTxtDestinatario);
    StcTxtAssunto = new QLabel(this);
    StcTxtAssunto->setObjectName(QStringLiteral("StcTxtAssunto"));
    auto* lblAssunto = new QLabel(QStringLiteral("Assunto:"), this);
    lblAssunto->setObjectName(QStringLiteral("LblAssunto"));
    dados->addRow(lblAssunto, StcTxtAssunto);

    LblStatus = new QLabel(this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    LblStatus->setWordWrap(true);
    LblStatus->setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(LblStatus);
}

namespace {

// The window as the sender sees it.
class TStatusJanela : public IStatusEnvioEmail {
public:
    void Mostra(const QString& p_Destinatario, const QString& p_Assunto) override
    {
        m_Frm.LblStatus->clear();
        m_Frm.StcTxtDestinatario->setText(p_Destinatario);
        m_Frm.StcTxtAssunto->setText(p_Assunto);
        m_Frm.show();
    }
    void Status(const QString& p_Texto) override
    {
        m_Frm.LblStatus->setText(p_Texto);
        m_Frm.repaint();
    }
    void Alerta() override { QApplication::beep(); }

private:
    TFrmStatusEnvioEmail m_Frm;
};

}  // namespace

std::unique_ptr<IStatusEnvioEmail> CriaStatusJanelaEnvioEmail()
{
    // A process without a widgets application cannot show the window.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return std::make_unique<TStatusJanela>();
}
