#pragma once
// A desktop alert of the program: a small frameless window at the bottom
// right of the screen with a header, a message and a picture. It fades in
// (10 steps of 25 ms), stays 8 s, fades out (10 steps of 50 ms) and frees
// itself; a clickable alert runs its action when clicked.
#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

class TAlertaDesktop : public QWidget {
    Q_OBJECT
public:
    TAlertaDesktop(const QString& p_Cabecalho, const QString& p_Mensagem, const QPixmap& p_Imagem,
                   std::function<void()> p_AoClicar = {});
    void Mostra();
    bool Clicavel() const { return bool(m_AoClicar); }
    QString Mensagem() const;

    static constexpr int PASSOS = 10;
    static constexpr int INTERVALO_ENTRADA_MS = 25;
    static constexpr int EXIBICAO_MS = 8000;
    static constexpr int INTERVALO_SAIDA_MS = 50;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Passo();
    QLabel* m_Cabecalho;
    QLabel* m_Mensagem;
    QTimer* m_Timer;
    int m_Passo = 0;
    std::function<void()> m_AoClicar;
};
