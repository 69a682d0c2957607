#pragma once
// The Livro de Feitos: the clerk lists the cases by status, opens a new case
// numbered by the database, links it to the record it concerns, finishes it
// and opens its progress entries.
#include "shell/cadastro/FrmCadastro.h"

class QAction;
class QGroupBox;
class QPushButton;
class TFeitoCTR;
class TGrupoOpcoes;
class TPainelLegenda;
class TQZComboDinamico;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;
class TUCControls;

class TFrmFeitos : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmFeitos(QWidget* p_Pai = nullptr);
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 215;
    // The progress form's opening from the cases' action.
    static constexpr int ICONE_ANDAMENTO = 31;
    static constexpr int TAG_ANDAMENTO = 225;

    QGroupBox* GrpBxNumeracao;
    TQZ_ValidadorNum* QZ_ValidadorNum_LivroFeito;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaFeito;
    TQZ_ValidadorNum* QZ_ValidadorNum_TermoFeito;
    TQZ_ValidadorNum* QZ_ValidadorNum_OrdemFeito;
    TQZ_DateEdit* QZ_DateEdit_DataRegistro;
    TQZ_ComboSelecao* QZ_ComboSelecao_Status;
    TQZ_TextEdit* QZ_TextEdit_Requer;
    TQZ_ComboSelecao* QZ_ComboSelecao_Tipo;
    TQZ_MaskEdit* cxMaskEdit_DDD1;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone;
    TQZComboDinamico* QZ_ComboDinamico_Natureza;
    TQZ_CheckBox* QZ_CheckBox_Reg_Tardio;
    TQZ_MaskEdit* QZ_MaskEdit_NumMP;
    QPushButton* BtnConsultaRegistros;
    QGroupBox* GrpBxDadosRegistro;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_TextEdit* QZ_TextEdit_LivroReg;
    TQZ_ValidadorNum* QZ_ValidadorNum_FolhaReg;
    TQZ_ValidadorNum* QZ_ValidadorNum_TermoReg;
    TPainelLegenda* JvCptnPnlFiltro;
    TGrupoOpcoes* RdGrpFiltroSituacao;
    QAction* ActnAndamento;
    QPushButton* BtnAndamento;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void CarregaVariaveisSQL() override;
    void MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao) override;
    bool CarregaConsulta(bool p_CarregaFiltro, const QString& p_CondicaoFiltro) override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void ActnGravarExecute(QObject* Sender) override;

    void RdGrpFiltroSituacaoPropertiesChange();
    void QZ_ComboSelecao_TipoPropertiesChange();
    void BtnConsultaRegistrosClick();
    void ActnAndamentoExecute();
    void JvCptnPnlFiltroButtonClick(const QString& p_Botao);

    // The status the radio group chooses: "A", "F", or "%" for every case.
    QString StatusFiltro() const;

private:
    TFeitoCTR& Feito() const;
    // The current grid row's value of a column (empty without a row).
    QString ValorLinha(const QString& p_Coluna);
    int InteiroLinha(const QString& p_Coluna);
    void MostraNumeracao();
    int AlturaFiltro() const;
    QString m_FromConsulta;
};
