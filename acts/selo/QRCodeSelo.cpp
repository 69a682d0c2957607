/*
 * Encodes a text as a QR symbol and paints it pixel by pixel, and puts the hyphens into a seal
 * number. The print variant first rounds its module size to whole pixels, so that all printed
 * modules come out equally large.
 */
#include "acts/selo/QRCodeSelo.h"

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

QImage GeraImagemQRCode(const QString& p_Texto, double p_Fator)
{
    const QByteArray texto = p_Texto.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeString(texto.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!codigo || p_Fator <= 0)
        return QImage();
    const int margem = 2;
    const int modulos = codigo->width + 2 * margem;
    const int lado = int(std::lround(modulos * p_Fator));
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const QRgb preto = qRgb(0, 0, 0);
    for (int y = 0; y < lado; ++y) {
        // Each pixel is traced back to its module: at 1.5 pixels a module, rows 0 and 1 fall in
        // module 0 and row 2 in module 1. Taking off the margin makes quiet-zone rows negative or
        // too large, and they stay white.
        const int my = std::min(int(y / p_Fator), modulos - 1) - margem;
        if (my < 0 || my >= codigo->width)
            continue;
        for (int x = 0; x < lado; ++x) {
            const int mx = std::min(int(x / p_Fator), modulos - 1) - margem;
            if (mx >= 0 && mx < codigo->width && (codigo->data[my * codigo->width + mx] & 1))
                imagem.setPixel(x, y, preto);
        }
    }
    return imagem;
}

QImage GeraImagemQRCodeImpressao(const QString& p_Texto, double p_Fator)
{
    constexpr int pontosPorMm = 12;
    if (p_Fator <= 0)
        return QImage();
    // Factor 1 gives 1 x 0.5 x 12 = 6 pixels a module, factor 1.5 gives 9.
    const int pixelsPorModulo = std::max(1, int(std::lround(p_Fator * MODULO_QRCODE_IMPRESSO_MM * pontosPorMm)));
    QImage imagem = GeraImagemQRCode(p_Texto, pixelsPorModulo);
    if (!imagem.isNull()) {
        imagem.setDotsPerMeterX(pontosPorMm * 1000);
        imagem.setDotsPerMeterY(pontosPorMm * 1000);
    }
    return imagem;
}

QString FormataNumeroSelo(const QString& p_Selo)
{
    const QString s = p_Selo.trimmed();
    if (s.size() == 11)
        return s.left(8) + QLatin1Char('-') + s.mid(8, 3);
    if (s.size() >= 12)
        return s.left(8) + QLatin1Char('-') + s.mid(8, 3) + QLatin1Char('-') + s.mid(11, 3);
    return s;
}
