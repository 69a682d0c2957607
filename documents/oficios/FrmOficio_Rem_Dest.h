#pragma once
// The register form of the bodies and persons letters go to and come from,
// with their postal address and city.
#include "shell/cadastro/FrmCadastro.h"

class TOficio_rem_destCTR;
class TPnlPesquisa;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TUCControls;

class TFrmOficio_Rem_Dest : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmOficio_Rem_Dest(QWidget* p_Pai = nullptr);

    static void Registra();

    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_Numero;
    TQZ_TextEdit* QZ_TextEdit_Complemento;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CEP;
    TQZ_TextEdit* QZ_TextEdit_DDD;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone;
    TPnlPesquisa* PnlPesquisaCidade;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;

private:
    TOficio_rem_destCTR& Correspondente() const;
    int CodigoSelecionado();
};
