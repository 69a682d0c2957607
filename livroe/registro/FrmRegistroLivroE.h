#pragma once
// The register form of the Livro E (form 310): the search page lists the
// entries with the participants of the selected one; a new entry first
// chooses its kind (an act of the book itself, or a birth, marriage or death
// recorded in it) and then fills that kind's one page. A save writes the
// entry, its participants, its registry number, its audit row and, for a
// new entry, its act with its seal in one script. The row's actions print
// the term and the certificates, open the annotations, scan and view its
// documents, show its acts and set its SIRC stamps by hand.
#include "core/data/DataSetMemoria.h"
#include "entries/formulario/FrmRegistroCivil.h"
#include "livroe/campos/CamposAcervo.h"
#include "livroe/registro/LivroECTR.h"

class QGridLayout;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TPnlPesquisa;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_HoraEdit;
class TQZ_TextEdit;
class TQZ_ValidadorNum;

class TFrmRegistroLivroE : public TFrmRegistroCivil, public TEscolhaTipoLivroE {
    Q_OBJECT
public:
    explicit TFrmRegistroLivroE(QWidget* p_Pai = nullptr);
    ~TFrmRegistroLivroE() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 310;

    // The search page: the participants of the selected row.
    TDataSetMemoria CDSParticipantesConsulta;
    QTableView* cxGrdParticipantesConsulta;

    // The data page: the kind and "Selecionar".
    QGroupBox* GrpBxTipo;
    QTabWidget* PgCntrlIdent;
    QWidget* TbShtLivroE;
    QWidget* TbShtNascimento;
    QWidget* TbShtCasamento;
    QWidget* TbShtObito;

    // What every kind's page has: its numbering, the free-of-charge box,
    // the registration date, the fee and the remarks.
    struct TCamposComuns {
        QGroupBox* GrpBxLivro = nullptr;
        TQZ_ValidadorNum* Livro = nullptr;
        TQZ_ValidadorNum* Folha = nullptr;
        TQZ_ComboSelecao* FrenteVerso = nullptr;
        TQZ_ValidadorNum* Termo = nullptr;
        TQZ_CheckBox* Gratuito = nullptr;
        TQZ_DateEdit* DataRegistro = nullptr;
        TQZ_ValidadorNum* Emolumentos = nullptr;
        QPlainTextEdit* Observacao = nullptr;
        TPnlPesquisa* Modelo = nullptr;
    };
    // In the order of the kinds: "E", "N", "C", "O".
    TCamposComuns Comuns[4];

    // "Livro E".
    TPnlPesquisa* PnlPesquisaJuiz;
    TQZ_ComboSelecao* QZ_ComboDinamico_TipoRegLivroE;
    TQZ_TextEdit* QZ_TextEdit_NumeroAutos;
    TQZ_DateEdit* QZ_DateEdit_DataSentenca;
    TPnlPesquisa* PnlPesquisaCliente;
    TQZ_ComboSelecao* QZ_ComboSelecao_Participacao;
    QPushButton* cxButtonIncluirPart;
    QPushButton* cxButtonExcluirPart;
    QTableView* cxGrdParticipantes;
    // The entry's participants as stored, with the clerk's changes pending
    // until the save.
    TDataSetMemoria CDSParticipantes;

    // "Nascimento".
    TPnlPesquisa* PnlPesquisaEscreventeNasc;
    TPnlPesquisa* PnlPesquisaNomeNasc;
    TPnlPesquisa* PnlPesquisaCidadeNasc;
    TQZ_TextEdit* QZ_TextEdit_NumeroAutosNasc;
    TQZ_DateEdit* QZ_DateEdit_DataSentencaNasc;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_HoraEdit* QZ_HoraEdit_HoraNascimento;
    TQZ_TextEdit* QZ_TextEdit_LocalNascimento;
    TQZ_TextEdit* QZ_TextEdit_DeclaranteNasc;

    // "Casamento".
    TPnlPesquisa* PnlPesquisaCelebrante;
    TPnlPesquisa* PnlPesquisaEscreventeCasamento;
    TPnlPesquisa* PnlPesquisaNoivo;
    TPnlPesquisa* PnlPesquisaNoiva;
    TPnlPesquisa* PnlPesquisaCidadeCasamento;
    TQZ_DateEdit* QZ_DateEdit_DataCasamento;
    TQZ_HoraEdit* QZ_HoraEdit_HoraCasamento;
    TQZ_TextEdit* QZ_TextEdit_LocalCasamento;
    TQZ_TextEdit* QZ_TextEdit_NovoNomeNoivo;
    TQZ_TextEdit* QZ_TextEdit_NovoNomeNoiva;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_RegimeBens;

    // "Óbito".
    TPnlPesquisa* PnlPesquisaEscreventeObito;
    TPnlPesquisa* PnlPesquisaNomeObito;
    TPnlPesquisa* PnlPesquisaCidadeObito;
    QPlainTextEdit* MmCausaMorte;
    TQZ_DateEdit* QZ_DateEdit_DataObito;
    TQZ_HoraEdit* QZ_HoraEdit_HoraObito;
    TQZ_TextEdit* QZ_TextEdit_LocalObito;
    TQZ_TextEdit* QZ_TextEdit_Medico;
    QTabWidget* PgCntrlObito;
    TQZ_TextEdit* QZ_TextEdit_DeclaranteObito;
    TPnlPesquisa* PnlPesquisaCemiterio;
    TPnlPesquisa* PnlPesquisaFuneraria;
    QPlainTextEdit* MmFilhos;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouBens;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouTestamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_EraEleitor;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouFilhos;

