#pragma once
// The audit and permissions viewers of the register forms, opened through the
// user control's module label.
#include "shell/cadastro/GanchosCadastro.h"

class TVisoresControleUC : public IVisoresControle {
public:
    void MostraFormAuditoria(const TPedidoAuditoria& p_Pedido) override;
    void MostraFormPermissoes(const QString& p_NomeComponente, const QString& p_Titulo) override;
};
