/*
 * Declares the dialog that asks whether to record an act and which one. Its widgets and gv_ fields
 * are public because the caller fills them before showing it and reads the choice from them
 * afterwards. The base values sit in one dataset that feeds both the grid and the fee.
 */
#pragma once
// The act-choice dialog: only look, or record one of the group's acts, with
// its value kind, requester, protocol and the fees it will cost.
#include "acts/comum/GrupoAtos.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "core/data/DataSetMemoria.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableView;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_TextEdit;
class TQZ_ValidadorNum;

class TfrmSelecaoAto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecaoAto(QWidget* p_Pai = nullptr);
    ~TfrmSelecaoAto() override;

    // False after a refused confirmation; showing, confirming or cancelling sets it to true.
    bool gv_PodeFechar = false;
    // The act on show, replaced by MostraAto at each change and never null.
    std::unique_ptr<TAtos_TJCTR> gvo_AtosTJ;
    TGrupoAtos gv_TipoRegistro = TGrupoAtos::Certidao;
    // The record the protocol number is checked against.
    int gv_Livro = 0, gv_Folha = 0, gv_Termo = 0;
    // Starting kind of an act that is not locked: true gives G, false N. Set it before the act is
    // chosen.
    bool gv_IniciarGratuito = false;
    // The combo row that option 1 goes back to; 0 is the prompt.
    int gv_IndiceAtoInicial = 0;

    QGroupBox* RdGrpSelecao = nullptr;
    QRadioButton* RdBtnSomenteConsulta = nullptr;
    QRadioButton* RdBtnGerarLancamento = nullptr;
    QGroupBox* GrpBxAtos = nullptr;
    QComboBox* CmBxAtosSelecao = nullptr;
    TQZ_TextEdit* QZ_TextEdit_NomeParte = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_ValorAto = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_Requerente = nullptr;
    QGroupBox* GrpBxProtocolo = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Protocolo = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_ValorEmolumentos = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Taxas = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Total = nullptr;
    QGroupBox* JvgGroupBox1 = nullptr;
    QTableView* DBGrdValores = nullptr;
    TQZ_CheckBox* QZ_CheckBox_Permuta = nullptr;
    QPushButton* BtBtnConfirmar = nullptr;
    QPushButton* BtBtnCancelar = nullptr;

    // The caller opens it and adds the rows before the dialog is shown.
    TDataSetMemoria& CDSValor() { return *m_CDSValor; }
    // The option: 0 only look, 1 record an act; -1 none.
    int Opcao() const;
    void SelecionaOpcao(int p_Opcao);
    void RdGrpSelecaoClick();
    void CmBxAtosSelecaoPropertiesChange();
    void Recalcula();
    void BtBtnConfirmarClick();

    // The entries and exchange of the last computation.
    QStringList ValoresCalculados;
    // S only for act 104 with the exchange box ticked.
    QString PermutaCalculada = QStringLiteral("N");

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void MostraAto(int p_Codigo);
    int CodigoSelecionado() const;

    std::unique_ptr<TDataSetMemoria> m_CDSValor;
    QButtonGroup* m_Opcoes = nullptr;
};
