#pragma once
// The coming ceremonies of civil and religious marriages in a scheduler of
// half-hour rows, one column per day chosen in the date navigator beside
// it; every ceremony is a read-only block at its hour.
#include "shell/principal/FrmAgenda.h"

#include <QDialog>

class QScrollArea;
class TNavegadorDatas;

class TFrmAgendaCasamentos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAgendaCasamentos(QWidget* p_Pai = nullptr);
    static void Registra();
    // What the marriage process form's agenda buttons do: the agenda as a
    // free window, shown modally and freed.
    static void Abre();

    static const QString RECURSO;  // the one resource of the ceremonies
    static constexpr int ID_RECURSO = 1;

    // The ceremonies loaded, in date and hour order.
    const QList<TEventoAgenda>& Eventos() const { return cxSchedulerStorageAgenda; }
    // "Processo: 12 (Civil) NOIVO e NOIVA".
    static QString LegendaEvento(const QString& p_Processo, const QString& p_Tipo, const QString& p_Noivo,
                                 const QString& p_Noiva);

    TVisaoAgenda* cxSchedulerAgenda;
    TNavegadorDatas* cxDateNavigator;
    QScrollArea* ScrlBxAgenda;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void CarregaAgenda();
    // Shows the days chosen, scrolled to the first ceremony among them.
    void MostraDias(const QDate& p_Inicio, int p_Dias);
    QList<TEventoAgenda> cxSchedulerStorageAgenda;
    bool m_Mostrado = false;
};
