#pragma once
// The postal-code (CEP) field of the address blocks: the code edit and a
// button that looks the code up and keeps the address found for the form to
// copy into its own fields.
#include <QPointer>
#include <QWidget>

#include "shell/controls/Obrigatorio.h"

class QLabel;
class QLineEdit;
class QToolButton;


class TPnlValidadorCEP : public QWidget {
    Q_OBJECT
public:
    explicit TPnlValidadorCEP(QWidget* p_Pai = nullptr);

    QLineEdit* ValidadorMaskEdit() const { return FValidadorMaskEdit; }
    QToolButton* ButtonCEP() const { return FButtonCEP; }

    TObrigatorio Obrigatorio() const { return FObrigatorio; }
    void DefineObrigatorio(TObrigatorio p_Obrigatorio);

    // The eight digits (blanks where none was typed).
    QString Texto() const;
    bool Result() const { return FResult; }
    bool LocalizouCEP() const { return FLocalizouCEP; }
    const QString& CEP_Rua() const { return FCEP_Rua; }
    const QString& CEP_Complemento() const { return FCEP_Complemento; }
    const QString& CEP_Bairro() const { return FCEP_Bairro; }
    const QString& CEP_Municipio() const { return FCEP_Municipio; }
    const QString& CEP_UF() const { return FCEP_UF; }

    void ValidadorMaskEditExit();
    void ButtonCEPClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Posiciona();

    QPointer<QLabel> FValidadorLabelFundo;
    QPointer<QLineEdit> FValidadorMaskEdit;
    QPointer<QLabel> FLabelAsterisco;
    QPointer<QToolButton> FButtonCEP;
    QString FInput;
    bool FResult = false;
    bool FLocalizouCEP = false;
    TObrigatorio FObrigatorio = Nao;
    QString FCEP_Rua, FCEP_Bairro, FCEP_Complemento, FCEP_Municipio, FCEP_UF;
};
