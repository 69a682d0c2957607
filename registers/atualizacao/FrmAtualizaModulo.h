#pragma once
// The self-update window: takes the new version's archive from the
// database, checks its digest, unpacks it into TEMP and hands over to the
// update script, which swaps the program file once this program has ended.
#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QTimer;

class TFrmAtualizaModulo : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAtualizaModulo(QWidget* p_Pai = nullptr);

    // Registers the window under "TFrmAtualizaModulo", the name the version
    // check opens it by.
    static void Registra();

    QLabel* LblTitulo;
    QPushButton* BtBtnIniciarAtualizacao;
    QWidget* PnlAguarde;
    QLabel* GifProcessando;
    QProgressBar* ProgressBarUpdate;
    QLabel* PnlModulo;
    QLabel* PnlVersaoAtual;
    QLabel* PnlNovaVersao;
    QTimer* TimerAtualiza;

    QString gv_PastaTemp;
    // The running program's own file name; the upper-case form only looks up UC_MODULOS.
    QString gv_NomePrograma;
    QString gv_Atualizar_Arquivo;
    QString gv_ArquivoZip;
    // The process the script waits for: this program.
    qint64 gv_ProcessoPrograma = 0;

    void FormCreate();
    void FormShow();
    void TimerAtualizaTimer();
    void BtBtnIniciarAtualizacaoClick();
    void ExecutaAtualizacao();
    bool DescompactaAtualizacao();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AguardaUsuario();

    QMovie* m_Animacao = nullptr;
    bool m_Mostrado = false;
};
