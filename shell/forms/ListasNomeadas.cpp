/*
 * Keeps named lists in a vector in the order they were added and scans them on each lookup:
 * ItemPorNome finds the list, then Valor splits its lines through ChaveValor until a key matches,
 * so the first of two equal names or keys wins.
 */
#include "shell/forms/ListasNomeadas.h"

#include "core/base/Texto.h"

TMultiStrHolder::TMultiStrHolder(const QString& p_Nome, QObject* p_Pai)
    : QObject(p_Pai)
{
    setObjectName(p_Nome);
}

// The returned reference lasts until the next addition or Limpa, since a growing vector may move
// its items.
TMultiStrHolder::TItem& TMultiStrHolder::AdicionaItem(const QString& p_Nome, const QStringList& p_Linhas)
{
    m_Itens.push_back({p_Nome, p_Linhas});
    return m_Itens.back();
}

const TMultiStrHolder::TItem* TMultiStrHolder::ItemPorNome(const QString& p_Nome) const
{
    for (const TItem& i : m_Itens)
        if (i.nome.compare(p_Nome, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

std::pair<QString, QString> TMultiStrHolder::ChaveValor(const QString& p_Linha)
{
    const qsizetype igual = p_Linha.indexOf(QLatin1Char('='));
    if (igual < 0)
        return {Apara(p_Linha), QString()};
    // "WHERE_FIXO=WHERE A = 1" gives the value "WHERE A = 1".
    return {Apara(p_Linha.left(igual)), Apara(p_Linha.mid(igual + 1))};
}

QString TMultiStrHolder::Valor(const TItem& p_Item, const QString& p_Chave)
{
    for (const QString& l : p_Item.linhas) {
        const auto [chave, valor] = ChaveValor(l);
        if (chave.compare(p_Chave, Qt::CaseInsensitive) == 0)
            return valor;
    }
    return QString();
}
