/*
 * Tests the main window's periodic notifications, mostly by calling its timer slot by hand,
 * against a test database. After each such tick the test waits until the background runs have
 * ended and the main thread has handled their results, so the checks see a settled state. Counting
 * ticks, not seconds, fixes when the server's time, the sign of life and the queue alert come. The
 * hooks are shared by the process: SetUp installs them before the window is made, and TearDown
 * clears them after it is destroyed.
 */
#include "acts/caixa/InfoCaixa.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "shell/notificacoes/AlertaDesktop.h"
#include "shell/notificacoes/ThreadNotificacao.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/TeclasPrincipal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace {

// Stands in for the user control with no login window. A test can change the user's number, while
// the logon identifier is fixed and must equal the one SetUp stores in UC_USERSLOGGED.
class TControleNotificacoes : public IControleUsuarioPrincipal {
public:
    int usuario = 5;
    void DefineConexaoLocal(TDMServer*) override {}
    void InicializaControleUsuario(QObject*, QAction*, QAction*, QAction*, QAction*) override {}
    bool StartLogin() override { return true; }
    int UsuarioAtual() const override { return usuario; }
    QString IdLogon() const override { return QStringLiteral("{LOGON-5}"); }
    QString ModuloId() const override { return QStringLiteral("ZUZADADI"); }
    void ConfiguraEmailAdmin() override {}
    void ConfiguraEmailSenha() override {}
    void TrocaSenha() override {}
    void FinalizaControleUsuario() override {}
};

class TNotificacoes : public TTesteComServidor {
protected:
    TNotificacoes()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        TFrmPrincipal::DefineFimAplicacao([] {});
        // The ticks come from the test; the timer's own would come in an hour.
        TFrmPrincipal::FatorTempoNotificacoes = 120;
        DefineControleUsuarioPrincipal(&m_Controle);
        TServicosPrincipal s;
        s.TemSenhaEmEsperaParaAlerta = &TInfoCaixa::TemSenhaEmEsperaParaAlerta;
        s.AtendendoSenha = [this] { return m_Atendendo; };
        DefineServicosPrincipal(s);
        m_Principal = std::make_unique<TFrmPrincipal>();
        // The last panel starts as "antes", a text no date or time can equal, so any update shows.
        m_Principal->MontaBarraStatus(m_Principal->StsBrPrincipal, "PC", "MARIA", "LOCALHOST", "antes");
        m_Principal->gv_LastTick = TTeclasPrincipal::ContadorTicks();
        DataServidor::Limpa();
        DataServidor::Atualiza(TDateTime::DeData(Escalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate()));
        Sql("INSERT INTO UC_USERSLOGGED (UCIDLOGON, UCIDUSER) VALUES ('{LOGON-5}', '5')");
        m_Iniciadas = ThreadNotificacao::ExecucoesIniciadas();
    }
    void TearDown() override
    {
        // Runs must end first: they hand results to the main thread while the window destroyed
        // below still exists.
        EsperaExecucoes();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TAlertaDesktop*>(w))
                delete w;
        m_Principal.reset();
        DefineServicosPrincipal({});
        DefineControleUsuarioPrincipal(nullptr);
        TFrmPrincipal::FatorTempoNotificacoes = 1.0;
        TFrmPrincipal::DefineFimAplicacao(nullptr);
        TFrmPrincipal::ReiniciaTermino();
        TCartorio::PossuiCaixa = false;
        TCartorio::TipoSenha.clear();
        TCartorio::AlertaSenhaOcioso = TCartorio::AlertaSenhaAtendendo = 0;
        TCartorio::AcumuladorAlertaOcioso = TCartorio::AcumuladorAlertaAtendendo = 0;
        DataServidor::Limpa();
        TTesteComServidor::TearDown();
    }
    // Every run started has ended, and what it handed to the main thread is done.
    static void EsperaExecucoes()
    {
        QElapsedTimer t;
        t.start();
        // Events are processed while waiting, since the results reach the main thread through its
        // event loop. After 20 seconds the wait gives up without failing, and the caller's checks
        // then tell.
        while (ThreadNotificacao::ExecucoesTerminadas() < ThreadNotificacao::ExecucoesIniciadas() &&
               t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void Tique()
    {
        m_Principal->TmrNotificacoesTimer();
        EsperaExecucoes();
    }
    QStringList Alertas() const
    {
        QStringList l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TAlertaDesktop*>(w); a && a->isVisible())
                l << a->Mensagem();
        return l;
    }
    QString Marcacao() const { return Escalar("SELECT UCDATAMARCACAO FROM UC_USERSLOGGED").toString(); }
    QString PainelData() const
    {
        // Relies on the labels' order among the bar's children: index 3 is the fourth text given
        // to MontaBarraStatus, the one that starts as "antes".
        return m_Principal->StsBrPrincipal->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)[3]->text();
    }
    TControleNotificacoes m_Controle;
    std::unique_ptr<TFrmPrincipal> m_Principal;
    bool m_Atendendo = false;
    int m_Iniciadas = 0;
};

