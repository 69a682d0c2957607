#pragma once
// Keying in the marriage entries of the office's old books, form 295: the
// book, page, side and term typed as they stand on paper, the two parties'
// names and the dates of the index and, when the clerk has them, the data
// of a second copy. Each save inserts one marriage row and its two party
// rows in one script; nothing is opened or changed here.
#include "livroe/acervo/FrmDigitarAcervo.h"

#include <memory>

class QPlainTextEdit;
class QRadioButton;
class TCasamentoCTR;
class TFrameDadosPaisCasamento;
class TNoivaCTR;
class TNoivoCTR;
class TParteCasamentoCTR;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TUCControls;

class TFrmDigitarAcervoCasamento : public TFrmDigitarAcervo {
    Q_OBJECT
public:
    explicit TFrmDigitarAcervoCasamento(QWidget* p_Pai = nullptr);
    ~TFrmDigitarAcervoCasamento() override;
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 295;

    void FormCreate();
    void BtnTextoPadraoAnotacaoRegimeClick();
    void BtnTextoPadraoTestemunhaCasamentoClick();
    void CopiarEnderecoDoPai_Para_MaeNoivoClick();
    void CopiarEnderecoDoPai_Para_MaeNoivaClick();

    // "Índice".
    TQZ_CheckBox* QZ_CheckBox_Gratuito;
    TQZ_TextEdit* QZ_TextEdit_NomeNoivo;
    TQZ_TextEdit* QZ_TextEdit_NomeNoiva;
    TQZ_DateEdit* QZ_DateEdit_DataCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoCasamento;
    TQZ_MaskEdit* QZ_HoraEdit_HoraCasamento;
    TQZ_ComboSelecao* QZ_ComboSelecao_RegimeBens;

    // One party's page with its certificate and last spouse.
    struct TCamposParte {
        QWidget* Pagina;
        QTabWidget* Abas;
        QWidget* TbShtCertidoes;
        QWidget* TbShtUltimoConjuge;
        TPnlValidadorRG* PnlValidadorRG;
        TQZ_ValidadorDoc* CPF;
        TQZ_DateEdit* DataNascimento;
        TQZ_ComboSelecao* EstadoCivil;
        TQZ_ComboSelecao* Sexo;
        TQZ_TextEdit* Profissao;
        TQZ_TextEdit* Endereco;
        TQZ_TextEdit* NumPredio;
        TQZ_TextEdit* Complemento;
        TQZ_TextEdit* Bairro;
        TQZ_TextEdit* NovoNome;
        TPnlPesquisa* CidadeRes;
        TPnlPesquisa* Naturalidade;
        TPnlPesquisa* Nacionalidade;
        TPnlPesquisa* CartorioCertidao;
        TQZ_DateEdit* DataCasamentoCertidao;
        TQZ_MaskEdit* LivroCertidao;
        TQZ_ValidadorNum* FolhaCertidao;
        TQZ_ValidadorNum* TermoCertidao;
        QPlainTextEdit* UltimoConjuge;
    };
    // A parent's page: the shared parent frame and the consent box.
    struct TCamposGenitor {
        QWidget* Pagina;
        TFrameDadosPaisCasamento* Dados;
        TQZ_CheckBox* Consentimento;
    };

    // "Segunda Via / CRC".
    QGroupBox* GrpBxSegundaVia;
    QTabWidget* PgCntrlSegundaVia;
    TCamposParte Noivo{};
    TCamposParte Noiva{};
    TCamposGenitor PaiNoivo{};
    TCamposGenitor MaeNoivo{};
    TCamposGenitor PaiNoiva{};
    TCamposGenitor MaeNoiva{};
    QWidget* TbShtProcesso;
    QTabWidget* PgCntrlProcesso;
    QWidget* TbShtUniaoEstavel;
    QWidget* TbShtTestemunhasCasamento;
    QWidget* TbShtObservacoes;
    QWidget* TbShtLocalidade;

    // "Processo".
    TPnlPesquisa* PnlPesquisaCidadeCasamento;
    QRadioButton* RdBtnHomoafetivoSim;
    QRadioButton* RdBtnHomoafetivoNao;
    TQZ_DateEdit* QZ_DateEdit_DataHabilitacao;
    TQZ_DateEdit* QZ_DateEdit_DataPublicacao;
    TQZ_DateEdit* QZ_DateEdit_DataProcesso;
    TQZ_TextEdit* QZ_TextEdit_AnotacaoRegime;
    QPushButton* BtnTextoPadraoAnotacaoRegime;
    TQZ_ComboSelecao* QZ_ComboSelecao_DispensaEdital;
    TQZ_TextEdit* QZ_TextEdit_LocalCasamento;
    TQZ_TextEdit* QZ_TextEdit_Celebrante;
    TQZ_ComboSelecao* QZ_ComboSelecao_DocumentosIncisos;
    // "União Estável".
    TPnlPesquisa* PnlPesquisaJuiz;
    TQZ_TextEdit* QZ_TextEdit_NumeroAutos;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaSentenca;
    TQZ_DateEdit* QZ_DateEdit_DataProlatada;
    TQZ_DateEdit* QZ_DateEdit_DataJulgado;
    TQZ_ValidadorNum* QZ_ValidadorNum_DiaInicioUE;
    TQZ_ValidadorNum* QZ_ValidadorNum_MesInicioUE;
    TQZ_ValidadorNum* QZ_ValidadorNum_AnoInicioUE;
    // "Testemunhas Casamento", "Observações", "Localidade".
    QPlainTextEdit* MmTestemunhaCasamento;
    QPushButton* BtnTextoPadraoTestemunhaCasamento;
    QPlainTextEdit* MemoObs;
    TPnlPesquisa* PnlPesquisaLocalidadeRegistro;

    // Registers the form's controls for the profiles' rights.
    TUCControls* UCControls;

    TCasamentoCTR& Casamento() const { return *gvo_Casamento; }
    TNoivoCTR& NoivoCTR() const { return *gvo_Noivo; }
    TNoivaCTR& NoivaCTR() const { return *gvo_Noiva; }

protected:
    void ValidaIndice() override;
    bool GravaEntrada() override;
    void LimpaTela() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MontaIndice();
    void MontaParte(TCamposParte& p_Campos, bool p_Noiva);
    void MontaGenitor(TCamposGenitor& p_Campos, const char* p_Pagina, const char* p_Titulo, bool p_Mae);
    void MontaProcesso();

    void LimpaIndice();
    void LimpaSegundaVia();
    // Any parent's name or either party's birthplace makes a second copy.
    bool TemDadosSegundaVia() const;
    int LocalidadeDigitada() const;
    // The three objects from the screen; false at the first section that
    // refuses (it has told why).
    bool Tela_Para_Objetos(const QString& p_Matricula, int p_CodLocalidade, int p_CodCidade);
    bool Parte_Para_Objeto(const TCamposParte& p_Campos, const TCamposGenitor& p_Pai, const TCamposGenitor& p_Mae,
                           TParteCasamentoCTR& p_Parte, const QString& p_Nome);

    void HomoafetivoChange();
    void SexoChange(bool p_Noiva);
    void CopiaEnderecoPai(const TCamposGenitor& p_Pai, const TCamposGenitor& p_Mae, const QString& p_Pergunta);
    void SaidaCampo(QWidget* p_Campo, bool p_EnterTab, bool p_ShiftTab);

    std::unique_ptr<TCasamentoCTR> gvo_Casamento;
    std::unique_ptr<TNoivoCTR> gvo_Noivo;
    std::unique_ptr<TNoivaCTR> gvo_Noiva;
    bool m_AcertandoSexo = false;
};
