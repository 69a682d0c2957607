#pragma once
// Base of the document-management forms that a routine opens for one
// record: their inputs come as NAME=VALUE lines of the parameter item
// "DOCUMENTO", and a small result code goes back in the help-context number.
// The record panel with its two title lines and the file lists of the
// working folders are built here once for both forms.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListView;

class TFrmGEDParametros : public QDialog {
public:
    using QDialog::QDialog;

    // The form's named lists of lines, in order.
    QList<QPair<QString, QStringList>> JvMultiStrHolderParametros;
    int HelpContext = 0;

    // The lines of the first item when it is "DOCUMENTO": the name before
    // the first "=" and the value after it, both trimmed.
    QMap<QString, QString> ParametrosDocumento() const;

    int gv_GrupoDocumento = 0;
    QString gv_ChaveDUXOR;
    QLabel* LblTitulo1 = nullptr;
    QLabel* LblTitulo2 = nullptr;

protected:
    // "IDENTIFICAÇÃO DO DOCUMENTO" with LblTitulo1 and LblTitulo2.
    QGroupBox* CriaPainelRegistro();
    // Group ("GRUPO", 0 when not a number), key and the two titles (after
    // one blank) from the parameters; answers them all.
    QMap<QString, QString> LeRegistro();
    // A list of the files of p_Pasta that follows the folder's changes.
    static QListView* CriaListaArquivos(QWidget* p_Pai, const char* p_Nome, const QString& p_Pasta,
                                        QFileSystemModel*& p_Modelo);
};
