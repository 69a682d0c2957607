#pragma once
// The mask edit of the family, and the translation of the forms' edit masks
// ("mask;keep-literals;blank") to the editor's own.
#include "shell/controls/QZ_Label.h"

#include <QLineEdit>

// "!99:99;1; " gives "00:00; ": 9 optional digit, 0 required digit, L/l
// letter, A/a letter or digit, C/c any character, # digit or sign, "\" a
// literal, > and < case; an empty mask gives an empty one.
QString MascaraEditor(const QString& p_Mascara);

class TQZ_MaskEdit : public QLineEdit, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_MaskEdit(QWidget* p_Pai = nullptr);

    // The form's edit mask; blank masks are ignored.
    void DefineEditMask(const QString& p_Mascara);
    const QString& EditMask() const { return m_Mascara; }
    // The text as shown, blanks and literals included.
    QString Texto() const { return displayText(); }

    // The help keyword: holds the chosen code after a search.
    QString HelpKeyword;

    const QString& Input() const { return FInput; }
    bool Result() const { return FResult; }

signals:
    // The exit handler: emitted when the edit loses the focus, and by the
    // search after it filled the edit.
    void saiu();

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

    QString m_Mascara;
    QString FInput;
    bool FResult = false;
};
