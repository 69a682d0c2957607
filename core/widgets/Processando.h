#pragma once
// The progress window of long operations: a small borderless window in the
// middle of the screen with a bar and a one-line message. It is not modal;
// code deep inside an operation moves it on through the routines below,
// which find the window by its class.
#include <QWidget>

class QAction;
class QLabel;
class QProgressBar;

class TfrmProcessando : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProcessando(QWidget* p_Dono = nullptr);

    void DefineMensagem(const QString& p_Texto);
    void DefinePorcentagem(bool p_Porcentagem, int p_Maximo);
    void DefineMaximo(int p_Maximo);
    void Avanca(int p_Passo);
    int Posicao() const { return m_Posicao; }

    static constexpr unsigned COR_MOLDURA = 9128448;  // BGR, dark blue

    QLabel* Image1;
    QProgressBar* GgProgressao;
    QLabel* LblMensagem;
    QAction* Fechar1;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void MostraPosicao();
    int m_Posicao = 0;
};

// Makes and shows the window (not modally) with the message; with
// p_Porcentagem the bar shows the percentage from 0 to p_Maximo, otherwise it
// reads "Aguarde...". Answers nullptr when the window could not be made. The
// caller deletes the window when the operation ends.
TfrmProcessando* MostraProcessando(QWidget* p_Dono, const QString& p_Mensagem, bool p_Porcentagem = false,
                                   int p_Maximo = 100);
// These act on the first progress window with an empty title, and do nothing
// when there is none.
void AtualizaMensagemProcessando(const QString& p_Mensagem);
void DefineMaximoProcessando(int p_Maximo);
void AvancaProcessando(int p_Passo);
