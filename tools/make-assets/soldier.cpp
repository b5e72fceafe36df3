// Stage picture: a soldier's body in camouflage, shoulders to hips, a rifle across the chest.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"
#include "randompoint.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

QPainterPath torso()
{
    QPainterPath t;
    t.moveTo(78, 191);
    t.cubicTo(74, 140, 70, 90, 76, 40);  // the left flank, under the arm
    t.cubicTo(96, 22, 126, 14, 146, 10); // shoulder to collar
    t.lineTo(196, 10);
    t.cubicTo(216, 14, 246, 22, 266, 40);
    t.cubicTo(272, 90, 268, 140, 264, 191);
    t.closeSubpath();
    return t;
}

QPainterPath limb(const QList<QPointF> &joints, double width)
{
    QPainterPath centre;
    centre.moveTo(joints.front());
    for (qsizetype i = 1; i < joints.size(); ++i)
        centre.lineTo(joints[i]);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

// The right arm comes down the left of the picture to the grip, the left arm up to the handguard.
QPainterPath nearArm() { return limb({{70, 34}, {44, 96}, {52, 150}, {126, 146}}, 40); }
QPainterPath farArm() { return limb({{272, 34}, {300, 90}, {292, 128}, {246, 98}}, 38); }

QTransform riflePlace() { return QTransform().translate(64, 184).rotate(-31); }

// The rifle along its own axis, stock at the origin, muzzle to the right.
QPainterPath rifle()
{
    QPainterPath r;
    QPainterPath stock;
    stock.moveTo(0, -12);
    stock.lineTo(62, -8);
    stock.lineTo(62, 8);
    stock.lineTo(0, 14);
    stock.closeSubpath();
    r.addPath(stock);
    r.addRect(QRectF(60, -9, 112, 17));  // receiver
    r.addRect(QRectF(170, -6, 78, 12));  // handguard
    r.addRect(QRectF(246, -2.5, 66, 5)); // barrel
    r.addRect(QRectF(306, -4, 10, 8));   // muzzle brake
    r.addRect(QRectF(232, -14, 4, 9));   // front sight
    r.addRect(QRectF(80, -15, 20, 7));   // rear sight
    QPainterPath magazine;
    magazine.moveTo(124, 7);
    magazine.lineTo(146, 7);
    magazine.cubicTo(150, 26, 146, 44, 138, 58);
    magazine.lineTo(116, 50);
    magazine.cubicTo(124, 36, 126, 22, 124, 7);
    r.addPath(magazine);
    QPainterPath grip;
    grip.moveTo(86, 7);
    grip.lineTo(100, 7);
    grip.lineTo(96, 34);
    grip.lineTo(82, 32);
    grip.closeSubpath();
    r.addPath(grip);
    return r.simplified();
}

// The seams of the rifle's parts, left in the ground colour.
void rifleSeams(QPainter &p)
{
    p.drawLine(QPointF(62, -7), QPointF(62, 7));
    p.drawLine(QPointF(172, -5), QPointF(172, 5));
    p.drawLine(QPointF(70, -4), QPointF(166, -4));
    for (int x = 180; x < 244; x += 8)
        p.drawLine(QPointF(x, -3), QPointF(x + 3, 3)); // the handguard's vents
    p.drawLine(QPointF(128, 16), QPointF(144, 16));
    p.drawLine(QPointF(126, 30), QPointF(144, 30));
}

QPainterPath hands()
{
    QPainterPath h;
    h.addEllipse(riflePlace().map(QPointF(92, 10)), 17, 14);
    h.addEllipse(riflePlace().map(QPointF(210, 0)), 16, 13);
    return h;
}

// A woodland pattern: blotches with wavy edges in a pale, a middle and a dark tone.
void camouflage(TonePainter &t, const QPainterPath &dress)
{
    t.save();
    t.setClipPath(dress);
    t.setPen(Qt::NoPen);
    QRandomGenerator blotches(11);
    const double tones[] = {0.12, 0.55, 1.0, 0.12, 1.0};
    for (int i = 0; i < 150; ++i) {
        const QPointF at = randomPoint(blotches, 10, 332, 0, 200);
        const double size = blotches.bounded(7, 17);
        QPainterPath blob;
        constexpr int Lobes = 7;
        for (int k = 0; k <= Lobes; ++k) {
            const double a = 2 * std::numbers::pi * k / Lobes;
            const double r = size * (0.6 + 0.4 * blotches.generateDouble());
            const QPointF point = at + QPointF(std::cos(a) * r * 1.7, std::sin(a) * r);
            if (k == 0)
                blob.moveTo(point);
            else
                blob.quadTo(at + (point - at) * 1.3, point);
        }
        t.setTone(tones[i % 5]);
        t.drawPath(blob);
    }
    t.restore();
}

} // namespace

QImage drawSoldier()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Navy);
    const QPainterPath gun = riflePlace().map(rifle());
    const QPainterPath dress = torso().united(nearArm()).united(farArm());

    QImage cloth = toneLayer(StagePictureSize);
    {
        TonePainter t(&cloth);
        t.setPen(Qt::NoPen);
        t.setTone(0.5);
        t.drawPath(dress);
        camouflage(t, dress);
        // Seams and folds, and a clear rim around the rifle and the hands.
        t.setBrush(Qt::NoBrush);
        t.setPen(QPen(Qt::black, 3));
        t.drawPath(nearArm());
        t.drawPath(farArm());
        t.drawLine(QPointF(171, 10), QPointF(171, 168));
        t.drawRect(QRectF(104, 40, 40, 30)); // chest pockets
        t.drawRect(QRectF(198, 40, 40, 30));
        t.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        t.drawPath(gun);
        t.drawPath(hands());
        t.setPen(Qt::NoPen);
        t.setTone(0);
        t.drawPath(gun);
        t.drawPath(hands());
    }
    screenInk(canvas, cloth, Black, Screen::Dots);

    QImage solid = toneLayer(StagePictureSize);
    {
        TonePainter t(&solid);
        t.setPen(Qt::NoPen);
        t.drawRect(QRectF(78, 170, 186, 12));                                             // belt
        t.drawPolygon(QPolygonF({QPointF(146, 10), QPointF(196, 10), QPointF(171, 44)})); // the open collar
        t.drawPath(gun);
        t.drawPath(hands());
        t.setBrush(Qt::NoBrush);
        t.setPen(QPen(Qt::black, 1.5));
        t.drawRect(QRectF(162, 171, 18, 10)); // buckle
        for (int side : {-1, 1})              // knuckles
            for (int k = 0; k < 3; ++k) {
                const QPointF centre = side < 0 ? riflePlace().map(QPointF(92, 10)) : riflePlace().map(QPointF(210, 0));
                t.drawLine(centre + QPointF(-8 + k * 6, -9), centre + QPointF(-6 + k * 6, 5));
            }
        t.setTransform(riflePlace());
        rifleSeams(t);
    }
    screenInk(canvas, solid, Black, Screen::Solid);

    QPainter p(&canvas);
    p.setPen(QPen(QColor(Black), 2));
    p.setBrush(Qt::NoBrush);
    const QPainterPath inFront = gun.united(hands());
    p.drawPath(dress.subtracted(inFront));
    p.drawPath(nearArm().subtracted(inFront));
    p.drawPath(farArm().subtracted(inFront));
    return canvas;
}
