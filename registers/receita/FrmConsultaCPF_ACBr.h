#pragma once
// The CPF query dialog: CPF, date of birth and the captcha's text; the
// answer's name, situation and control code; capture and receipt buttons.
#include "registers/receita/FrmConsultaReceita.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

class QLineEdit;
class QPushButton;
class TClienteConsultaCPF;

class TFrmConsultaCPF_ACBr : public TFrmConsultaReceita {
    Q_OBJECT
public:
    explicit TFrmConsultaCPF_ACBr(QWidget* p_Pai = nullptr);

    TClienteConsultaCPF* ACBrConsultaCPF = nullptr;  // the component's client, not owned

    TQZ_ValidadorDoc* QZ_ValidadorDocCPF;
    TQZ_DateEdit* QZ_DateEdit_Nascimento;
    QLineEdit* EditNome;
    QLineEdit* EditSituacao;
    QLineEdit* EditCodCtrlControle;
    QPushButton* BtnCapturarNome;

    void FormActivate() override;
    void AtualizaCaptcha() override;
    void ButtonBuscarClick() override;
    void BtnCapturarNomeClick();
    void BtnImprimirComprovanteClick() override;
};
