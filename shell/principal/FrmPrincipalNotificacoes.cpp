// The main window's notifications timer: every 30 s the server date in the
// status bar (every 10 minutes), the heartbeat (every 15 minutes), the
// ticket alerts, and the memory trim while the user is away.
#include "shell/principal/FrmPrincipal.h"

#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "shell/notificacoes/ThreadNotificacao.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/TeclasPrincipal.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

#include <malloc.h>

namespace {
// Turns one timer into several slower ones. Each round adds the nominal tick to counters, and a
// counter that reaches its limit goes back to zero and raises a flag for that round.
// TmrNotificacoesTimer passes the date and login flags to DisparaNotificacoes, which adds the two
// ticket-alert flags and starts a ThreadNotificacao with them. The timer stays stopped during a
// round, so a slow one cannot overlap the next.
constexpr quint32 TICK_MS = 30000;
// Both limits are whole ticks: 600000 / 30000 is 20 rounds and 900000 / 30000 is 30.
constexpr quint32 HORA_SERVIDOR_MS = 600000;
constexpr quint32 ATUALIZA_LOGIN_MS = 900000;
constexpr int ULTIMO_USUARIO_NOTIFICADO = 999999997;
}  // namespace

int TFrmPrincipal::IntervaloNotificacoes(int p_Ms)
{
    // The factor changes the real wait but not the counters, which still add TICK_MS: at 0.01 a
    // round comes every 300 ms and counts as 30 s. The floor of 1 avoids a zero interval, which
    // would fire without pause.
    return qMax(1, int(p_Ms * FatorTempoNotificacoes));
}

void TFrmPrincipal::LiberaMemoriaProcesso()
{
    malloc_trim(0);
}

void TFrmPrincipal::TmrNotificacoesTimer()
{
    TmrNotificacoes->stop();
    bool atualizarDataHora = false;
    bool atualizaLogin = false;
    gv_AcumuladorTempoHrServidor += TICK_MS;
    gv_AcumuladorTempoAtualizaLogin += TICK_MS;
    if (gv_AcumuladorTempoHrServidor >= HORA_SERVIDOR_MS) {
        gv_AcumuladorTempoHrServidor = 0;
        // The date label is found by position, fourth among the bar's direct children, so adding
        // or reordering labels there moves the date.
        const QList<QLabel*> paineis = StsBrPrincipal->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (paineis.size() >= 4)
            paineis[3]->setText(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                    .toString(DataServidor::Valor().Data(), QStringLiteral("dddd, dd 'de' MMMM 'de' yyyy")));
        atualizarDataHora = true;
    }
    if (gv_AcumuladorTempoAtualizaLogin >= ATUALIZA_LOGIN_MS) {
        gv_AcumuladorTempoAtualizaLogin = 0;
        atualizaLogin = true;
    }
    DisparaNotificacoes(atualizarDataHora, atualizaLogin);
    // Whole division drops the rest: 120999 ticks give 120 and do not count as away, 121000 give
    // 121 and do.
    const quint32 ocioso = (TTeclasPrincipal::ContadorTicks() - gv_LastTick) / 1000;
    if (ocioso > 120 || isMinimized()) {
        LiberaMemoriaProcesso();
        ++LiberacoesMemoria;
    }
    TmrNotificacoes->start(IntervaloNotificacoes(int(TICK_MS)));
}

void TFrmPrincipal::DisparaNotificacoes(bool p_AtualizarDataHora, bool p_AtualizaDataHoraLogin)
{
    IControleUsuarioPrincipal* controle = ControleUsuarioPrincipal();
    const int usuario = controle ? controle->UsuarioAtual() : 0;
    // Without a control the user is 0 and the method ends here, so controle is not null further
    // down.
    if (usuario < 1 || usuario > ULTIMO_USUARIO_NOTIFICADO)
        return;
    bool atendendo = false, ocioso = false;
    const bool alertaAtendendo = TCartorio::AlertaSenhaAtendendo > 0;
    const bool alertaOcioso = TCartorio::AlertaSenhaOcioso > 0;
    if (TCartorio::PossuiCaixa && TCartorio::TipoSenha == QLatin1String("A") && (alertaAtendendo || alertaOcioso)) {
        const auto& s = ServicosPrincipal();
        // Calling an empty std::function throws, so each service is tested first; one not
        // installed counts as false.
        const bool espera = s.TemSenhaEmEsperaParaAlerta &&
                            s.TemSenhaEmEsperaParaAlerta(TCartorio::SenhasAlerta, DataServidor::Valor());
        const bool emAtendimento = s.AtendendoSenha && s.AtendendoSenha();
        if (alertaAtendendo && emAtendimento && espera) {
            TCartorio::AcumuladorAlertaAtendendo += int(TICK_MS);
            // The limit is met on a whole tick: 45000 is reached on the second round, at 60000.
            // Rounds where the condition fails leave the count as it stands.
            if (TCartorio::AcumuladorAlertaAtendendo >= TCartorio::AlertaSenhaAtendendo) {
                TCartorio::AcumuladorAlertaAtendendo = 0;
                atendendo = true;
            }
        }
        if (alertaOcioso && !emAtendimento && espera) {
            TCartorio::AcumuladorAlertaOcioso += int(TICK_MS);
            if (TCartorio::AcumuladorAlertaOcioso >= TCartorio::AlertaSenhaOcioso) {
                TCartorio::AcumuladorAlertaOcioso = 0;
                ocioso = true;
            }
        }
    }
    auto* t = new ThreadNotificacao(usuario, QStringLiteral("DUXOR Cartório"), p_AtualizarDataHora,
                                    p_AtualizaDataHoraLogin, controle->IdLogon(), ImageNotificacaoMensagem, false,
                                    atendendo, false, ocioso);
    t->start();
}
