#pragma once
// The logged user's agenda: the entries of AGENDA_CX in a day or week view,
// an editor for the selected entry, and the saves and deletions through
// the entry's business object, so that only its owner changes it.
#include "core/base/DataHora.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTimer;
class TVisaoAgenda;

struct TEventoAgenda {
    int ID = 0;
    int RESOURCEID = 0;
    int PARENTID = 0;
    QString CAPTION, LOCATION, MENSAGEM;
    TDateTime START_AGE, FINISH, REMINDERDATE;
    int STATE = 0, EVENTTYPE = 0, LABELCOLOR = 0, OPTIONS = 0, RECURRENCEINDEX = 0;
    int REMINDERMINUTESBEFORESTART = 0;
    // Shorter texts for the block on screen, longest first: the block shows
    // the first that fits in it (the caption stays its tip).
    QStringList RESUMOS;
};

class TFrmAgenda : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAgenda(QWidget* p_Dono = nullptr);

    // Reads the logged user's entries again.
    void Carrega();
    const QList<TEventoAgenda>& Eventos() const { return m_Eventos; }

    // An entry with ID 0 is new: it takes its id from the generator and the
    // logged user as owner. On success the list holds the saved entry; on
    // failure the list keeps the entry as it was.
    bool GravaEvento(TEventoAgenda& p_Evento);
    // Removed from the list only when the database removed it.
    bool ExcluiEvento(const TEventoAgenda& p_Evento);
    // Entries whose reminder moment has come and that were not shown yet.
    QList<TEventoAgenda> LembretesVencidos(TDateTime p_Agora);

    TVisaoAgenda* SchdlrAgenda;
    QPushButton* BtnSemanalGrid;
    QPushButton* BtnSemanalColuna;
    QPushButton* BtnSemanalDetalhado;
    QPushButton* BtnDia;
    QLineEdit* EdtAssunto;
    QDateTimeEdit* EdtInicio;
    QDateTimeEdit* EdtFim;
    QPushButton* BtnNovo;
    QPushButton* BtnGravar;
    QPushButton* BtnExcluir;

signals:
    void LembreteVencido();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Seleciona(int p_Id);
    void MostraSelecionado();
    int m_Selecionado = 0;
    QList<TEventoAgenda> m_Eventos;
    QList<int> m_LembretesMostrados;
    QTimer* m_Lembretes;
};

// A day, a week or any run of days of half-hour rows, each entry drawn in
// its time; above the days, the name of the resource they belong to when
// one is given. Read-only blocks answer the hit test and show their caption
// as a tip, but are not handed on to an editor.
class TVisaoAgenda : public QWidget {
    Q_OBJECT
public:
    enum TModo { Dia, Semana, Dias };
    explicit TVisaoAgenda(QWidget* p_Pai = nullptr);
    void DefineModo(TModo p_Modo);
    TModo Modo() const { return m_Modo; }
    void DefineData(const QDate& p_Data);
    QDate Data() const { return m_Data; }
    // One column per day from p_Primeiro on.
    void DefineDias(const QDate& p_Primeiro, int p_Numero);
    QDate PrimeiroDia() const;
    int NumeroDias() const;
    void DefineEventos(const QList<TEventoAgenda>& p_Eventos);
    const QList<TEventoAgenda>& Eventos() const { return m_Eventos; }
    void DefineSomenteLeitura(bool p_SomenteLeitura) { m_SomenteLeitura = p_SomenteLeitura; }
    bool SomenteLeitura() const { return m_SomenteLeitura; }
    void DefineRecurso(const QString& p_Nome);
    QString Recurso() const { return m_Recurso; }
    // The entry drawn at a point of the view (0: none).
    int EventoEm(const QPoint& p_Ponto) const;
    QRect RetanguloEvento(const TEventoAgenda& p_Evento) const;
    // The day whose column holds the point (invalid outside the columns).
    QDate DiaEm(const QPoint& p_Ponto) const;
    // What the entry's block shows: the first of its texts that fits whole in
    // it, or, when none does, the number of entries of its day.
    QString TextoNoBloco(const TEventoAgenda& p_Evento) const;
    // The day's entries, one a line, hour first: what a click on a read-only
    // day shows when its column is too narrow for their texts.
    QString ListaDoDia(const QDate& p_Dia) const;
    // The height that shows the whole day.
    int AlturaDia() const;
    // The top of an hour's row.
    int TopoHora(int p_Hora) const;

signals:
    void EventoClicado(int p_Id);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int Topo() const;
    int LarguraColuna() const;
    TModo m_Modo = Dia;
    QDate m_Data = QDate::currentDate();
    int m_NumeroDias = 1;
    bool m_SomenteLeitura = false;
    QString m_Recurso;
    QList<TEventoAgenda> m_Eventos;
};
