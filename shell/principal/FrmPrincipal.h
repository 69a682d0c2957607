#pragma once
// The main window: the ribbon whose actions open every form as a tab, the
// page list with the office's logo behind it, the side panel with the form
// finder and the navigation pane, the status bar with the scrolling footer,
// the start-up sequence after the login and the orderly close.
#include "core/base/DataHora.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QStackedLayout;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolBox;
class TDMClient;
class TDMServer;
class TListaImagens;
class TRibbon;
class TRotuloRolante;
class TAbasPrincipal;
class TTeclasPrincipal;

class TFrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Runs FormCreate. With a screen below 1024 x 720 the window is refused:
    // the program is asked to end and Recusada() answers true.
    explicit TFrmPrincipal(QWidget* p_Pai = nullptr);
    ~TFrmPrincipal() override;
    bool Recusada() const { return m_Recusada; }

    // The start-up sequence (the first show runs it once).
    void FormShow();
    // The close of the window; false when a tab refused to close.
    bool FormClose();

    void CarregaTelaInicial();
    void CarregaDadosEmpresa();
    void MontaBarraStatus(QStatusBar* p_Barra, const QString& p_Computador, const QString& p_Usuario,
                          const QString& p_Servidor, const QString& p_Data);
    static void TrataExcecaoAplicacao(QObject* p_Sender, const std::exception& p_Excecao);

    void ActionExecute(QAction* p_Acao);
    void ActnSairExecute();
    void ActnTrocarSenhaExecute();
    void ActnAtendimentoExecute();
    void ActnGerarQRCodeExecute();
    void PpMnLadoPainelClick();
    void JvNvPnTlPnlAreaServicoClick();
    void JvNvPnTlPnlAreaServicoClose();
    bool PainelAberto() const;
    // The form finder: the actions whose number or caption holds the text.
    void FiltraFormularios(const QString& p_Texto);
    void ExecutaFormularioEscolhido();
    bool PainelEsquerda() const;

    // The notifications: the tick, the start of one run, the memory trim.
    void TmrNotificacoesTimer();
    void DisparaNotificacoes(bool p_AtualizarDataHora, bool p_AtualizaDataHoraLogin);
    static void LiberaMemoriaProcesso();
    // Shortens every interval of the notifications timer (tests); the
    // accumulators still count the full times.
    static inline double FatorTempoNotificacoes = 1.0;
    static int IntervaloNotificacoes(int p_Ms);
    int LiberacoesMemoria = 0;

    // Every action of the action manager, in the order of the table.
    QList<QAction*> Acoes() const;
    QAction* Acao(const QString& p_Nome) const;
    QObject* ActnMngrPrincipal() const { return m_ActnMngrPrincipal; }

    // How the program is asked to end (the application's quit by default).
    static void DefineFimAplicacao(std::function<void()> p_Fim);
    static bool Terminando();
    static void Termina();
    static void ReiniciaTermino();  // tests

    static inline const QString NOME_MODULO = QStringLiteral("REGISTRO CIVIL");
    static inline const QString GUID_PROGRAMA = QStringLiteral("{6F1C2A3E-9B47-4D85-A2E0-3C5D7B91F4A6}");
    static QString NomeInstancia() { return QStringLiteral("DUXORZUZADADI") + GUID_PROGRAMA; }

    int gv_screenx = 1024;
    int gv_screeny = 720;
    quint32 gv_AcumuladorTempoAtualizaLogin = 0;
    quint32 gv_AcumuladorTempoHrServidor = 0;
    quint32 gv_LastTick = 0;

    TRibbon* RbnPrincipal;
    QStackedWidget* JvPageList;
    QLabel* ImgLogotipoEmpresa;
    QLabel* ImageNotificacaoMensagem;
    QTabBar* JvTabBar;
    QWidget* JvPnlAreaServico;
    QWidget* JvNvPnTlPnlAreaServico;
    QLineEdit* BtnEdtLocalizarFormulario;
    QListWidget* LstBxFormularios;
    QToolBox* JvNvgtnPnlPainel;
    QWidget* JvNavPanelPgAgenda;
    QWidget* JvNavPanelPgMensagens;
    QWidget* JvNavPanelPgLiberarTransacao;
    QWidget* JvNavPanelPage1;
    QWidget* Panel1;
    QStatusBar* StsBrPrincipal;
    TRotuloRolante* JvBhvrLblMensagem;
    QTimer* TmrNotificacoes;
    QMenu* PopupMenuPainel;
    QAction* PpMnLadoPainel;
    QMenu* PopupMenuAjuda;
    QAction* Novidades1;
    QAction* Variveis1;
    QAction* N1;
    TListaImagens* ImgLstRibbon16;
    TListaImagens* ImgLstRibbon32;
    QWidget* FrmAgenda() const { return m_FrmAgenda; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormCreate();
    void MontaTela();
    void MontaAcoes();
    void PosicionaPainel();
    void Log(const QString& p_Texto) const;
    bool FormShowInterno();
    void JvTabBarTabClosing(int p_Indice);

    QObject* m_ActnMngrPrincipal;
    QStackedLayout* m_AreaFormularios = nullptr;
    std::unique_ptr<TDMServer> m_DMServer;
    std::unique_ptr<TDMClient> m_DMClient;
    std::unique_ptr<TAbasPrincipal> m_Abas;
    TTeclasPrincipal* m_Teclas = nullptr;
    QPointer<QWidget> m_FrmAgenda;
    bool m_Recusada = false;
    bool m_Mostrada = false;
    bool m_Fechando = false;
    bool m_PainelEsquerda = false;
};

// The window made at program start (not owned here).
TFrmPrincipal* FrmPrincipal();
