// The standard 16-colour palette and the padded 256-colour palettes.
#include "colours.h"

// Supplies the fixed 16-entry table and fits other colour lists to exactly 256 entries, the two
// table sizes bitmapFile accepts.
QList<QRgb> standardPalette16()
{
    return {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
}

QList<QRgb> palette256(const QList<QRgb> &colours)
{
    // A longer list is cut here, and first never asks for more than exists.
    QList<QRgb> palette = colours.first(qMin<qsizetype>(colours.size(), 256));
    palette.resize(256, Colour::Black);
    return palette;
}
