#pragma once
// A titled group of radio buttons, each with the code it stands for; no
// button may be chosen (index -1).
#include <QGroupBox>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TGrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    // p_Itens: "code | text" each, in order.
    TGrupoOpcoes(const QString& p_Titulo, const QStringList& p_Itens, QWidget* p_Pai = nullptr);

    int ItemIndex() const;
    void DefineItemIndex(int p_Indice);  // -1 leaves none chosen
    // The chosen item's code; empty when none is chosen.
    QString Codigo() const;
    // Chooses the item of the code; false (and nothing chosen) when absent.
    bool DefineCodigo(const QString& p_Codigo);
    QRadioButton* Botao(int p_Indice) const;

signals:
    // The clerk or the program chose another item.
    void mudou();

private:
    QButtonGroup* m_Grupo;
    QStringList m_Codigos;
};
