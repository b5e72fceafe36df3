// The raised or sunken edge of a tile or button: two colours meeting at mitred corners.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// Paints a band of the given width just inside area; the lower-right colour wins the corners.
void drawBevel(QImage &image, QRect area, int width, QRgb upperLeft, QRgb lowerRight);
