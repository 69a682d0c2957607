#pragma once
// The receipts of the tax office's CPF and CNPJ queries: one card with the
// answer's values, each kept in a memo named as the query dialogs fill it.
#include "shell/relatorios/FrmFRPreview.h"

#include <QStringList>

#include <utility>
#include <vector>

class TfrmPreviewConsultaReceita : public TfrmFRPreview {
    Q_OBJECT
public:
    // The memos in print order, each with its caption on the card.
    using TMemos = std::vector<std::pair<QString, QString>>;
    TfrmPreviewConsultaReceita(const QString& p_Titulo, const TMemos& p_Memos, QWidget* p_Pai = nullptr);

    // Raises for a memo the receipt does not have.
    void DefineMemo(const QString& p_Memo, const QString& p_Texto);
    QString Memo(const QString& p_Memo) const;
    QStringList Memos() const;

private:
    // One row, a field per memo; the base's own dataset is emptied when the form is made.
    TDataSetMemoria m_Memos;
};

class TfrmPreviewConsultaCPF_ACBr : public TfrmPreviewConsultaReceita {
    Q_OBJECT
public:
    explicit TfrmPreviewConsultaCPF_ACBr(QWidget* p_Pai = nullptr);
};

class TfrmPreviewConsultaCNPJ_ACBr : public TfrmPreviewConsultaReceita {
    Q_OBJECT
public:
    explicit TfrmPreviewConsultaCNPJ_ACBr(QWidget* p_Pai = nullptr);
};

// Registers both receipts by class name.
void RegistraComprovantesReceita();
