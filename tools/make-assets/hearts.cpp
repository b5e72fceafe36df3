// Stage picture: two anatomical hearts with white outlines, a large and a small one.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>
#include <QTransform>

namespace {

// Builds a heart from separate paths in units of its own, maps each onto the canvas and screens it
// there as black with a stippled white shine and an outline. Vessels come from tube, which strokes
// a chain of curves into a closed shape with flat ends. Its list holds a start point, then pairs
// of control and end point, so it must not be empty and needs an odd count for its last point to
// be used.
QPainterPath tube(const QList<QPointF> &points, double width)
{
    QPainterPath axis;
    axis.moveTo(points.front());
    for (qsizetype i = 1; i + 1 < points.size(); i += 2)
        axis.quadTo(points[i], points[i + 1]);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(axis).simplified();
}

// A heart about 230 px high around (0, 0), its apex down and to the left.
QPainterPath body()
{
    QPainterPath b;
    b.moveTo(-62, -34);
    b.cubicTo(-96, 6, -66, 70, -14, 100);
    b.cubicTo(30, 74, 72, 30, 64, -22);
    b.cubicTo(60, -50, 30, -58, 8, -46);
    b.cubicTo(-12, -60, -46, -54, -62, -34);
    return b;
}

QPainterPath venaCava() { return tube({{-46, -20}, {-48, -60}, {-46, -104}}, 22); }

QPainterPath aorta()
{
    QPainterPath a = tube({{2, -30}, {-6, -104}, {34, -104}, {66, -104}, {62, -64}}, 26);
    // Branches are united with the arch so that no outline crosses it where they overlap.
    a = a.united(tube({{6, -110}, {2, -124}, {-2, -136}}, 9));
    a = a.united(tube({{24, -114}, {24, -126}, {26, -140}}, 9));
    a = a.united(tube({{44, -112}, {48, -124}, {54, -134}}, 8));
    return a;
}

QPainterPath pulmonaryTrunk() { return tube({{-12, -30}, {-26, -62}, {-56, -80}}, 20); }

QPainterPath auricle()
{
    QPainterPath a;
    a.moveTo(28, -44);
    a.cubicTo(48, -58, 70, -52, 66, -34);
    a.cubicTo(58, -28, 44, -30, 28, -44);
    return a;
}

// These are open lines, each begun by its own move, and are meant for a pen without a brush.
QPainterPath coronaries()
{
    QPainterPath c;
    c.moveTo(-6, -38);
    c.cubicTo(-16, 0, 4, 40, -8, 92);
    c.moveTo(-10, -10);
    c.cubicTo(-32, 10, -42, 30, -48, 48);
    c.moveTo(-2, 22);
    c.cubicTo(20, 32, 32, 42, 42, 46);
    c.moveTo(24, -30);
    c.cubicTo(40, -6, 52, 10, 56, 20);
    return c;
}

void drawPart(QImage &canvas, const QPainterPath &part, QPointF light, double radius)
{
    using namespace Colour;
    QImage fill = toneLayer(StagePictureSize);
    QImage shine = toneLayer(StagePictureSize);
    {
        TonePainter t(&fill);
        // The painter's default white pen would widen the part beyond its path.
        t.setPen(Qt::NoPen);
        t.drawPath(part);
        TonePainter s(&shine);
        s.setPen(Qt::NoPen);
        QRadialGradient glow(light, radius);
        // Grey 150 is a tone of 0.59, so about six pixels in ten turn white at the light, thinning
        // to none at the radius.
        glow.setColorAt(0, QColor(150, 150, 150));
        glow.setColorAt(1, Qt::black);
        s.setBrush(glow);
        s.drawPath(part);
    }
    // Black goes first, since it covers the whole part and would hide the shine.
    screenInk(canvas, fill, Black, Screen::Solid);
    screenInk(canvas, shine, White, Screen::Stipple);
    QPainter p(&canvas);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(White), 2));
    p.drawPath(part);
}

// Back to front, so that each part's white outline shows where it overlaps the one behind.
void drawHeart(QImage &canvas, const QTransform &place)
{
    // The length of a mapped unit line gives the scale whatever the rotation: 0.72 makes the
    // glow's radius 64.8.
    const double scale = place.map(QLineF(0, 0, 1, 0)).length();
    // All parts share one light point, so the shading runs on from one to the next.
    const QPointF light = place.map(QPointF(-30, -20));
    for (const QPainterPath &part : {venaCava(), aorta(), body(), pulmonaryTrunk(), auricle()})
        drawPart(canvas, place.map(part), light, 90 * scale);
    QPainter p(&canvas);
    p.setPen(QPen(QColor(Colour::White), 1));
    p.setBrush(Qt::NoBrush);
    // The path is mapped, not the painter, so line widths are the same on both hearts.
    p.drawPath(place.map(coronaries()));
}

} // namespace

QImage drawHearts()
{
    QImage canvas = flatCanvas(StagePictureSize, Colour::Red);
    // Points are turned, then scaled, then moved, so the heart's (0, 0) lands on (128, 108).
    drawHeart(canvas, QTransform().translate(128, 108).scale(0.72, 0.72).rotate(-10));
    drawHeart(canvas, QTransform().translate(282, 116).scale(0.4, 0.4).rotate(12));
    return canvas;
}
