#pragma once
// The register form of deaths (Livro C) and stillbirths (Livro C-Auxiliar),
// form 270: the search page lists the entries, the data page edits one
// through the death entry's section routines; a save writes the entry with
// its registry number, its audit and, for a new entry, the free act of the
// registration with its seal in one script, then the local lists learn the
// entry's first doctor, place of death and declarant.
#include "death/ObitoCTR.h"
#include "entries/formulario/FrmRegistroCivil.h"

#include <QMap>

class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TPnlPesquisa;
class TPnlValidadorCEP;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_HoraEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;

class TFrmRegistroObito : public TFrmRegistroCivil {
    Q_OBJECT
public:
    explicit TFrmRegistroObito(QWidget* p_Pai = nullptr);
    ~TFrmRegistroObito() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 270;

    // The data page.
    QTabWidget* PgCntrlDadosPessoais;
    QWidget* TbShtDadosPessoais;
    QWidget* TbShtDadosObito;
    QWidget* TbShtDadosComplementares;
    QTabWidget* PgCntrlIdent;
    QWidget* TbShtIdentificacao;
    QWidget* TbShtPai;
    QWidget* TbShtMae;
    QWidget* TbShtLocalidade;
    QTabWidget* PgCntrlDeclarante;
    QWidget* TbShtDeclarante;
    QWidget* TbShtObservacao;

    // " Dados Pessoais".
    QGroupBox* GrpBxLivroFolhaTermo;
    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha;
    TQZ_ComboSelecao* QZ_ComboSelecao_FrenteVerso;
    TQZ_ValidadorNum* QZ_ValidadorNum_Termo;
    TQZ_DateEdit* QZ_DateEdit_DataRegistro;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ComboSelecao* QZ_ComboSelecao_Sexo;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_HoraEdit* QZ_HoraEdit_HoraNasc;
    TQZ_TextEdit* QZ_TextEdit_Profissao;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivil;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_NumPredio;
    TQZ_TextEdit* QZ_TextEdit_Complemento;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TPnlValidadorCEP* PnlValidadorCEP;
    TPnlPesquisa* PnlPesquisaCidadeRes;
    TPnlPesquisa* PnlPesquisaNaturalidade;
    TPnlPesquisa* PnlPesquisaNacionalidade;
    TQZ_CheckBox* QZ_CheckBox_PessoaDesconhecida;
    TQZ_TextEdit* QZ_TextEdit_NomeConjuge;
    // "Identificação".
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoBeneficio;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_NB_INSS;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_NB_INSS2;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_NB_INSS3;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_PISPASEP;
    TQZ_DateEdit* QZ_DateEdit_PIS_NIS_Expedicao;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_TitEleitor;
    TQZ_TextEdit* QZ_TextEdit_TitEleit_Zona;
    TQZ_TextEdit* QZ_TextEdit_TitEleit_Secao;
    TPnlPesquisa* PnlPesquisaCidEleitor;
    TQZ_TextEdit* QZ_TextEdit_Passaporte_Cadastro;
    TQZ_DateEdit* QZ_DateEdit_Passaporte_Exp_Cadastro;
    TQZ_DateEdit* QZ_DateEdit_Passaporte_Valid_Cadastro;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_TextEdit* QZ_TextEdit_CTPS;
    TQZ_TextEdit* QZ_TextEdit_CTPS_Serie;
    TQZ_ComboSelecao* QZ_ComboSelecao_CTPS_UF;
    TQZ_DateEdit* QZ_DateEdit_EmissaoCTPS;
    TQZ_TextEdit* QZ_TextEdit_CartaoSaude_Cadastro;
    TQZ_ComboSelecao* QZ_ComboSelecao_GrupoSang;
    TPnlValidadorRG* PnlValidadorRG;
    TQZ_DateEdit* QZ_DateEdit_RG_Exp_Cadastro;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNH;
    TQZ_ComboSelecao* QZ_ComboSelecao_CNH_UF;
    TQZ_DateEdit* QZ_DateEdit_CNH_Expedicao;
    TQZ_DateEdit* QZ_DateEdit_CNH_Validade;
    TQZ_TextEdit* QZ_TextEdit_RNE;
    TQZ_DateEdit* QZ_DateEdit_ValidadeRNE;
    TQZ_ComboSelecao* QZ_ComboSelecao_CertIdent;
    QGroupBox* GrpBxDadosCertidao;
    TQZ_MaskEdit* QZ_MaskEdit_LivroCertidao;
    TQZ_MaskEdit* QZ_MaskEdit_FolhaCertidao;
    TQZ_MaskEdit* QZ_MaskEdit_TermoCertidao;
    TPnlPesquisa* PnlPesquisaCartorioCertidao;
    TQZ_DateEdit* QZ_DateEdit_DataCasamento;
    // "Pai", "Mãe", "Localidade".
    TQZ_TextEdit* QZ_TextEdit_Pai_Nome;
    TQZ_TextEdit* QZ_TextEdit_Pai_Profissao;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivPai;
    TPnlPesquisa* PnlPesquisaCidadeResPai;
    TPnlPesquisa* PnlPesquisaNatuPai;
    TQZ_TextEdit* QZ_TextEdit_Mae_Nome;
    TQZ_TextEdit* QZ_TextEdit_Mae_Profissao;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivMae;
    TQZ_ValidadorNum* QZ_ValidadorNum_IdadeMae;
    TPnlPesquisa* PnlPesquisaCidadeResMae;
    TPnlPesquisa* PnlPesquisaNatuMae;
    TPnlPesquisa* PnlPesquisaLocalidadeRegistro;

