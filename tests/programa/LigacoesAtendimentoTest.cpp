#include "acts/atendimento/FrmAtendimento.h"
#include "core/state/Cartorio.h"
#include "core/widgets/RegistroFormularios.h"
#include "programa/LigacoesPrograma.h"
#include "shell/principal/GanchosPrincipal.h"

#include <gtest/gtest.h>

namespace {

// The desk is opened by its class name, and the notifications timer learns
// from it whether this workstation is serving a ticket.
TEST(LigacoesAtendimento, DeskRegisteredAndInServiceTicketSeenByTheTimer)
{
    InstalaLigacoesPrograma();
    EXPECT_TRUE(ClasseFormularioRegistrada(QStringLiteral("TFrmAtendimento")));
    const auto& atendendo = ServicosPrincipal().AtendendoSenha;
    ASSERT_TRUE(bool(atendendo));
    TCartorio::SenhaEmAtendimento.clear();
    EXPECT_FALSE(atendendo());
    TCartorio::SenhaEmAtendimento = QStringLiteral("A-12");
    EXPECT_TRUE(atendendo());
    TCartorio::SenhaEmAtendimento.clear();
}

}  // namespace
