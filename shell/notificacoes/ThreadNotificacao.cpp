#include "shell/notificacoes/ThreadNotificacao.h"

#include "core/data/RelogioPrograma.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/notificacoes/AlertaDesktop.h"
#include "shell/notificacoes/DMNotificacoes.h"
#include "shell/janelas/FormularioModal.h"

#include <QApplication>
#include <QLabel>

#include <atomic>
#include <memory>

namespace {
std::atomic<int> g_Execucoes {0};
std::atomic<int> g_Terminadas {0};

struct TContaFim {
    ~TContaFim() { ++g_Terminadas; }
};

void MostraFormMensagens()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("TMsgsForm") &&
            w->windowTitle() == QLatin1String("Mensagens do Sistema") && w->isVisible())
            return;
    if (ClasseFormularioRegistrada(QStringLiteral("TMsgsForm"))) {
        std::unique_ptr<QWidget> f(CriaFormularioPorClasse(QStringLiteral("TMsgsForm")));
        MostraModal(f.get());
    }
}

void MostraFormAtendimento()
{
    if (!ClasseFormularioRegistrada(QStringLiteral("TFrmAtendimento")))
        return;
    std::unique_ptr<QWidget> f(CriaFormularioPorClasse(QStringLiteral("TFrmAtendimento")));
    MostraModal(f.get());
}
}  // namespace

ThreadNotificacao::ThreadNotificacao(int p_UserID, const QString& p_Sistema, bool p_AtualizarDataHora,
                                     bool p_AtualizaDataHoraLogin, const QString& p_ID_Logon,
                                     QLabel* p_ImageNotificacao, bool p_NotificaAgenda,
                                     bool p_NotificaSenhaAtendimento, bool p_NotificaMensagem,
                                     bool p_NotificaSenhaOcioso)
    : FUserID(p_UserID)
    , FID_Logon(p_ID_Logon)
    , FSistema(p_Sistema)
    , FImageNotificacao(p_ImageNotificacao)
    , FAtualizarDataHora(p_AtualizarDataHora)
    , FAtualizaDataHoraLogin(p_AtualizaDataHoraLogin)
    , FNotificaSenhaAtendimento(p_NotificaSenhaAtendimento)
    , FNotificaSenhaOcioso(p_NotificaSenhaOcioso)
    , FNotificaMensagem(p_NotificaMensagem)
    , FNotificaAgenda(p_NotificaAgenda)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    ++g_Execucoes;
}

int ThreadNotificacao::ExecucoesIniciadas() { return g_Execucoes.load(); }
int ThreadNotificacao::ExecucoesTerminadas() { return g_Terminadas.load(); }

void ThreadNotificacao::MostraAlerta(const QString& p_Sistema, const QString& p_Mensagem, const QString& p_AcaoClick,
                                     QLabel* p_Imagem)
{
    std::function<void()> clique;
    if (p_AcaoClick == QLatin1String("Mensagem"))
        clique = &MostraFormMensagens;
    else if (p_AcaoClick == QLatin1String("AtendimentoSenha"))
        clique = &MostraFormAtendimento;
    else if (p_AcaoClick == QLatin1String("Agenda"))
        clique = [] {};
    const QPixmap imagem = p_Imagem ? p_Imagem->pixmap() : QPixmap();
    auto* alerta = new TAlertaDesktop(p_Sistema, p_Mensagem, imagem, clique);
    alerta->Mostra();
}

void ThreadNotificacao::Notifica(const QString& p_Mensagem, const QString& p_AcaoClick)
{
    // The alert is a window: it is made in the main thread.
    QPointer<QLabel> imagem = FImageNotificacao;
    const QString sistema = FSistema;
    QMetaObject::invokeMethod(
        qApp, [=] { MostraAlerta(sistema, p_Mensagem, p_AcaoClick, imagem); }, Qt::QueuedConnection);
}

void ThreadNotificacao::run()
{
    TContaFim fim;
    TDMNotificacoes dm;
    if (FNotificaAgenda)
        Notifica(QStringLiteral("Você possui compromisso(s) agendado(s)"), QStringLiteral("Agenda"));
    if (!dm.CriaConexao())
        return;
    if (FNotificaMensagem) {
        int total = 0;
        QString texto;
        dm.MensagensCorreio(total, FUserID, texto);
        if (!texto.isEmpty())
            Notifica(texto, QStringLiteral("Mensagem"));
    }
    if (FNotificaSenhaAtendimento || FNotificaSenhaOcioso) {
        QString texto;
        dm.MensagemSenhaAtendimento(TCartorio::CodTerminalAtendimento, FNotificaSenhaAtendimento, texto,
                                    FNotificaSenhaOcioso);
        if (!texto.isEmpty())
            Notifica(texto, QStringLiteral("AtendimentoSenha"));
    }
    if (FAtualizarDataHora) {
        // The workstation's clock is never set: the program clock takes the
        // server's time, in the main thread that reads it.
        const TDateTime atual = DataServidor::Valor();
        const TDateTime servidor = dm.RetornaData_HoraServidor(atual);
        const QDateTime dataHora = servidor.DataHora();
        QMetaObject::invokeMethod(
            qApp, [dataHora] { RelogioPrograma::AjustaPara(dataHora); }, Qt::QueuedConnection);
        DataServidor::Atualiza(servidor.ParteData());
    }
    if (FAtualizaDataHoraLogin)
        dm.AtualizaDataHoraLogin(FID_Logon);
}
