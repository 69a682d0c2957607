#pragma once
// The register form of the marriage subsystem, in one of two modes fixed by
// the number of the action that opened it: 280, the licensing processes
// (rows without a book), or 290, the marriage entries (rows with a book).
// It shows one process with its groom and bride; each open form keeps its
// own mode on its own objects.
#include "entries/formulario/AcoesRegistroCivil.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/casamento/LivroCasamento.h"
#include "shell/cadastro/FrmCadastro.h"

#include <QColor>
#include <QHash>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TCopiarPessoas;
class TFrameDadosPaisCasamento;
class TFrameDocumentosNoivos;
class TGrupoOpcoes;
class TNoivaCTR;
class TNoivoCTR;
class TPainelLegenda;
class TParteCasamentoCTR;
class TPnlPesquisa;
class TPnlValidadorCEP;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_HoraEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;
class TUCControls;

// The page of one party: the same controls for the groom and the bride,
// named with "Noivo" or "Noiva".
struct TPaginaParte {
    QWidget* Pagina = nullptr;
    TQZ_TextEdit* Nome = nullptr;
    TQZ_TextEdit* NovoNome = nullptr;
    TQZ_ComboSelecao* ECivil = nullptr;
    TQZ_ComboSelecao* Sexo = nullptr;
    TQZ_DateEdit* DataNasc = nullptr;
    TQZ_TextEdit* Profissao = nullptr;
    TQZ_TextEdit* Endereco = nullptr;
    TQZ_TextEdit* NumPredio = nullptr;
    TQZ_TextEdit* Compl = nullptr;
    TQZ_TextEdit* Bairro = nullptr;
    TPnlValidadorCEP* Cep = nullptr;
    TPnlPesquisa* Cidade = nullptr;
    TPnlPesquisa* Naturalidade = nullptr;
    TPnlPesquisa* Nacionalidade = nullptr;
    TQZ_CheckBox* ConsPai = nullptr;
    TQZ_CheckBox* ConsMae = nullptr;
    TQZ_ValidadorNum* DDD = nullptr;
    TQZ_ValidadorDoc* Telefone = nullptr;
    TCopiarPessoas* Copiar = nullptr;
    QTabWidget* PgCntrlDados = nullptr;
    QWidget* TbShtDocumentos = nullptr;
    QWidget* TbShtPai = nullptr;
    QWidget* TbShtMae = nullptr;
    TFrameDocumentosNoivos* Documentos = nullptr;
    QPushButton* BtnCartorioVersaoAnt = nullptr;
    TFrameDadosPaisCasamento* Pai = nullptr;
    TFrameDadosPaisCasamento* Mae = nullptr;
    QPlainTextEdit* MemoProcurador = nullptr;
    QPlainTextEdit* MemoTutor = nullptr;
    QPlainTextEdit* MemoARogo = nullptr;
    QPlainTextEdit* MemoUltimoConjuge = nullptr;
};

