#pragma once
// A date navigator beside an agenda: some months one under the other, each
// with its title, its week days and its weeks numbered on the left. A click
// on a day chooses that day, on a week's number that week (Sunday to
// Saturday), on a month's title the whole month; the arrows at the sides of
// the first title move the months shown back or forward by one.
#include <QDate>
#include <QWidget>

class TNavegadorDatas : public QWidget {
    Q_OBJECT
public:
    explicit TNavegadorDatas(int p_Meses = 4, QWidget* p_Pai = nullptr);

    // The first month shown is that of p_Data.
    void DefinePrimeiroMes(const QDate& p_Data);
    QDate PrimeiroMes() const { return m_PrimeiroMes; }
    int Meses() const { return m_Meses; }

    void SelecionaDia(const QDate& p_Dia);
    void SelecionaSemana(const QDate& p_Dia);
    void SelecionaMes(const QDate& p_Dia);
    QDate InicioSelecao() const { return m_Inicio; }
    int DiasSelecionados() const { return m_Dias; }

    // Where each choice is drawn (empty when its month is not shown).
    QRect RetanguloDia(const QDate& p_Dia) const;
    QRect RetanguloSemana(const QDate& p_Dia) const;
    QRect RetanguloMes(const QDate& p_Dia) const;
    QRect SetaAnterior() const;
    QRect SetaSeguinte() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The days chosen: p_Dias columns from p_Inicio on.
    void SelecaoAlterada(const QDate& p_Inicio, int p_Dias);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Seleciona(const QDate& p_Inicio, int p_Dias);
    QDate InicioSemana(const QDate& p_Dia) const;
    // The block of the month that holds p_Dia (-1 when not shown).
    int BlocoDoMes(const QDate& p_Dia) const;
    int TopoBloco(int p_Bloco) const;
    int LarguraCelula() const;
    int AlturaCelula() const;
    int m_Meses;
    QDate m_PrimeiroMes;
    QDate m_Inicio;
    int m_Dias = 1;
};
