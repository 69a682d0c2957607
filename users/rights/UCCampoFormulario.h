#pragma once
// A dataset field as a named object of its form, so rights can find it by name.
#include <QObject>
#include <QString>

class TDataSetMemoria;
class TCampoMemoria;

class TUCCampoFormulario : public QObject {
    Q_OBJECT
public:
    // p_Nome is the component name (e.g. "QryCidadeNOME"), p_Campo the field's.
    TUCCampoFormulario(QObject* p_Form, const QString& p_Nome, TDataSetMemoria& p_DataSet, const QString& p_Campo)
        : QObject(p_Form), m_DataSet(p_DataSet), m_Campo(p_Campo)
    {
        setObjectName(p_Nome);
    }
    TDataSetMemoria& DataSet() const { return m_DataSet; }
    // nullptr while the dataset has no such field.
    TCampoMemoria* Campo() const;

private:
    TDataSetMemoria& m_DataSet;
    QString m_Campo;
};
