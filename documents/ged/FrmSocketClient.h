#pragma once
// The small waiting window of a file request to the document server. It
// holds the conversation: connect, send the request marker with the stored
// file's folder and name, read the 8-byte size, then exactly that many bytes
// into the destination file, and close. Shown modally; it closes itself on
// success, on failure and after a silent server's time-out.
#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QProgressBar;
class QSaveFile;
class QTcpSocket;
class QTimer;

class TFrmSocketClient : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSocketClient(QWidget* p_Dono = nullptr);
    ~TFrmSocketClient() override;

    // The request, filled by TSolicitaArquivo before the window shows.
    QString gv_TextoTipoArquivo;    // "<|Modelo|>" or "<|ArqGED|>"
    QString gv_PastaOrigemArquivo;  // with "/" separators and a final "/"
    QString gv_NomeArquivoGED;
    QString gv_NomeArquivoUser;     // local name with its extension
    QString gv_PastaDestino;        // ends with a separator
    QString gv_HostName;
    int gv_PortaSocket = 588;

    bool gv_CS_Conectado = false;
    bool gv_CS_Recebendo = false;
    qint64 gv_TamanhoArquivo = 0;
    qint64 gv_TamanhoRecebido = 0;
    bool gv_Abortar = false;

    // Timings and the largest file taken, one setting each so tests can
    // shorten them.
    static inline int IntervaloTimerMs = 2000;
    static inline int TempoLimiteSilencioMs = 30000;
    static inline qint64 TamanhoMaximoArquivo = qint64(1) << 30;

    static inline const QString MARCADOR_MODELO = QStringLiteral("<|Modelo|>");
    static inline const QString MARCADOR_ARQUIVO = QStringLiteral("<|ArqGED|>");

    // Runs the request modally; true when the announced bytes arrived and
    // were saved under gv_PastaDestino + gv_NomeArquivoUser.
    bool Executa();

    QProgressBar* PgrBrArquivo;
    QTimer* TimerSC;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Conectou();
    void Leu();
    void Desconectou();
    void Erro();
    void TempoEsgotado();
    void Envia();
    bool IniciaRecebimento(qint64 p_Tamanho);
    void Falha(const QString& p_Mensagem = QString());
    void Termina();

    QTcpSocket* ClientSocketDUXOR;
    QTimer* m_Silencio;
    QLabel* m_Aguarde;
    std::unique_ptr<QSaveFile> m_Arquivo;
    bool m_Sucesso = false;
    bool m_Terminado = false;
};
