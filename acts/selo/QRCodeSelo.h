#pragma once
// The QR code printed beside a seal: the court's seal-lookup address with the
// seal number, as black modules on white.
#include <QImage>
#include <QString>

// The QR symbol of p_Texto (modes chosen by the encoder) with a quiet zone of
// 2 modules on each side, each module a square of p_Fator pixels: the image
// measures (modules + 4) x p_Fator, rounded, each way. A null image when the
// text cannot be encoded.
QImage GeraImagemQRCode(const QString& p_Texto, double p_Fator);

// The same symbol for a printed document: each module measures p_Fator x
// 0.5 mm on paper (half a millimetre is what an ordinary 300-dpi scan or a
// phone camera still reads), drawn in whole pixels of a 12-dots-a-millimetre
// image whose resolution carries that size into the document. A null image
// when the text cannot be encoded.
QImage GeraImagemQRCodeImpressao(const QString& p_Texto, double p_Fator);
constexpr double MODULO_QRCODE_IMPRESSO_MM = 0.5;

// The seal number as printed: 11 characters give AAA00000-000, 12 or more
// AAA00000-000-AAA (the text trimmed first); a shorter one is returned as it is.
QString FormataNumeroSelo(const QString& p_Selo);
