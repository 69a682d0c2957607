#pragma once
// The combo of a fixed code list: it shows the texts and answers the codes.
#include "shell/controls/QZ_Label.h"

#include <QComboBox>

class TQZ_ComboSelecao : public QComboBox, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_ComboSelecao(QWidget* p_Pai = nullptr);

    // Entries code, " | ", text; assigning rebuilds the items.
    const QStringList& Values() const { return FValues; }
    void DefineValues(const QStringList& p_Values);
    void SetValuesCombo();
    // Selects the entry of the code (without case); an empty code selects none,
    // an unknown one p_DefaultIndex (-1 none).
    void SetTexto(const QString& p_Sigla, int p_DefaultIndex);
    // Code of the selected entry; empty when none is selected.
    QString GetSigla();

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QStringList FValues;
    QStringList FCodigo;
};

// "XX | " and the 27 states, "SP | SP": the entries of every state combo.
QStringList ValoresUF();
