#pragma once
// The register form of the small registers: the key in the code field and
// one upper-case name edit, the object loaded from the chosen search row for
// an alteration or proposed new for an inclusion, and the member's listing.
// Members with more columns add their controls in a descendant.
#include "shell/cadastro/FrmCadastro.h"

#include <functional>
#include <memory>

class QGridLayout;
class TQZ_TextEdit;
class TRegistroSimples;
class TUCControls;

// What tells one member's form from another's.
struct TDescricaoCadastroNome {
    const char* objeto;          // the form's component name
    const char* titulo;          // caption
    const char* grupoDireitos;
    const char* editNome;        // component name of the name edit
    int tamanhoNome;
    const char* legendaNome;
    const char* colunaNome;
    const char* listagem;        // listing form's class, or nullptr for none
    bool mostraChaveGravada;     // the code field follows the object after a save
};

class TFrmCadastroNome : public TFrmCadastro {
    Q_OBJECT
public:
    using TFabrica = std::function<std::unique_ptr<TRegistroSimples>()>;
    using TCarrega = std::function<std::unique_ptr<TRegistroSimples>(const QString& p_Codigo)>;

    TFrmCadastroNome(const TDescricaoCadastroNome& p_Descricao, TFabrica p_Vazio, TFabrica p_Novo,
                     TCarrega p_Carrega, QWidget* p_Pai = nullptr);

    TQZ_TextEdit* EditNome;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void GeraListagem() override;

protected:
    TRegistroSimples& Objeto() const;
    // The key of the chosen search row, 0 when none.
    int ChaveSelecionada();
    // Where a descendant places its own controls, one row each below the name.
    QGridLayout* Grade() const { return m_Grade; }
    // Screen to object and back for a descendant's own controls.
    virtual void MostraCampos() {}
    virtual void LeCampos() {}

private:
    TDescricaoCadastroNome m_Descricao;
    TFabrica m_Vazio, m_Novo;
    TCarrega m_Carrega;
    QGridLayout* m_Grade;
};

// How a member's form makes its object: empty, new, or loaded by key.
template <class C>
TFrmCadastroNome::TFabrica FabricaVazia()
{
    return [] { return std::make_unique<C>(); };
}
template <class C>
TFrmCadastroNome::TFabrica FabricaNovo()
{
    return [] { return C::NovoRegistro(); };
}
template <class C>
TFrmCadastroNome::TCarrega FabricaCarrega()
{
    return [](const QString& p_Codigo) { return C::CarregaObjeto(p_Codigo); };
}
