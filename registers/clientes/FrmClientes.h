#pragma once
// The register form of persons and companies: the person/company switch, the
// spouse with the reciprocal link, the representatives kept in memory until
// the save, the home and professional addresses, the tax-office queries, the
// postal-code look-up, the copy of another person's data, the fingerprint
// enrolment and the photo.
#include "core/data/DataSetMemoria.h"
#include "shell/cadastro/FrmCadastro.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class TClienteCTR;
class TCopiarPessoas;
class TGrupoOpcoes;
class TPnlPesquisa;
class TPnlValidadorCEP;
class TPnlValidadorRG;
class TQZComboDinamico;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;

// The cached tables the form shows a city or a nationality from.
enum class TTabelaCacheCliente { Cidade, Nacionalidade };

class TFrmClientes : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmClientes(QWidget* p_Pai = nullptr);
    ~TFrmClientes() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 180;

    // Fills the look-up panel from the office-data cache; false when the
    // cache does not know the code (the panel then looks it up itself). The
    // program installs it over the cache, which lives in a layer above.
    using TMostraDadosCache = std::function<bool(TTabelaCacheCliente, const QString& p_Codigo, TPnlPesquisa&)>;
    static void DefineMostraDadosCache(TMostraDadosCache p_Mostra);
    static bool MostraDadosCacheInstalado();

    int gv_CodConjugeInicial = 0;
    TDataSetMemoria CDSRepresentantes;

    // Top and the person's data.
    TGrupoOpcoes* RdGrpTipoCliente;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    QToolButton* BtnConsultaCPF;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNPJ;
    QToolButton* BtnConsultaCNPJ;
    TCopiarPessoas* CopiarPessoasCliente;
    QGroupBox* GrpBxPessoaFisica;
    TPnlPesquisa* PnlPesquisaNaturalidade;
    TPnlPesquisa* PnlPesquisaNacionalidade;
    TQZ_ComboSelecao* QZ_ComboSelecao_Sexo;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivil;
    TQZ_TextEdit* QZ_TextEdit_Profi;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    QGroupBox* GrpBxPessoaJuridica;
    TQZ_TextEdit* QZ_TextEdit_JuntaComercialNome;
    TQZ_TextEdit* QZ_TextEdit_JuntaComercialRegistro;
    TQZ_DateEdit* QZ_DateEdit_JuntaComercialRegistro;
    TQZ_TextEdit* QZ_TextEdit_JuntaComercialNumAlteracao;
    TQZ_DateEdit* QZ_DateEdit_JuntaComercialAlteracao;
    QGroupBox* GrpBxDocumentosPessoaFisica;
    TPnlValidadorRG* PnlValidadorRG;
    TQZ_DateEdit* QZ_DateEdit_DataExpedicaoRG;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNH;
    TQZ_ComboSelecao* QZ_ComboSelecao_CNH_UF;
    TQZ_DateEdit* QZ_DateEdit_DataExp_CNH;
    TQZ_TextEdit* QZ_TextEdit_OAB;
    TQZ_ComboSelecao* QZ_ComboSelecao_UFOAB;
    TQZ_TextEdit* QZ_TextEdit_RNE;
    TQZ_TextEdit* QZ_TextEdit_OutroDoc;
    QGroupBox* GrpBxBiometria;
    QPushButton* BtBtnCadastrarBiometria;

    // The pages.
    QTabWidget* PgCntrlCliente;
    QWidget* TbShtConjuge;
    QWidget* TbShtEndereco;
    QWidget* TbShtEnderecoProfissional;
    QWidget* TbShtFiliacao;
    QWidget* TbShtRepresentante;
    QWidget* TbShtSISCOAF;
    TPnlPesquisa* PnlPesquisaConjuge;
    TGrupoOpcoes* RdGrpRegimeBens;
    TGrupoOpcoes* RdGrpAnteriorLei6515;
    TQZ_TextEdit* QZ_TextEdit_AnotacaoRegimeBens;
    TPnlValidadorCEP* PnlValidadorCEP;
    TPnlPesquisa* PnlPesquisaCidadeResidencia;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_Numero;
    TQZ_TextEdit* QZ_TextEdit_Comple;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TQZ_MaskEdit* cxMaskEdit_DDD1;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone1;
    TQZ_MaskEdit* cxMaskEdit_DDD2;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone2;
    TQZ_TextEdit* QZ_TextEdit_Email;
    TQZ_CheckBox* QZ_CheckBox_MesmoEndereco;
    TPnlValidadorCEP* PnlValidadorCEP_Profissional;
    TPnlPesquisa* PnlPesquisa_CidadeProfissional;
    TQZ_TextEdit* QZ_TextEdit_EndProfissional;
    TQZ_TextEdit* QZ_TextEdit_NumPredioProfissional;
    TQZ_TextEdit* t_txtdt_ComplEndProfissional;
    TQZ_TextEdit* t_txtdt_BairroProfissional;
    TQZ_MaskEdit* MskEdt_DDD1Profissional;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Fone1Profissional;
    TQZ_MaskEdit* CxMsk_DDD2Profissional;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Fone2Profissional;
    TQZ_TextEdit* t_txtdt_EmailProfissional;
    QToolButton* BtnCopiarEndereco;
    TQZ_TextEdit* QZ_TextEdit_NomePai;
    TQZ_TextEdit* QZ_TextEdit_NomeMae;
    TQZ_TextEdit* QZ_TextEdit_AvoPaterno;
    TQZ_TextEdit* QZ_TextEdit_AvoPaterna;
    TQZ_TextEdit* QZ_TextEdit_AvoMaterno;
    TQZ_TextEdit* QZ_TextEdit_AvoMaterna;
    TPnlPesquisa* PnlPesquisaRepresentante;
    TQZComboDinamico* QZComboDinamico_FuncaoRepres;
    QPushButton* BitBtnIncluir;
    QPushButton* BitBtnExcluirRepresentante;
    QTableView* cxGrdRepresentantes;
    TQZ_CheckBox* QZ_CheckBox_PessoaExpPolit;
    // On the search page.
    QPushButton* BtnFoto;

    void FormCreate(QObject* Sender) override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void AtualizaLblEdtCodigo() override;
    void DefineRemoteServerAuxiliar(TConexaoFirebird* p_SQLConnection) override;
    bool GeraScriptAuxiliar() override;
    void ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar) override;

    void RdGrpTipoClienteChange();
    void QZ_ComboSelecao_EstadoCivilChange();
    void BitBtnIncluirClick();
    void BitBtnExcluirRepresentanteClick();
    // The leaving of a document field; false when it stops the save.
    bool ValidaDocumentoSaida(TQZ_ValidadorDoc* p_Campo);
    void BtnConsultaCPFClick();
    void BtnConsultaCNPJClick();
    void ButtonCEPClick();
    void QZ_CheckBox_MesmoEnderecoClick();
    void BtnCopiarEnderecoClick();
    void CopiarPessoasClienteClick();
    void BtBtnCadastrarBiometriaClick();
    void BtnFotoClick();
    // The page route of the field left by Enter/Tab or Shift+Tab.
    void SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab);

    // The reciprocal update of the spouses for the record as it is saved:
    // the new spouse takes this person as spouse (and the address with the
    // same-address box), and a former spouse is released.
    QString ScriptConjuge(const TClienteCTR& p_Cliente) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TClienteCTR& Cliente() const;
    bool Editando() const { return go_Operacao == opInclusao || go_Operacao == opEdicao; }
    int CodigoSelecionado();
    void MostraCache(TTabelaCacheCliente p_Tabela, TPnlPesquisa& p_Painel, int p_Codigo);
    void PreenchePessoaFisica();
    void LimpaPessoaFisica();
    void RepresentantesParaObjeto();
    QWidget* MontaPaginaConjuge();
    QWidget* MontaPaginaEndereco();
    QWidget* MontaPaginaEnderecoProfissional();
    QWidget* MontaPaginaFiliacao();
    QWidget* MontaPaginaRepresentante();
    void Vai(QWidget* p_Pagina, QWidget* p_Campo);

    // The record as loaded, for the type switch and the spouse box.
    std::unique_ptr<TClienteCTR> m_Carregado;
};