    // " Dados do Óbito".
    QPlainTextEdit* MmCausaObito;
    TPnlPesquisa* PnlPesquisaCidadeObito;
    TPnlPesquisa* PnlPesquisaCemiterio;
    TPnlPesquisa* PnlPesquisaFuneraria;
    TQZ_DateEdit* QZ_DateEdit_DataObito;
    TQZ_HoraEdit* QZ_HoraEdit_HoraObito;
    TQZ_ComboSelecao* QZ_ComboSelecao_Natimorto;
    TQZ_ComboSelecao* QZ_ComboSelecao_DurGestacao;
    TQZ_TextEdit* QZ_TextEdit_IdadeFalecido;
    TQZ_ComboSelecao* QZ_ComboSelecao_UnidadeVida;
    TQZ_ComboSelecao* QZ_ComboSelecao_NaturezaObito;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_DeclaracaoObito;
    TQZ_TextEdit* QZ_TextEdit_NomeMedico;
    TQZ_TextEdit* QZ_TextEdit_CRMMedico;
    TQZ_TextEdit* QZ_TextEdit_NomeMedico2;
    TQZ_TextEdit* QZ_TextEdit_CRMMedico2;
    QPushButton* BtnManutencaoMedicosCRM;
    QPushButton* BtnManutencaoMedicosCRM2;
    TQZ_ComboSelecao* QZ_ComboSelecao_LocalFalecimento;
    TQZ_TextEdit* QZ_TextEdit_Estabelecimento;
    QPushButton* BtnManutEstabelecimento;
    TQZ_TextEdit* QZ_TextEdit_EnderecoObito;
    TQZ_TextEdit* QZ_TextEdit_NumPredioObito;
    TQZ_TextEdit* QZ_TextEdit_ComplEndObito;
    TQZ_TextEdit* QZ_TextEdit_BairroObito;
    TQZ_CheckBox* QZ_CheckBox_Cremado;
    // " Declarante", " Observações".
    TQZ_TextEdit* QZ_TextEdit_NomeDeclarante;
    QPushButton* BtnManutDeclarante;
    TPnlValidadorRG* PnlValidadorRGDeclarante;
    TQZ_DateEdit* QZ_DateEdit_Decl_ExpRG;
    TQZ_ValidadorNum* QZ_ValidadorNum_DDD_Declarante;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Fone_Declarante;
    TQZ_TextEdit* QZ_TextEdit_Decl_Qualificacao;
    TQZ_TextEdit* QZ_TextEdit_Decl_Endereco;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF_Declarante;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Decl_CNH;
    TQZ_ComboSelecao* QZ_ComboSelecao_Decl_CNH_UF;
    TQZ_DateEdit* QZ_DateEdit_Decl_ExpCNH;
    TQZ_TextEdit* QZ_TextEdit_Decl_CTPSNum;
    TQZ_TextEdit* QZ_TextEdit_Decl_CTPSSerie;
    TQZ_ComboSelecao* QZ_ComboSelecao_DECL_CTPS_UF;
    TQZ_DateEdit* QZ_DateEdit_Decl_CTPS_Emissao;
    QPlainTextEdit* MemoObs;

    // "Dados Complementares".
    QPlainTextEdit* MmFilhos;
    QPlainTextEdit* MmARogo;
    QGroupBox* GBDadosGemeoNatirmorto;
    TQZ_ComboSelecao* QZ_ComboSelecao_Gemeo;
    struct TCamposTestemunha {
        TQZ_TextEdit* Nome;
        TQZ_TextEdit* RG_CPF;
        TQZ_TextEdit* Profissao;
        TQZ_TextEdit* Endereco;
        TQZ_TextEdit* OutrosDados;
    };
    TCamposTestemunha Testemunha1{};
    TCamposTestemunha Testemunha2{};
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouBens;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouTestamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouFilhos;
    TQZ_ComboSelecao* QZ_ComboSelecao_RacaCor;
    TQZ_ComboSelecao* QZ_ComboSelecao_EraReservista;
    TQZ_ComboSelecao* QZ_ComboSelecao_EraEleitor;

