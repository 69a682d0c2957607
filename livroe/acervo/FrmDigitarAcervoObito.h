#pragma once
// Keying in the death and stillbirth entries of the office's old books,
// form 275: the book, page, side and term typed as they stand on paper,
// the names and dates of the index and, when the clerk has them, the data
// of a second copy. Each save inserts one new entry; nothing is opened or
// changed here.
#include "livroe/acervo/FrmDigitarAcervo.h"

#include <memory>

class QPlainTextEdit;
class TObitoCTR;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;

class TFrmDigitarAcervoObito : public TFrmDigitarAcervo {
    Q_OBJECT
public:
    explicit TFrmDigitarAcervoObito(QWidget* p_Pai = nullptr);
    ~TFrmDigitarAcervoObito() override;
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 275;

    void FormCreate();
    void BtnManutencaoMedicosCRMClick();
    void BtnManutEstabelecimentoClick();

    // "Índice".
    TQZ_CheckBox* QZ_CheckBox_PessoaDesconhecida;
    TQZ_DateEdit* QZ_DateEdit_DataObito;
    TQZ_MaskEdit* QZ_HoraEdit_HoraObito;
    TQZ_ComboSelecao* QZ_ComboSelecao_Natimorto;
    TQZ_ComboSelecao* QZ_ComboSelecao_Sexo;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_TextEdit* QZ_TextEdit_Mae_Nome;
    TQZ_TextEdit* QZ_TextEdit_Pai_Nome;

    // "Segunda Via / CRC".
    QGroupBox* GrpBxSegundaVia;
    QTabWidget* PgCntrlSegundaVia;
    QWidget* TbShtDadosPessoais;
    QWidget* TbShtDocumentos;
    QWidget* TbShtObito;
    QWidget* TbShtDeclarante;
    QWidget* TbShtObservacoes;
    QWidget* TbShtOutrosDados;
    QWidget* TbShtLocalidade;
    QTabWidget* PgCntrlPais;
    QWidget* TbShtPai;
    QWidget* TbShtMae;
    QTabWidget* PgCntrlTestemunhas;
    QWidget* TbShtTestemunha1;
    QWidget* TbShtTestemunha2;

    // "Dados Pessoais".
    TPnlPesquisa* PnlPesquisaCidadeRes;
    TPnlPesquisa* PnlPesquisaNaturalidade;
    TPnlPesquisa* PnlPesquisaNacionalidade;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_MaskEdit* QZ_HoraEdit_HoraNasc;
    TQZ_TextEdit* QZ_TextEdit_Profissao;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivil;
    TQZ_TextEdit* QZ_TextEdit_Endereco;
    TQZ_TextEdit* QZ_TextEdit_NumPredio;
    TQZ_TextEdit* QZ_TextEdit_Complemento;
    TQZ_TextEdit* QZ_TextEdit_Bairro;
    TQZ_TextEdit* QZ_TextEdit_NomeConjuge;
    TPnlPesquisa* PnlPesquisaCidadeResPai;
    TPnlPesquisa* PnlPesquisaNatuPai;
    TQZ_TextEdit* QZ_TextEdit_Pai_Profissao;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivPai;
    TPnlPesquisa* PnlPesquisaCidadeResMae;
    TPnlPesquisa* PnlPesquisaNatuMae;
    TQZ_TextEdit* QZ_TextEdit_Mae_Profissao;
    TQZ_ComboSelecao* QZ_ComboSelecao_EstadoCivMae;
    TQZ_ValidadorNum* QZ_ValidadorNum_IdadeMae;

    // "Documentos".
    TQZ_ValidadorDoc* QZ_ValidadorDoc_NB_INSS;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_NB_INSS2;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_NB_INSS3;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoBeneficio;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_PISPASEP;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_TitEleitor;
    TQZ_ComboSelecao* QZ_ComboSelecao_CertIdent;
    QGroupBox* GrpBxDadosCertidao;
    TPnlPesquisa* PnlPesquisaCartorioCertidao;
    TQZ_DateEdit* QZ_DateEdit_DataCasamento;
    TQZ_MaskEdit* QZ_MaskEdit_LivroCertidao;
    TQZ_MaskEdit* QZ_MaskEdit_FolhaCertidao;
    TQZ_MaskEdit* QZ_MaskEdit_TermoCertidao;
    TQZ_TextEdit* QZ_TextEdit_CTPS;
    TQZ_TextEdit* QZ_TextEdit_CTPS_Serie;
    TQZ_ComboSelecao* QZ_ComboSelecao_CTPS_UF;
    TQZ_DateEdit* QZ_DateEdit_EmissaoCTPS;
    TPnlValidadorRG* PnlValidadorRG;

