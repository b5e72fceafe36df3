// Stage picture: the head and shoulders of a tabby kitten looking at the viewer.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>
#include <QTransform>

namespace {

// Paints a grey tone layer and screens it to black dots on navy, so the picture ends up with just
// those two colours. Shapes are placed by offsets from Face, and side, -1 or 1, mirrors them to
// the left or right. drawKitten lays the fur first, then the pale patches, stripes, eyes, nose,
// mouth and whiskers; later strokes cover earlier ones, so the order of the calls decides what
// shows.
constexpr QPointF Face{171, 84};

QPainterPath ear(int side)
{
    QPainterPath e;
    e.moveTo(Face + QPointF(side * 70, -14));
    e.cubicTo(Face + QPointF(side * 76, -50), Face + QPointF(side * 74, -74), Face + QPointF(side * 66, -86));
    e.cubicTo(Face + QPointF(side * 50, -76), Face + QPointF(side * 32, -62), Face + QPointF(side * 18, -52));
    e.closeSubpath();
    return e;
}

// The ear's paler inside: the ear shrunk towards a point near its base.
QPainterPath innerEar(int side)
{
    const QPainterPath outer = ear(side);
    const QPointF centre = outer.boundingRect().center() + QPointF(0, 8);
    // The steps apply to the points in reverse: the chosen centre moves to the origin, the ear
    // shrinks, then it moves back. Without the two moves, scaling would also pull the ear towards
    // the picture's upper left corner.
    return QTransform()
        .translate(centre.x(), centre.y())
        .scale(0.6, 0.72)
        .translate(-centre.x(), -centre.y())
        .map(outer);
}

QPainterPath headShape()
{
    QPainterPath h;
    h.addEllipse(Face, 70, 58);
    for (int side : {-1, 1}) {
        h.addEllipse(Face + QPointF(side * 50, 26), 34, 28); // the fluffy cheeks
        h.addPath(ear(side));
    }
    return h.simplified();
}

QPainterPath bodyShape()
{
    QPainterPath b;
    b.moveTo(Face + QPointF(-60, 40));
    b.cubicTo(Face + QPointF(-110, 60), Face + QPointF(-150, 80), Face + QPointF(-165, 110));
    // The base lies at y = 84 + 110 = 194, below the 191 rows of the picture, so the body runs off
    // the lower edge.
    b.lineTo(Face + QPointF(165, 110));
    b.cubicTo(Face + QPointF(150, 80), Face + QPointF(110, 60), Face + QPointF(60, 40));
    b.closeSubpath();
    return b;
}

// Tabby marks: the "M" on the brow, lines over the crown, bars on the cheeks and the shoulders.
void stripes(TonePainter &t)
{
    // Without a brush the open curves stay plain strokes; with one, Qt would fill the area between
    // their ends.
    t.setBrush(Qt::NoBrush);
    t.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath m;
    m.moveTo(Face + QPointF(-26, -18));
    m.lineTo(Face + QPointF(-16, -40));
    m.lineTo(Face + QPointF(0, -24));
    m.lineTo(Face + QPointF(16, -40));
    m.lineTo(Face + QPointF(26, -18));
    t.drawPath(m);
    t.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath crown;
        // The strokes fan out: the outermost start 18 px from the middle and end 28 px from it.
        crown.moveTo(Face + QPointF(i * 9, -44));
        crown.cubicTo(Face + QPointF(i * 11, -50), Face + QPointF(i * 13, -54), Face + QPointF(i * 14, -58));
        t.drawPath(crown);
    }
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath cheek;
            // The three bars start 12 px apart and end 14 px apart, so they spread towards the
            // outline.
            cheek.moveTo(Face + QPointF(side * 46, 6 + i * 12));
            cheek.cubicTo(Face + QPointF(side * 60, 2 + i * 12), Face + QPointF(side * 72, 8 + i * 13),
                          Face + QPointF(side * 82, 14 + i * 14));
            t.drawPath(cheek);
        }
        QPainterPath eyeLine;
        eyeLine.moveTo(Face + QPointF(side * 44, -6));
        eyeLine.cubicTo(Face + QPointF(side * 54, -8), Face + QPointF(side * 62, -4), Face + QPointF(side * 70, -8));
        t.drawPath(eyeLine);
    }
    t.setPen(QPen(QColor(220, 220, 220), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const double x = 76 + i * 15;
        for (int side : {-1, 1}) {
            QPainterPath bar;
            bar.moveTo(Face + QPointF(side * x, 70 - i * 2));
            bar.cubicTo(Face + QPointF(side * (x + 8), 84), Face + QPointF(side * (x + 2), 96),
                        Face + QPointF(side * (x + 10), 112));
            t.drawPath(bar);
        }
    }
}

