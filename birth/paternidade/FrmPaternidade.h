/*
 * Declares the form class on top of TFrmCadastro: the overrides plug into the base form, and the
 * remaining methods serve this form's own look-up and documents. Values come from two sides, the
 * record reached through Paternidade() and the search row read by ValorGrid. The document type is
 * the controller's enum, so form and printing share one set of choices.
 */
#pragma once
// The register form of paternity requests: the birth chosen in the archive
// look-up, the alleged father's data, and the two documents of the current
// search row.
#include "birth/paternidade/PaternidadeCTR.h"
#include "shell/cadastro/FrmCadastro.h"

// Forward declarations are enough for pointer members; code that calls into these types has to
// include their own headers.
class QAction;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPnlPesquisa;
class TPnlValidadorCEP;
class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;
class TUCControls;

class TFrmPaternidade : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmPaternidade(QWidget* p_Pai = nullptr);

    static void Registra();

    // The pointers have no initialiser here, so none may be read before it is assigned.
    QGroupBox* GrpBxRegistro;
    QPushButton* BtnConsultaRegistros;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ValidadorNum* QZ_ValidadorNum_LivroNasc;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaNasc;
    TQZ_TextEdit* QZ_TextEdit_FV;
    TQZ_ValidadorNum* QZ_ValidadorNum_OrdemNasc;
    QGroupBox* GrpBxDadosPai;
    TQZ_TextEdit* QZ_TextEdit_NomePai;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivil;
    TQZ_TextEdit* QZ_TextEdit_Profissao;
    TQZ_TextEdit* QZ_TextEdit_Documento;
    TPnlPesquisa* PnlPesquisaCidadeNaturalidadePai;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_Numero;
    TQZ_TextEdit* QZ_TextEdit_Complemento;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TPnlValidadorCEP* PnlValidadorCEP;
    TQZ_TextEdit* EdtDDD;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone;
    TPnlPesquisa* PnlPesquisaCidadeResidencia;
    TQZ_TextEdit* QZ_TextEdit_AvoPaterno;
    TQZ_TextEdit* QZ_TextEdit_AvoPaterna;
    QPlainTextEdit* cxMmObservacao;
    QAction* ActnDeclaracao;
    QAction* ActnSolicitacao;
    QPushButton* BtnGerarDeclaracao;
    QPushButton* BtnGerarSolicitacao;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;

    void BtnConsultaRegistrosClick();
    void ActnDeclaracaoExecute();
    void ActnSolicitacaoExecute();

private:
    // A const method that returns a mutable reference, so even a const form can change the record
    // through it.
    TPaternidadeCTR& Paternidade() const;
    // The current search row's column; empty (0) without a row.
    QString ValorGrid(const char* p_Coluna);
    void GeraDocumento(TPaternidadeCTR::TTipoDocPaternidade p_Tipo);
};
