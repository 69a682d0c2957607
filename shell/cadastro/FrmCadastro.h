#pragma once
// The base of every register form: a search page with the grid over the
// search dataset, a data page where a descendant places its edit controls and
// a listing page. The descendant supplies the business object and the copying
// between object and screen through the virtual operations below; the base
// drives the order of calls, the pages, the buttons and the keys.
#include "core/data/DataSetMemoria.h"
#include "shell/forms/CondicaoPesquisa.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPainter;
class QProgressBar;
class QScrollArea;
class QStyleOptionViewItem;
class QTabWidget;
class QTableView;
class QToolButton;
class TBotaoNavegacao;
class TConexaoFirebird;
class TListaImagens;
class TModel;

// Raised by a descendant's Tela_Para_Controller to stop a save without a message.
class EAbortaSilencioso : public std::exception {
public:
    const char* what() const noexcept override;
};

enum TOperacao { opConsulta = 0, opInclusao = 1, opEdicao = 2, opEspecial = 3 };
enum TPaginaExibir { peGrid, peDados, peListagem, peFiltro, peEspecial_1, peEspecial_2, peEspecial_3 };

class TFrmCadastro : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCadastro(QWidget* p_Pai = nullptr);
    ~TFrmCadastro() override;

    // Registers the form under "TFrmCadastro".
    static void Registra();

    // Runs the creation (the rights source, then FormCreate) once; the first
    // show does it when the opener did not.
    void Cria();
    bool Criado() const { return m_Criado; }

    TDataSetMemoria& CDSConsulta() { return m_CDSConsulta; }

    // Fields, in the order of the form's design.
    bool gv_bEstadoAlterar_UserControl = false;
    bool gv_bEstadoGravar_UserControl = false;
    bool gv_bEstadoListar_UserControl = false;
    bool gv_bEstadoIncluir_UserControl = false;
    QString gv_CampoPesquisa;
    QString gv_CampoPrincipalInicial;
    QString gv_SQLConsulta_Select;
    QString gv_SQLConsulta_From;
    QString gv_SQLConsulta_WhereFixo;
    QString gv_SQLConsulta_WhereFiltro;
    QString gv_SQLConsulta_Order;
    QString gv_FiltroAtivos;
    QString gv_FiltroInativos;
    bool gv_AtualizarSomenteCamposModificados = false;
    bool gv_PermiteConsultaVazia = false;
    TOperacao go_Operacao = opConsulta;
    std::unique_ptr<TModel> gvo_Objeto;
    std::unique_ptr<TModel> gvo_ObjetoConsulta;
    std::unique_ptr<TModel> gvo_CopiaObjeto;
    QString gv_Consulta_ServerClassName;
    QString gv_Consulta_ServerMethodName;
    QString gv_Consulta_ProviderName;
    QString gv_MensagemCacelarEdicao;
    bool gv_MontagemTelaOK = false;
    Qt::WindowState gv_WindowState = Qt::WindowMaximized;
    bool gv_AbortarGravar = false;
    QString gv_NomeUnicoForm;
    QWidget* gvo_FormListagem = nullptr;

    // Components the behaviour relies on.
    QWidget* JvGHPnlTitulo;
    QLabel* ImgMenuCadastro;
    QLabel* ImgCadastro;
    QLabel* LblTitulo;
    TBotaoNavegacao* btnActnIncluir;
    TBotaoNavegacao* btnActnAlterar;
    TBotaoNavegacao* BtBtnActnListar;
    TBotaoNavegacao* BtBtnActnGravar;
    TBotaoNavegacao* btnActnCancelar;
    TBotaoNavegacao* BtBtnVoltarParaConsulta;
    QLabel* LblCodigo;
    QLineEdit* LblEdtCodigo;
    QWidget* PnlProcessamento;
    QProgressBar* PgrsBrProcessando;
    QTabWidget* PgCntrlCadastro;
    QWidget* TbShtConsulta;
    QWidget* TbShtDados;
    QWidget* TbShtListagem;
    QScrollArea* ScrlBxFundoTela;  // descendants place their controls in ScrlBxFundoTela->widget()
    QWidget* PnlListagem;
    QLabel* LblCampo;
    QComboBox* CmbBxCampoPesquisa;
    QToolButton* SpdBtnCampoFavorito;
    QLineEdit* LbldEdtPesquisarPorCadastro;
    QToolButton* SpdBtnLocalizar;
    QToolButton* BtnAtivos_Inativos;
    QMenu* PMnAtivos_Inativos;
    QTableView* cxGrdConsulta;
    QAction* ActnIncluir;
    QAction* ActnAlterar;
    QAction* ActnDesativar;
    QAction* ActnReativar;
    QAction* ActnGravar;
    QAction* ActnCancelar;
    QAction* ActnListar;
    QAction* ActnAuditoria;
    QAction* ActnVerPermissoes;  // "ActnVerPermissões"
    QMenu* PopupMenuControle;
    QMenu* PMnCopiar;
    TListaImagens* ImageList_Menu;
    TListaImagens* ImgLstCadastro24Mono;
    TListaImagens* ImgLstCadastro24Colorido;

    // The operations a descendant overrides, in this order.
    virtual void FormCreate(QObject* Sender);
    virtual void InicializaCampos();
    virtual void Controller_Para_Tela();
    virtual void Tela_Para_Controller();
    virtual void AtualizaLblEdtCodigo();
    virtual void CarregaVariaveisSQL();
    virtual void DesabilitaControleBotao(QWidget* Sender, bool p_Processando);
    virtual void HabilitaControleBotao(QWidget* Sender, bool p_LimpaBufferTeclado, bool p_LimpaBufferMouse);
    virtual bool CarregaConsultaDoRegistro(TOperacao p_OperacaoAoGravar);
    virtual void FormShow(QObject* Sender);
    virtual void ActnIncluirExecute(QObject* Sender);
    virtual void ActnAlterarExecute(QObject* Sender);
    virtual void ActnCancelarExecute(QObject* Sender);
    virtual bool LiberadoIncluirAlterar(TOperacao p_Operacao);
    virtual void SpdBtnLocalizarClick(QObject* Sender);
    virtual void AjustaCamposGrideConsulta(TModel* p_Objeto);
    virtual bool CarregaConsulta(bool p_CarregaFiltro, const QString& p_CondicaoFiltro);
    // The descendant's extra condition, from typed values only.
    virtual void MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao);
    virtual void DefineRemoteServerAuxiliar(TConexaoFirebird* p_SQLConnection);
    virtual void TrataDemaisStatusRegistros();
    virtual void CDSConsultaAfterOpen(TDataSetMemoria& DataSet);
    virtual void ActnGravarExecute(QObject* Sender);
    virtual bool GeraScriptPrincipal(TModel* pObjeto, TModel* p_CopiaObjeto);
    virtual void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar);
    // Key 0 on return: the key was consumed.
    virtual void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    virtual void CmbBxCampoPesquisaChange(QObject* Sender);
    virtual void FechaConexaoBanco();
    virtual bool GeraScriptAuxiliar();
    virtual QString RetornaAlternateCaption(const QString& pNomeCampo);
    virtual void MnRegistrosAtivosClick(QObject* Sender);
    virtual void MnRegistrosInativosClick(QObject* Sender);
    virtual void MnRegistrosTodosClick(QObject* Sender);
    virtual void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet);
    virtual void ExibePaginaEspecial(TPaginaExibir p_PaginaEspecial);
    virtual void EstadoBotoes_Alterar_Listar();
    virtual void GeraListagem();
    // False stops the save (the audit row could not be written).
    virtual bool GeraLogTabela(TModel* p_Objeto, TModel* p_CopiaObjeto);
    virtual bool GeraLogTabela_Auxiliar();
    virtual void ActnAuditoriaExecute(QObject* Sender);
    virtual QString RetornaChaveParaAuditoria();
    virtual void Muda_Cor(int p_CorBarra, bool p_MudarCor);
    virtual void FormDestroy(QObject* Sender);
    // Painting of a cell of the selected row; ADone true when it painted it.
    virtual void cxGrdConsultaDBTableViewCustomDrawCell(QPainter* ACanvas, const QStyleOptionViewItem& AViewInfo,
                                                        const QModelIndex& AIndex, bool& ADone);
    virtual void TransfereDicionarioString(const QMap<QString, QString>& p_Dicionario);

    // Other operations of the base.
    void DefineRemoteServer(TConexaoFirebird* p_SQLConnection);
    void CriaDataSet();
    void CarregaComboPesquisa();
    // p_Operacao "I" shows the progress panel ("T" text, "P" percentage up to
    // p_Max), "P" hides it.
    void Processamento(const QString& p_Operacao, const QString& p_PgBrTipo, int p_Max);
    // Enabled state of every widget or action of the listed classes (class
    // names) that is not in p_Excecoes.
    void EnableDisableControls(const QStringList& p_Classes, const QList<QObject*>& p_Excecoes, bool p_Habilitado);
    static bool TemAlteracaoObjeto_Copia(const TModel* p_Objeto, const TModel* p_CopiaObjeto);
    // Clears every edit control inside the container, walking into panels.
    static void LimpaCamposTela(QWidget* p_Container);
    static void LimpaControle(QWidget* p_Controle);

    void ActnVerPermissoesExecute(QObject* Sender);
    void ActnListarExecute(QObject* Sender);
    void BtBtnVoltarParaConsultaClick(QObject* Sender);
    // What a descendant's GeraListagem does: the report form of that
    // registered class in the listing panel, printing the grid's rows in the
    // grid's order and status filter.
    void CriaListagemNoPainel(const QString& p_ClasseRelatorio);
    // False while a record is being included or altered.
    bool FormCloseQuery(QObject* Sender);
    void LocalizaRegistros(bool p_MostrarMensagem);
    QString RetornaCondicaoFiltro();
    void SpdBtnCampoFavoritoClick(QObject* Sender);
    void CDSConsultaAfterClose(TDataSetMemoria& DataSet);
    // A click on a search-grid header: ascending by its field, then descending.
    void CabecalhoGridClicado(int p_Coluna);
    // The sort in force: "" (the query's order), the field name, or the field name + "_INV".
    const QString& NomeIndiceConsulta() const { return m_IndiceConsulta; }
    // The column the search filter in force was built on ("" for a filter
    // set otherwise, or none), so that a form may read a search by one
    // column from a statement of its own.
    QString ColunaDoFiltro() const
    {
        return !gv_SQLConsulta_WhereFiltro.trimmed().isEmpty() && gv_SQLConsulta_WhereFiltro == m_FiltroDaColuna
                   ? m_ColunaDoFiltro
                   : QString();
    }
    // The text that search was made of, trimmed and in capitals (with ColunaDoFiltro; "" otherwise).
    QString TextoDoFiltro() const { return ColunaDoFiltro().isEmpty() ? QString() : m_TextoDoFiltro; }
    // The grid shows the status filter of the status button again.
    void AplicaFiltroStatus();
    // The filter caption panel: its open height and the button pressed
    // ("minimizar", "maximizar", "ajuda").
    static void TrataBotaoPainelFiltro(QWidget* p_Painel, int p_AlturaAberto, const QString& p_Botao);
    static void AlternaPainelFiltro(QWidget* p_Painel, int p_AlturaAberto);

