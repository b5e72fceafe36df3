// The screens: each maps a pixel to a threshold that the tone must pass for ink to land.
#include "engraving.h"

#include <cmath>
#include <numbers>

// Turns grey tone into flat ink: a picture paints on a tone layer through TonePainter, then
// screenInk compares each pixel with a threshold computed from its position and either overwrites
// the canvas pixel or leaves it alone. No blended colours arise, and several inks can be laid in
// turn.
QImage flatCanvas(QSize size, QRgb ground)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(ground);
    return canvas;
}

QImage toneLayer(QSize size)
{
    QImage tone(size, QImage::Format_RGB32);
    tone.fill(Qt::black);
    return tone;
}

TonePainter::TonePainter(QImage *tone) : QPainter(tone)
{
    setRenderHint(QPainter::Antialiasing);
    setTone(1);
}

// Replaces pen and brush together, so a pen width, NoPen or gradient set earlier is gone after the
// call.
void TonePainter::setTone(double ink)
{
    const QColor grey = QColor::fromRgbF(float(ink), float(ink), float(ink));
    setPen(QPen(grey, 1));
    setBrush(grey);
}

namespace {

// A fixed hash in [0, 1), so that remaking gives the same dots.
double scatter(int x, int y)
{
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 1000) / 1000.0 + 0.0005;
}

double threshold(Screen screen, int x, int y)
{
    constexpr double Pi = std::numbers::pi;
    switch (screen) {
    case Screen::Dots: {
        constexpr double Period = 4.2;
        const double u = (x + y) / std::numbers::sqrt2 / Period;
        const double v = (x - y) / std::numbers::sqrt2 / Period;
        // The cosine sum runs from -2 to 2, giving 0.001 to 1.001; the small addition keeps tone 0
        // free of ink.
        return 0.5 - 0.25 * (std::cos(2 * Pi * u) + std::cos(2 * Pi * v)) + 0.001;
    }
    case Screen::Lines: {
        constexpr double Period = 3.5;
        const double phase = (y + 0.35 * x) / Period;
        return std::abs(phase - std::floor(phase) - 0.5) * 2 + 0.001;
    }
    case Screen::Stipple: return scatter(x, y);
    case Screen::Solid: return 0.5;
    case Screen::Frayed: return 0.2 + 0.6 * scatter(x, y);
    }
    return 1;
}

} // namespace

// The tone layer must be at least as large as the canvas and both must hold 32-bit pixels, since
// rows are accessed through raw pointers.
void screenInk(QImage &canvas, const QImage &tone, QRgb ink, Screen screen)
{
    for (int y = 0; y < canvas.height(); ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        const QRgb *in = reinterpret_cast<const QRgb *>(tone.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qGray(in[x]) / 255.0 >= threshold(screen, x, y))
                out[x] = ink;
        }
    }
}

QFont hardFont(const QString &family, int pixelSize, int weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    // Blended glyph edges would be stray colours, which toIndexed rejects.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
