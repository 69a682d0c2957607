#pragma once
// The base of every report form: a parameters page where a descendant places
// its filters and "Gerar Relatório", and a preview page with the toolbar for
// printing, exporting, zooming, paging and finding. Each toolbar button is
// dispatched by its Tag.
#include "core/data/DataSetMemoria.h"
#include "shell/relatorios/Relatorio.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QToolButton;

class TfrmFRPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFRPreview(QWidget* p_Pai = nullptr);
    ~TfrmFRPreview() override;

    // Registers the form and the five listing forms of the small registers.
    static void Registra();

    TRelatorio Report;
    // The report's data link: the form's own dataset, or a register form's grid data.
    TDataSetMemoria* ReportDataSet = nullptr;
    TDataSetMemoria ClientDataSet;

    bool FReportRunning = false;
    bool gv_TelaCheia = false;
    QPointer<QWidget> gv_ParentPreview;
    bool gv_BotaoVoltarParaParametrosHabilitado = false;
    QString gv_UltimaImpressora;
    QString gv_UltimaPasta;

    QTabWidget* PgCntrlRelatorio;
    QWidget* TbShtParametros;
    QWidget* TbShtPreview;
    QLabel* LblTitulo;
    QScrollArea* ScrlBxFundoTela;
    QToolButton* BtnPreview;
    QPrintPreviewWidget* CustomPreview;
    QStatusBar* StatusBar;
    QLabel* StatusPainel0;
    QLineEdit* EdtPagina;
    QWidget* PnlProcessamento;
    QProgressBar* PgrsBrProcessando;
    QToolButton* JvArwBtnExportar;
    QMenu* PmnExport;
    QToolButton* btnPrint;
    QToolButton* btnPageSetup;
    QToolButton* btnPDFExport;
    QToolButton* btnZoomIn;
    QToolButton* btnZoomOut;
    QToolButton* btnPrevPage;
    QToolButton* btnNextPage;
    QToolButton* SpeedButton1;
    QToolButton* btnPageWidth;
    QToolButton* btnWholePage;
    QToolButton* btnFirstPage;
    QToolButton* btnLastPage;
    QToolButton* btnEmailExport;
    QToolButton* btnLocalizar;
    QToolButton* btnLocalizarProxima;
    QToolButton* SpdBtnTelaCheia;
    QToolButton* SpdBtnVoltarParaParametros;

    // Descendants' operations, in this order.
    virtual void FormCreate(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual bool CarregaConsultaRelatorio();
    virtual void ImprimeRelatorio(TRelatorio& p_Report);

    // Runs the action of the button or menu entry with this Tag.
    void SpeedButtonClick(int p_Tag);
    bool ImprimeDiretoImpressora(bool p_MostrarSetupImpressora);
    bool ImprimeDiretoPDF(bool p_MostrarSetupPasta);
    void AjustaTela();
    // The preview's pages, and the page it shows (1-based).
    int TotalPaginas() const;
    int PaginaAtual() const;

    // What the user answers; replaceable so that nothing waits on a dialog.
    std::function<QString(const QString& p_Sugestao, const QString& p_Filtro)> EscolheArquivo;
    std::function<QString(const QString& p_Inicio)> EscolhePasta;
    std::function<bool(QPrinter& p_Impressora)> EscolheImpressora;
    std::function<QString()> PedeTextoLocalizar;
    struct TDadosEmail {
        QString para, assunto, texto;
    };
    std::function<bool(TDadosEmail& p_Dados)> PedeDadosEmail;
    // Last touches on the message before it goes (the tests' certificate authority).
    std::function<void(class TEnviaEmail& p_Email)> PreparaEmail;
    // Where the direct routines and exports print (CUPS printers through Qt).
    std::function<void(QPrinter& p_Impressora)> PreparaImpressora;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* Botao(const char* p_Nome, const QString& p_Dica, int p_Tag, const QString& p_Texto = {});
    void GeraRelatorio();
    void Exporta(int p_Tag);
    void EnviaPorEmail();
    void Localiza(bool p_Proxima);
    void AtualizaPagina();
    void Processando(bool p_Inicio);
    void VaiParaPagina(int p_Pagina);

    QPrinter* m_ImpressoraPrevia = nullptr;
    bool m_Criado = false;
    bool m_Mostrado = false;
    QString m_TextoLocalizar;
    int m_UltimaLinhaLocalizada = -1;
};
