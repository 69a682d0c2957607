#pragma once
// The catalogue of form components that can receive rights, and the
// collection of its items held by the user-control component.
#include <QString>
#include <QStringList>

#include <vector>

class TUCExtraRightsItem {
public:
    TUCExtraRightsItem() = default;
    TUCExtraRightsItem(const QString& p_FormName, const QString& p_CompName, const QString& p_Caption,
                       const QString& p_GroupName)
        : m_FormName(p_FormName), m_CompName(p_CompName), m_Caption(p_Caption), m_GroupName(p_GroupName)
    {
    }
    const QString& FormName() const { return m_FormName; }
    const QString& CompName() const { return m_CompName; }
    const QString& Caption() const { return m_Caption; }
    const QString& GroupName() const { return m_GroupName; }
    void SetFormName(const QString& p_Valor) { if (p_Valor != m_FormName) m_FormName = p_Valor; }
    void SetCompName(const QString& p_Valor) { if (p_Valor != m_CompName) m_CompName = p_Valor; }
    void SetCaption(const QString& p_Valor) { if (p_Valor != m_Caption) m_Caption = p_Valor; }
    void SetGroupName(const QString& p_Valor) { if (p_Valor != m_GroupName) m_GroupName = p_Valor; }
    QString DisplayName() const { return m_FormName + QLatin1Char('.') + m_CompName; }

private:
    QString m_FormName, m_CompName, m_Caption, m_GroupName;
};

class TUCExtraRights {
public:
    std::vector<TUCExtraRightsItem>& Itens() { return m_Itens; }
    const std::vector<TUCExtraRightsItem>& Itens() const { return m_Itens; }
    int Count() const { return int(m_Itens.size()); }
    void Add(const TUCExtraRightsItem& p_Item) { m_Itens.push_back(p_Item); }
    void Clear() { m_Itens.clear(); }
    // The catalogue items of one form (name without case), in catalogue order.
    QStringList ComponentesDoFormulario(const QString& p_FormName) const;
    // Copies the group into every item of the form (name without case).
    void DefineGrupoDoFormulario(const QString& p_FormName, const QString& p_GroupName);

private:
    std::vector<TUCExtraRightsItem> m_Itens;
};

// The office's catalogue: every form component that the rights editor offers.
TUCExtraRights CatalogoExtraRights();
