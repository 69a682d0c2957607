#pragma once
// What a workstation run as a separate process by the tests of several
// workstations needs: its messages printed as "MSG text" (line breaks as
// "|") and answered with their default button, and a clerk who may use
// every action of a form.
#include "core/system/Mensagem.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QList>
#include <QString>

#include <cstdio>

class TMensagensImpressas : public IApresentadorMensagem {
public:
    int Apresenta(const TPedidoMensagem& p_Pedido) override
    {
        std::printf("MSG %s\n",
                    QString(p_Pedido.texto).replace(QLatin1String("\r\n"), QLatin1String("|")).toUtf8().constData());
        std::fflush(stdout);
        return RespostaPadrao(p_Pedido);
    }
    void CaixaSistema(const QString&, const QString&, int) override {}
};

