#pragma once
// The register forms of the small registers, each its own class by the name
// the main window opens it with; all on the name-register form.
#include "registers/pequenos/FrmCadastroNome.h"

class QLineEdit;
class TPnlPesquisa;
class TPnlValidadorCEP;
class TQZ_ComboSelecao;
class TQZ_ValidadorDoc;

class TFrmMaternidade : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmMaternidade(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 115;
};

class TFrmEtnia : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmEtnia(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 165;
};

class TFrmPostoIndigena : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmPostoIndigena(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 160;
};

class TFrmNacionalidade : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmNacionalidade(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 130;
};

class TFrmJornal : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmJornal(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 155;
};

// Judges: the status is chosen only while altering; a new judge is active.
class TFrmJuizes : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmJuizes(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 300;
    TQZ_TextEdit* QZ_TextEdit_VaraLoc;
    TQZ_ComboSelecao* QZ_ComboSelecao_Status;

protected:
    void MostraCampos() override;
    void LeCampos() override;
};

class TFrmCemiterio : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmCemiterio(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 190;
    TPnlPesquisa* PnlPesquisaCidade;
    void FormCreate(QObject* Sender) override;

protected:
    void MostraCampos() override;
    void LeCampos() override;
};

class TFrmFuneraria : public TFrmCadastroNome {
    Q_OBJECT
public:
    explicit TFrmFuneraria(QWidget* p_Pai = nullptr);
    static constexpr int NUMERO_FORMULARIO = 135;
    TQZ_TextEdit* QZ_TextEdit_EndFuneraria;
    TQZ_TextEdit* QZ_TextEdit_NumFuneraria;
    TQZ_TextEdit* QZ_TextEdit_ComplementoFuner;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TPnlValidadorCEP* PnlValidadorCEPFune;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone;
    TPnlPesquisa* PnlPesquisaCidadeFuneraria;
    void FormCreate(QObject* Sender) override;
    // After the postal-code panel's look-up: street, district and city found.
    void PnlValidadorCEPFuneButtonCEPClick();

protected:
    void MostraCampos() override;
    void LeCampos() override;
};

// Registers every form of the small registers and the listings they open.
void RegistraFormulariosPequenos();

// Helpers the register forms with an address share.
// An upper-case text edit with its caption.
TQZ_TextEdit* CriaTextoCadastro(QWidget* p_Pai, const char* p_Nome, int p_Tamanho, const char* p_Legenda);
// The key of the city the look-up shows, 0 when none.
int CodigoCidadeDoPainel(const TPnlPesquisa& p_Painel);
// After a postal-code look-up found an address: street and district into the
// edits, and the city of that name and state into the look-up when the
// cities register holds it.
void PreencheEnderecoDoCEP(const TPnlValidadorCEP& p_CEP, QLineEdit& p_Rua, QLineEdit& p_Bairro,
                           TPnlPesquisa& p_Cidade);
