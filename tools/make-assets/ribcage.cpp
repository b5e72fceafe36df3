// Stage picture: a skeleton's rib cage and spine, the bones of an arm along the left edge.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

namespace {

constexpr double SpineX = 196;

QPainterPath rib(int i, int side)
{
    const double y = 22 + i * 15;
    const double reach = 70 + 26 * std::min(i, 5) - 6 * std::max(0, i - 6);
    QPainterPath r;
    r.moveTo(SpineX + side * 8, y);
    r.cubicTo(SpineX + side * reach * 0.6, y - 16, SpineX + side * reach, y + 4, SpineX + side * reach * 0.9, y + 30 + i * 2);
    return r;
}

QPainterPath bone(QPointF from, QPointF to, double width)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(path);
    shape.addEllipse(from, width * 0.9, width * 0.8);
    shape.addEllipse(to, width * 0.9, width * 0.8);
    return shape.simplified();
}

void strokeBones(TonePainter &t)
{
    for (int i = 0; i < 10; ++i)
        for (int side : {-1, 1})
            t.drawPath(rib(i, side));
}

} // namespace

QImage drawRibCage()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Red);

    QPainterPath arm = bone({44, -10}, {30, 104}, 16);                 // upper arm
    arm = arm.united(bone({28, 112}, {38, 200}, 9));                   // forearm, two bones
    arm = arm.united(bone({44, 114}, {58, 200}, 8));

    QImage shading = toneLayer(StagePictureSize);
    {
        TonePainter t(&shading);
        t.setPen(Qt::NoPen);
        t.setTone(0.28);
        t.drawEllipse(QPointF(SpineX, 110), 120, 100);
        t.setTone(0.6);
        t.drawPath(arm);
    }
    screenInk(canvas, shading, Black, Screen::Lines);

    QImage bones = toneLayer(StagePictureSize);
    {
        TonePainter t(&bones);
        t.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        t.setBrush(Qt::NoBrush);
        strokeBones(t);
        t.setPen(Qt::NoPen);
        t.setBrush(Qt::white);
        for (int i = 0; i < 13; ++i)
            t.drawRoundedRect(QRectF(SpineX - 9, 8 + i * 14.5, 18, 11), 3, 3); // vertebrae
        t.drawRoundedRect(QRectF(SpineX - 6, 30, 12, 80), 5, 5);               // breastbone
        t.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
        t.drawLine(QPointF(SpineX - 10, 14), QPointF(SpineX - 110, 4));       // collarbones
        t.drawLine(QPointF(SpineX + 10, 14), QPointF(SpineX + 110, 4));
    }
    screenInk(canvas, bones, Black, Screen::Solid);

    QPainter p(&canvas);
    p.setPen(QPen(QColor(Black), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arm);
    // Each rib shows its lit upper edge in the ground colour.
    p.setPen(QPen(QColor(Red), 1));
    for (int i = 0; i < 10; ++i)
        for (int side : {-1, 1})
            p.drawPath(rib(i, side).translated(0, -1));
    return canvas;
}
