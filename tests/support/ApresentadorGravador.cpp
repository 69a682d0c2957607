/*
 * Keeps message requests and system boxes in lists that tests can inspect, with one shared
 * instance whose queued answers are used oldest first.
 */
#include "tests/support/ApresentadorGravador.h"

TApresentadorGravador& TApresentadorGravador::Global()
{
    static TApresentadorGravador g;
    return g;
}

int TApresentadorGravador::Apresenta(const TPedidoMensagem& p_Pedido)
{
    mensagens.append(p_Pedido);
    if (!m_Respostas.empty()) {
        const int r = m_Respostas.front();
        m_Respostas.pop_front();
        return r;
    }
    return RespostaPadrao(p_Pedido);
}

void TApresentadorGravador::CaixaSistema(const QString& p_Texto, const QString& p_Titulo, int p_Icone)
{
    caixas.append({p_Texto, p_Titulo, p_Icone});
}

void TApresentadorGravador::Limpa()
{
    mensagens.clear();
    caixas.clear();
    // An unused answer left queued would reply to the next test's first message.
    m_Respostas.clear();
}
