#pragma once
// The register of the office's own templates of the marriage-licensing
// process, with the "free" variant of a template (the same name with
// "_GRAT") made and opened from here.
#include "shell/cadastro/FrmCadastro.h"

class QFileDialog;
class QLabel;
class QPushButton;
class TModeloProcessoCasaCTR;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TUCControls;

class TFrmModelosDocumentosProcesso : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmModelosDocumentosProcesso(QWidget* p_Pai = nullptr);

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 630;

    QPushButton* BtnVerModelo;
    TQZ_CheckBox* QZ_CheckBox_Gratuito;
    QLabel* LblOrientacoes;
    TQZ_TextEdit* QZ_TextEdit_Descricao;
    TQZ_TextEdit* QZ_TextEdit_NomArquivo;
    QPushButton* BtnSelecionarModelo;
    TQZ_ComboSelecao* QZ_ComboSelecao_Situacao;
    TQZ_CheckBox* QZ_CheckBox_GerarModeloGratuito;
    QFileDialog* OpenTextFileDialogModelos;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;

    // Opens the dialog (not blocking); the chosen file's name fills the edit.
    void BtnSelecionarModeloClick();
    void ModeloEscolhido(const QString& p_Arquivo);
    void BtnVerModeloClick();

    // Copies the template to its free name beside it unless a file of that
    // name (in any letter case) is already there; false when nothing was copied.
    static bool CriaModeloGratuito(const QString& p_Arquivo);

private:
    TModeloProcessoCasaCTR& Modelo() const;
    int CodigoSelecionado();
    QString ArquivoSelecionado();
};
