#pragma once
// The holidays register form, with the deletion of a holiday and the copy
// of the fixed ones to the next year in the grid's menu.
#include "shell/cadastro/FrmCadastro.h"

class QAction;
class TFeriadoCTR;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_TextEdit;
class TUCControls;

class TFrmFeriados : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmFeriados(QWidget* p_Pai = nullptr);

    static void Registra();

    TQZ_TextEdit* QZ_TextEdit_Descricao;
    TQZ_DateEdit* QZ_DateEdit_Data;
    TQZ_ComboSelecao* QZ_ComboSelecao_Tipo;
    QAction* ActnExcluir;
    QAction* ActnCopiarFeriadosFixos;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;

    void ActnExcluirExecute();
    void ActnCopiarFeriadosFixosExecute();

private:
    TFeriadoCTR& Feriado() const;
    int CodigoSelecionado();
};
