/*
 * Turns the text parameters of one record into the state and widgets the document forms share.
 * LeRegistro parses the lines through ParametrosDocumento and stores the group, the key and the
 * titles, so CriaPainelRegistro must have run first: the labels LeRegistro writes to are null
 * until then. The file lists do not depend on the parameters and need just a parent and a folder.
 */
#include "documents/ged/FrmGEDParametros.h"

#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

QMap<QString, QString> TFrmGEDParametros::ParametrosDocumento() const
{
    QMap<QString, QString> valores;
    if (JvMultiStrHolderParametros.isEmpty() || JvMultiStrHolderParametros.first().first != QLatin1String("DOCUMENTO"))
        return valores;
    for (const QString& linha : JvMultiStrHolderParametros.first().second) {
        // "TITULO1=A=B" gives TITULO1 the value "A=B". A line without "=" or starting with it is
        // skipped, and a repeated name keeps its last value.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual > 0)
            valores.insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
    }
    return valores;
}

QGroupBox* TFrmGEDParametros::CriaPainelRegistro()
{
    auto* registro = new QGroupBox(QStringLiteral("IDENTIFICAÇÃO DO DOCUMENTO"), this);
    LblTitulo1 = new QLabel(registro);
    LblTitulo1->setObjectName(QStringLiteral("LblTitulo1"));
    LblTitulo2 = new QLabel(registro);
    LblTitulo2->setObjectName(QStringLiteral("LblTitulo2"));
    auto* layout = new QVBoxLayout(registro);
    layout->addWidget(LblTitulo1);
    layout->addWidget(LblTitulo2);
    return registro;
}

QMap<QString, QString> TFrmGEDParametros::LeRegistro()
{
    const QMap<QString, QString> p = ParametrosDocumento();
    bool ok = false;
    gv_GrupoDocumento = p.value(QStringLiteral("GRUPO")).toInt(&ok);
    if (!ok)
        gv_GrupoDocumento = 0;
    gv_ChaveDUXOR = p.value(QStringLiteral("CHAVE TABELA"));
    LblTitulo1->setText(QLatin1Char(' ') + p.value(QStringLiteral("TITULO1")));
    LblTitulo2->setText(QLatin1Char(' ') + p.value(QStringLiteral("TITULO2")));
    return p;
}

QListView* TFrmGEDParametros::CriaListaArquivos(QWidget* p_Pai, const char* p_Nome, const QString& p_Pasta,
                                                QFileSystemModel*& p_Modelo)
{
    p_Modelo = new QFileSystemModel(p_Pai);
    p_Modelo->setFilter(QDir::Files);
    p_Modelo->setReadOnly(true);
    // The list must be rooted at the index setRootPath answers; setting the model alone would show
    // the top of the file system.
    const QModelIndex raiz = p_Modelo->setRootPath(p_Pasta);
    auto* lista = new QListView(p_Pai);
    lista->setObjectName(QString::fromLatin1(p_Nome));
    lista->setModel(p_Modelo);
    lista->setRootIndex(raiz);
    return lista;
}
