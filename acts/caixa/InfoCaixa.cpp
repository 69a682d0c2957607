#include "acts/caixa/InfoCaixa.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"

#include <QStringList>

#include <memory>

namespace {
std::unique_ptr<TInfoCaixa> g_Instancia;
}

TInfoCaixa* TInfoCaixa::GetInstance(const QString& p_LogAtivo)
{
    if (!g_Instancia)
        g_Instancia.reset(new TInfoCaixa(p_LogAtivo));
    return g_Instancia.get();
}

void TInfoCaixa::Libera()
{
    g_Instancia.reset();
}

bool TInfoCaixa::CaixaAbertoDataAtual()
{
    bool aberto = false;
    const TDateTime hoje = DataServidor::Valor().ParteData();
    if (DMClient() && !hoje.Vazia()) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM ATEND_SECAOCX WHERE DATA_ABERTURA = %1"
                                           " AND STATUS = 'A' AND DATA_FECHAMENTO IS NULL")
                                .arg(QuotedStr(FormataDataSQL(QStringLiteral("-"), hoje)));
        if (auto d = DMClient()->GetClientDataSet(sql))
            aberto = !d->Vazio() && d->Campo(0).ComoInteiro() > 0;
    }
    if (!aberto)
        ExibeMensagem(0, QStringLiteral("Nenhum caixa aberto com a data de hoje."), MSG_INFORMACAO);
    return aberto;
}

bool TInfoCaixa::TemSenhaEmEsperaParaAlerta(const QString& p_Prefixos, TDateTime p_Data)
{
    QStringList letras;
    for (QChar c : p_Prefixos.trimmed())
        if (c.isLetterOrNumber())
            letras << QuotedStr(QString(c).toUpper());
    if (letras.isEmpty() || p_Data.Vazia() || !DMClient())
        return false;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ATEND_SENHA WHERE DATA_SENHA = %1 AND STATUS = 'A' "
                                       "AND SIGLA_SENHA IN (%2)")
                            .arg(QuotedStr(FormataDataSQL(QStringLiteral("-"), p_Data.ParteData())),
                                 letras.join(QStringLiteral(", ")));
    auto d = DMClient()->GetClientDataSet(sql);
    return d && !d->Vazio() && d->Campo(0).ComoInteiro() > 0;
}
