/*
 * Fetches one file from a TCP server behind a small modal "please wait" window. The caller fills
 * in host, port, request texts and destination, then calls Executa, which blocks in exec() while
 * socket and timer signals drive the work. Once connected, a timer tick sends the request; the
 * reply is an 8-byte size followed by that many bytes of content. A second timer ends the transfer
 * when the server stays silent too long. Success, failure and disconnection all finish in Termina,
 * and m_Sucesso with gv_Abortar holds the outcome.
 */
#include "documents/ged/FrmSocketClient.h"

#include "core/system/Mensagem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringEncoder>
#include <QStyle>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>
#include <QtEndian>

namespace {

// Shown both for socket errors and when the silence limit runs out, since TempoEsgotado reports
// through the same text.
const QString MSG_CONEXAO =
    QStringLiteral("Erro ao conectar com servidor.\r\nVerifique se o Servidor GED está em execução.");

}  // namespace

TFrmSocketClient::TFrmSocketClient(QWidget* p_Dono)
    : QDialog(p_Dono, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmSocketClient"));
    setFixedSize(166, 89);
    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("ImgAguarde"));
    figura->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    m_Aguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    m_Aguarde->setObjectName(QStringLiteral("LblAguarde"));
    PgrBrArquivo = new QProgressBar(this);
    PgrBrArquivo->setObjectName(QStringLiteral("PgrBrArquivo"));
    PgrBrArquivo->setTextVisible(false);
    // Progress is counted in thousandths, because the byte counts are 64-bit and the bar takes
    // int.
    PgrBrArquivo->setRange(0, 1000);
    auto* linha = new QHBoxLayout;
    linha->addWidget(figura);
    linha->addWidget(m_Aguarde, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addWidget(PgrBrArquivo);

    ClientSocketDUXOR = new QTcpSocket(this);
    ClientSocketDUXOR->setObjectName(QStringLiteral("ClientSocketDUXOR"));
    connect(ClientSocketDUXOR, &QTcpSocket::connected, this, &TFrmSocketClient::Conectou);
    connect(ClientSocketDUXOR, &QTcpSocket::readyRead, this, &TFrmSocketClient::Leu);
    connect(ClientSocketDUXOR, &QTcpSocket::disconnected, this, &TFrmSocketClient::Desconectou);
    connect(ClientSocketDUXOR, &QTcpSocket::errorOccurred, this, &TFrmSocketClient::Erro);

    TimerSC = new QTimer(this);
    TimerSC->setObjectName(QStringLiteral("TimerSC"));
    connect(TimerSC, &QTimer::timeout, this, &TFrmSocketClient::Envia);
    m_Silencio = new QTimer(this);
    m_Silencio->setSingleShot(true);
    connect(m_Silencio, &QTimer::timeout, this, &TFrmSocketClient::TempoEsgotado);
}

TFrmSocketClient::~TFrmSocketClient() = default;

// Resets all transfer state first, so the same object can be run again. True means the file was
// committed under its final name and nothing aborted the run; the answer comes from the flags, not
// from exec()'s result.
bool TFrmSocketClient::Executa()
{
    gv_CS_Conectado = false;
    gv_CS_Recebendo = false;
    gv_TamanhoArquivo = 0;
    gv_TamanhoRecebido = 0;
    gv_Abortar = false;
    m_Sucesso = false;
    m_Terminado = false;
    m_Arquivo.reset();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    exec();
    return m_Sucesso && !gv_Abortar;
}

void TFrmSocketClient::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A repeated show must not start a second connection while one is under way, nor restart a
    // transfer that has ended.
    if (m_Terminado || ClientSocketDUXOR->state() != QAbstractSocket::UnconnectedState)
        return;
    PgrBrArquivo->setValue(0);
    TimerSC->start(IntervaloTimerMs);
    m_Silencio->start(TempoLimiteSilencioMs);
    // gv_PortaSocket must fit in 16 bits: the cast would turn 70000 into 4464.
    ClientSocketDUXOR->connectToHost(gv_HostName, quint16(gv_PortaSocket));
}

void TFrmSocketClient::Conectou()
{
    gv_CS_Conectado = true;
}

void TFrmSocketClient::Envia()
{
    // Nothing goes out before the connection exists.
    if (!gv_CS_Conectado)
        return;
    // The timer repeats, and ticks before the connection do nothing. Stopping it on the first tick
    // after connecting is what makes the request go out once.
    TimerSC->stop();
    QStringEncoder ansi("windows-1252");
    // The three texts are joined without separators, so any the server expects must already be in
    // them. Windows-1252 sends "ç" as one byte, where UTF-8 would send two.
    const QByteArray pedido = ansi.encode(gv_TextoTipoArquivo + gv_PastaOrigemArquivo + gv_NomeArquivoGED);
    ClientSocketDUXOR->write(pedido);
    m_Silencio->start(TempoLimiteSilencioMs);
}

