#pragma once
// The small window that follows the sending of one e-mail.
#include <QWidget>

class QLabel;

class TFrmStatusEnvioEmail : public QWidget {
    Q_OBJECT
public:
    explicit TFrmStatusEnvioEmail(QWidget* p_Pai = nullptr);

    QLabel* LblStatus;
    QLabel* StcTxtDestinatario;
    QLabel* StcTxtAssunto;
};
