#pragma once
// The standard-texts register form: the sentence, its record kind and the
// button of that kind's form that offers it.
#include "shell/cadastro/FrmCadastro.h"

class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TTextoPadraoCTR;
class TUCControls;

class TFrmTextoPadrao : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmTextoPadrao(QWidget* p_Pai = nullptr);
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 195;

    TQZ_TextEdit* QZ_TextEdit_TextoPadrao;
    TQZ_ComboSelecao* QZ_ComboSelecao_Modulo;
    TQZ_ComboSelecao* QZ_ComboSelecao_Campo;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    // The buttons of the chosen module, item 0 selected.
    void CarregaCampos();

private:
    TTextoPadraoCTR& Texto() const;
    int CodigoSelecionado();
};
