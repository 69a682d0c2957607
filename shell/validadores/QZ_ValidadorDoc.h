#pragma once
// The edit of a document or code number: the kind (DOC_Mode) sets the mask,
// the length, the hint and the check run when the field is left; the focus
// stays in the field until the number is valid or empty.
#include "shell/controls/QZ_Label.h"

#include <QLineEdit>

enum TMode {
    moCPF,
    moCNPJ,
    moPIS,
    moNIT,
    moNB,
    moTitEleitor,
    moChaveNFe,
    moTelefone,
    moTelefoneComDDD,
    moCelular,
    moCelularComDDD,
    moCEP,
    moCNS_CNJ,
    moCOD_IBGE,
    moNumeroComZerosEsquerda,
    moDNV,
    moDeclObito,
    moNCM,
    moCEST,
    moCNH,
    moRENAVAM,
    moCRV,
    moInscricaoEstadual,
};

class TQZ_ValidadorDoc : public QLineEdit, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_ValidadorDoc(QWidget* p_Pai = nullptr);

    TMode DOC_Mode() const { return FDOC_Mode; }
    // A new kind takes its settings and checks the current text at once.
    void DefineDOC_Mode(TMode p_Modo);

    // The form's own edit mask ("mask;keep-literals;blank"), which the kinds
    // without a mask of their own keep.
    void DefineEditMask(const QString& p_Mascara);
    const QString& EditMask() const { return m_Mascara; }

    // The number as the forms keep it: the mask's literals left out.
    QString Texto() const;
    void DefineTexto(const QString& p_Texto);

    // For moCOD_IBGE: country, "#" and state ("BRASIL#SP"), kept by the form.
    QString HelpKeyword;

    const QString& Input() const { return FInput; }
    bool Result() const { return FResult; }

    // The check of the current text, with its messages; the kinds that
    // normalise write the text back.
    bool Verifica();

    QString AjustaCelular(const QString& p_Texto) const;
    QString AjustaCelularComDDD(const QString& p_Texto) const;

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void AplicaModo();
    void AplicaMascara(const QString& p_Mascara);

    QString FInput;
    bool FResult = true;
    TMode FDOC_Mode = moCPF;
    QString m_Mascara;
};
