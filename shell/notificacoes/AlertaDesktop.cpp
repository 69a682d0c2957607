#include "shell/notificacoes/AlertaDesktop.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TAlertaDesktop::TAlertaDesktop(const QString& p_Cabecalho, const QString& p_Mensagem, const QPixmap& p_Imagem,
                               std::function<void()> p_AoClicar)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_Timer(new QTimer(this))
    , m_AoClicar(std::move(p_AoClicar))
{
    setObjectName(QStringLiteral("AlertaDesktop"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("ImgAlerta"));
    if (!p_Imagem.isNull())
        imagem->setPixmap(p_Imagem);
    m_Cabecalho = new QLabel(p_Cabecalho, this);
    m_Cabecalho->setObjectName(QStringLiteral("LblCabecalho"));
    QFont negrito = m_Cabecalho->font();
    negrito.setBold(true);
    m_Cabecalho->setFont(negrito);
    m_Mensagem = new QLabel(p_Mensagem, this);
    m_Mensagem->setObjectName(QStringLiteral("LblMensagem"));
    if (m_AoClicar)
        setCursor(Qt::PointingHandCursor);
    auto* textos = new QVBoxLayout;
    textos->addWidget(m_Cabecalho);
    textos->addWidget(m_Mensagem);
    auto* l = new QHBoxLayout(this);
    l->addWidget(imagem);
    l->addLayout(textos);
    connect(m_Timer, &QTimer::timeout, this, &TAlertaDesktop::Passo);
}

QString TAlertaDesktop::Mensagem() const { return m_Mensagem->text(); }

void TAlertaDesktop::Mostra()
{
    adjustSize();
    if (QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.right() - width() - 8, area.bottom() - height() - 8);
    }
    setWindowOpacity(0);
    show();
    m_Passo = 0;
    m_Timer->start(INTERVALO_ENTRADA_MS);
}

// Steps 1 to 10 fade in, the 11th waits the display time, 12 to 21 fade out.
void TAlertaDesktop::Passo()
{
    ++m_Passo;
    if (m_Passo <= PASSOS) {
        setWindowOpacity(double(m_Passo) / PASSOS);
        if (m_Passo == PASSOS)
            m_Timer->start(EXIBICAO_MS);
    } else if (m_Passo == PASSOS + 1) {
        m_Timer->start(INTERVALO_SAIDA_MS);
    } else if (m_Passo <= 2 * PASSOS + 1) {
        setWindowOpacity(double(2 * PASSOS + 1 - m_Passo) / PASSOS);
    } else {
        m_Timer->stop();
        close();
    }
}

void TAlertaDesktop::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (m_AoClicar) {
        auto acao = m_AoClicar;
        close();
        acao();
    }
}
