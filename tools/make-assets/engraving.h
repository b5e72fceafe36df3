// Helpers for pictures in a few flat colours: grey tone layers screened to ink like an engraving.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRgb>

enum class Screen {
    Dots,    // clustered dots on a 45-degree grid, like a halftone
    Lines,   // slanted lines that thicken with the tone, like a line engraving
    Stipple, // scattered dots
    Solid,   // ink wherever the tone passes one half
    Frayed,  // as solid, give or take, so that edges come out ragged like ink on paper
};

QImage flatCanvas(QSize size, QRgb ground);

// A black layer to paint tone on: white is full ink. Painted with antialiasing and gradients.
QImage toneLayer(QSize size);

// A painter on a tone layer, with antialiasing on and white as the pen and brush.
class TonePainter : public QPainter {
public:
    explicit TonePainter(QImage *tone);
    void setTone(double ink);
};

// Lays ink on the canvas wherever the screen lets the tone through.
void screenInk(QImage &canvas, const QImage &tone, QRgb ink, Screen screen);

// A font that draws with hard edges, so its pixels stay in the picture's colours.
QFont hardFont(const QString &family, int pixelSize, int weight = QFont::Normal);
