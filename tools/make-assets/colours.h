// The named colours of the pictures and the standard 16-colour palette of 4-bpp bitmaps.
#pragma once

#include <QList>
#include <QRgb>

namespace Colour {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb LightGrey = 0xffc0c0c0;
inline constexpr QRgb DarkGrey = 0xff808080;
inline constexpr QRgb Navy = 0xff000080;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb DarkGreen = 0xff008000;
inline constexpr QRgb BrightGreen = 0xff00ff00;
inline constexpr QRgb ButtonFace = 0xffc1ccd9;
} // namespace Colour

// The order Windows gives a 16-colour bitmap's colour table.
QList<QRgb> standardPalette16();

// The given colours first, the rest of the 256 entries black.
QList<QRgb> palette256(const QList<QRgb> &colours);
