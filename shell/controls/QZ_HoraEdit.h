#pragma once
// The time edit: hh:mm or hh:mm:ss, checked and written with two digits per
// part when the edit is left.
#include "shell/controls/QZ_MaskEdit.h"

enum TFormatoHora { fhHoraMin, fhHrMinSeg };

class TQZ_HoraEdit : public TQZ_MaskEdit {
    Q_OBJECT
public:
    explicit TQZ_HoraEdit(QWidget* p_Pai = nullptr);

    TFormatoHora FormatoHora() const { return FFormatoHora; }
    void SetFormatoHora(TFormatoHora p_Formato);

    // True for an empty or valid time (rewritten as 09:05); an invalid one is
    // cleared, after the box "Hora inválida." when p_MostraMensagem.
    bool HoraValida(bool p_MostraMensagem);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TFormatoHora FFormatoHora = fhHoraMin;
};
