/*
 * Button ids equal positions in the code list, so an index, a checked button and a code convert
 * into one another directly. Choices pass through the exclusive button group, whose toggles raise
 * the change signal; clearing the choice raises none.
 */
#include "registers/clientes/GrupoOpcoes.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

TGrupoOpcoes::TGrupoOpcoes(const QString& p_Titulo, const QStringList& p_Itens, QWidget* p_Pai)
    : QGroupBox(p_Titulo, p_Pai)
    , m_Grupo(new QButtonGroup(this))
{
    auto* linha = new QHBoxLayout(this);
    for (const QString& item : p_Itens) {
        // The first separator splits the item: "1 | Sim" gives code "1" and text "Sim".
        const qsizetype barra = item.indexOf(QStringLiteral(" | "));
        m_Codigos << item.left(barra);
        auto* botao = new QRadioButton(item.mid(barra + 3), this);
        m_Grupo->addButton(botao, int(m_Codigos.size()) - 1);
        linha->addWidget(botao);
    }
    linha->addStretch(1);
    connect(m_Grupo, &QButtonGroup::idToggled, this, [this](int, bool p_Marcado) {
        // A switch toggles two buttons, one off and one on; reacting to the latter signals once.
        if (p_Marcado)
            emit mudou();
    });
}

int TGrupoOpcoes::ItemIndex() const { return m_Grupo->checkedId(); }

void TGrupoOpcoes::DefineItemIndex(int p_Indice)
{
    if (p_Indice >= 0 && p_Indice < m_Codigos.size()) {
        m_Grupo->button(p_Indice)->setChecked(true);
        return;
    }
    if (QAbstractButton* marcado = m_Grupo->checkedButton()) {
        // An exclusive group refuses to uncheck its chosen button, so exclusivity is lifted
        // briefly.
        m_Grupo->setExclusive(false);
        marcado->setChecked(false);
        m_Grupo->setExclusive(true);
    }
}

QString TGrupoOpcoes::Codigo() const
{
    const int i = ItemIndex();
    return i >= 0 ? m_Codigos.at(i) : QString();
}

bool TGrupoOpcoes::DefineCodigo(const QString& p_Codigo)
{
    const qsizetype i = m_Codigos.indexOf(p_Codigo);
    DefineItemIndex(int(i));
    return i >= 0;
}

QRadioButton* TGrupoOpcoes::Botao(int p_Indice) const
{
    return qobject_cast<QRadioButton*>(m_Grupo->button(p_Indice));
}
