// Stage picture: two anatomical heads and necks in profile, mirrored to face each other.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

namespace {

// The left head, facing right; the right one is its mirror image.
QPainterPath headOutline()
{
    QPainterPath h;
    h.moveTo(40, 191);                                  // nape
    h.cubicTo(44, 150, 20, 120, 28, 80);                // back of the head
    h.cubicTo(36, 20, 110, 6, 140, 40);                 // crown to forehead
    h.cubicTo(150, 52, 146, 66, 150, 74);               // brow
    h.lineTo(164, 98);                                  // nose
    h.lineTo(152, 104);
    h.cubicTo(156, 110, 154, 114, 150, 116);            // lips
    h.cubicTo(154, 120, 152, 126, 146, 128);
    h.cubicTo(148, 140, 138, 146, 124, 144);            // chin
    h.cubicTo(116, 150, 112, 160, 118, 191);            // throat
    return h;
}

QPainterPath cranium()
{
    QPainterPath c;
    c.moveTo(44, 120);
    c.cubicTo(34, 70, 60, 26, 104, 26);
    c.cubicTo(136, 26, 142, 56, 138, 72);
    c.cubicTo(120, 80, 90, 92, 70, 112);
    c.closeSubpath();
    return c;
}

QPainterPath brain()
{
    QPainterPath b;
    b.moveTo(50, 110);
    b.cubicTo(40, 70, 62, 34, 102, 34);
    b.cubicTo(128, 34, 134, 58, 128, 70);
    b.cubicTo(110, 78, 84, 88, 66, 108);
    b.closeSubpath();
    return b;
}

void folds(QPainter &p)
{
    const QPointF starts[] = {{60, 60}, {72, 48}, {90, 42}, {108, 46}, {58, 84}, {78, 70}, {100, 60}};
    for (const QPointF &s : starts) {
        QPainterPath f;
        f.moveTo(s);
        f.cubicTo(s + QPointF(6, 8), s + QPointF(-4, 12), s + QPointF(4, 20));
        p.drawPath(f);
    }
}

void spine(QPainter &p)
{
    for (int i = 0; i < 7; ++i) {
        const double y = 112 + i * 12;
        p.drawRoundedRect(QRectF(52 + i * 1.5, y, 18, 10), 3, 3);
    }
}

void throat(QPainter &p)
{
    QPainterPath airway;
    airway.moveTo(126, 108);
    airway.cubicTo(108, 118, 100, 140, 100, 191);
    airway.moveTo(136, 116);
    airway.cubicTo(118, 130, 112, 150, 112, 191);
    p.drawPath(airway);
    for (int y = 150; y < 191; y += 8)
        p.drawLine(QPointF(100, y), QPointF(112, y - 1));
}

void drawHead(QImage &canvas)
{
    using namespace Colour;
    QImage tone = toneLayer(StagePictureSize);
    {
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        t.setTone(0.22);
        t.drawPath(headOutline());
        t.setTone(0.55);
        t.drawPath(brain());
    }
    screenInk(canvas, tone, Black, Screen::Lines);
    QPainter p(&canvas);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Black), 2));
    p.drawPath(headOutline());
    p.drawPath(cranium());
    p.setPen(QPen(QColor(Black), 1));
    p.drawPath(brain());
    folds(p);
    spine(p);
    throat(p);
}

} // namespace

QImage drawAnatomicalHeads()
{
    QImage canvas = flatCanvas(StagePictureSize, Colour::Red);
    QImage left = canvas.copy(0, 0, 171, StagePictureSize.height());
    drawHead(left);
    QPainter p(&canvas);
    p.drawImage(0, 0, left);
    p.drawImage(171, 0, left.mirrored(true, false));
    return canvas;
}
