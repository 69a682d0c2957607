#pragma once
// The letter models register form: a name and the model's file in MODELOS,
// shown in LibreOffice from the search page.
#include "shell/cadastro/FrmCadastro.h"

#include <functional>

class QPushButton;
class TModeloOficioCTR;
class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TUCControls;

class TFrmOficio_Modelos : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmOficio_Modelos(QWidget* p_Pai = nullptr);

    static void Registra();

    TQZ_ComboSelecao* QZ_ComboSelecao_Status;
    TQZ_TextEdit* QZ_TextEdit_Descri;
    TQZ_TextEdit* QZ_TextEdit_NomeArq;
    QPushButton* cxButtonArqTermo;
    QPushButton* BtnVerModelo;
    TUCControls* UCControls;

    // The file dialog of "Selecionar Modelo" (folder, filter) → chosen path;
    // replaceable so that no test waits on a modal window.
    std::function<QString(const QString& p_Pasta, const QString& p_Filtro)> OpenDialogArquivo;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;

    void cxButtonArqTermoClick();
    void BtnVerModeloClick();

private:
    TModeloOficioCTR& Modelo() const;
    int CodigoSelecionado();
};