class TFrmProcessoCasamento : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmProcessoCasamento(QWidget* p_Pai = nullptr);
    ~TFrmProcessoCasamento() override;

    static void Registra();
    static constexpr int FORM_PROCESSO = 280;
    static constexpr int FORM_REGISTRO = 290;

    // The colours of the list (0x00BBGGRR) and of every tab sheet.
    static constexpr int COR_FUNDO_ENVIADO = 9699327;   // light yellow
    static constexpr int COR_FUNDO_PUBLICADO = 33023;   // orange
    static constexpr int COR_FUNDO_PAGINAS = 16250355;

    TCasamentoCTR& Casamento() const;
    TNoivoCTR& Noivo() const { return *gvo_Noivo; }
    TNoivaCTR& Noiva() const { return *gvo_Noiva; }

    std::unique_ptr<TNoivoCTR> gvo_Noivo;
    std::unique_ptr<TNoivaCTR> gvo_Noiva;
    std::unique_ptr<TNoivoCTR> gvo_CopiaNoivo;
    std::unique_ptr<TNoivaCTR> gvo_CopiaNoiva;
    TTipoCadastro gv_TipoCadastro = TTipoCadastro::tcProcesso;
    bool gv_bEstadoAlterarCasamento_UserControl = false;
    int gvo_CodSenhaAtendimento = 0;
    int gv_FiltroHeight = 0;

    // The data page.
    QTabWidget* PgCntrlPrincipal;
    QWidget* TbshtNoivo;
    QWidget* TbshtNoiva;
    QWidget* TbshtProcesso;
    QWidget* TbShtRegistro;
    TPaginaParte PaginaNoivo;
    TPaginaParte PaginaNoiva;
    QToolButton* BtnCopiarEnderecoNoivo_Noiva;

    TQZ_DateEdit* QZ_DateEdit_DataProcesso;
    TQZ_DateEdit* QZ_DateEdit_DataEdital;
    TQZ_DateEdit* QZ_DateEdit_DataTermoVista;
    TQZ_DateEdit* QZ_DateEdit_DataHabilitacao;
    TQZ_DateEdit* QZ_DateEdit_DataCasamento;
    TQZ_HoraEdit* QZ_HoraEdit_HoraCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_DispensaEdital;
    TQZ_ComboSelecao* QZ_ComboSelecao_RegimeDeBens;
    TQZ_ComboSelecao* QZ_ComboSelecao_DocIncisos;
    TQZ_TextEdit* QZ_TextEdit_AnotacaoRegime;
    TQZ_TextEdit* QZ_TextEdit_NomeLocalCasamento;
    TQZ_TextEdit* QZ_TextEdit_Celebrante;
    TPnlPesquisa* PnlPesquisaCidCasamento;
    TPnlPesquisa* PnlPesquisaImprensa;
    TQZ_CheckBox* QZ_CheckBox_Gratuito;
    TQZ_CheckBox* QZ_CheckBox_Comunitario;
    TQZ_CheckBox* QZ_CheckBox_HabOutraServentia;
    TQZ_CheckBox* QZ_CheckBox_CasamentoOutraServentia;
    TQZ_CheckBox* QZ_CheckBox_PublicarEdital;
    TQZ_CheckBox* QZ_CheckBox_Judicial;
    QGroupBox* GrpBxSenha;
    TQZ_MaskEdit* EdtSenha;
    QLabel* LblMsgSenhaUE;
    QPushButton* BtnAgenda;
    QToolButton* BtnTextoPadraoAnotacaoRegime;
    QPushButton* BtnTextoPadraoTestemunhaProcesso;
    QPushButton* BtnTextoPadraoTestemunhaCasamento;
    QPushButton* BtnTextoPadronizado;
    QTabWidget* PgCntrlDadosProcesso;
    QWidget* TbShtTestProcesso;
    QWidget* TbShtTestCasamento;
    QWidget* TbShtUniaoEstavel;
    QWidget* TbShtLocalidade;
    QWidget* TbShtHomoafetivo;
    QWidget* TbShtObservacoes;
    QPlainTextEdit* MemoTestProcesso;
    QPlainTextEdit* MemoTestCasamento;
    QPlainTextEdit* MemoObs;
    QGroupBox* GrpBxUniaoEstavel;
    TQZ_ValidadorNum* QZ_ValidadorNum_UE_Dia;
    TQZ_ValidadorNum* QZ_ValidadorNum_UE_Mes;
    TQZ_ValidadorNum* QZ_ValidadorNum_UE_Ano;
    TQZ_DateEdit* QZ_DateEdit_UE_DataRegistro;
    TPnlPesquisa* PnlPesquisaUEJuiz;
    TQZ_TextEdit* QZ_TextEdit_UENumAutos;
    TQZ_ValidadorNum* QZ_ValidadorNum_UEFolhaSentenca;
    TQZ_DateEdit* QZ_DateEdit_UEDataTransitadoJulg;
    TQZ_DateEdit* QZ_DateEdit_UEDataProlatada;
    TPnlPesquisa* PnlPesquisaLocalRegistro;
    TGrupoOpcoes* cxRdGrpTipo_AtoHomoAfet;

    QGroupBox* GrpBxLivroFolhaTermo;
    TQZ_DateEdit* QZ_DateEdit_DataRegistro;
    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha;
    TQZ_ComboSelecao* QZ_ComboSelecao_FrenteVerso;
    TQZ_ValidadorNum* QZ_ValidadorNum_Termo;
    TGrupoOpcoes* cxRdGrpTipo_Ato;

    // The search page.
    TPainelLegenda* JvCptnPnlFiltro;
    TGrupoOpcoes* RdGrpFiltroSituacao;
    QStackedWidget* PgCntrlBotoesProcesso_Casamento;
    QWidget* TbShtBotoesProcesso;
    QWidget* TbShtBotoesCasamento;
    QToolButton* BtnDocumentosProcesso;
    QMenu* PopupMenuProcesso;
    QToolButton* BtnGerar2ViaCertidao;
    QMenu* PopupMenu2Via;
    // The entry buttons (registration mode) and the process buttons.
    QPushButton* BtnAverbacao;
    QPushButton* BtnGerarCertidao;
    QPushButton* BtnGerarTermo;
    QPushButton* BtnSIG_EX;
    QPushButton* Btn_GED_DigitalizarCasamento;
    QPushButton* Btn_GED_VisualizarCasamento;
    QPushButton* Btn_GED_DigitalizarProcesso;
    QPushButton* Btn_GED_VisualizarProcesso;
    QPushButton* BtnCertidaoHabilitacao;
    TBotaoNavegacao* JvNavPanelBtnAlterarCasamento;
    TUCControls* UCControls;

    // The actions of the control menu, in its order.
    QAction* ActnNumeracaoManual;
    QAction* ActnSituacaoRegistro;
    QAction* ActnExportarProcessoXML;
    QAction* ActnImportarProcessoXML;
    QAction* ActnSituacaoProcesso;
    QAction* ActnNumLivroEdital;
    QAction* ActnGerarMatricula;
    QAction* ActnGerarTermo;
    QAction* ActnGerarCertidao;
    QAction* Actn2ViaCertidao;
    QAction* Actn2ViaCertidaoCRC;
    QAction* Actn2ViaCertidaoReduzida;
    QAction* ActnCertidaoInteiroTeor;
    QAction* ActnAverbacao;
    QAction* ActnComunicacaoNoivo;
    QAction* ActnComunicacaoNoiva;
    QAction* ActnComunicacaoNoivoNoiva;
    QAction* ActnExcluirProcesso;
    QAction* ActnDesfazerCasamento;
    QMenu* MnDocumentosProcesso;
    QAction* ActnControleSIRC;
    QAction* ActnVerAtosPraticados;
    QAction* ActnGerarCasamento;
    QAction* ActnCertidaoHabilitacao;
    QAction* ActnAlterarCasamento;
    QAction* MnCopiarMatriculaComEspacos;
    QAction* MnCopiarMatriculaSemEspacos;
    QAction* MnGerarMatricula;
    QAction* SeparadorGerarMatricula;

    // The base form's slots.
    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    bool LiberadoIncluirAlterar(TOperacao p_Operacao) override;
    void MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao) override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    void CDSConsultaAfterOpen(TDataSetMemoria& DataSet) override;
    bool GeraLogTabela_Auxiliar() override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;
    bool CarregaConsultaDoRegistro(TOperacao p_OperacaoAoGravar) override;

    // The saves of a process: the service-desk ticket of a new one (its id
    // in gvo_CodSenhaAtendimento), and after the save the registration of
    // a judicial stable union, the registry number, the Livro de Feitos case
    // and the service-desk charges.
    bool ValidaSenhaAtendimentoProcesso();
    // The charges of a new process (act and quantity), by its boxes and type.
    QList<QPair<int, int>> CobrancasProcesso() const;

    // The search bar of the base's search page, which holds the filter panel.
    QWidget* PnlPesquisa() const
    {
        return TbShtConsulta->findChild<QWidget*>(QStringLiteral("PnlPesquisa"), Qt::FindDirectChildrenOnly);
    }
    // The situation filter's condition text.
    QString CondicaoSituacao() const;
    // The text and background of a list row (invalid colours: as the grid draws it).
    QColor CorTextoLinha(const QString& p_Situacao) const;
    QColor CorFundoLinha(const QString& p_Situacao) const;

    // The field rules.
    void QZ_ComboSelecao_TipoCasamentoPropertiesChange();
    void ECivilPropertiesChange(TPaginaParte& p_Parte, TParteCasamentoCTR& p_Objeto);
    void SugereDocumentosIncisos();
    void SexoPropertiesChange(TPaginaParte& p_Alterada, TPaginaParte& p_Outra, int p_FallBackOutra);
    void cxRdGrpTipo_AtoHomoAfetPropertiesChange();
    void QZ_CheckBox_ComunitarioClick();
    void AjustaOutraServentia();
    void AjustaFalecimento(TFrameDadosPaisCasamento& p_Frame);
    void QZ_DateEdit_DataEditalEnter();
    void QZ_DateEdit_DataHabilitacaoEnter();
    void QZ_DateEdit_DataRegistroChange();
    void QZ_DateEdit_UE_DataRegistroExit();
    void ActnNumeracaoManualExecute();
    void HabilitaNumeracaoManual();
    void RdGrpFiltroSituacaoPropertiesChange();
    void JvCptnPnlFiltroButtonClick(const QString& p_Botao);
    // The focus came into the filter panel: folded, it passes on.
    void JvCptnPnlFiltroEnter(QWidget* p_Antes);
    // The list actions of the process and of the entry.
    void ActnGerarCasamentoExecute();
    void ActnDesfazerCasamentoExecute();
    void ActnExcluirProcessoExecute();
    void ActnConcluirProcessoExecute();
    void ActnSituacaoRegistroExecute();
    void ActnNumLivroEditalExecute();

    // The entry and process documents, the copies and the other list
    // actions on the current row of the list.
    // The print dispatcher: the signer dialog, the act of a copy or of the
    // licensing certificate, then the document(s) and the labels.
    void ImprimeDocumentoCasamento(int p_CodProcesso, TTipoDocumento p_TipoDocumento, const QString& p_Gratuito,
                                   int p_CodModelo, int p_CodLocalidade, bool p_PermiteGratuito,
                                   const QString& p_Titulo, const QString& p_Noivo_a);
    // The entry documents as the menu items and buttons call the dispatcher.
    void ImprimeDaLista(TTipoDocumento p_TipoDocumento, const QString& p_Noivo_a = QString());
    // An item of "Documentos Processo": its data is the template's code.
    void ImprimeDocumentoProcessoClick(QAction* p_Item);
    void Actn2ViaCertidaoCRCExecute();
    void ActnAverbacaoExecute();
    void GerarMatriculaClick();
    void CopiarMatriculaClick(bool p_ComEspacos);
    void BtnSIG_EXClick();
    void ActnExportarProcessoXMLExecute();
    void Btn_GED_DigitalizarProcessoClick();
    void Btn_GED_VisualizarProcessoClick();
    void ActnVerAtosPraticadosExecute();
    void ControleEnvioSIRCClick();
    void BtnCartorioVersaoAntClick(bool p_Noiva);
    // "CAMPINAS/SP" of a city code, empty when there is none.
    static QString RetornaCidadeUF(int p_CodCidade);
    // The book kind of the seal system for the list's book letter ("B": Livro B).
    static QString FormatoLivroDaLetra(const QString& p_LetraLista);
    // The stored letter of the list's book letter ("B" gives "B0", anything else "B1").
    static QString LetraLivroDaLista(const QString& p_LetraLista);
    // The data page's copies and look-ups.
    void CopiarPessoasClick(TPaginaParte& p_Parte);
    void PnlValidadorCepButtonBuscaCEPClick(TPaginaParte& p_Parte);
    void BtnCopiarEnderecoNoivo_NoivaClick();
    void BtnCopiarEnderecoPaisClick(TPaginaParte& p_Parte, bool p_Mae);

    // The page route of the field left with Enter/Tab or Shift+Tab.
    void SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab);
    // The keys of the three process memos; true when the key moved the focus.
    bool TeclaMemo(QPlainTextEdit* p_Memo, bool p_ShiftTab);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_AverbacaoPermitida = false;
    // What the user's rights left of each list action when the form was made:
    // a page change never enables an action they refused.
    QHash<QAction*, bool> m_DireitosAcoes;
    void MontaAcoesDocumentos();
    void MontaAcoesDados();
    void TextoPadraoClick(const QString& p_Botao, const QString& p_NomeCampo, QPlainTextEdit& p_Memo);
    bool LinhaAtual() const;
    int InteiroLinha(const char* p_Campo) const;
    TDateTime DataLinha(const char* p_Campo) const;
    // Book, page with its side and term of the list's entry, as its acts name them.
    QString LivroAtoLinha() const;
    QString FolhaAtoLinha() const;
    bool m_Preenchendo = false;
    bool m_MovendoPorTecla = false;

    bool Editando() const { return go_Operacao == opInclusao || go_Operacao == opEdicao; }
    bool ModoRegistro() const { return gv_TipoCadastro == TTipoCadastro::tcCasamento; }
    QWidget* MontaPaginaParte(TPaginaParte& p_Parte, bool p_Noiva);
    QWidget* MontaPaginaProcesso();
    QWidget* MontaPaginaRegistro();
    void MontaPaginaConsulta();
    void MontaAcoes();
    void DefineModoObjetos();
    // Shows the page (and sub-page) of p_Campo, then focuses it when it can take it.
    void Vai(QWidget* p_Campo);
    QString TextoLinhaAtual(const char* p_Campo) const;
    void MostraPesquisa(TPnlPesquisa& p_Painel, int p_Codigo, int p_TabelaMemoria);
    // The steps after a save, on the row as saved (see ExecutaMetodoAposGravar).
    bool RegistraUniaoJudicial();
    void RegistraFeito();
    void LancaCobrancas();
    QString m_TipoAntes;  // the type of the process as the screen was filled

    void ParteParaTela(const TPaginaParte& p_Pagina, const TParteCasamentoCTR& p_Parte);
    void GenitorParaTela(TFrameDadosPaisCasamento& p_Frame, const TParteCasamentoCTR& p_Parte, bool p_Mae);
    void TelaParaParte(const TPaginaParte& p_Pagina, TParteCasamentoCTR& p_Parte);
    void ProcessoParaTela();
    void TelaParaProcesso();
};