protected:
    void showEvent(QShowEvent* e) override;
    // A form in inclusion or alteration refuses to close.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void Log(const QString& p_Passo) const;

private:
    void MontaTela();
    void EstadoAcao(QAction* p_Acao, bool p_Habilitada, bool p_Visivel);
    void DigitacaoNoGride(const QString& p_Caractere);
    void AvancaCampoPesquisa(int p_Passo);
    void AtualizaBotaoLocalizar();
    TModel* ObjetoConsulta() const;
    // The grid scrolled to its last row of a search that has more: the rows up to the limit.
    void BuscaMaisLinhas();

    TDataSetMemoria m_CDSConsulta;
    std::unique_ptr<class TProvedorConsultaCad> m_Provedor;
    bool m_Criado = false;
    bool m_Mostrado = false;
    bool m_AfterOpenLigado = true;
    QString m_IndiceConsulta;
    // The rows the search shows (its first page, or up to the limit once the
    // clerk scrolled), and whether the search holds more.
    int m_LinhasPesquisa = PAGINA_PESQUISA;
    bool m_MaisLinhas = false;
    // The order the typed search's condition asks instead of the field's
    // ("ORDER BY ..."), kept while the search filter still ends with that
    // condition; both empty otherwise.
    QString m_OrdemPesquisa;
    QString m_CondicaoComOrdem;
    // With that order, the FROM it reads instead of the form's, or empty.
    QString m_FromPesquisa;
    // The filter the last search built, its column and its text.
    QString m_FiltroDaColuna;
    QString m_ColunaDoFiltro;
    QString m_TextoDoFiltro;
    // A search is loading its rows into the grid.
    bool m_ConsultaEmCarga = false;
};
