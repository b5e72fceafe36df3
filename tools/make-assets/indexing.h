// Turns a picture drawn in flat colours, or a photograph, into an indexed image with its palette.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Every pixel must be one of allowed, each of which must be in palette; throws otherwise.
QImage toIndexed(const QImage &flat, const QList<QRgb> &palette, const QList<QRgb> &allowed);

// Median cut until the picture uses the given number of distinct colours (fewer if it has
// fewer, one more in the rare case that a split box shared its mean); palette padded to 256.
QImage quantise(const QImage &photo, int colours);
