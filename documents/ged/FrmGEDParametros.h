#pragma once
// Base of the document-management forms that a routine opens for one
// record: their inputs come as NAME=VALUE lines of the parameter item
// "DOCUMENTO", and a small result code goes back in the help-context number.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class TFrmGEDParametros : public QDialog {
public:
    using QDialog::QDialog;

    // The form's named lists of lines, in order.
    QList<QPair<QString, QStringList>> JvMultiStrHolderParametros;
    int HelpContext = 0;

    // The lines of the first item when it is "DOCUMENTO": the name before
    // the first "=" and the value after it, both trimmed.
    QMap<QString, QString> ParametrosDocumento() const
    {
        QMap<QString, QString> valores;
        if (JvMultiStrHolderParametros.isEmpty() ||
            JvMultiStrHolderParametros.first().first != QLatin1String("DOCUMENTO"))
            return valores;
        for (const QString& linha : JvMultiStrHolderParametros.first().second) {
            const qsizetype igual = linha.indexOf(QLatin1Char('='));
            if (igual > 0)
                valores.insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
        }
        return valores;
    }
};
