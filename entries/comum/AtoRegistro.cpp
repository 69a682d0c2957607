/*
 * Books an entry's automatic act by handing the filled struct to
 * TAtos_movimentoCTR::IncluiAtoAutomatico, and answers the movement together with its seal.
 */
#include "entries/comum/AtoRegistro.h"

#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/LivroSigEx.h"
#include "core/base/Texto.h"

TAtoGravado GravaAtoRegistro(const TAtoRegistro& p_Ato)
{
    // Page 7 becomes "007"; the same text is passed twice below.
    const QString folha = CompletaEsquerda(QString::number(p_Ato.Folha), 3, QLatin1Char('0'));
    TAtoGravado gravado;
    gravado.Movimento = TAtos_movimentoCTR::IncluiAtoAutomatico(
        p_Ato.CodigoAto, p_Ato.Tipo, p_Ato.Data, nullptr, nullptr, QStringLiteral("N"),
        FormataLivro_SIG_EX(p_Ato.TipoLivro, QString::number(p_Ato.Livro)), folha, folha, &p_Ato.Partes,
        p_Ato.TipoValor, p_Ato.Requerente, QStringLiteral("N"), 0, p_Ato.QtdeAtos, Currency(), QString(), QString(), QString(),
        p_Ato.Matricula, Currency(), p_Ato.Tabela, p_Ato.Chave, 0, p_Ato.SeloAntigo, QString(), 0, QStringLiteral("N"),
        p_Ato.NoScriptDoChamador, &gravado.Selo);
    // Zero or less means nothing was recorded, so a seal already written through the pointer is
    // dropped.
    if (gravado.Movimento <= 0)
        gravado.Selo.clear();
    return gravado;
}
