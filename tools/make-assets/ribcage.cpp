// Stage picture: a skeleton's rib cage and spine, the bones of an arm along the left edge.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double centre = 200;

// Rib i (0 = the top) on one side: out from the breastbone, round the flank and down.
QPainterPath ribLine(int i, int side)
{
    const double y = 28 + i * 14.0;
    const double width = std::min(46.0 + i * 16.0, 124.0) - std::max(0, i - 7) * 6.0;
    const double drop = 16 + i * 2.5;
    QPainterPath r;
    r.moveTo(centre + side * 9, y);
    r.cubicTo(centre + side * width * 0.55, y - 10, centre + side * width, y + drop * 0.2, centre + side * width,
              y + drop * 0.6);
    r.cubicTo(centre + side * width, y + drop, centre + side * width * 0.8, y + drop * 1.4,
              centre + side * width * 0.62, y + drop * 1.5);
    return r;
}

QPainterPath thick(const QPainterPath &line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// A long bone: a shaft with a knob at each end.
QPainterPath bone(QPointF from, QPointF to, double width)
{
    QPainterPath axis;
    axis.moveTo(from);
    axis.lineTo(to);
    QPainterPath shape = thick(axis, width);
    shape.addEllipse(from, width * 0.85, width * 0.7);
    shape.addEllipse(to, width * 0.85, width * 0.7);
    return shape.simplified();
}

QPainterPath spine()
{
    QPainterPath s;
    for (int i = 0; i < 14; ++i) {
        const double height = 9 + i * 0.5;
        const double y = 6 + i * 13.5;
        s.addRoundedRect(QRectF(centre - 8 - i * 0.4, y, 16 + i * 0.8, height), 3, 3);
    }
    return s;
}

QPainterPath breastbone()
{
    QPainterPath b;
    b.moveTo(centre - 10, 18);
    b.lineTo(centre + 10, 18);
    b.lineTo(centre + 7, 100);
    b.lineTo(centre, 112);
    b.lineTo(centre - 7, 100);
    b.closeSubpath();
    return b;
}

QPainterPath collarbones()
{
    QPainterPath c;
    for (int side : {-1, 1}) {
        QPainterPath line;
        line.moveTo(centre + side * 10, 20);
        line.cubicTo(centre + side * 50, 24, centre + side * 80, 4, centre + side * 124, 10);
        c.addPath(thick(line, 8));
    }
    return c.simplified();
}

// The cartilage joining the lower ribs to the breastbone, an arch opening downwards.
QPainterPath costalArch()
{
    QPainterPath a;
    for (int side : {-1, 1}) {
        QPainterPath line;
        line.moveTo(centre, 108);
        line.cubicTo(centre + side * 40, 124, centre + side * 70, 150, centre + side * 84, 176);
        a.addPath(thick(line, 5));
    }
    return a.simplified();
}

QPainterPath arm()
{
    QPainterPath a = bone({44, -6}, {32, 112}, 16); // upper arm
    a = a.united(bone({26, 122}, {34, 200}, 8));    // forearm: ulna
    a = a.united(bone({42, 124}, {58, 200}, 8));    // and radius
    return a;
}

} // namespace

QImage drawRibCage()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Red);
    const QPainterPath bones = spine().united(collarbones()).united(costalArch()).united(arm());

    // The hollow of the chest in fine stipple, the bones shaded in engraved lines.
    QImage tone = toneLayer(StagePictureSize);
    {
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        QRadialGradient hollow(QPointF(centre, 100), 130);
        hollow.setColorAt(0, QColor(90, 90, 90));
        hollow.setColorAt(1, Qt::black);
        t.setBrush(hollow);
        t.drawEllipse(QPointF(centre, 100), 130, 100);
    }
    screenInk(canvas, tone, Black, Screen::Stipple);

    QImage cleared = toneLayer(StagePictureSize);
    {
        TonePainter t(&cleared);
        t.setPen(Qt::NoPen);
        t.drawPath(bones);
    }
    screenInk(canvas, cleared, Red, Screen::Solid);

    QImage shading = toneLayer(StagePictureSize);
    {
        TonePainter t(&shading);
        t.setPen(Qt::NoPen);
        t.setTone(0.45);
        t.drawPath(bones);
        t.setTone(0.9);
        t.drawPath(spine());
        t.setTone(0.3); // the breastbone lies in front of the spine
        t.drawPath(breastbone());
    }
    screenInk(canvas, shading, Black, Screen::Lines);

    QPainter p(&canvas);
    p.setPen(QPen(QColor(Black), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bones);
    // Rib by rib from the top, each parted from the one above by a rim of ground and lit
    // along its upper edge.
    for (int i = 0; i < 10; ++i) {
        for (int side : {-1, 1}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(Red));
            p.drawPath(thick(ribLine(i, side), 11));
            p.setBrush(QColor(Black));
            p.drawPath(thick(ribLine(i, side), 7));
            p.setPen(QPen(QColor(Red), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ribLine(i, side).translated(0, -1));
        }
    }
    p.setPen(QPen(QColor(Black), 1.5));
    p.setBrush(QColor(Red));
    p.drawPath(breastbone());
    return canvas;
}
