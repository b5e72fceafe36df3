// Stage picture: a pair of lips in the middle, like a lipstick print.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

namespace {

// Both lips and their creases are offsets from this point, halfway across the picture; the two
// lips are separate shapes above and below it.
constexpr QPointF Mouth{171, 96};

// Runs from the left corner over the two peaks to the right corner, then back along the lower
// edge, with the right half mirroring the left. That edge is at 2 in the middle and lowerLip
// begins at 12, which leaves a gap of 10 for the parted mouth.
QPainterPath upperLip()
{
    QPainterPath u;
    u.moveTo(Mouth + QPointF(-110, 4));
    u.cubicTo(Mouth + QPointF(-70, -30), Mouth + QPointF(-30, -52), Mouth + QPointF(-12, -44)); // left bow
    u.cubicTo(Mouth + QPointF(-4, -40), Mouth + QPointF(-2, -34), Mouth + QPointF(0, -32));     // cupid's dip
    u.cubicTo(Mouth + QPointF(2, -34), Mouth + QPointF(4, -40), Mouth + QPointF(12, -44));
    u.cubicTo(Mouth + QPointF(30, -52), Mouth + QPointF(70, -30), Mouth + QPointF(110, 4));
    u.cubicTo(Mouth + QPointF(60, -4), Mouth + QPointF(20, 2), Mouth + QPointF(0, 2));
    u.cubicTo(Mouth + QPointF(-20, 2), Mouth + QPointF(-60, -4), Mouth + QPointF(-110, 4));
    return u;
}

QPainterPath lowerLip()
{
    QPainterPath l;
    l.moveTo(Mouth + QPointF(-104, 10));
    l.cubicTo(Mouth + QPointF(-60, 8), Mouth + QPointF(-20, 12), Mouth + QPointF(0, 12));
    l.cubicTo(Mouth + QPointF(20, 12), Mouth + QPointF(60, 8), Mouth + QPointF(104, 10));
    l.cubicTo(Mouth + QPointF(70, 56), Mouth + QPointF(30, 66), Mouth + QPointF(0, 66));
    l.cubicTo(Mouth + QPointF(-30, 66), Mouth + QPointF(-70, 56), Mouth + QPointF(-104, 10));
    return l;
}

} // namespace

QImage drawLips()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Black);
    QImage tone = toneLayer(StagePictureSize);
    {
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        // Higher grey means more ink, so the print is strongest in the middle. The corners lie
        // about 110 out of 120 from the centre, where the grey has dropped to roughly 135.
        QRadialGradient press(Mouth, 120);
        press.setColorAt(0, QColor(245, 245, 245));
        press.setColorAt(0.7, QColor(200, 200, 200));
        press.setColorAt(1, QColor(110, 110, 110));
        t.setBrush(press);
        t.drawPath(upperLip());
        t.drawPath(lowerLip());
        // The creases of the skin leave fine gaps in the print.
        t.setPen(QPen(Qt::black, 1.3));
        // Creases shorten towards the corners to follow the lips: the upper ones start at -40 in
        // the middle but at -17.5 for i = 9. The factors 1.08 and 0.9 tilt them, so they spread
        // downwards on the upper lip and draw together on the lower.
        for (int i = -9; i <= 9; ++i) {
            const double x = i * 11.0;
            t.drawLine(Mouth + QPointF(x, -40 + std::abs(i) * 2.5), Mouth + QPointF(x * 1.08, -4));
            t.drawLine(Mouth + QPointF(x * 1.02, 16), Mouth + QPointF(x * 0.9, 62 - std::abs(i) * 3.5));
        }
    }
    screenInk(canvas, tone, Blue, Screen::Stipple);
    return canvas;
}
