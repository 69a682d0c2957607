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
    // Selects the entry of the code (without case), else p_DefaultIndex (-1
    // none); while a stored row is being shown, an empty code selects none.
    void SetTexto(const QString& p_Sigla, int p_DefaultIndex);
    // Code of the selected entry; empty when none is selected.
    QString GetSigla();

    // While one lives, the combos show a stored row: a column left empty
    // (NULL) shows no choice, so a save without one keeps it empty instead
    // of writing a default the clerk never picked.
    class TMostraRegistroGravado {
    public:
        TMostraRegistroGravado() { ++s_Nivel; }
        ~TMostraRegistroGravado() { --s_Nivel; }
        TMostraRegistroGravado(const TMostraRegistroGravado&) = delete;
        TMostraRegistroGravado& operator=(const TMostraRegistroGravado&) = delete;
    };

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    static inline int s_Nivel = 0;
    QStringList FValues;
    QStringList FCodigo;
};

// "XX | " and the 27 states, "SP | SP": the entries of every state combo.
QStringList ValoresUF();
