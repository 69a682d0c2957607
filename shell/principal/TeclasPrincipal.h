#pragma once
// The program's global keys, seen before any window gets them: the service
// desk (F8), the personal index (F12), the form finder (F11), the
// supervisor release (Alt+F9), the calculator on the focused field
// (Alt+F11), tab switching, closing and reopening (Ctrl+Tab, Ctrl+W,
// Ctrl+N) and Enter as Tab in data entry. It also keeps the time of the
// last key or click for the idle test of the notifications.
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class TFrmPrincipal;

class TTeclasPrincipal : public QObject {
    Q_OBJECT
public:
    explicit TTeclasPrincipal(TFrmPrincipal& p_Principal);

    // Handles one key press; true when it was consumed.
    bool TrataTecladoPrincipal(QKeyEvent* p_Evento, QWidget* p_Foco);

    // The system's tick count in milliseconds.
    static quint32 ContadorTicks();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool TrataMensagemAplicacao(QObject* o, QEvent* e);
    bool EnterComoTab(QKeyEvent* p_Evento, QWidget* p_Foco, QWidget* p_Ativa);
    TFrmPrincipal& m_Principal;
};

// Alt+F11: the calculator on the focused edit's value; the result is written
// back when the user copies it and it is not zero.
void AbreCalculadora(QWidget* p_Foco);
// Alt+F9: the supervisor release window in its query mode.
void AbreLiberacaoTransacao();

// The focused field turns pale yellow with a blue font; the field left gets
// its colours back.
void DestacaControleAtivo(QWidget* p_Anterior, QWidget* p_Novo);
