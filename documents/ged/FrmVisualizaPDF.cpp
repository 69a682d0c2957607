#include "documents/ged/FrmVisualizaPDF.h"

#include "core/system/Mensagem.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

TFrmVisualizaPDF::TFrmVisualizaPDF(QWidget* p_Dono)
    : QDialog(p_Dono)
{
    setObjectName(QStringLiteral("FrmVisualizaPDF"));
    resize(800, 900);
    Documento = new QPdfDocument(this);
    PdfVwDocumento = new QPdfView(this);
    PdfVwDocumento->setObjectName(QStringLiteral("PdfVwDocumento"));
    PdfVwDocumento->setPageMode(QPdfView::PageMode::MultiPage);
    PdfVwDocumento->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    PdfVwDocumento->setDocument(Documento);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PdfVwDocumento);
}

bool TFrmVisualizaPDF::Carrega(const QString& p_Arquivo)
{
    if (Documento->load(p_Arquivo) != QPdfDocument::Error::None || Documento->pageCount() < 1) {
        ExibeMensagem(0, QStringLiteral("Não foi possível abrir o documento:\r\n") + p_Arquivo, MSG_ERRO);
        return false;
    }
    setWindowTitle(QFileInfo(p_Arquivo).completeBaseName());
    return true;
}

bool TFrmVisualizaPDF::Mostra(const QString& p_Arquivo, QWidget* p_Dono)
{
    auto* form = new TFrmVisualizaPDF(p_Dono);
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (!form->Carrega(p_Arquivo)) {
        delete form;
        return false;
    }
    form->show();
    return true;
}
