// Stage picture: the head and shoulders of a tabby kitten looking at the viewer.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

namespace {

constexpr QPointF Face{171, 92};

QPainterPath headShape()
{
    QPainterPath h;
    h.addEllipse(Face, 72, 62);
    QPainterPath ears;
    ears.moveTo(Face + QPointF(-66, -22));
    ears.lineTo(Face + QPointF(-58, -92));
    ears.lineTo(Face + QPointF(-12, -56));
    ears.closeSubpath();
    ears.moveTo(Face + QPointF(66, -22));
    ears.lineTo(Face + QPointF(58, -92));
    ears.lineTo(Face + QPointF(12, -56));
    ears.closeSubpath();
    return h.united(ears);
}

void stripes(TonePainter &t)
{
    t.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    // The "M" on the forehead and the stripes sweeping over the cheeks.
    QPainterPath m;
    m.moveTo(Face + QPointF(-30, -30));
    m.lineTo(Face + QPointF(-16, -54));
    m.lineTo(Face + QPointF(0, -36));
    m.lineTo(Face + QPointF(16, -54));
    m.lineTo(Face + QPointF(30, -30));
    t.drawPath(m);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath s;
            s.moveTo(Face + QPointF(side * 40, -4 + i * 14));
            s.cubicTo(Face + QPointF(side * 56, -8 + i * 14), Face + QPointF(side * 64, i * 16),
                      Face + QPointF(side * 72, 4 + i * 16));
            t.drawPath(s);
        }
    }
    for (int i = 0; i < 5; ++i) {
        const double x = -120 + i * 60;
        QPainterPath s;
        s.moveTo(Face + QPointF(x, 70));
        s.cubicTo(Face + QPointF(x + 10, 90), Face + QPointF(x - 6, 110), Face + QPointF(x + 4, 130));
        t.drawPath(s);
    }
}

} // namespace

QImage drawKitten()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Navy);
    QImage tone = toneLayer(StagePictureSize);
    {
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        t.setTone(0.5);
        t.drawEllipse(Face + QPointF(0, 120), 150, 70); // shoulders
        t.drawPath(headShape());
        t.setTone(0.25);
        t.drawEllipse(Face + QPointF(0, 30), 34, 24); // muzzle
        stripes(t);
        t.setPen(Qt::NoPen);
        for (int side : {-1, 1}) {
            t.setTone(0.05);
            t.drawEllipse(Face + QPointF(side * 28, -6), 17, 15);
            t.setTone(1);
            t.drawEllipse(Face + QPointF(side * 28, -6), 6, 12);
            t.setTone(0.0);
            t.drawEllipse(Face + QPointF(side * 28 - 4, -12), 3, 3);
        }
        t.setTone(1);
        QPainterPath nose;
        nose.moveTo(Face + QPointF(-9, 18));
        nose.lineTo(Face + QPointF(9, 18));
        nose.lineTo(Face + QPointF(0, 28));
        nose.closeSubpath();
        t.drawPath(nose);
        t.setPen(QPen(Qt::white, 2));
        t.drawLine(Face + QPointF(0, 28), Face + QPointF(0, 36));
        t.drawLine(Face + QPointF(0, 36), Face + QPointF(-10, 42));
        t.drawLine(Face + QPointF(0, 36), Face + QPointF(10, 42));
        t.setPen(QPen(Qt::black, 1.2));
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i)
                t.drawLine(Face + QPointF(side * 24, 30 + i * 4), Face + QPointF(side * 100, 18 + i * 14));
    }
    screenInk(canvas, tone, Black, Screen::Dots);
    return canvas;
}
