#pragma once
// A small INI file per form in which chosen properties of its controls are
// saved and restored. The file is TEMP/<name>.ini under the program folder;
// one section per component (its object name), one key per property:
//
//   [ChkAberto]
//   checked=true
//
// A stored property is written "Component.Property"; the property is found
// through Qt's property system by name, without case ("Checked" is Qt's
// "checked"). Nothing is written unless Salva is called (never on
// destruction); a name that matches no component or property is logged and
// skipped.
#include <QMetaProperty>
#include <QObject>
#include <QStringList>

class QWidget;

class TFormStorage : public QObject {
    Q_OBJECT
public:
    TFormStorage(QWidget* p_Dono, const QString& p_Arquivo, const QStringList& p_Propriedades);

    const QString& Arquivo() const { return m_Arquivo; }
    const QStringList& Propriedades() const { return m_Propriedades; }

    // Writes the current value of every stored property; false when the file
    // could not be written.
    bool Salva();
    // Gives back to the controls the values the file holds; a property the
    // file does not hold keeps its value.
    void Restaura();

private:
    QObject* Componente(const QString& p_Nome) const;
    // The component and property of "Component.Property"; none (logged)
    // when either is missing.
    QObject* Localiza(const QString& p_Item, QMetaProperty& p_Meta) const;

    QWidget* m_Dono;
    QString m_Arquivo;
    QStringList m_Propriedades;
};

// A form storage owned by p_Dono whose file is TEMP/<p_Nome>.ini under the
// program folder (TEMP is made when missing).
TFormStorage* CriaFormStorage(QWidget* p_Dono, const QString& p_Nome, const QStringList& p_Propriedades);
