/*
 * Turns a list of image files into a PDF with one page per image. All images are read into memory
 * before the writer is created, so an unreadable one ends the call without touching the target
 * file. A failure while adding pages or finishing the document removes the partial output.
 */
#include "core/system/PdfImagens.h"

#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

QPageSize TamanhoPagina(const QImage& p_Imagem)
{
    // An image of 1000 by 2000 pixels gives a page of 730 by 1460 points.
    const QSizeF pontos(std::round(p_Imagem.width() * 0.73), std::round(p_Imagem.height() * 0.73));
    // An exact match keeps Qt from replacing the size with a standard paper size close to it.
    return QPageSize(pontos, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

}  // namespace

bool ConverteImagensParaPDF(const QStringList& p_Imagens, const QString& p_ArquivoPDF)
{
    if (p_Imagens.isEmpty())
        return false;
    QList<QImage> imagens;
    for (const QString& nome : p_Imagens) {
        QImageReader leitor(nome);
        QImage imagem = leitor.read();
        if (imagem.isNull() || std::round(imagem.width() * 0.73) < 1 || std::round(imagem.height() * 0.73) < 1)
            return false;
        imagens << imagem;
    }

    bool ok = true;
    {
        // The writer lives in its own block so that it is destroyed, and its file released, before
        // the removal below.
        QPdfWriter pdf(p_ArquivoPDF);
        pdf.setCreator(QString());
        pdf.setTitle(QString());
        pdf.setResolution(72);  // one device unit per point
        pdf.setPageLayout(QPageLayout(TamanhoPagina(imagens.first()), QPageLayout::Portrait, QMarginsF()));
        QPainter pintor;
        if (!pintor.begin(&pdf))
            return false;
        // Scanned pages keep every pixel: no JPEG re-compression.
        pintor.setRenderHint(QPainter::LosslessImageRendering);
        for (qsizetype i = 0; i < imagens.size() && ok; ++i) {
            const QPageSize tamanho = TamanhoPagina(imagens[i]);
            if (i > 0) {
                // The layout has to be set before newPage, because it applies to the page that
                // follows. The first page got its own before the painter began.
                ok = pdf.setPageLayout(QPageLayout(tamanho, QPageLayout::Portrait, QMarginsF())) && pdf.newPage();
                if (!ok)
                    break;
            }
            const QSizeF pontos = tamanho.size(QPageSize::Point);
            pintor.drawImage(QRectF(QPointF(0, 0), pontos), imagens[i]);
        }
        // end() comes first in the expression so that it runs even when a page has failed.
        ok = pintor.end() && ok;
    }
    if (!ok)
        QFile::remove(p_ArquivoPDF);
    return ok;
}
