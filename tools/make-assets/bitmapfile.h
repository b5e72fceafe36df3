// Writes indexed images as uncompressed Windows bitmaps and icons with their exact palettes.
#pragma once

#include <QByteArray>
#include <QImage>

// indexed: Format_Indexed8 whose colour table holds 2^bitsPerPixel entries (4 or 8 bits).
QByteArray bitmapFile(const QImage &indexed, int bitsPerPixel);

// A one-image 4-bpp icon with an all-opaque mask.
QByteArray iconFile(const QImage &indexed);
