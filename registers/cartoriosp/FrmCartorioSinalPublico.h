/*
 * Declares an entry form and the preview form of its listing; the entry form works on one record
 * object, inherited from the base class and reached through Cartorio().
 */
#pragma once
// The register form of the other registry offices and their listing.
#include "shell/cadastro/FrmCadastro.h"
#include "shell/relatorios/FrmFRPreview.h"

// Forward declarations are enough here because the members are only pointers and references; the
// .cpp includes the full types.
class TCartoriospCTR;
class TPnlPesquisa;
class TPnlValidadorCEP;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TUCControls;

class TFrmCartorioSinalPublico : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmCartorioSinalPublico(QWidget* p_Pai = nullptr);
    // Registers the form and its listing.
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 146;

    // These pointers have no value until the constructor body assigns them. Qt parents own the
    // widgets, so nothing here deletes them.
    TQZ_TextEdit* QZ_TextEdit_NomeCartorio;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNS;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_Numero;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TPnlValidadorCEP* PnlValidadorCEP_SinalPu;
    TQZ_MaskEdit* EdtDDD;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone;
    TPnlPesquisa* PnlPesquisaCidade;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void GeraListagem() override;
    void PnlValidadorCEP_SinalPuButtonCEPClick();

private:
    TCartoriospCTR& Cartorio() const;
    int CodigoSelecionado();
};

class TFrmPreviewCartorioSP : public TfrmFRPreview {
    Q_OBJECT
public:
    explicit TFrmPreviewCartorioSP(QWidget* p_Pai = nullptr);
};
