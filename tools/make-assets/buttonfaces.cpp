// The five button faces, set pixel by pixel: frame, bevel and symbol are fixed to the pixel.
#include "bevel.h"
#include "colours.h"
#include "pictures.h"

namespace {

using namespace Colour;

enum class Bevel { Raised, Pressed, None };

QImage blankFace(Bevel bevel)
{
    QImage face(ButtonFaceSize, QImage::Format_RGB32);
    face.fill(ButtonFace);
    const QRect whole(QPoint(0, 0), ButtonFaceSize);
    drawBevel(face, whole, 1, Black, Black);
    const QRect inside = whole.adjusted(1, 1, -1, -1);
    if (bevel == Bevel::Raised)
        drawBevel(face, inside, 2, White, DarkGrey);
    else if (bevel == Bevel::Pressed)
        drawBevel(face, inside, 2, DarkGrey, White);
    return face;
}

// A straight run of pixels, one per row or column, from one end to the other inclusive.
void line(QImage &face, QPoint from, QPoint to, QRgb colour)
{
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        const int x = from.x() + (steps ? (to.x() - from.x()) * i / steps : 0);
        const int y = from.y() + (steps ? (to.y() - from.y()) * i / steps : 0);
        face.setPixel(x, y, colour);
    }
}

// Light from the upper left: the lit sides white first, the shaded sides black over them.
QImage upArrow(Bevel bevel)
{
    QImage face = blankFace(bevel);
    line(face, {20, 4}, {9, 15}, White);
    line(face, {20, 4}, {31, 15}, Black);
    line(face, {9, 15}, {31, 15}, Black);
    return face;
}

QImage downArrow(Bevel bevel)
{
    QImage face = blankFace(bevel);
    line(face, {8, 4}, {30, 4}, White);
    line(face, {8, 4}, {19, 15}, White);
    line(face, {30, 4}, {19, 15}, Black);
    return face;
}

} // namespace

QImage drawArrowUpRaised() { return upArrow(Bevel::Raised); }
QImage drawArrowUpPressed() { return upArrow(Bevel::Pressed); }
QImage drawArrowDownRaised() { return downArrow(Bevel::Raised); }
QImage drawArrowDownPressed() { return downArrow(Bevel::Pressed); }

QImage drawFlatFace()
{
    QImage face = blankFace(Bevel::None);
    // The circle spans x 13..26 and y 4..16: its pixel centres lie within these radii.
    const double cx = 19.5, cy = 10.0, rx = 7.0, ry = 6.5;
    const auto inside = [&](int x, int y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int y = 0; y < ButtonFaceSize.height(); ++y) {
        for (int x = 0; x < ButtonFaceSize.width(); ++x) {
            const bool edge =
                inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
            if (edge)
                face.setPixel(x, y, (x - cx) + (y - cy) < 0 ? White : Black);
        }
    }
    return face;
}
