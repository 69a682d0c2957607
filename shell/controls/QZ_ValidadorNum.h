#pragma once
// The number edit: "," decimals and "." thousands, right-aligned, negative
// values only when allowed. Values are read from the text as a Currency.
#include "core/base/Moeda.h"
#include "shell/controls/QZ_Label.h"

#include <QLineEdit>

enum TNegativo { negSIM, negNAO };

class TQZ_ValidadorNum : public QLineEdit, public TControleQZ {
    Q_OBJECT
public:
    explicit TQZ_ValidadorNum(QWidget* p_Pai = nullptr);

    TNegativo Numero_Negativo() const { return FNumero_Negativo; }
    void SetNumero_Negativo(TNegativo p_Valor) { FNumero_Negativo = p_Valor; }
    TPosicaoLabel PosicaoLabel() const { return FPosicaoLabel; }
    void DefinePosicaoLabel(TPosicaoLabel p_Valor) { FPosicaoLabel = p_Valor; }
    // Decimal places of the editor (2, as the currency editor shows them).
    int CasasDecimais() const { return m_CasasDecimais; }
    void DefineCasasDecimais(int p_Casas) { m_CasasDecimais = p_Casas; }

    Currency GetValueAsCurrency() const;
    int GetValueAsInteger() const;
    // The exit: the sign rule applied and the value taken into FInput.
    bool ValidaSaidaDoComponente();

    Currency Input() const { return FInput; }
    bool Result() const { return FResult; }
    bool ModificadoDesdeEntrada() const { return m_Modificado; }

protected:
    void ColocaLabel(TQZ_Label& p_Label, const QRect& p_Controle) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    TNegativo FNumero_Negativo = negNAO;
    TPosicaoLabel FPosicaoLabel = poslLeft;
    int m_CasasDecimais = 2;
    Currency FInput;
    bool FResult = false;
    bool m_Modificado = false;
};
