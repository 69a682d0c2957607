#pragma once
// The certificate requests: the delivery protocols listed with their status
// in colour, a protocol's details corrected (the request itself is read
// only), the finalisation on delivery and a filter by status that each
// opening starts from "waiting" and "in service".
#include "shell/cadastro/FrmCadastro.h"

#include <QColor>

class QCheckBox;
class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TAtend_ProtocoloCTR;
class TFormStorage;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_HoraEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;
class TUCControls;

class TFrmProtocoloCertidao : public TFrmCadastro {
    Q_OBJECT
public:
    explicit TFrmProtocoloCertidao(QWidget* p_Pai = nullptr);
    ~TFrmProtocoloCertidao() override;
    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 460;

    // Search page.
    QPushButton* BtnFinalizar;
    QPlainTextEdit* MemoAnotacoes;
    QAction* MnFiltro;
    // Data page.
    TQZ_TextEdit* QZ_TextEdit_Solicitante;
    TQZ_MaskEdit* EdtDDD;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Fone;
    TQZ_TextEdit* QZ_TextEdit_RG;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_ComboSelecao* QZ_ComboSelecao_Tipo;
    QPushButton* BtnConsultar;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ValidadorNum* QZ_ValidadorNum_Livro;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha;
    TQZ_ValidadorNum* QZ_ValidadorNum_Ordem;
    TQZ_DateEdit* QZ_DateEdit_DataEntrega;
    TQZ_ComboSelecao* QZ_ComboSelecao_Situacao;  // "QZ_ComboSelecao_Situação"
    TQZ_HoraEdit* QZ_HoraEdit_Entrega;
    QGroupBox* RdGrpOrigem;
    QRadioButton* RdBtnBalcao;
    QRadioButton* RdBtnCRC;
    QPlainTextEdit* MemoObs;
    // Filter page.
    QWidget* TbShtFiltro;
    QCheckBox* QZ_CheckBox_FiltroAguardando;
    QCheckBox* QZ_CheckBox_FiltroEmAndamento;
    QCheckBox* QZ_CheckBox_FiltroFinalizado;
    QPushButton* BtnOkFiltro;
    QPushButton* BtnCancelarFiltro;
    TUCControls* UCControls;

    TFormStorage* gvo_FormStorage = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void AtualizaLblEdtCodigo() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    void MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao) override;
    void CDSConsultaAfterOpen(TDataSetMemoria& DataSet) override;
    void cxGrdConsultaDBTableViewCustomDrawCell(QPainter* ACanvas, const QStyleOptionViewItem& AViewInfo,
                                                const QModelIndex& AIndex, bool& ADone) override;

    void BtnConsultarClick();
    void BtnFinalizarClick();
    void MnFiltroClick();
    void BtnOkFiltroClick();
    void BtnCancelarFiltroClick();

    // The colours of a status cell from its trimmed text; false for any other text.
    static bool CoresSituacao(const QString& p_Texto, QColor& p_Fundo, QColor& p_Fonte);
    // Finalises the protocol: its status "F" and, for users below the support
    // ids, the audit row, in one script. False (nothing stored) on failure.
    static bool FinalizaProtocolo(int p_Codigo);

private:
    TAtend_ProtocoloCTR& Protocolo() const;
    int CodigoSelecionado() const;
    QString CampoSelecionado(const char* p_Campo) const;
    void MostraAnotacoes();

    QButtonGroup* m_Origens = nullptr;
};
