#pragma once
// The dialog that edits one socio-affective parent of a birth entry. The
// caller owns the object, shows it with Controler_Para_Tela and opens the
// dialog modally; "Confirmar" writes the screen into the object only when
// every check passes, "Cancelar" leaves it untouched.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TNasc_SocioAfetivoCTR;
class TPnlPesquisa;
class TPnlValidadorRG;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;

class TFrmNascSocioafetivo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNascSocioafetivo(QWidget* p_Pai = nullptr);

    // The object edited; set and owned by the caller.
    TNasc_SocioAfetivoCTR* gvo_SocioAfetivo = nullptr;

    void Controler_Para_Tela();
    // The checks of "Confirmar", stopping at the first failure with its message.
    bool ValidaTelaSocioafetivo();
    void BtnConfirmarClick();
    void BtnCancelarClick();

    QLabel* LblTitulo;
    QGroupBox* GrpBxDados;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivil;
    TQZ_TextEdit* QZ_TextEdit_Profissao;
    TPnlValidadorRG* PnlValidadorRG;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNH;
    TQZ_DateEdit* QZ_DateEdit_CNH_Expedicao;
    TQZ_DateEdit* QZ_DateEdit_CNH_Validade;
    TQZ_MaskEdit* QZ_MaskEdit_DDD;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone;
    TQZ_TextEdit* QZ_TextEdit_Email;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_MaskEdit* QZ_MaskEdit_Idade;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_Numero;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CEP;
    TPnlPesquisa* PnlPesquisaCidade;
    TPnlPesquisa* PnlPesquisaNaturalidade;
    TQZ_TextEdit* QZ_TextEdit_Pai;
    TQZ_TextEdit* QZ_TextEdit_Mae;
    QPushButton* BtnConfirmar;
    QPushButton* BtnCancelar;

protected:
    void showEvent(QShowEvent* e) override;
};
