#pragma once
// The small window in which the clerk types the abbreviation of an issuing
// body that the RG panel's list does not hold.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmValRG_OutroOrgao : public QDialog {
    Q_OBJECT
public:
    explicit TFrmValRG_OutroOrgao(QWidget* p_Dono = nullptr);

    QLabel* LblSigla;
    QLineEdit* TxtSiglaOrgao;
    QPushButton* BtnOk;
    QPushButton* BtnCancelar;
};
