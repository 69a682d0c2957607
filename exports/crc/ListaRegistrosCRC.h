#pragma once
// The owning list of one kind of record of the CRC registry-load file: the
// list frees its records.
#include <memory>
#include <stdexcept>
#include <vector>

template <class TRegistro>
class TListaRegistrosCRC {
public:
    // A new empty record, appended to the list.
    TRegistro* New()
    {
        m_Itens.push_back(std::make_unique<TRegistro>());
        return m_Itens.back().get();
    }
    int Count() const { return int(m_Itens.size()); }
    TRegistro* GetItem(int p_Indice) const { return m_Itens.at(Posicao(p_Indice)).get(); }
    // The list takes p_Registro and frees the record it replaces.
    void SetItem(int p_Indice, TRegistro* p_Registro)
    {
        std::unique_ptr<TRegistro> novo(p_Registro);
        m_Itens.at(Posicao(p_Indice)) = std::move(novo);
    }
    void Clear() { m_Itens.clear(); }

private:
    static size_t Posicao(int p_Indice)
    {
        if (p_Indice < 0)
            throw std::out_of_range("índice negativo na lista de registros do CRC");
        return size_t(p_Indice);
    }
    std::vector<std::unique_ptr<TRegistro>> m_Itens;
};
