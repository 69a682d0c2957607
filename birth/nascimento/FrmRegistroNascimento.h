#pragma once
// The register form of births in Livro A (form 260): the search page lists
// the entries, the data page edits one through the birth entry's section
// routines; a save writes the entry with its registry number, its
// socio-affective parents, their audit and, for a new entry, the free act of
// the registration with its seal, in one script.
#include "birth/nascimento/NascimentoCTR.h"
#include "entries/formulario/FrmRegistroCivil.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TNascimentoCTR;
class TPaisSocioafetivos;
class TPnlPesquisa;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TCopiarPessoas;
class TQZ_ValidadorDoc;
class QFileDialog;

class TFrmRegistroNascimento : public TFrmRegistroCivil {
    Q_OBJECT
public:
    explicit TFrmRegistroNascimento(QWidget* p_Pai = nullptr);
    ~TFrmRegistroNascimento() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 260;

    // The birth's own actions on an entry (FrmRegistroNascimentoAcoes.cpp)
    // and the standard-text buttons of the pages.
    QAction* Actn2ViaCertidaoReduzida;
    QAction* ActnGerarCPF;
    QPushButton* SpdBtnPadraoObsNasc;
    QPushButton* SpdBtnPadMandadoNasc;
    QPushButton* SpdBtnPadraoRogoNasc;

    // The import's file dialog answers through this when set (tests); empty: none chosen.
    static inline std::function<QString(QFileDialog&)> EscolheArquivoXML;
    // The template variant of an entry: indigenous, then home birth, then
    // adoption, then a judge's mandate.
    static TSubTipoDocumentoNascimento VarianteDocumento(const QString& p_Indigena, const QString& p_LocalNascimento,
                                                         const QString& p_Adocao, const QString& p_NomeJuiz);
    // The dialog's title of each kind of document.
    static QString TituloDocumento(TTipoDocumentoNascimento p_Tipo);

    // The print dispatcher: signer, late-print release, for a copy its act
    // with a seal, then the document with the seal of that act.
    void ImprimeDocumentoNascimento(int p_CodNascimento, TTipoDocumentoNascimento p_TipoDocumento,
                                    const QString& p_GratuitoPadrao, int p_CodLocalidade, bool p_PermiteGratuito);
    void ImprimeDaGrade(TTipoDocumentoNascimento p_TipoDocumento);
    void ActnGerarCPFExecute();
    // p_Botao: "SPDBTNPADRAOOBSNASC", "SPDBTNPADMANDADONASC" or "SPDBTNPADRAOROGONASC".
    void TextoPadraoClick(const QString& p_Botao, const QString& p_NomeCampo);

    int gv_CodCopiaRegistro = 0;
    bool gv_ImportarXML = false;
    TPaisSocioafetivos* PaisSocioafetivos;

    // Header.
    QGroupBox* GrpBxCabecalho;
    QGroupBox* GrpBxLivroFolhaTermo;
    TQZ_MaskEdit* QZ_MaskEdit_Livro;
    TQZ_MaskEdit* QZ_MaskEdit_Folha;
    TQZ_ComboSelecao* QZ_ComboSelecao_FrenteVerso;
    TQZ_MaskEdit* QZ_MaskEdit_Termo;
    TPnlPesquisa* PnlPesquisaMaternidade;
    TPnlPesquisa* PnlPesquisaCidadeNascimento;
    TPnlPesquisa* PnlPesquisaNaturalidade;
    QPushButton* BtnImportarXML;
    QPushButton* BtnCopiarRegistro;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_DNV;
    TQZ_ComboSelecao* QZ_ComboSelecao_Sexo;
    TQZ_ComboSelecao* QZ_ComboSelecao_LocalNascimento;
    TQZ_TextEdit* QZ_TextEdit_Declarante;
    TQZ_ComboSelecao* QZ_ComboSelecao_Gemeo;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoGravidez;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_DateEdit* QZ_DateEdit_DataRegistro;
    TQZ_MaskEdit* QZ_MaskEdit_HoraNascimento;

    // The pages.
    QTabWidget* PgCntrlRegistro;
    QWidget* TbShtPai;
    QWidget* TbShtMae;
    QWidget* TbShtObservacao;
    QWidget* TbShtTestemunha;
    QWidget* TbShtMandado;
    QWidget* TbShtIndigena;
    QWidget* TbShtARogo;
    QWidget* TbShtDocumentos;
    QWidget* TbShtSocioafetivo;
    QWidget* TbShtLocalidade;

    // A parent's page: the same fields for father and mother.
    struct TCamposGenitor {
        TQZ_TextEdit* Nome;
        TQZ_ValidadorDoc* CPF;
        TQZ_TextEdit* OutroDoc;
        TPnlValidadorRG* RG;
        TQZ_TextEdit* Profissao;
        TQZ_ComboSelecao* EstadoCivil;
        TQZ_DateEdit* DataNascimento;
        TQZ_MaskEdit* Idade;
        TQZ_TextEdit* Endereco;
        TQZ_TextEdit* Numero;
        TQZ_TextEdit* Bairro;
        TQZ_ValidadorDoc* CEP;
        TQZ_MaskEdit* DDD;
        TQZ_ValidadorDoc* Telefone;
        TPnlPesquisa* CidadeResidencia;
        TPnlPesquisa* Naturalidade;
        TQZ_TextEdit* Avo;
        TQZ_TextEdit* Avoa;
        TCopiarPessoas* Copiar;
    };
    TCamposGenitor Pai{};
    TCamposGenitor Mae{};

