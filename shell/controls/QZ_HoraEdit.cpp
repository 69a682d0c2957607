/*
 * A masked time editor that checks its text on exit and either rewrites it with leading zeros or
 * clears it. The parts are read at fixed positions, which works because the shown text keeps the
 * mask's blanks and colons. The format decides both the mask and whether seconds are checked, so
 * the two must change together.
 */
#include "shell/controls/QZ_HoraEdit.h"

#include "core/system/Mensagem.h"
#include "core/base/Texto.h"

#include <QTimer>

namespace {
// The number of a part; a text that is no number counts as 0.
int Parte(const QString& p_Texto, int p_Inicio, bool& p_Vazia)
{
    const QString t = Apara(p_Texto.mid(p_Inicio, 2));
    p_Vazia = t.isEmpty();
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}
}  // namespace

TQZ_HoraEdit::TQZ_HoraEdit(QWidget* p_Pai)
    : TQZ_MaskEdit(p_Pai)
{
    QZ_Label()->setText(QStringLiteral(" Hora"));
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(12);
    fonte.setBold(true);
    setFont(fonte);
    setGeometry(85, y(), 48, height());
    DefineEditMask(QStringLiteral("!99:99;1; "));
}

void TQZ_HoraEdit::SetFormatoHora(TFormatoHora p_Formato)
{
    // The constructor has already set the mask of the default format, so an equal format needs no
    // work.
    if (p_Formato == FFormatoHora)
        return;
    FFormatoHora = p_Formato;
    DefineEditMask(p_Formato == fhHoraMin ? QStringLiteral("!99:99;1; ") : QStringLiteral("!99:99:99;1; "));
}

bool TQZ_HoraEdit::HoraValida(bool p_MostraMensagem)
{
    const QString texto = Texto();
    if (Apara(QString(texto).replace(QLatin1Char(':'), QLatin1Char(' '))).isEmpty())
        return true;
    bool vazia = false;
    // Each call overwrites vazia, so it must be tested before the next part is read. " 9:5 " gives
    // 9 and 5 and becomes "09:05"; "24:00" fails on the hours.
    const int horas = Parte(texto, 0, vazia);
    bool valida = !vazia && horas >= 0 && horas <= 23;
    const int minutos = Parte(texto, 3, vazia);
    valida = valida && !vazia && minutos >= 0 && minutos <= 59;
    int segundos = 0;
    if (FFormatoHora == fhHrMinSeg) {
        // Blank seconds are accepted as 0: "10:30:  " becomes "10:30:00".
        segundos = Parte(texto, 6, vazia);
        valida = valida && segundos >= 0 && segundos <= 59;
    }
    if (valida) {
        QString hora = QStringLiteral("%1:%2").arg(horas, 2, 10, QLatin1Char('0')).arg(minutos, 2, 10, QLatin1Char('0'));
        if (FFormatoHora == fhHrMinSeg)
            hora += QStringLiteral(":%1").arg(segundos, 2, 10, QLatin1Char('0'));
        setText(hora);
        FResult = true;
        return true;
    }
    if (p_MostraMensagem)
        CaixaMensagemSistema(QStringLiteral("Hora inválida."), QStringLiteral("DUXOR"), MSG_ERRO);
    clear();
    return false;
}

void TQZ_HoraEdit::focusOutEvent(QFocusEvent* e)
{
    // Goes past the mask edit's own handler, which would set FResult and emit saiu before the
    // check.
    QLineEdit::focusOutEvent(e);
    // Taken before the check, so Input() keeps what was typed even when the text is then cleared.
    FInput = Apara(Texto());
    if (!HoraValida(false) && focusPolicy() != Qt::NoFocus && isEnabled())
        QTimer::singleShot(0, this, [this] { setFocus(); });
    emit saiu();
}

void TQZ_HoraEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    TrataCliqueAjuda();
    if (Apara(Texto()) == QStringLiteral(":") || Apara(Texto()).isEmpty()) {
        deselect();
        setCursorPosition(0);
    }
}
