// Stage picture: a large footprint on its side, toes left, filled with small emblems.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// The inner edge, on top, curves in at the arch; the outer edge runs almost straight.
QPainterPath soleOutline()
{
    // The path runs along the top to the heel and back along the bottom, ending where it began so
    // that it can be filled. Control points on both sides of (140, 42) slope by 0.2, which keeps
    // that join free of a kink.
    QPainterPath sole;
    sole.moveTo(70, 70);
    sole.cubicTo(78, 44, 110, 36, 140, 42);
    sole.cubicTo(180, 50, 200, 66, 240, 62);
    sole.cubicTo(270, 58, 285, 50, 300, 52);
    sole.cubicTo(342, 56, 342, 138, 300, 142);
    sole.cubicTo(260, 146, 220, 140, 180, 142);
    sole.cubicTo(140, 144, 110, 156, 86, 146);
    sole.cubicTo(62, 136, 62, 96, 70, 70);
    return sole;
}

// The fraction f drives both angle and distance, so the curve leaves the centre and reaches the
// full radius after two turns, in 40 steps of 18 degrees.
void spiral(QPainter &p, QPointF centre, double radius)
{
    QPainterPath s;
    constexpr int Steps = 40;
    for (int i = 0; i <= Steps; ++i) {
        const double f = double(i) / Steps;
        const double a = f * 4 * std::numbers::pi;
        const QPointF point = centre + QPointF(std::cos(a), std::sin(a)) * radius * f;
        // Without this move the path would start with a line from (0, 0).
        if (i == 0)
            s.moveTo(point);
        else
            s.lineTo(point);
    }
    p.drawPath(s);
}

// Twelve spokes, 30 degrees apart, run from hub to rim; for radius 26 they start 7.8 from the
// centre.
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

// The point given is the nose at the left; the tail is a second subpath, closed separately, and
// ends 50 to the right.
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

// Puffs overlapping into one outline, with a curl inside the largest.
void cloud(QPainter &p, QPointF at)
{
    QPainterPath c;
    const QPointF puffs[] = {{0, 4}, {12, -4}, {27, -6}, {40, 2}, {22, 8}};
    const double radii[] = {9, 11, 12, 9, 10};
    for (int i = 0; i < 5; ++i) {
        QPainterPath puff;
        puff.addEllipse(at + puffs[i], radii[i], radii[i] * 0.8);
        // Uniting the puffs removes the arcs inside the cloud, which would show because only
        // outlines are drawn.
        c = c.united(puff);
    }
    p.drawPath(c);
    // Angles are in sixteenths of a degree, so this is three quarters of a turn.
    p.drawArc(QRectF(at + QPointF(20, -10), QSizeF(12, 10)), 0, 270 * 16);
}

void rosette(QPainter &p, QPointF centre, double radius)
{
    // Petal centres lie at 0.6 of the radius and petals reach 0.35 further, so the flower stays
    // within 0.95 of it.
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
        // The inner block ends this painter before screenInk reads the layer.
        TonePainter t(&texture);
        // Under the stipple screen a tone of 0.1 inks roughly one pixel in ten.
        t.setTone(0.1);
        t.drawPath(soleOutline());
    }
    screenInk(canvas, texture, Yellow, Screen::Stipple);

    QPainter p(&canvas);
    // Antialiasing is left off here, so lines stay pure yellow on navy.
    p.setPen(QPen(QColor(Yellow), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(soleOutline());

    // The toes, big toe on top, in an arc left of the ball, each with a spiral.
    const QRectF toes[] = {{10, 28, 50, 38}, {14, 70, 38, 27}, {20, 99, 33, 24}, {30, 124, 28, 21}, {44, 147, 24, 18}};
    for (const QRectF &toe : toes) {
        p.drawEllipse(toe);
        // The smaller side sets the size, keeping the spiral inside the toe: 38 * 0.32 is about 12
        // for the first.
        spiral(p, toe.center(), std::min(toe.width(), toe.height()) * 0.32);
    }

    wheel(p, {160, 96}, 26);
    // Starts on the wheel's rim, at x = 160 - 26 = 134.
    p.drawLine(QPointF(134, 96), QPointF(84, 96));
    p.drawLine(QPointF(84, 96), QPointF(92, 90)); // the line ends in a point towards the toes
    p.drawLine(QPointF(84, 96), QPointF(92, 102));
    fish(p, {92, 66});
    cloud(p, {94, 124});
    vase(p, {228, 102});
    rosette(p, {300, 97}, 22);
    return canvas;
}
