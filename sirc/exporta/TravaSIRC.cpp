/*
 * Takes a named lock in the database, renews it on a timer and gives it back. Toma starts the
 * timer, Renova runs at each tick, and Libera, also run by the destructor, ends both. m_Tomada is
 * true only between a successful Toma and the release or loss.
 */
#include "sirc/exporta/TravaSIRC.h"

#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"

#include <QRegularExpression>

TTravaSIRC::TTravaSIRC(std::function<void()> p_AoPerder)
    : m_AoPerder(std::move(p_AoPerder))
{
    connect(&m_Renovacao, &QTimer::timeout, this, &TTravaSIRC::Renova);
}

TTravaSIRC::~TTravaSIRC()
{
    Libera();
}

int TTravaSIRC::ValidadeSegundos()
{
    TDMClient* c = DMClient();
    if (!c)
        return 120;
    const QString texto =
        c->RetornaConteudoConfiguracao(QStringLiteral("#CONFIG_SISTEMA#"), QStringLiteral("SEMAFORO"),
                                       QStringLiteral("VALIDADE_SEGUNDOS"))
            .trimmed();
    static const QRegularExpression NUMERO(QStringLiteral("^[0-9]{1,9}$"));
    if (!NUMERO.match(texto).hasMatch())
        return 120;
    const int s = texto.toInt();
    return s < 30 ? 120 : s;
}

bool TTravaSIRC::Toma()
{
    TDMClient* c = DMClient();
    m_Tomada = c && c->SinalizaSemaforo(QStringLiteral("F"), TInfoConexao::NomeComputador, TIPO, TInfoConexao::LogAtivo);
    m_Perdida = false;
    if (m_Tomada) {
        // In milliseconds: a validity of 120 s renews every 40000 ms, which leaves time for
        // another tick before it lapses.
        m_Renovacao.start(ValidadeSegundos() * 1000 / 3);
        GravaLog(QStringLiteral("SIRC: controle de envio tomado"), TInfoConexao::LogAtivo);
    }
    return m_Tomada;
}

void TTravaSIRC::Renova()
{
    TDMClient* c = DMClient();
    if (c && c->SinalizaSemaforo(QStringLiteral("F"), TInfoConexao::NomeComputador, TIPO, TInfoConexao::LogAtivo))
        return;
    // A missing client leads here just as a refusal does. Stopping the timer keeps the loss from
    // being reported again.
    m_Renovacao.stop();
    m_Tomada = false;
    m_Perdida = true;
    GravaLog(QStringLiteral("SIRC: controle de envio perdido para outro computador"), QStringLiteral("S"));
    if (m_AoPerder)
        m_AoPerder();
}

void TTravaSIRC::Libera()
{
    m_Renovacao.stop();
    // After a loss m_Tomada is false, so no release is sent for a lock another computer may hold.
    if (!m_Tomada)
        return;
    m_Tomada = false;
    if (TDMClient* c = DMClient())
        c->SinalizaSemaforo(QStringLiteral("A"), TInfoConexao::NomeComputador, TIPO, TInfoConexao::LogAtivo);
}
