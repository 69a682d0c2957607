#pragma once
// What the sent-letter and received-letter forms share: the letter's date,
// number, subject, correspondent, contact and title, the letter it answers
// (or that answers it), the record it concerns and the document buttons.
// Each form adds its own controls and its business object.
#include "shell/cadastro/FrmCadastro.h"

class QGridLayout;
class QGroupBox;
class QPushButton;
class QToolButton;
class TPnlPesquisa;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_TextEdit;
class TUCControls;

class TFrmOficio : public TFrmCadastro {
    Q_OBJECT
public:
    TQZ_DateEdit* QZ_DateEdit_DataOficio;
    TQZ_TextEdit* QZ_TextEdit_NumOficio;
    TQZ_TextEdit* QZ_TextEdit_Assunto;
    TPnlPesquisa* PnlPesquisaRemDest;
    TQZ_TextEdit* QZ_TextEdit_NomeContato;
    TQZ_TextEdit* QZ_TextEdit_CargoContato;
    TQZ_TextEdit* QZ_TextEdit_OficioReferenciado;
    QPushButton* BtnConsultar;
    QToolButton* BtBtnExcluirOfReferenciado;
    QGroupBox* GrpBxComplementares;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoReg;
    QPushButton* cxButton1;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    QPushButton* BtnDigitalizar;
    QPushButton* BtnVisualizar;
    TUCControls* UCControls;

    // The key of the letter paired with this one (0 for none).
    int gv_CodOficioReferenciado = 0;

    void FormCreate(QObject* Sender) override;
    bool CarregaConsultaDoRegistro(TOperacao p_OperacaoAoGravar) override;
    bool GeraScriptAuxiliar() override;

    void BtnConsultarClick();
    void BtBtnExcluirOfReferenciadoClick();
    void cxButton1Click();
    void BtnDigitalizarClick();
    void BtnVisualizarClick();

protected:
    // p_Enviado: the sent-letter form; p_Grupo its documents' group.
    TFrmOficio(bool p_Enviado, QWidget* p_Pai);

    // The letter's key in the business object.
    virtual int ChaveOficio() const = 0;
    // The search dataset's value of the current row ("" without one).
    QString ValorGrid(const char* p_Campo);
    int ChaveGrid();
    bool GridVazio();
    // The paired letter shown and remembered.
    void MostraReferenciado(int p_Chave, const QString& p_Numero);
    // The grid row of the letter, for the documents: its correspondent and number columns.
    QString ColunaCorrespondente() const;
    QString ColunaNumero() const;

    QGridLayout* GradeDados;  // the data page's layout, for the forms' own controls
    QWidget* BotoesConsulta;  // the row of buttons below the grid

private:
    bool m_Enviado;
};
