// Stage picture: a soldier's body in camouflage, shoulders to hips, a rifle across the chest.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QTransform>

namespace {

QPainterPath torso()
{
    QPainterPath t;
    t.moveTo(40, 191);
    t.cubicTo(36, 120, 30, 40, 70, 22);    // left arm and shoulder
    t.cubicTo(110, 6, 140, 4, 150, 0);     // to the collar
    t.lineTo(196, 0);
    t.cubicTo(206, 4, 236, 6, 276, 22);    // right shoulder
    t.cubicTo(316, 40, 310, 120, 306, 191);
    t.closeSubpath();
    return t;
}

// The rifle, pointing up to the right, drawn along its own axis from stock to muzzle.
QPainterPath rifle()
{
    QPainterPath r;
    r.addRoundedRect(QRectF(0, -10, 60, 22), 4, 4);    // stock
    r.addRect(QRectF(56, -8, 120, 16));                 // receiver
    r.addRect(QRectF(176, -5, 70, 10));                 // handguard
    r.addRect(QRectF(246, -2, 60, 4));                  // barrel
    QPainterPath magazine;
    magazine.moveTo(120, 6);
    magazine.lineTo(144, 6);
    magazine.cubicTo(146, 26, 140, 40, 128, 52);
    magazine.lineTo(108, 44);
    magazine.cubicTo(118, 32, 122, 20, 120, 6);
    r.addPath(magazine);
    r.addRect(QRectF(84, 6, 10, 22));                   // grip
    r.addRect(QRectF(226, -14, 4, 10));                 // front sight
    return r.simplified();
}

QTransform riflePlace() { return QTransform().translate(58, 172).rotate(-30); }

} // namespace

QImage drawSoldier()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Navy);
    QImage tone = toneLayer(StagePictureSize);
    {
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        t.setTone(0.45);
        t.drawPath(torso());
        // Camouflage: fixed blotches in a dark and a light tone, kept inside the dress.
        t.setClipPath(torso());
        QRandomGenerator blotches(11);
        for (int i = 0; i < 70; ++i) {
            const QPointF at(blotches.bounded(20, 320), blotches.bounded(0, 191));
            t.setTone(i % 2 ? 0.95 : 0.12);
            t.save();
            t.translate(at);
            t.rotate(blotches.bounded(180));
            t.drawEllipse(QPointF(0, 0), blotches.bounded(8, 22), blotches.bounded(4, 10));
            t.restore();
        }
        t.setClipping(false);
        t.setPen(QPen(Qt::black, 3));
        t.setBrush(Qt::NoBrush);
        t.drawLine(QPointF(60, 40), QPointF(74, 191));     // where the arms meet the body
        t.drawLine(QPointF(286, 40), QPointF(272, 191));
        t.setPen(QPen(Qt::white, 10));
        t.drawLine(QPointF(74, 176), QPointF(272, 176));   // belt
        t.setPen(QPen(Qt::black, 2));
        t.drawLine(QPointF(173, 6), QPointF(173, 170));    // front of the jacket
        t.setPen(Qt::NoPen);
        t.setTone(0.05);
        t.drawPath(riflePlace().map(rifle()).translated(0, 0)); // a clear rim around the rifle
    }
    screenInk(canvas, tone, Black, Screen::Dots);

    QImage gun = toneLayer(StagePictureSize);
    {
        TonePainter t(&gun);
        t.setPen(Qt::NoPen);
        t.drawPath(riflePlace().map(rifle()));
    }
    screenInk(canvas, gun, Black, Screen::Solid);
    QPainter p(&canvas);
    p.setPen(QPen(QColor(Navy), 1));
    p.setBrush(Qt::NoBrush);
    p.setTransform(riflePlace());
    p.drawLine(QPointF(60, -2), QPointF(174, -2)); // the light along the receiver's top
    p.drawLine(QPointF(178, -1), QPointF(244, -1));
    return canvas;
}
