// Stage picture: a large footprint on its side, toes left, filled with small emblems.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

QPainterPath soleOutline()
{
    QPainterPath sole;
    sole.moveTo(62, 98);
    sole.cubicTo(60, 50, 110, 38, 160, 48);
    sole.cubicTo(210, 58, 250, 52, 290, 52);
    sole.cubicTo(330, 52, 335, 140, 292, 142);
    sole.cubicTo(250, 144, 225, 128, 190, 134);
    sole.cubicTo(150, 142, 64, 150, 62, 98);
    return sole;
}

void wheel(QPainter &p, QPointF centre, double radius)
{
    p.drawEllipse(centre, radius, radius);
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.3,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
}

void fish(QPainter &p, QPointF at)
{
    QPainterPath body;
    body.moveTo(at);
    body.cubicTo(at + QPointF(10, -12), at + QPointF(30, -10), at + QPointF(40, 0));
    body.cubicTo(at + QPointF(30, 10), at + QPointF(10, 12), at);
    body.moveTo(at + QPointF(40, 0));
    body.lineTo(at + QPointF(50, -8));
    body.lineTo(at + QPointF(50, 8));
    body.closeSubpath();
    p.drawPath(body);
    p.drawPoint(at + QPointF(8, -2));
}

void vase(QPainter &p, QPointF at)
{
    QPainterPath v;
    v.moveTo(at + QPointF(-6, -22));
    v.lineTo(at + QPointF(6, -22));
    v.cubicTo(at + QPointF(4, -14), at + QPointF(16, -8), at + QPointF(12, 10));
    v.lineTo(at + QPointF(6, 18));
    v.lineTo(at + QPointF(-6, 18));
    v.lineTo(at + QPointF(-12, 10));
    v.cubicTo(at + QPointF(-16, -8), at + QPointF(-4, -14), at + QPointF(-6, -22));
    p.drawPath(v);
    p.drawLine(at + QPointF(-12, 0), at + QPointF(12, 0));
}

void cloud(QPainter &p, QPointF at)
{
    QPainterPath c;
    c.moveTo(at);
    for (int i = 0; i < 4; ++i)
        c.arcTo(QRectF(at.x() + i * 10 - 2, at.y() - 10, 14, 14), 180, -180);
    c.arcTo(QRectF(at.x() + 36, at.y() - 2, 10, 10), 90, -180);
    for (int i = 3; i >= 0; --i)
        c.arcTo(QRectF(at.x() + i * 10 - 2, at.y() + 2, 14, 12), 0, -180);
    c.closeSubpath();
    p.drawPath(c);
}

void rosette(QPainter &p, QPointF centre, double radius)
{
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.6, radius * 0.35, radius * 0.35);
    }
    p.drawEllipse(centre, radius * 0.2, radius * 0.2);
}

} // namespace

QImage drawFootprint()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Navy);

    QImage texture = toneLayer(StagePictureSize);
    {
        TonePainter t(&texture);
        t.setTone(0.1);
        t.drawPath(soleOutline());
    }
    screenInk(canvas, texture, Yellow, Screen::Stipple);

    QPainter p(&canvas);
    p.setPen(QPen(QColor(Yellow), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(soleOutline());

    // The toes, big toe on top, in an arc left of the ball.
    const QRectF toes[] = {{12, 34, 46, 36}, {18, 72, 34, 24}, {22, 98, 30, 22}, {30, 122, 26, 19}, {42, 143, 22, 17}};
    for (const QRectF &toe : toes) {
        p.drawEllipse(toe);
        p.drawEllipse(toe.center(), toe.width() * 0.15, toe.height() * 0.15);
    }

    wheel(p, {175, 95}, 24);
    p.drawLine(QPointF(151, 95), QPointF(78, 95));
    p.drawLine(QPointF(78, 90), QPointF(70, 95));
    p.drawLine(QPointF(78, 100), QPointF(70, 95));
    fish(p, {92, 64});
    vase(p, {228, 96});
    cloud(p, {92, 122});
    rosette(p, {288, 97}, 20);
    return canvas;
}