// Checks the announced size and opens the output. On false, Falha has already ended the transfer,
// so the caller must simply return. gv_PastaDestino must end with a path separator, as the file
// name is appended directly.
bool TFrmSocketClient::IniciaRecebimento(qint64 p_Tamanho)
{
    const qint64 livre = QStorageInfo(gv_PastaDestino).bytesAvailable();
    // bytesAvailable() gives -1 when the volume cannot be determined; the free-space test is then
    // skipped and only the fixed maximum applies.
    if (p_Tamanho > TamanhoMaximoArquivo || (livre >= 0 && p_Tamanho > livre)) {
        Falha(QStringLiteral("Arquivo muito grande para receber:\r\n") + gv_NomeArquivoUser + QStringLiteral(" (") +
              QString::number(p_Tamanho) + QStringLiteral(" bytes)"));
        return false;
    }
    // The bytes go to a file beside the destination that takes its name
    // only when every announced byte has arrived.
    m_Arquivo = std::make_unique<QSaveFile>(gv_PastaDestino + gv_NomeArquivoUser);
    if (!m_Arquivo->open(QIODevice::WriteOnly)) {
        Falha(QStringLiteral("Não foi possível gravar o arquivo:\r\n") + gv_PastaDestino + gv_NomeArquivoUser);
        return false;
    }
    gv_TamanhoArquivo = p_Tamanho;
    gv_TamanhoRecebido = 0;
    gv_CS_Recebendo = true;
    return true;
}

void TFrmSocketClient::Leu()
{
    if (m_Terminado)
        return;
    // Restarted on every arrival, so the limit measures silence and not the total time: a slow but
    // steady transfer can go on.
    m_Silencio->start(TempoLimiteSilencioMs);
    if (!gv_CS_Recebendo) {
        if (ClientSocketDUXOR->bytesAvailable() < 8)
            return;  // the size is read once all its 8 bytes are here
        char bytes[8];
        ClientSocketDUXOR->read(bytes, 8);
        // The size is little-endian on any host: the bytes 00 10 followed by six zeros give 4096,
        // and eight FF bytes give -1, the server's "not available" answer.
        const qint64 tamanho = qFromLittleEndian<qint64>(bytes);
        if (tamanho == -1) {
            Falha(QStringLiteral("Arquivo não disponível:\r\n") + gv_NomeArquivoUser);
            return;
        }
        if (tamanho <= 0)
            return;  // never completes: the request ends when the server closes
        if (!IniciaRecebimento(tamanho))
            return;
    }
    // Content may arrive together with the size, so reading goes on in the same call. If only the
    // 8 bytes came, this is empty and the next readyRead continues.
    const QByteArray pedaco = ClientSocketDUXOR->readAll();
    if (pedaco.isEmpty())
        return;
    if (gv_TamanhoRecebido + pedaco.size() > gv_TamanhoArquivo) {
        Falha();  // more than announced: nothing of it is kept
        return;
    }
    if (m_Arquivo->write(pedaco) != pedaco.size()) {
        Falha();
        return;
    }
    gv_TamanhoRecebido += pedaco.size();
    // Multiplying before dividing keeps the fraction: 3,000,000 of 4,000,000 bytes gives 750,
    // whereas dividing first would give 0. The divisor is above zero because Leu rejects sizes of
    // 0 or less.
    PgrBrArquivo->setValue(int(gv_TamanhoRecebido * 1000 / gv_TamanhoArquivo));
    PgrBrArquivo->repaint();
    if (gv_TamanhoRecebido == gv_TamanhoArquivo) {
        gv_CS_Recebendo = false;
        // commit() gives the file its final name, and it can still fail after every byte was
        // written, so success is decided here and not by the count.
        m_Sucesso = m_Arquivo->commit();
        m_Arquivo.reset();
        if (!m_Sucesso)
            gv_Abortar = true;
        Termina();
    }
}

// Reached from the socket's signal and from Erro. A close before the commit counts as aborted; one
// after it leaves the success untouched.
void TFrmSocketClient::Desconectou()
{
    if (!m_Sucesso)
        gv_Abortar = true;
    Termina();
}

void TFrmSocketClient::Erro()
{
    if (m_Terminado)
        return;
    // A server that closes its side is a disconnection, not an error: the
    // request stands or falls by the bytes received.
    if (ClientSocketDUXOR->error() == QAbstractSocket::RemoteHostClosedError) {
        Desconectou();
        return;
    }
    Falha(MSG_CONEXAO);
}

void TFrmSocketClient::TempoEsgotado()
{
    if (!m_Terminado)
        Falha(MSG_CONEXAO);
}

void TFrmSocketClient::Falha(const QString& p_Mensagem)
{
    gv_Abortar = true;
    gv_CS_Recebendo = false;
    m_Arquivo.reset();  // an uncommitted save file leaves nothing behind
    // Both timers stop before the message appears; otherwise the silence limit could expire while
    // it is open and report a second failure.
    TimerSC->stop();
    m_Silencio->stop();
    if (!p_Mensagem.isEmpty()) {
        hide();  // the message must not lie under a window that stays on top
        ExibeMensagem(0, p_Mensagem, MSG_ERRO);
    }
    Termina();
}

void TFrmSocketClient::Termina()
{
    if (m_Terminado)
        return;
    // Set before abort(), which can emit disconnected at once and lead back here through
    // Desconectou; the check above then stops the second pass.
    m_Terminado = true;
    TimerSC->stop();
    m_Silencio->stop();
    ClientSocketDUXOR->abort();
    // Queued so that the dialog ends only after the socket or timer handler now running has
    // returned.
    QMetaObject::invokeMethod(this, [this] { done(m_Sucesso && !gv_Abortar ? Accepted : Rejected); },
                              Qt::QueuedConnection);
}
