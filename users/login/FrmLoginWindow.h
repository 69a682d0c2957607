#pragma once
// The login window: the password and fingerprint pages, the connection
// profiles kept in the workstation file and the log switch. Its "Entrar" and
// "Ler Digital" buttons are wired by the login (UCLogin.h).
#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QWidget;
class TArquivoIni;

class TfrmLoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLoginWindow(QWidget* p_Parent = nullptr);
    ~TfrmLoginWindow() override;

    QStackedWidget* PgCntrlLogin;
    QWidget* TbShtPgAcesso;
    QWidget* TbShtPgConfigConexao;
    QWidget* TbShtConfigClientServer;
    QStackedWidget* PgCntrlAcesso;
    QWidget* TbShtLoginUserSenha;
    QWidget* TbShtLoginDigital;
    QLineEdit* EditSenha;
    QPushButton* BtBtnEntrar;
    QPushButton* BtBtnSairUS;
    QLabel* LblEsqueceuSenha;
    QLabel* LblAlternarParaBiometria;
    QProgressBar* GgDownload;
    QPushButton* BtBtnLerDigital;
    QPushButton* BtBtnSairDigital;
    QLabel* LblAlternarParaUsuarioSenha;
    QComboBox* CbBxServidor;
    QPushButton* SpdBtnConfigura;
    QPushButton* SpdBtnSuporteRemoto;
    QLineEdit* EditUsuario;
    QCheckBox* ChkBxLembrarNomeLogin;
    QLabel* StTxtTipoServidor;
    QLabel* LblStatus;
    QLabel* PainelData;
    QLabel* PainelVersao;
    QLabel* PainelProprietario;
    QTableWidget* StrGdConexoes;
    QPushButton* BtBtnIncluirConexao;
    QPushButton* BtBtnAlterarConexao;
    QPushButton* BtBtnExcluirConexao;
    QPushButton* BtBtnVoltarSenha;
    QCheckBox* ChkBxHabilitarLOG;
    QLineEdit* EdtApelidoConexaoCS;
    QLineEdit* EdtNomeServidorBD;
    QLineEdit* EdtCaminhoBD;
    QPushButton* BtBtnVoltarConfig;
    QPushButton* BtBtnGravarConfig;
    QMenu* PopupMenuSuporte;
    QAction* MnSuporteRemoto;
    QAction* MnNovidades;
    QAction* MnSiteSuporte;
    QAction* MnIBExpert;

    QString gv_TipoLogin = QStringLiteral("SENHA");
    int gv_ContadorSecoes = 0;
    int gv_SecaoGravar = 0;
    // Whether the forgotten-password mail is on (the label shows only then).
    bool EsqueceuSenhaAtivo = false;
    // Asked before the window closes; the login refuses while nobody is logged.
    std::function<bool()> PodeFechar;

    bool PaginaSenha() const;
    void MostraStatus(const QString& p_Texto);

    // The profiles of the workstation file into the combo; with
    // p_PreencheUsuario the remembered login into the user box.
    void CarregarConexoes(bool p_PreencheUsuario);
    void AtivaConexaoSelecionada(int p_Indice);
    // The numbers of the profile sections listed in the combo, in its order.
    const QStringList& PosicaoSecao() const { return o_PosicaoSecao; }

    // Profile list and editor.
    void ConfiguraClick();
    void IncluirConexaoClick();
    void AlterarConexaoClick();
    void ExcluirConexaoClick();
    void GravarConexaoClick();
    void VoltarConfigClick();
    void HabilitarLogClick();

    // The support menu's items.
    void SuporteRemotoClick();
    void NovidadesClick();
    void SiteSuporteClick();
    void IBExpertClick();

    // [CLIENTE] NOME_LOGIN: the user box when remembered, else empty.
    void GravaNomeLogin();

public:
    // Esc and the window's close button.
    void reject() override;

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    void MontaPaginaAcesso();
    void MontaPaginaConexoes();
    void MontaPaginaEditor();
    void AlternaPagina(bool p_Senha);
    void CarregaGrade();
    void MontaMenuSuporte();
    // Shows the transfer in the gauge and the status line.
    void ProgressoDownload(qint64 p_Recebidos, qint64 p_Total);
    TArquivoIni Ini() const;

    QStringList o_PosicaoSecao;
    int m_Marca = 0;  // 1 adding, 2 altering a profile
    bool m_Ativado = false;
    qint64 m_InicioDownload = 0;
};
