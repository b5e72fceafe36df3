// Stage picture: two anatomical hearts with white outlines, a large and a small one.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>
#include <QTransform>

namespace {

// A heart about 200 px high around (0, 0): the body tilted to the left, vessels on top.
QPainterPath heartBody()
{
    QPainterPath b;
    b.moveTo(-60, -30);
    b.cubicTo(-90, 10, -60, 70, -10, 95);
    b.cubicTo(30, 70, 70, 30, 62, -20);
    b.cubicTo(58, -48, 30, -56, 10, -44);
    b.cubicTo(-10, -58, -44, -52, -60, -30);
    return b;
}

QPainterPath vessels()
{
    QPainterPath v;
    v.addRoundedRect(QRectF(-14, -96, 28, 60), 12, 12);  // aorta
    v.addRoundedRect(QRectF(-48, -78, 22, 46), 9, 9);    // vena cava
    v.addRoundedRect(QRectF(18, -82, 24, 48), 10, 10);   // pulmonary trunk
    v.addRoundedRect(QRectF(-10, -104, 56, 18), 9, 9);   // arch
    return v;
}

QPainterPath coronaries()
{
    QPainterPath c;
    c.moveTo(-4, -38);
    c.cubicTo(-14, 0, 4, 40, -6, 86);
    c.moveTo(-8, -10);
    c.cubicTo(-30, 10, -40, 30, -46, 46);
    c.moveTo(0, 20);
    c.cubicTo(20, 30, 30, 40, 40, 44);
    return c;
}

void drawHeart(QImage &canvas, const QTransform &place)
{
    using namespace Colour;
    const QPainterPath body = place.map(heartBody().united(vessels()));
    QImage fill = toneLayer(StagePictureSize);
    {
        TonePainter t(&fill);
        t.setPen(Qt::NoPen);
        t.drawPath(body);
    }
    screenInk(canvas, fill, Black, Screen::Solid);

    QImage light = toneLayer(StagePictureSize);
    {
        TonePainter t(&light);
        t.setPen(Qt::NoPen);
        QRadialGradient glow(place.map(QPointF(-30, -10)), 60 * place.m11());
        glow.setColorAt(0, QColor(150, 150, 150));
        glow.setColorAt(1, Qt::black);
        t.setBrush(glow);
        t.drawPath(body);
    }
    screenInk(canvas, light, White, Screen::Stipple);

    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(White), 2));
    p.drawPath(body);
    p.setPen(QPen(QColor(White), 1));
    p.drawPath(place.map(coronaries()));
}

} // namespace

QImage drawHearts()
{
    QImage canvas = flatCanvas(StagePictureSize, Colour::Red);
    drawHeart(canvas, QTransform().translate(130, 100).scale(0.82, 0.82).rotate(-12));
    drawHeart(canvas, QTransform().translate(280, 112).scale(0.45, 0.45).rotate(10));
    return canvas;
}
