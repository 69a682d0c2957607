#pragma once
// The small window that follows the sending of one e-mail ("Envio de
// Email", always on top, centred on the screen). The sender makes it by its
// class name, "TFrmStatusEnvioEmail", and finds its three texts by name.
#include <QWidget>

#include <memory>

class IStatusEnvioEmail;
class QLabel;

class TFrmStatusEnvioEmail : public QWidget {
    Q_OBJECT
public:
    explicit TFrmStatusEnvioEmail(QWidget* p_Pai = nullptr);
    static void Registra();

    QLabel* LblStatus;
    QLabel* StcTxtDestinatario;
    QLabel* StcTxtAssunto;

protected:
    void showEvent(QShowEvent* e) override;
};

// The status of a send shown in this window; none without a widgets
// application.
std::unique_ptr<IStatusEnvioEmail> CriaStatusJanelaEnvioEmail();
