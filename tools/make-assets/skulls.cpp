// Stage picture: two skulls in three-quarter view facing left, one black and one white.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

namespace {

// A skull facing left, drawn around the centre of its cranium, about 130 x 160 px.
QPainterPath skullShape(QPointF c)
{
    QPainterPath s;
    s.moveTo(c + QPointF(-58, 4));                          // brow, front
    s.cubicTo(c + QPointF(-62, -50), c + QPointF(-10, -72), c + QPointF(28, -62));
    s.cubicTo(c + QPointF(70, -50), c + QPointF(78, 10), c + QPointF(58, 38)); // back of cranium
    s.cubicTo(c + QPointF(48, 52), c + QPointF(34, 50), c + QPointF(26, 58));  // base, mastoid
    s.lineTo(c + QPointF(18, 78));                          // ramus of the jaw
    s.cubicTo(c + QPointF(14, 90), c + QPointF(-10, 92), c + QPointF(-30, 90)); // underside of jaw
    s.cubicTo(c + QPointF(-44, 89), c + QPointF(-52, 84), c + QPointF(-50, 74)); // chin
    s.lineTo(c + QPointF(-54, 58));                         // teeth
    s.lineTo(c + QPointF(-60, 44));                         // upper jaw
    s.cubicTo(c + QPointF(-66, 36), c + QPointF(-68, 28), c + QPointF(-62, 22)); // nose base
    s.closeSubpath();
    return s;
}

QPainterPath holes(QPointF c)
{
    QPainterPath h;
    h.addEllipse(QRectF(c + QPointF(-40, -8), QSizeF(30, 26)));  // near eye socket
    h.addEllipse(QRectF(c + QPointF(-60, -4), QSizeF(12, 22)));  // far eye socket, foreshortened
    QPainterPath nose;
    nose.moveTo(c + QPointF(-50, 22));
    nose.cubicTo(c + QPointF(-44, 28), c + QPointF(-46, 40), c + QPointF(-50, 42));
    nose.cubicTo(c + QPointF(-56, 40), c + QPointF(-58, 30), c + QPointF(-50, 22));
    h.addPath(nose);
    QPainterPath temple;
    temple.moveTo(c + QPointF(2, 22));
    temple.cubicTo(c + QPointF(14, 16), c + QPointF(26, 24), c + QPointF(24, 40));
    temple.cubicTo(c + QPointF(18, 46), c + QPointF(6, 40), c + QPointF(2, 22));
    h.addPath(temple);
    return h;
}

// The seams between the teeth, the cheekbone and the line where the jaw meets the skull.
void details(QPainter &p, QPointF c)
{
    p.drawLine(c + QPointF(-56, 58), c + QPointF(-10, 60));
    for (int i = 0; i < 7; ++i) {
        const double x = -54 + i * 6.5;
        p.drawLine(c + QPointF(x, 50 + i * 0.5), c + QPointF(x + 1, 66));
    }
    QPainterPath cheek;
    cheek.moveTo(c + QPointF(-36, 26));
    cheek.cubicTo(c + QPointF(-20, 34), c + QPointF(0, 24), c + QPointF(18, 20));
    p.drawPath(cheek);
    QPainterPath suture;
    suture.moveTo(c + QPointF(-20, -58));
    suture.cubicTo(c + QPointF(0, -40), c + QPointF(20, -44), c + QPointF(44, -30));
    p.drawPath(suture);
}

// Light from the upper left: shade grows towards the back and the base.
QImage shade(const QPainterPath &shape, QPointF c)
{
    QImage tone = toneLayer(StagePictureSize);
    TonePainter t(&tone);
    QRadialGradient gradient(c + QPointF(-30, -40), 140);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(0.35, QColor(40, 40, 40));
    gradient.setColorAt(1, QColor(200, 200, 200));
    t.setPen(Qt::NoPen);
    t.setBrush(gradient);
    t.drawPath(shape);
    return tone;
}

QImage solid(const QPainterPath &shape)
{
    QImage tone = toneLayer(StagePictureSize);
    TonePainter t(&tone);
    t.setPen(Qt::NoPen);
    t.drawPath(shape);
    return tone;
}

void drawSkull(QImage &canvas, QPointF c, QRgb body, QRgb shadeInk, QRgb hollow)
{
    const QPainterPath shape = skullShape(c);
    screenInk(canvas, solid(shape), body, Screen::Solid);
    screenInk(canvas, shade(shape, c), shadeInk, Screen::Stipple);
    screenInk(canvas, solid(holes(c)), hollow, Screen::Solid);
    QPainter p(&canvas);
    p.setPen(QPen(QColor(hollow), 2));
    details(p, c);
    p.setBrush(Qt::NoBrush);
    p.drawPath(holes(c));
}

} // namespace

QImage drawSkulls()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Red);
    // The black skull catches its light in white dots, the white one its shadow in black.
    drawSkull(canvas, {96, 86}, Black, Red, Red);
    drawSkull(canvas, {258, 86}, White, Black, Black);
    return canvas;
}
