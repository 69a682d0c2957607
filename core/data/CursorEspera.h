#pragma once
// The hourglass cursor while the object lasts, when the program has a screen.
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

class TCursorEspera {
public:
    TCursorEspera()
        : m_Ativo(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_Ativo)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TCursorEspera()
    {
        if (m_Ativo)
            QGuiApplication::restoreOverrideCursor();
    }
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;

private:
    bool m_Ativo;
};
