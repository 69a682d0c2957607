#pragma once
#include "core/system/Mensagem.h"

#include <QList>

#include <deque>

// Records every message and answers it with the next queued answer (or the
// default button's answer when none is queued).
class TApresentadorGravador : public IApresentadorMensagem {
public:
    struct TCaixa {
        QString texto, titulo;
        int icone = 0;
    };

    static TApresentadorGravador& Global();
    void Instala() { DefineApresentadorMensagem(this); }

    int Apresenta(const TPedidoMensagem& p_Pedido) override;
    void CaixaSistema(const QString& p_Texto, const QString& p_Titulo, int p_Icone) override;

    void Limpa();
    void Responde(int p_Resposta) { m_Respostas.push_back(p_Resposta); }

    QList<TPedidoMensagem> mensagens;
    QList<TCaixa> caixas;

private:
    std::deque<int> m_Respostas;
};
