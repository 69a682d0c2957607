#pragma once
// A fetched PDF document shown inside the program, page after page, in a
// window of its own (not modal: the clerk keeps the document list open).
#include <QDialog>

class QPdfDocument;
class QPdfView;

class TFrmVisualizaPDF : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVisualizaPDF(QWidget* p_Dono = nullptr);

    // False, with a message, when the file is no readable PDF.
    bool Carrega(const QString& p_Arquivo);
    // Opens the file in a new window that frees itself when closed; PDF
    // files only (other types go to the desktop's program).
    static bool Mostra(const QString& p_Arquivo, QWidget* p_Dono = nullptr);

    QPdfDocument* Documento;
    QPdfView* PdfVwDocumento;
};
