/*
 * Shows a stored code by copying the cached code and description straight into the panel's two
 * fields, and reads the typed code back.
 */
#include "acts/memoria/PainelMemoria.h"

#include "core/base/Texto.h"
#include "shell/forms/PnlPesquisa.h"

#include <QLabel>
#include <QLineEdit>

void MostraPainelMemoria(TMemoryTabela p_Tabela, TPnlPesquisa& p_Painel, int p_Codigo)
{
    if (p_Codigo <= 0) {
        p_Painel.MostraDados(QString());
        return;
    }
    const QString codigo = QString::number(p_Codigo);
    TRetornoPesquisaMemoria r;
    if (TDadosCartorioMemoria::GetInstance()->MostraDados_TabMemory(p_Tabela, codigo, r)) {
        p_Painel.PesquisaComboEdit->setText(r.PesquisaComboEdit);
        p_Painel.PesquisaStaticText->setText(r.PesquisaStaticText);
        return;
    }
    p_Painel.MostraDados(codigo);
}

int CodigoPainel(const TPnlPesquisa& p_Painel)
{
    bool ok = false;
    // The whole text must be a number: "12a" gives 0, just as an empty field does.
    const int codigo = Apara(p_Painel.PesquisaComboEdit->text()).toInt(&ok);
    return ok ? codigo : 0;
}