TEST_F(TNotificacoes, AHoraDoServidorNoVigesimoTiqueEOSinalDeVidaNoTrigesimo)
{
    // Sixty ticks cover time updates at 20, 40 and 60 and signs of life at 30 and 60, so tick 60
    // does both.
    for (int tique = 1; tique <= 60; ++tique) {
        SCOPED_TRACE(tique);
        Tique();
        EXPECT_EQ(ThreadNotificacao::ExecucoesIniciadas() - m_Iniciadas, tique);
        const bool hora = tique % 20 == 0;
        const bool sinal = tique % 30 == 0;
        if (hora)
            EXPECT_NE(PainelData(), QStringLiteral("antes"));
        else if (tique < 20) {
            EXPECT_EQ(PainelData(), QStringLiteral("antes"));
        }
        if (tique < 30) {
            EXPECT_TRUE(Marcacao().isEmpty());
        }
        // The column is emptied after the check, so tick 60 has to write it again and cannot pass
        // on the value from tick 30.
        if (sinal) {
            EXPECT_EQ(Marcacao().size(), 19) << Marcacao().toStdString();  // yyyy/mm/dd hh:nn:ss
            Sql("UPDATE UC_USERSLOGGED SET UCDATAMARCACAO = NULL");
        }
        if (hora)
            m_Principal->MontaBarraStatus(m_Principal->StsBrPrincipal, "PC", "MARIA", "LOCALHOST", "antes");
    }
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(TNotificacoes, OsUsuariosDoFabricanteNaoTemNotificacoes)
{
    // Both numbers are shut out from the first tick through tick 30, where the sign of life would
    // be written; 999999997, next below, starts a run at once.
    for (int id : {999999998, 999999999}) {
        SCOPED_TRACE(id);
        m_Controle.usuario = id;
        for (int tique = 1; tique <= 30; ++tique)
            Tique();
        EXPECT_EQ(ThreadNotificacao::ExecucoesIniciadas(), m_Iniciadas);
        EXPECT_TRUE(Marcacao().isEmpty());
    }
    m_Controle.usuario = 999999997;
    Tique();
    EXPECT_EQ(ThreadNotificacao::ExecucoesIniciadas(), m_Iniciadas + 1);
}

TEST_F(TNotificacoes, UmaSenhaEsperandoAlertaOEscreventeOciosoACadaQuatroTiques)
{
    Sql("INSERT INTO ATEND_TERMINAL (CODATEND_TERM, NOME_TERM, ATENDIMENTO) VALUES (1, 'GUICHE1', 'PN')");
    Sql("INSERT INTO ATEND_TIPO (CODATEND_TIPO, TITULO, SIGLA) VALUES (1, 'Normal', 'N')");
    Sql("INSERT INTO ATEND_CONFIG_TERM (CODATEND_TERM, CODATEND_TIPO, ALERTA) VALUES (1, 1, 'S')");
    Sql("INSERT INTO ATEND_SENHA (CODATEND_SENHA, SIGLA_SENHA, NUMERO_SENHA, DATA_SENHA, HORA_SENHA, STATUS) "
        "VALUES (1, 'N', 7, CURRENT_DATE, CURRENT_TIME, 'A')");
    TCartorio::PossuiCaixa = true;
    TCartorio::TipoSenha = QStringLiteral("A");
    // The limit is 120000 ms and a tick counts as 30000, so the alert comes on ticks 4 and 8.
    // Earlier alerts stay on screen, which is why the count is tique / 4: 0 up to tick 3, 1 from 4
    // to 7, 2 at 8.
    TCartorio::AlertaSenhaOcioso = 2 * 60000;
    TCartorio::SenhasAlerta = QStringLiteral("N");
    TCartorio::CodTerminalAtendimento = 1;
    for (int tique = 1; tique <= 8; ++tique) {
        SCOPED_TRACE(tique);
        Tique();
        EXPECT_EQ(Alertas().size(), tique / 4);
    }
    EXPECT_EQ(Alertas().value(0), QStringLiteral("Existem senhas aguardando atendimento."));

    // While attending nothing counts for the idle alert.
    m_Atendendo = true;
    for (int tique = 1; tique <= 8; ++tique)
        Tique();
    EXPECT_EQ(Alertas().size(), 2);
    EXPECT_EQ(TCartorio::AcumuladorAlertaOcioso, 0);
}

TEST_F(TNotificacoes, UmaRespostaAnteriorDoServidorNaoRecuaAData)
{
    // The run of tick 20 brings the server's own date, which is earlier than 2099; the later value
    // already held must stay.
    const TDateTime futura = TDateTime::DeData(QDate(2099, 1, 1));
    DataServidor::Atualiza(futura);
    for (int tique = 1; tique <= 20; ++tique)
        Tique();
    EXPECT_EQ(DataServidor::Valor(), futura);
}

TEST_F(TNotificacoes, OPrimeiroTiqueEmDezSegundosDepoisTrintaEAMemoriaDevolvidaComOUsuarioAusente)
{
    // A factor of 0.01 turns 10 seconds into 100 ms and the 30 seconds that follow the first tick
    // into 300 ms, short enough to let the real timer fire.
    TFrmPrincipal::FatorTempoNotificacoes = 0.01;
    m_Principal->TmrNotificacoes->start(TFrmPrincipal::IntervaloNotificacoes(10000));
    EXPECT_EQ(m_Principal->TmrNotificacoes->interval(), 100);
    QElapsedTimer t;
    t.start();
    while (ThreadNotificacao::ExecucoesIniciadas() == m_Iniciadas && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EsperaExecucoes();
    EXPECT_EQ(ThreadNotificacao::ExecucoesIniciadas(), m_Iniciadas + 1);  // the first tick, by the timer
    EXPECT_EQ(m_Principal->TmrNotificacoes->interval(), 300);
    TFrmPrincipal::FatorTempoNotificacoes = 120;
    EXPECT_TRUE(m_Principal->TmrNotificacoes->isActive());
    EXPECT_EQ(m_Principal->LiberacoesMemoria, 0);
    // The last use is set 121 seconds back, so the user counts as away and two ticks release
    // memory twice. With the last use set to now, the third tick adds nothing.
    m_Principal->gv_LastTick = TTeclasPrincipal::ContadorTicks() - 121000;
    Tique();
    Tique();
    EXPECT_EQ(m_Principal->LiberacoesMemoria, 2);
    m_Principal->gv_LastTick = TTeclasPrincipal::ContadorTicks();
    Tique();
    EXPECT_EQ(m_Principal->LiberacoesMemoria, 2);
}

}  // namespace