    // The death's own actions on an entry (FrmRegistroObitoAcoes.cpp). Manual
    // numbering is read at save time, unticked on every page change and
    // offered on the data page only; the annotation only on the search page,
    // and only while the main window's death-annotation action is enabled
    // for the user.
    QAction* ActnGuiaSepultamento;
    QAction* ActnComunicacao;

    // What a requested kind prints for a death or, p_Natimorto, a stillbirth.
    static TObitoCTR::TTipoDocumento TipoImpresso(TObitoCTR::TTipoDocumento p_Pedido, bool p_Natimorto);
    // The signer dialog's title of each printed kind (empty for some).
    static QString TituloDocumento(TObitoCTR::TTipoDocumento p_Tipo);

    // The print dispatcher: release, signer, for a copy its act with a
    // seal, then the document with the seal of that act.
    void ImprimeDocumentoObito(int p_CodObito, TObitoCTR::TTipoDocumento p_TipoDocumento, bool p_PermiteGratuito,
                               const QString& p_GratuitoPadrao);

    void FormCreate(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    bool LiberadoIncluirAlterar(TOperacao p_Operacao) override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;

    // The field rules, as their change and exit handlers run them.
    void NatimortoChange();
    void TipoBeneficioChange();
    void CertIdentChange();
    void LocalFalecimentoChange();
    // The age from the dates and times of birth and death.
    void DataObitoSaida();
    // False (save aborted) for a registration date the entry's rules refuse.
    bool DataRegistroSaida();
    // The local lists fill the rest from the name left forward.
    void NomeMedicoSaida(bool p_Segundo);
    void EstabelecimentoSaida();
    void NomeDeclaranteSaida();
    // The page route of the field left by Enter/Tab or Shift+Tab.
    void SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab);
    // The list editors beside the doctors, the establishment and the declarant.
    void BtnManutencaoMedicosCRMClick();
    void BtnManutencaoMedicosCRM2Click();
    void BtnManutEstabelecimentoClick();
    void BtnManutDeclaranteClick();
    // The local lists reloaded into the name boxes that offer them.
    void CarregaMedicos();
    void CarregaLocaisObito();
    void CarregaDeclarantes();

    TObitoCTR& Obito() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    const TEspecieRegistro& EspecieDaLinha() override;
    int ChaveDoObjeto() const override;
    bool PodeOperarLinha(const QString& p_Operacao) override;
    bool LiberaCopiaCRC() override;
    void GeraArquivoCRC(int p_Chave) override;
    std::unique_ptr<TFrmSituacaoRegistro> NovaSituacao(int p_Chave) override;
    std::unique_ptr<TModel> CarregaMatricula(int p_Chave) const override;
    void VerAtosPraticados(int p_Chave, const QString& p_Nome) override;
    bool AverbacaoPermitida() override;
    QString OperacaoAverbacao() const override;
    QString SemLinhaAverbacao() const override;
    void NumeracaoDaTela(int& p_Livro, int& p_Termo) const override;
    const TEspecieRegistro& EspecieDaTela() const override;
    int LocalidadeDoObjeto() const override;
    void MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo) override;
    TRegistroDoObjeto RegistroDoObjeto() const override;
    void DefineMatriculaDoObjeto(const QString& p_Matricula) override;

private:
    QWidget* MontaDadosPessoais();
    QWidget* MontaIdentificacao();
    QWidget* MontaGenitor(bool p_Pai);
    QWidget* MontaDadosObito();
    QWidget* MontaDeclarante();
    QWidget* MontaDadosComplementares();
    void HabilitaNumeracaoManual();
    void MostraNumeracao(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo);
    // The actions on an entry (FrmRegistroObitoAcoes.cpp).
    void MontaAcoes();
    // The actions that follow the page shown, the user's rights and the annotation right.
    void EstadoAcoesPagina();
    bool NatimortoGrade();
    // PodeImprimirDocumento of the kind with the row's values.
    bool PodeImprimirLinha(TObitoCTR::TTipoDocumento p_TipoDocumento);
    void Vai(QTabWidget* p_Abas, QWidget* p_Pagina, QWidget* p_Campo);

    bool m_CarregandoNatimorto = false;
    // Whether the user may annotate (the main window's action), read at creation.
    bool m_AverbacaoPermitida = true;
    bool m_PaginaJaPorSalto = false;
};
