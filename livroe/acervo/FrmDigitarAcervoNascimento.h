#pragma once
// Keying-in of old birth entries of book A (form 265): an index line, or
// with the grandparents, witnesses, court order, indigenous and cadastral
// data and the parents' data of the registry central, a record for a
// second copy. Each save inserts one new entry through the birth entry's
// section routines and its own checks, in one script.
#include "birth/nascimento/NascimentoCTR.h"
#include "livroe/acervo/FrmDigitarAcervo.h"

#include <memory>

class QEvent;
class QPlainTextEdit;
class TPnlValidadorRG;
class TQZ_CheckBox;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;

class TFrmDigitarAcervoNascimento : public TFrmDigitarAcervo {
    Q_OBJECT
public:
    explicit TFrmDigitarAcervoNascimento(QWidget* p_Pai = nullptr);
    ~TFrmDigitarAcervoNascimento() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 265;

    // Panel "Índice".
    TPnlPesquisa* PnlPesquisaLocalidade;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_TextEdit* QZ_TextEdit_NomePai;
    TQZ_TextEdit* QZ_TextEdit_NomeMae;
    TQZ_ComboSelecao* QZ_ComboSelecao_Sexo;
    TQZ_ComboSelecao* QZ_ComboSelecao_Gemeo;
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoGravidez;
    TQZ_DateEdit* QZ_DateEdit_DataNascimento;
    TQZ_MaskEdit* QZ_MaskEdit_HoraNascimento;

    // Panel "Segunda Via".
    QGroupBox* GrpBxSegundaVia;
    QTabWidget* PgCntrlSegundaVia;
    QWidget* TbShtNascimento;
    QWidget* TbShtAvos;
    QWidget* TbShtTestemunhas;
    QWidget* TbShtMandado;
    QWidget* TbShtIndigena;
    QWidget* TbShtObservacoes;
    QWidget* TbShtAnotacoesCadastro;
    QTabWidget* PgCntrlTestemunhas;
    QWidget* TbSht1Testemunha;
    QWidget* TbSht2Testemunha;

    TPnlPesquisa* PnlPesquisaCidadeNascimento;
    TPnlPesquisa* PnlPesquisaMaternidade;
    TQZ_ComboSelecao* QZ_ComboSelecao_LocalNascimento;
    TPnlPesquisa* PnlPesquisaNaturalidade;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_DNV;
    TQZ_TextEdit* QZ_TextEdit_Declarante;
    TQZ_TextEdit* QZ_TextEdit_AvoPaterno;
    TQZ_TextEdit* QZ_TextEdit_AvoPaterna;
    TQZ_TextEdit* QZ_TextEdit_AvoMaterno;
    TQZ_TextEdit* QZ_TextEdit_AvoMaterna;
    struct TCamposTestemunha {
        TQZ_TextEdit* Nome;
        TQZ_TextEdit* Documento;
        TQZ_TextEdit* Profissao;
        TQZ_TextEdit* OutrosDados;
        TQZ_TextEdit* Endereco;
    };
    TCamposTestemunha Testemunha1{};
    TCamposTestemunha Testemunha2{};
    QPlainTextEdit* mmAnotacaoMandado;
    TQZ_CheckBox* QZ_CheckBox_Adocao;
    TQZ_TextEdit* QZ_TextEdit_NumAutos;
    TQZ_TextEdit* QZ_TextEdit_NomeJuiz;
    TQZ_TextEdit* QZ_TextEdit_VaraLocalidade;
    TQZ_DateEdit* QZ_DateEdit_DataMandado;
    TQZ_CheckBox* QZ_CheckBox_Indigena;
    QWidget* PnlIndigena;
    TPnlPesquisa* PnlPesquisaEtnia;
    TPnlPesquisa* PnlPesquisaEtniaPai;
    TPnlPesquisa* PnlPesquisaEtniaMae;
    TPnlPesquisa* PnlPesquisaPostoIndigena;
    TQZ_DateEdit* QZ_DateEdit_DataRANI;
    TQZ_TextEdit* QZ_TextEdit_RANILivro;
    TQZ_TextEdit* QZ_TextEdit_RANIFolha;
    TQZ_ValidadorNum* QZ_ValidadorNum_RANITermo;
    QPlainTextEdit* mmObservacao;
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
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;

    // Panel "CRC": the same fields for each parent.
    QGroupBox* GrpBxCRC;
    QTabWidget* PgCntrlCRC;
    QWidget* TbShtDadosPai;
    QWidget* TbShtDadosMae;
    struct TCamposGenitor {
        TPnlValidadorRG* RG;
        TPnlPesquisa* CidadeResidencia;
        TPnlPesquisa* Naturalidade;
        TQZ_TextEdit* Endereco;
        TQZ_TextEdit* Numero;
        TQZ_TextEdit* Bairro;
        TQZ_TextEdit* Profissao;
        TQZ_DateEdit* DataNascimento;
        TQZ_ValidadorNum* Idade;
        TQZ_ComboSelecao* EstadoCivil;
        TQZ_ValidadorDoc* CPF;
    };
    TCamposGenitor Pai{};
    TCamposGenitor Mae{};

    TNascimentoCTR& Nascimento() const { return *gvo_Nascimento; }

    void FormCreate();
    // Field rules.
    void GemeoChange();
    void TipoGravidezChange();
    void IndigenaChange();

protected:
    void ValidaIndice() override;
    bool GravaEntrada() override;
    void LimpaTela() override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    // Book, page and term above 0; an empty locality is told but passes (the
    // save takes the office's).
    bool IndiceValido();
    void LimpaIndice();
    void LimpaSegundaVia();
    void LimpaDadosCRC();
    // The entry holds second-copy data: a grandparent's name.
    bool TemDadosSegundaVia() const;
    // The screen into the entry through its section routines.
    bool CopiaTela(int p_CodLocalidade, const QString& p_Matricula);
    // The navigation of a field left with Enter/Tab (forward) or
    // Shift+Tab (back).
    void SaiuDoCampo(QObject* p_Campo);

    QWidget* MontaPaginaGenitor(TCamposGenitor& p_Campos, bool p_Pai);
    QWidget* MontaTestemunha(TCamposTestemunha& p_Campos, int p_Numero);

    std::unique_ptr<TNascimentoCTR> gvo_Nascimento;
    bool m_Movendo = false;
};
