#pragma once
// The "SIRC" lock of the semaphore table held over one run (building,
// validation, sending and stamps), so that two workstations never send the
// same records. The database hands a lock older than its validity to the
// next computer that asks; a run that outlasts it keeps it by taking it
// again (the same computer renews its own) at a third of that validity,
// on a timer the event loop of the service's calls keeps firing.
#include <QObject>
#include <QTimer>

#include <functional>

class TTravaSIRC : public QObject {
public:
    // p_AoPerder runs once when a renewal is refused.
    explicit TTravaSIRC(std::function<void()> p_AoPerder = {});
    ~TTravaSIRC() override;  // releases the lock when held

    bool Toma();
    void Libera();
    bool Tomada() const { return m_Tomada; }
    // A renewal was refused: another computer may hold the lock now.
    bool Perdida() const { return m_Perdida; }

    // The validity SP_SEMAFORO applies: "#CONFIG_SISTEMA#" / SEMAFORO /
    // VALIDADE_SEGUNDOS, 120 when absent, not a number or below 30.
    static int ValidadeSegundos();

    static inline const QString TIPO = QStringLiteral("SIRC");

private:
    void Renova();

    std::function<void()> m_AoPerder;
    QTimer m_Renovacao;
    bool m_Tomada = false;
    bool m_Perdida = false;
};
