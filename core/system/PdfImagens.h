#pragma once
// Scanned pages (TIFF files) put together into one PDF document.
#include <QString>
#include <QStringList>

// Writes the PDF with one page per image, in list order; each page measures
// the image's width and height in pixels times 0.73 (in points, rounded) and
// the image fills it. False, and no file left, when the list is empty, an
// image cannot be read or the PDF cannot be written.
bool ConverteImagensParaPDF(const QStringList& p_Imagens, const QString& p_ArquivoPDF);
