#pragma once
// The delivery protocol of a request at the service desk: who asked, the
// record concerned, when it is promised and how many copies. It works on the
// caller's record of CDSAtend_Protocolo, in insert or edit state, and never
// posts it: the caller posts or cancels afterwards.
#include "core/base/DataHora.h"
#include "core/data/DataSetMemoria.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_HoraEdit;
class TQZ_MaskEdit;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;
class TQZ_ValidadorNum;

class TFrmProtocoloEntrega : public QDialog {
    Q_OBJECT
public:
    explicit TFrmProtocoloEntrega(QWidget* p_Pai = nullptr);
    ~TFrmProtocoloEntrega() override;
    static void Registra();

    TDataSetMemoria& CDSAtend_Protocolo() { return *m_CDS; }
    // The protocols of a queue ticket.
    void CarregaProtocolos(int p_CodAtend_Senha);

    bool gv_PodeFechar = false;

    TQZ_TextEdit* QZ_TextEdit_Solicitante = nullptr;
    TQZ_MaskEdit* EdtDDD = nullptr;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_Telefone = nullptr;
    TQZ_TextEdit* QZ_TextEdit_RG = nullptr;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF = nullptr;
    TQZ_ComboSelecao* QZ_ComboSelecao_Tipo = nullptr;
    QPushButton* BtnConsultar = nullptr;
    TQZ_TextEdit* QZ_TextEdit_Nome = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Livro = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Folha = nullptr;
    TQZ_ValidadorNum* QZ_ValidadorNum_Termo = nullptr;
    TQZ_DateEdit* QZ_DateEdit_DataEntrega = nullptr;
    TQZ_HoraEdit* QZ_HoraEdit_Entrega = nullptr;
    QSpinBox* SpnNumVias = nullptr;
    QGroupBox* RdGrpOrigem = nullptr;
    QRadioButton* RdBtnBalcao = nullptr;
    QRadioButton* RdBtnCRC = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancelar = nullptr;

    void BtnConsultarClick();
    void BtnOkClick();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void FormShow();
    void OrigemClick(int p_Item);
    TDateTime DataDeHoje() const;
    bool Recusa(QWidget* p_Campo, const QString& p_Mensagem);

    std::unique_ptr<TDataSetMemoria> m_CDS;
    QButtonGroup* m_Origens = nullptr;
};
