#pragma once
// The settings of the workstation and of the office: the printer of each
// kind of printout and the cash printer's margin, the largest number of tabs
// of one form and the default when a form is opened again, the office's
// footer message, the scanner, and how this workstation reaches the
// templates folder on the server. The form number chooses the page the main
// window opens it on (printers, scanner, templates server).
#include <QWidget>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TQZ_TextEdit;
class TQZ_ValidadorNum;
class TUCControls;

class TFrmConfigSistema : public QWidget {
    Q_OBJECT
public:
    explicit TFrmConfigSistema(QWidget* p_Pai = nullptr);
    static void Registra();
    static constexpr int FORM_IMPRESSORAS = 950;
    static constexpr int FORM_SCANNER = 955;
    static constexpr int FORM_SERVIDOR_MODELOS = 960;

    int gv_QuantidadeImpressoras = 0;
    QString gv_NomeComponenteImpressoras;

    QLabel* LblTitulo;
    QWidget* PnlMenu;
    QPushButton* BtBtnImpressoras;
    QPushButton* BtBtnFormularios;
    QPushButton* BtBtnMensagens;
    QPushButton* BtBtnScanner;
    QPushButton* BtBtnServidor;
    QTabWidget* PgCntrlConfig;
    QWidget* TbShtBranco;
    QWidget* TbShtImpressorasCartorio;
    QWidget* TbShtFormularios;
    QWidget* TbShtMensagens;
    QWidget* TbShtScanner;
    QWidget* TbShtServidor;
    // Printers page: CbxCart1 .. CbxCart11 are found by name.
    TQZ_ValidadorNum* QZ_ValidadorNum_MargemEsquerdaCaixa;
    QPushButton* BtBtnGravarImpressorasCartorio;
    // Forms page.
    QSpinBox* SpnEdtMaxFormularios;
    QRadioButton* RdBtnPerguntar;  // item 0 of RdGrpAcaoFormulario
    QRadioButton* RdBtnAbrir;      // item 1
    QPushButton* BtBtnGravarFormulario;
    // Messages page.
    QLineEdit* EdtMensagemRodape;
    QPushButton* BtBtnGravarMensagens;
    // Scanner page.
    QLineEdit* EdtNomeScanner;
    QRadioButton* RdBtnSetupSim;  // item 0 of cxRdGrpScanner_MostraSetup
    QRadioButton* RdBtnSetupNao;  // item 1
    QPushButton* BtBtnSelecionarScanner;
    QPushButton* BtBtnGravarScanner;
    // Templates server page.
    QRadioButton* RdBtnServidorNome;  // item 0 of RdGrpOpcaoServidor
    QRadioButton* RdBtnServidorIP;    // item 1
    QRadioButton* RdBtnMaquinaLocal;  // item 2
    QLabel* LblCaminhoPastaModelos;
    TQZ_TextEdit* QZ_TxtEdtNomeServidor;
    TQZ_TextEdit* QZ_TxtEdtIPServidor;
    QPushButton* BtnGravarServidor;
    QAction* ActnVerPermissoes;
    TUCControls* UCControls;

    void FormCreate();
    void FormShow();
    void BtBtnImpressorasClick();
    void BtBtnFormulariosClick();
    void BtBtnMensagensClick();
    void BtBtnScannerClick();
    void BtBtnServidorClick();
    void BtBtnGravarImpressorasCartorioClick();
    void BtBtnGravarFormularioClick();
    void BtBtnGravarMensagensClick();
    void BtBtnGravarScannerClick();
    void BtnGravarServidorClick();
    void BtBtnCancelarImpCartorioClick();
    void BtBtnSelecionarScannerClick();
    void RdGrpOpcaoServidorClick();
    void ActnVerPermissoesExecute();

    QComboBox* Impressora(int p_Numero) const;  // 1 .. 11
    // The folder the templates-server page shows for its choice.
    QString CaminhoPastaModelos() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<QPushButton*> BotoesMenu() const;
    void AbrePagina(QPushButton* p_Botao, QWidget* p_Pagina);
    // What every "Gravar" and "Cancelar" end with; p_BotaoVisivel, when
    // given, is the only menu button left visible.
    void FimOperacao(QPushButton* p_BotaoVisivel);
    void CarregaImpressoras();
    int ItemServidor() const;

    QButtonGroup* m_Acoes;
    QButtonGroup* m_Setup;
    QButtonGroup* m_Servidor;
    bool m_Mostrado = false;
};
