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
    s.moveTo(c + QPointF(-58, 4)); // brow, front
    s.cubicTo(c + QPointF(-62, -50), c + QPointF(-10, -72), c + QPointF(28, -62));
    s.cubicTo(c + QPointF(70, -50), c + QPointF(78, 10), c + QPointF(58, 38));   // back of cranium
    s.cubicTo(c + QPointF(48, 52), c + QPointF(34, 50), c + QPointF(26, 58));    // base, mastoid
    s.lineTo(c + QPointF(18, 78));                                               // ramus of the jaw
    s.cubicTo(c + QPointF(14, 90), c + QPointF(-10, 92), c + QPointF(-30, 90));  // underside of jaw
    s.cubicTo(c + QPointF(-44, 89), c + QPointF(-52, 84), c + QPointF(-50, 74)); // chin
    s.lineTo(c + QPointF(-54, 58));                                              // teeth
    s.lineTo(c + QPointF(-60, 44));                                              // upper jaw
    s.cubicTo(c + QPointF(-66, 36), c + QPointF(-68, 28), c + QPointF(-62, 22)); // nose base
    s.closeSubpath();
    return s;
}

QPainterPath holes(QPointF c)
{
    QPainterPath h;
    QPainterPath nearEye; // squarish under the brow ridge
    nearEye.moveTo(c + QPointF(-40, -4));
    nearEye.cubicTo(c + QPointF(-30, -10), c + QPointF(-16, -10), c + QPointF(-8, -2));
    nearEye.cubicTo(c + QPointF(-6, 10), c + QPointF(-10, 20), c + QPointF(-22, 22));
    nearEye.cubicTo(c + QPointF(-34, 22), c + QPointF(-42, 12), c + QPointF(-40, -4));
    h.addPath(nearEye);
    QPainterPath farEye; // foreshortened, beyond the nose
    farEye.moveTo(c + QPointF(-60, 0));
    farEye.cubicTo(c + QPointF(-56, -4), c + QPointF(-50, -2), c + QPointF(-48, 4));
    farEye.cubicTo(c + QPointF(-48, 14), c + QPointF(-52, 20), c + QPointF(-58, 18));
    farEye.closeSubpath();
    h.addPath(farEye);
    QPainterPath nose; // pear-shaped, pointed at the top
    nose.moveTo(c + QPointF(-50, 20));
    nose.cubicTo(c + QPointF(-44, 28), c + QPointF(-42, 38), c + QPointF(-48, 42));
    nose.cubicTo(c + QPointF(-54, 42), c + QPointF(-58, 36), c + QPointF(-50, 20));
    h.addPath(nose);
    h.addEllipse(QRectF(c + QPointF(22, 28), QSizeF(10, 12))); // ear opening
    return h;
}

// The teeth in two rows, the cheekbone's arch, the jaw's edge and a seam over the crown.
void details(QPainter &p, QPointF c)
{
    p.drawLine(c + QPointF(-56, 58), c + QPointF(-12, 60));
    for (int i = 0; i < 7; ++i) {
        const double x = -54 + i * 6.5;
        p.drawLine(c + QPointF(x, 51 + i * 0.3), c + QPointF(x + 0.5, 57));
        p.drawLine(c + QPointF(x + 1, 61), c + QPointF(x + 2, 67));
    }
    QPainterPath cheek;
    cheek.moveTo(c + QPointF(-30, 30));
    cheek.cubicTo(c + QPointF(-14, 36), c + QPointF(4, 26), c + QPointF(22, 26));
    cheek.moveTo(c + QPointF(-28, 38));
    cheek.cubicTo(c + QPointF(-12, 42), c + QPointF(6, 36), c + QPointF(20, 44));
    p.drawPath(cheek);
    QPainterPath jaw;
    jaw.moveTo(c + QPointF(-12, 60));
    jaw.cubicTo(c + QPointF(0, 58), c + QPointF(10, 52), c + QPointF(14, 44));
    jaw.moveTo(c + QPointF(14, 50));
    jaw.cubicTo(c + QPointF(12, 64), c + QPointF(14, 74), c + QPointF(18, 78));
    p.drawPath(jaw);
    QPainterPath suture;
    suture.moveTo(c + QPointF(-20, -58));
    suture.cubicTo(c + QPointF(0, -40), c + QPointF(20, -44), c + QPointF(44, -30));
    p.drawPath(suture);
}

// A tone around a point: strongest there, fading out over the radius.
QImage glow(const QPainterPath &shape, QPointF centre, double radius, double strength)
{
    QImage tone = toneLayer(StagePictureSize);
    TonePainter t(&tone);
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, QColor::fromRgbF(float(strength), float(strength), float(strength)));
    gradient.setColorAt(1, Qt::black);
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

// The black skull catches the light on its dome and brow; the white one is shaded behind.
void drawSkull(QImage &canvas, QPointF c, bool black)
{
    using namespace Colour;
    const QRgb body = black ? Black : White;
    const QRgb hollow = black ? Red : Black;
    const QPainterPath shape = skullShape(c);
    screenInk(canvas, solid(shape), body, Screen::Solid);
    if (black)
        screenInk(canvas, glow(shape, c + QPointF(-34, -38), 50, 0.55), Red, Screen::Stipple);
    else
        screenInk(canvas, glow(shape, c + QPointF(70, 60), 110, 0.7), Black, Screen::Stipple);
    screenInk(canvas, solid(holes(c)), hollow, Screen::Solid);
    QPainter p(&canvas);
    p.setPen(QPen(QColor(hollow), 2));
    details(p, c);
}

} // namespace

QImage drawSkulls()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Red);
    drawSkull(canvas, {96, 86}, true);
    drawSkull(canvas, {258, 86}, false);
    return canvas;
}
