#pragma once
// A one-line text that scrolls from right to left, a step every 80 ms.
#include <QWidget>

class QTimer;

class TRotuloRolante : public QWidget {
    Q_OBJECT
public:
    explicit TRotuloRolante(QWidget* p_Pai = nullptr);
    void setText(const QString& p_Texto);
    QString text() const { return m_Texto; }
    int Deslocamento() const { return m_Deslocamento; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Avanca();
    QString m_Texto;
    int m_Deslocamento = 0;
    QTimer* m_Timer;
};