    // The second copy's reduced certificate.
    QAction* Actn2ViaCertidaoReduzida;

    // The state of a save: the registration act, its value kind and requester.
    int gv_CodAtoSIG_EX = 0;
    TTipoValorAto gv_TipoValorAtoSIG_EX = tvaNormal;
    TRequerenteAto gv_RequerenteAtoSIG_EX = raOUTROS;
    // The kind of a new entry has been chosen.
    bool gv_Selecionado = false;

    TLivroECTR& LivroE() const;

    void FormCreate(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    void ActnIncluirExecute(QObject* Sender) override;
    void DefineRemoteServerAuxiliar(TConexaoFirebird* p_SQLConnection) override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    // The participants follow the first row of every search.
    void CDSConsultaAfterOpen(TDataSetMemoria& DataSet) override;
    // A search by name reads the participants' listing alone.
    bool CarregaConsulta(bool p_CarregaFiltro, const QString& p_CondicaoFiltro) override;

    void cxRadioGroupTipoClick();
    void PgCntrlIdentChange();
    void cxButtonSelecionarClick();
    void QZ_ComboDinamico_TipoRegLivroEExit();
    void DSConsultaDataChange();
    void cxButtonIncluirPartClick();
    void cxButtonExcluirPartClick();
    void ActnNumeracaoManualExecute();
    // The term and certificates of the grid's row.
    void ImprimeDocumentoLivroE(TTipoDocumentoLivroE p_TipoDocumento);

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
    int ChaveDoObjeto() const override;
    bool PodeOperarLinha(const QString& p_Operacao) override;
    bool LiberaCopiaCRC() override;
    void GeraArquivoCRC(int p_Chave) override;
    std::unique_ptr<TFrmSituacaoRegistro> NovaSituacao(int p_Chave) override;
    std::unique_ptr<TModel> CarregaMatricula(int p_Chave) const override;
    void VerAtosPraticados(int p_Chave, const QString& p_Nome) override;
    bool AverbacaoPermitida() override;
    int LocalidadeDaLinha() override;
    QStringList PartesDaLinha() override;
    void AbreAverbacaoDaLinha() override;
    QString RecusaSIRCDaLinha() override;
    void NumeracaoDaTela(int& p_Livro, int& p_Termo) const override;
    int LocalidadeDoObjeto() const override;
    void MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo) override;
    TRegistroDoObjeto RegistroDoObjeto() const override;
    void DefineMatriculaDoObjeto(const QString& p_Matricula) override;

private:
    QWidget* MontaPaginaLivroE();
    QWidget* MontaPaginaNascimento();
    QWidget* MontaPaginaCasamento();
    QWidget* MontaPaginaObito();
    // The tab of the kind p_Tipo with the fields every page has (their
    // names ending in p_Sufixo): its grid of three columns, in p_Grade, holds
    // the numbering, date, model and free box in its first two rows.
    QWidget* AbrePagina(int p_Tipo, const char* p_Nome, const char* p_Titulo, const char* p_Sufixo,
                        QGridLayout*& p_Grade);
    // The numbering, free box, date and fee of one kind's page.
    void MontaComuns(QWidget* p_Pagina, int p_Tipo, const char* p_Sufixo);
    // The remarks of the kind's page across the grid, under their caption
    // from row p_Linha, the memo taking the height left.
    static void ObservacaoAoPe(QGridLayout* p_Grade, const TCamposComuns& k, int p_Linha);
    void MontaAcoes();
    void EstadoAcoesPagina();
    // The index of the kind's page (0 to 3) and its common fields.
    int IndiceTipo() const;
    TCamposComuns& ComunsDoTipo() { return Comuns[IndiceTipo()]; }
    const TCamposComuns& ComunsDoTipo() const { return Comuns[IndiceTipo()]; }
    // Radio and "Selecionar" off, the kind's page on, the other three hidden.
    void HabilitaPaginaDoTipo();
    // The participants of the grid's row on the search page.
    void CarregaParticipantesConsulta();
    // The participants of the entry into the page's pending dataset.
    void CarregaParticipantes(int p_CodLivroE);
    void MostraNumeracao(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo);
    // The hour typed into HORADOCUMENTO (empty or ":" alone: none).
    void CopiaHora(const TQZ_HoraEdit& p_Hora);
    // The participants of the save into the entry (deletions into the script first).
    void CopiaParticipantes();
    void ExcluiParticipante(int p_CodCliente, int p_Sequencia);
    // The search page's participant on the row with that role (0: the current one).
    int ParticipanteConsulta(int p_Participacao);

    bool m_CarregandoConsulta = false;
    QStringList m_PartesDoAto;
    int m_ObservadorConsulta = 0;
};