    QPlainTextEdit* mmObservacao;
    struct TCamposTestemunha {
        TQZ_TextEdit* Nome;
        TQZ_TextEdit* Documento;
        TQZ_TextEdit* Profissao;
        TQZ_TextEdit* Dados;
        TQZ_TextEdit* Endereco;
    };
    TCamposTestemunha Testemunha1{};
    TCamposTestemunha Testemunha2{};
    QPlainTextEdit* mmAnotacaoMandado;
    TQZ_CheckBox* QZ_CheckBox_Adocao;
    TQZ_DateEdit* QZ_DateEdit_DataMandado;
    TQZ_TextEdit* QZ_TextEdit_NumAutos;
    TQZ_TextEdit* QZ_TextEdit_NomeJuiz;
    TQZ_TextEdit* QZ_TextEdit_VaraLocalidade;
    TQZ_CheckBox* QZ_CheckBox_Indigena;
    QWidget* PnlIndigena;
    TPnlPesquisa* PnlPesquisaEtnia;
    TPnlPesquisa* PnlPesquisaEtniaPai;
    TPnlPesquisa* PnlPesquisaEtniaMae;
    TPnlPesquisa* PnlPesquisaPostoIndigena;
    TQZ_TextEdit* QZ_TextEdit_RANILivro;
    TQZ_TextEdit* QZ_TextEdit_RANIFolha;
    TQZ_MaskEdit* QZ_MaskEdit_RANITermo;
    TQZ_DateEdit* QZ_DateEdit_DataRANI;
    QPlainTextEdit* mmARogo;
    TPnlValidadorRG* PnlValidadorRG;
    TQZ_DateEdit* QZ_DateEdit_RGExpedicao;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_PIS;
    TQZ_DateEdit* QZ_DateEdit_PISExpedicao;
    TQZ_TextEdit* QZ_TextEdit_Passaporte;
    TQZ_DateEdit* QZ_DateEdit_PassaporteExpedicao;
    TQZ_DateEdit* QZ_DateEdit_PassaporteValidade;
    TQZ_TextEdit* QZ_TextEdit_CartaoSUS;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Titulo;
    TQZ_TextEdit* QZ_TextEdit_TituloZona;
    TQZ_TextEdit* QZ_TextEdit_TituloSecao;
    TPnlPesquisa* PnlPesquisaCidadeTitulo;
    TQZ_ComboSelecao* QZ_ComboSelecao_GrupoSanguineo;
    TQZ_TextEdit* QZ_TextEdit_Email;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNH;
    TQZ_DateEdit* QZ_DateEdit_CNHExpedicao;
    TQZ_DateEdit* QZ_DateEdit_CNHValidade;
    TPnlPesquisa* PnlPesquisaLocalidade;
    // The documents page's title: whose documents they are.
    QLabel* LblTituloDocumentos;

    void FormCreate(QObject* Sender) override;
    void InicializaCampos() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    bool LiberadoIncluirAlterar(TOperacao p_Operacao) override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;
    bool GeraScriptAuxiliar() override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    bool GeraLogTabela_Auxiliar() override;

    // Leaving the D.N.V.: false (save aborted) only when another entry holds it.
    bool ValidaDNVInformada();
    // The exits of the dates: a parent's birth date (age from the child's
    // birth date), the child's birth date and the registration date. False
    // (save aborted, focus back) for a date the rules refuse.
    bool DataGenitorSaida(bool p_Pai);
    bool DataNascimentoSaida();
    bool DataRegistroSaida();
    void GemeoChange();
    void TipoGravidezChange();
    void IndigenaChange();
    void CopiaEnderecoPaiParaMae();
    // The page route of the field left by Enter/Tab or Shift+Tab.
    void SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab);
    // The maternity unit's file: the routine of the import.
    void BtnImportarXMLClick();
    // The tick of "Numeração Manual" opens the numbering group and the
    // locality page; taken off, the object's own numbering comes back.
    void ActnNumeracaoManualExecute();
    // "Copiar": an entry chosen in the search fills the new one as a template.
    void BtnCopiarRegistroClick();
    // A page chosen other than by the exit keys: the focus on its first field.
    void PgCntrlRegistroChange();

    TNascimentoCTR& Nascimento() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    int ChaveDoObjeto() const override;
    bool LiberaCopiaCRC() override;
    void GeraArquivoCRC(int p_Chave) override;
    std::unique_ptr<TFrmSituacaoRegistro> NovaSituacao(int p_Chave) override;
    std::unique_ptr<TModel> CarregaMatricula(int p_Chave) const override;
    void VerAtosPraticados(int p_Chave, const QString& p_Nome) override;
    void NumeracaoDaTela(int& p_Livro, int& p_Termo) const override;
    int LocalidadeDoObjeto() const override;
    void MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo) override;
    TRegistroDoObjeto RegistroDoObjeto() const override;
    void DefineMatriculaDoObjeto(const QString& p_Matricula) override;

private:
    // The actions on an entry (FrmRegistroNascimentoAcoes.cpp).
    void MontaAcoes();
    void ImportaArquivoUnidadeInterligada();

    QWidget* MontaPaginaGenitor(TCamposGenitor& p_Campos, bool p_Pai);
    QWidget* MontaPaginaTestemunhas();
    QWidget* MontaPaginaMandado();
    QWidget* MontaPaginaIndigena();
    QWidget* MontaPaginaDocumentos();
    void MostraGenitor(const TCamposGenitor& p_Campos, bool p_Pai);
    // The copy-person button of a parent's page: the person chosen fills it.
    void CopiarPessoasGenitorClick(TCamposGenitor& p_Campos);
    void Vai(QWidget* p_Pagina, QWidget* p_Campo);
    // Set while an exit key moves to a page and field of its own.
    bool m_MovendoPorTecla = false;
};
