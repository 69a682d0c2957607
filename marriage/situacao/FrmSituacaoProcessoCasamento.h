#pragma once
// The situation of a marriage process: active, cancelled with its reason,
// sent to another office, or the proclamation of another office published.
// The change, released by a supervisor, and its audit row go to the
// database in one transaction.
#include "marriage/casamento/CasamentoCTR.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class TGrupoOpcoes;
class TQZ_TextEdit;

class TFrmSituacaoProcessoCasamento : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSituacaoProcessoCasamento(QWidget* p_Pai = nullptr);
    ~TFrmSituacaoProcessoCasamento() override;

    // Set by the caller: the process.
    int gv_CodCasamento = 0;
    // On return: the stored letter, or after a confirmed change the list text.
    QString gv_SituacaoProcesso;
    QString gv_Motivo;

    std::unique_ptr<TCasamentoCTR> gvo_Casamento;
    std::unique_ptr<TModel> gvo_CopiaCasamento;

    QLabel* LblTitulo;
    QGroupBox* GrpBxDados;
    TQZ_TextEdit* QZ_TextEdit_Noivo;
    TQZ_TextEdit* QZ_TextEdit_Noiva;
    TQZ_TextEdit* QZ_TextEdit_local;
    TQZ_TextEdit* QZ_TextEdit_Cidade;
    TGrupoOpcoes* cxRdGrpSituacao;
    QGroupBox* GrpBxMotivo;
    TQZ_TextEdit* QZ_TextEdit_Motivo;
    QPushButton* BitBtnGravar;
    QPushButton* BtBtnSair;

    void FormShow();
    void cxRdGrpSituacaoClick();
    void BitBtnGravarClick();

    // The list text of a situation letter.
    static QString TextoSituacao(const QString& p_Letra);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void AjustaMotivoSituacao();
    // The audit of the change, for the script of the change; false when it
    // could not be made.
    bool GravaAuditoriaSituacaoProcesso(QString& p_Script);
    bool m_Carregado = false;
};