void eyes(TonePainter &t)
{
    t.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        const QPointF eye = Face + QPointF(side * 27, 2);
        t.setTone(1);
        // Each ellipse covers the middle of the one before, so the rim survives as a ring about 3
        // px wide.
        t.drawEllipse(eye, 19, 16); // the dark rim
        t.setTone(0.12);
        t.drawEllipse(eye, 15.5, 13); // the pale iris
        t.setTone(1);
        t.drawEllipse(eye, 7, 11); // the wide pupil of a kitten
        t.setTone(0);
        // The offset is not multiplied by side, so the glint sits at the upper left in both eyes,
        // as from one light.
        t.drawEllipse(eye + QPointF(-4, -5), 3.2, 3.2); // the window's reflection
    }
}

void noseAndMouth(TonePainter &t)
{
    t.setPen(Qt::NoPen);
    t.setTone(0.9);
    QPainterPath nose;
    nose.moveTo(Face + QPointF(-9, 24));
    nose.cubicTo(Face + QPointF(-4, 22), Face + QPointF(4, 22), Face + QPointF(9, 24));
    nose.lineTo(Face + QPointF(0, 34));
    nose.closeSubpath();
    t.drawPath(nose);
    t.setBrush(Qt::NoBrush);
    t.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(Face + QPointF(0, 34));
    mouth.lineTo(Face + QPointF(0, 40));
    mouth.cubicTo(Face + QPointF(-4, 46), Face + QPointF(-10, 46), Face + QPointF(-14, 42));
    // Returns to the foot of the short upright line, so both halves of the mouth start from the
    // same point.
    mouth.moveTo(Face + QPointF(0, 40));
    mouth.cubicTo(Face + QPointF(4, 46), Face + QPointF(10, 46), Face + QPointF(14, 42));
    t.drawPath(mouth);
    // Whiskers in the ground colour, fanning out over the cheeks.
    t.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Tone 0 lies below every Dots threshold, so these strokes clear ink already laid and have to
    // come after the fur and stripes. Over bare ground they leave no trace.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            QPainterPath whisker;
            whisker.moveTo(Face + QPointF(side * 16, 36 + i * 3));
            whisker.cubicTo(Face + QPointF(side * 50, 28 + i * 6), Face + QPointF(side * 80, 26 + i * 10),
                            Face + QPointF(side * 112, 30 + i * 14));
            t.drawPath(whisker);
        }
    }
}

} // namespace

QImage drawKitten()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, Navy);
    QImage tone = toneLayer(StagePictureSize);
    {
        // The enclosing scope ends this painter before screenInk reads the layer.
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        // Fur lit from the front: lighter in the middle, darker towards the outline.
        QRadialGradient fur(Face + QPointF(0, 10), 130);
        // A higher grey lets more dots through: 110 is a tone of about 0.43, while 200 is about
        // 0.78.
        fur.setColorAt(0, QColor(110, 110, 110));
        fur.setColorAt(0.6, QColor(150, 150, 150));
        fur.setColorAt(1, QColor(200, 200, 200));
        t.setBrush(fur);
        t.drawPath(bodyShape());
        t.drawPath(headShape());
        t.setTone(0.3);
        for (int side : {-1, 1})
            t.drawPath(innerEar(side));
        t.setTone(0.08);
        t.drawEllipse(Face + QPointF(0, 38), 30, 17); // the pale muzzle
        QRadialGradient bib(Face + QPointF(0, 96), 46);
        bib.setColorAt(0, QColor(20, 20, 20));
        // Alpha falls to 0 at radius 46, so the patch blends into the fur painted before it.
        bib.setColorAt(1, QColor(140, 140, 140, 0));
        t.setBrush(bib);
        t.drawEllipse(Face + QPointF(0, 96), 46, 40); // the pale chest
        stripes(t);
        eyes(t);
        noseAndMouth(t);
    }
    screenInk(canvas, tone, Black, Screen::Dots);
    return canvas;
}