    // "Óbito".
    QPlainTextEdit* MmCausaObito;
    TPnlPesquisa* PnlPesquisaCidadeObito;
    TPnlPesquisa* PnlPesquisaCemiterio;
    TPnlPesquisa* PnlPesquisaFuneraria;
    TQZ_TextEdit* QZ_TextEdit_IdadeFalecido;
    TQZ_ComboSelecao* QZ_ComboSelecao_UnidadeVida;
    TQZ_ComboSelecao* QZ_ComboSelecao_DurGestacao;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_DeclaracaoObito;
    TQZ_ComboSelecao* QZ_ComboSelecao_NaturezaObito;
    TQZ_TextEdit* QZ_TextEdit_NomeMedico;
    TQZ_TextEdit* QZ_TextEdit_CRMMedico;
    QPushButton* BtnManutencaoMedicosCRM;
    TQZ_ComboSelecao* QZ_ComboSelecao_LocalFalecimento;
    TQZ_TextEdit* QZ_TextEdit_Estabelecimento;
    QPushButton* BtnManutEstabelecimento;
    TQZ_TextEdit* QZ_TextEdit_EnderecoObito;
    TQZ_TextEdit* QZ_TextEdit_NumPredioObito;
    TQZ_TextEdit* QZ_TextEdit_ComplEndObito;
    TQZ_TextEdit* QZ_TextEdit_BairroObito;

    // "Declarante/Testemunha".
    TQZ_TextEdit* QZ_TextEdit_NomeDeclarante;
    TQZ_TextEdit* QZ_TextEdit_Decl_Qualificacao;
    TQZ_TextEdit* QZ_TextEdit_Decl_Endereco;
    TPnlValidadorRG* PnlValidadorRGDeclarante;
    TQZ_DateEdit* QZ_DateEdit_Decl_ExpRG;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF_Declarante;
    struct TCamposTestemunha {
        TQZ_TextEdit* Nome;
        TQZ_TextEdit* RG_CPF;
        TQZ_TextEdit* Profissao;
        TQZ_TextEdit* OutrosDados;
        TQZ_TextEdit* Endereco;
    };
    TCamposTestemunha Testemunha1{};
    TCamposTestemunha Testemunha2{};

    // "Observações", "Outros Dados", "Localidade".
    QPlainTextEdit* MemoObs;
    QPlainTextEdit* MmFilhos;
    TPnlPesquisa* PnlPesquisaCidEleitor;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouBens;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouTestamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_DeixouFilhos;
    TQZ_ComboSelecao* QZ_ComboSelecao_EraReservista;
    TQZ_ComboSelecao* QZ_ComboSelecao_EraEleitor;
    TQZ_ComboSelecao* QZ_ComboSelecao_RacaCor;
    TPnlPesquisa* PnlPesquisaLocalidadeRegistro;

    // The entry of every save, owned by the form.
    TObitoCTR& Obito() const { return *gvo_Obito; }

protected:
    void ValidaIndice() override;
    bool GravaEntrada() override;
    void LimpaTela() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MontaIndice();
    void MontaDadosPessoais();
    void MontaGenitor(bool p_Pai);
    void MontaDocumentos();
    void MontaObito();
    void MontaDeclarante();
    void MontaTestemunha(TCamposTestemunha& p_Campos, bool p_Primeira);
    void MontaOutrosDados();

    void LimpaIndice();
    void LimpaSegundaVia();
    // The entry holds second-copy data: its cause of death is typed.
    bool TemDadosSegundaVia() const;
    // The registry number of the screen's entry in that locality.
    QString Matricula(int p_CodLocalidade) const;
    // The code typed in Localidade de Registro; 1 when it is not a number.
    int LocalidadeDigitada() const;
    // The screen into the entry through its section routines; false at the
    // first that refuses (it has told why).
    bool Tela_Para_Objeto(const QString& p_Matricula, int p_CodLocalidade, int p_CodCidadeObito);

    void DataObitoSaida();
    void NomeMedicoSaida();
    void EstabelecimentoSaida();
    void SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab);
    void CarregaMedicos();
    void CarregaLocaisObito();

    std::unique_ptr<TObitoCTR> gvo_Obito;
};
