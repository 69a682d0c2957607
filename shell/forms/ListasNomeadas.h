#pragma once
// A holder of named string lists whose lines are key=value: how callers
// describe a search to the search window.
#include <QObject>
#include <QStringList>

#include <vector>

class TMultiStrHolder : public QObject {
    Q_OBJECT
public:
    struct TItem {
        QString nome;
        QStringList linhas;
    };

    explicit TMultiStrHolder(const QString& p_Nome, QObject* p_Pai = nullptr);

    TItem& AdicionaItem(const QString& p_Nome, const QStringList& p_Linhas = {});
    int Quantidade() const { return int(m_Itens.size()); }
    TItem& Item(int p_Indice) { return m_Itens.at(p_Indice); }
    const TItem& Item(int p_Indice) const { return m_Itens.at(p_Indice); }
    // The item of that name (without case), or nullptr.
    const TItem* ItemPorNome(const QString& p_Nome) const;
    void Limpa() { m_Itens.clear(); }

    // A line split at its first "=", both sides trimmed.
    static std::pair<QString, QString> ChaveValor(const QString& p_Linha);
    // The value of a key in the item's lines (keys without case), or empty.
    static QString Valor(const TItem& p_Item, const QString& p_Chave);

private:
    std::vector<TItem> m_Itens;
};
