#pragma once
// The small window that follows the sending of one e-mail.
#include <QWidget>

#include <memory>

class IStatusEnvioEmail;
class QLabel;

class TFrmStatusEnvioEmail : public QWidget {
    Q_OBJECT
public:
    explicit TFrmStatusEnvioEmail(QWidget* p_Pai = nullptr);

    QLabel* LblStatus;
    QLabel* StcTxtDestinatario;
    QLabel* StcTxtAssunto;
};

// The status of a send shown in this window; none without a widgets
// application.
std::unique_ptr<IStatusEnvioEmail> CriaStatusJanelaEnvioEmail();
