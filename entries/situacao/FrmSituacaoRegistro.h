#pragma once
// The situation of a registry entry (active, or cancelled with its reason),
// one dialog for every kind: it reads the kind's description, and each kind
// gives its business object's load and situation writer. The change and its
// audit row go to the database in one transaction.
#include "core/data/Model.h"
#include "entries/comum/EspecieRegistro.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQZ_TextEdit;

class TFrmSituacaoRegistro : public QDialog {
    Q_OBJECT
public:
    ~TFrmSituacaoRegistro() override;

    // Read back by the caller: the stored letter until a save, then
    // "ATIVO" or "CANCELADO"; the stored reason, then the saved one.
    QString gv_SituacaoRegistro;
    QString gv_MotivoCancelado;

    QLabel* LblTitulo;
    QGroupBox* GrpBxDados;
    TQZ_TextEdit* QZ_TextEdit_Livro;
    TQZ_TextEdit* QZ_TextEdit_Folha;
    TQZ_TextEdit* QZ_TextEdit_FV;
    TQZ_TextEdit* QZ_TextEdit_Termo;
    TQZ_TextEdit* QZ_TextEdit_Nome;       // the entry's name
    TQZ_TextEdit* QZ_TextEdit_NomeNoiva;  // marriage only: the bride's
    QGroupBox* cxRdGrpSituacao;
    QRadioButton* RdBtnAtivo;
    QRadioButton* RdBtnCancelado;
    QGroupBox* GrpBxMotivo;
    TQZ_TextEdit* QZ_TextEdit_Motivo;
    QPushButton* BitBtnGravar;
    QPushButton* BtBtnSair;

    // Loads the entry and shows its situation; run by the first show.
    void FormShow();
    void cxRdGrpSituacaoClick();
    void BitBtnGravarClick();

    const TEspecieRegistro& Especie() const { return m_Especie; }
    // The entry loaded on show and the copy taken for its audit.
    TModel* Registro() const { return m_Registro.get(); }
    TModel* CopiaRegistro() const { return m_Copia.get(); }

protected:
    TFrmSituacaoRegistro(const TEspecieRegistro& p_Especie, QWidget* p_Pai);

    virtual int Chave() const = 0;
    virtual std::unique_ptr<TModel> Carrega(int p_Chave, const QString& p_Colunas) const = 0;
    // The kind's situation writer, p_ScriptJunto in its transaction.
    virtual bool DefineSituacao(TModel& p_Registro, const QString& p_ScriptJunto) = 0;
    // The names shown: the entry's own, or the two given by the caller.
    virtual QStringList Nomes(const TModel& p_Registro) const;

    void showEvent(QShowEvent* e) override;
    // F10 saves from any field (the fields leave the key to the dialog).
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The audit row of the change, as a script to run with it; empty when
    // nothing differs or the user gets no audit rows. False when the row
    // could not be made.
    bool GravaAuditoriaSituacao(QString& p_Script);
    QString Texto(const QString& p_Coluna) const;
    void Grava(const QString& p_Coluna, const QVariant& p_Valor);

    TEspecieRegistro m_Especie;
    std::unique_ptr<TModel> m_Registro;
    std::unique_ptr<TModel> m_Copia;
    QString m_MotivoGravado;
    bool m_Carregado = false;
};
