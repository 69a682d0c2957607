#pragma once
// The profiles register: named sets of rights that users share.
#include "shell/cadastro/FrmCadastro.h"

class QGroupBox;
class QPushButton;
class TUC_UsuariosCTR;
class TUCControls;

class TFrmUC_PerfilUsuario : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmUC_PerfilUsuario(QWidget* p_Pai = nullptr);
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 820;
    // The text whose digest fills a profile's password columns (no one logs in as a profile).
    static inline const QString TEXTO_SENHA_PERFIL = QStringLiteral("PERFIL DE USUARIOS");

    QGroupBox* GrpBxPerfil;
    QLineEdit* EdtNomePerfil;
    QPushButton* BtnPermissoes;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    // The search shows the profiles only.
    void CarregaVariaveisSQL() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    void GeraListagem() override;
    void Muda_Cor(int p_CorBarra, bool p_MudarCor) override;
    void BtnPermissoesClick();

private:
    TUC_UsuariosCTR& Perfil() const;
    int IdSelecionado();
    bool m_PermissoesVisivel = true;
};
