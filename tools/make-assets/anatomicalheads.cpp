// Stage picture: two anatomical heads and necks in profile, mirrored to face each other.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"
#include "randompoint.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// The left head, facing right; the right one is its mirror image.
QPainterPath headOutline()
{
    // The path is left open between (118, 191) and (40, 191). Filling joins the two ends by
    // itself, while the pen draws no line across the cut neck.
    QPainterPath h;
    h.moveTo(40, 191);                    // nape
    h.cubicTo(44, 150, 20, 120, 28, 80);  // back of the head
    h.cubicTo(36, 20, 110, 6, 140, 40);   // crown to forehead
    h.cubicTo(150, 52, 146, 66, 150, 74); // brow
    h.cubicTo(156, 82, 164, 90, 166, 98); // nose
    h.cubicTo(164, 102, 158, 104, 152, 104);
    h.cubicTo(156, 110, 154, 114, 150, 116); // lips
    h.cubicTo(154, 120, 152, 126, 146, 128);
    h.cubicTo(148, 140, 138, 146, 124, 144); // chin
    h.cubicTo(116, 150, 112, 160, 118, 191); // throat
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
    // This one shape serves as the toned area, the drawn line and the clip for the folds, so a
    // change here moves all three together.
    QPainterPath b;
    b.moveTo(50, 110);
    b.cubicTo(40, 70, 62, 34, 102, 34);
    b.cubicTo(128, 34, 134, 58, 128, 70);
    b.cubicTo(110, 78, 84, 88, 66, 108);
    b.closeSubpath();
    return b;
}

// The folds of the brain: short meandering furrows, clipped to the brain's outline.
void folds(QPainter &p)
{
    // The clip must end with this method, or the parts drawn next with the same painter would be
    // cut to the brain's outline.
    p.save();
    p.setClipPath(brain());
    // The fixed seed gives the same furrows on every run. An extra number drawn anywhere in the
    // loop shifts all the furrows after it.
    QRandomGenerator furrows(9);
    for (int i = 0; i < 26; ++i) {
        QPointF at = randomPoint(furrows, 44, 134, 30, 110);
        double heading = furrows.generateDouble() * 2 * std::numbers::pi;
        QPainterPath f;
        f.moveTo(at);
        for (int step = 0; step < 5; ++step) {
            // Each step turns by at most 1.2 radians either way, so the furrow wanders instead of
            // doubling back sharply.
            heading += (furrows.generateDouble() - 0.5) * 2.4;
            const QPointF next = at + QPointF(std::cos(heading), std::sin(heading)) * 7;
            // The control point is the middle of the step, pushed 3 units sideways. With heading
            // 0, a step from (0, 0) to (7, 0) bends through a control point at (3.5, 3).
            f.quadTo(at + (next - at) * 0.5 + QPointF(-std::sin(heading), std::cos(heading)) * 3, next);
            at = next;
        }
        p.drawPath(f);
    }
    p.restore();
}

// The hindbrain under the back of the brain, finely ribbed.
void cerebellum(QPainter &p)
{
    const QRectF box(50, 96, 30, 20);
    p.drawEllipse(box);
    for (int y = 100; y < 114; y += 3)
        p.drawLine(QPointF(54, y), QPointF(76, y + 1));
}

void face(QPainter &p)
{
    QPainterPath eye;
    eye.moveTo(124, 70);
    eye.quadTo(132, 64, 140, 70);
    eye.quadTo(132, 74, 124, 70);
    p.drawPath(eye);
    p.drawEllipse(QPointF(134, 70), 2, 2);
    QPainterPath tongue;
    tongue.moveTo(142, 116);
    tongue.cubicTo(132, 110, 118, 110, 108, 118);
    tongue.cubicTo(112, 126, 130, 128, 142, 122);
    p.drawPath(tongue);
    QPainterPath palate;
    palate.moveTo(150, 106);
    palate.cubicTo(136, 104, 118, 104, 104, 110);
    p.drawPath(palate);
    QPainterPath jaw;
    jaw.moveTo(144, 130);
    jaw.cubicTo(130, 136, 104, 132, 92, 112);
    p.drawPath(jaw);
}

void spine(QPainter &p)
{
    for (int i = 0; i < 7; ++i) {
        // The vertebrae are 9 high and 11 apart, which leaves gaps of 2. The last one spans 184 to
        // 193, just past the neck's end at 191.
        const double y = 118 + i * 11;
        p.drawRoundedRect(QRectF(60 + i * 0.5, y, 18, 9), 3, 3);
        p.drawLine(QPointF(56 + i * 0.5, y + 4), QPointF(48 + i * 0.5, y + 2)); // the spinous process
    }
    QPainterPath cord; // from the brain stem down behind the vertebrae
    cord.moveTo(84, 104);
    cord.cubicTo(82, 116, 80, 150, 82, 191);
    p.drawPath(cord);
}

void throat(QPainter &p)
{
    QPainterPath airway;
    airway.moveTo(126, 108);
    airway.cubicTo(108, 118, 100, 140, 100, 191);
    // A second moveTo starts a separate line, so both walls share one path without being joined.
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
        // The block ends the painter before screenInk reads the tone image.
        TonePainter t(&tone);
        t.setPen(Qt::NoPen);
        t.setTone(0.16);
        t.drawPath(headOutline());
    }
    screenInk(canvas, tone, Black, Screen::Stipple);
    QImage brainTone = toneLayer(StagePictureSize);
    {
        TonePainter t(&brainTone);
        t.setPen(Qt::NoPen);
        t.setTone(0.4);
        t.drawPath(brain());
    }
    screenInk(canvas, brainTone, Black, Screen::Lines);
    // Opened only after both screens have been inked, so that the outlines lie on top of the
    // tones.
    QPainter p(&canvas);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Black), 2));
    p.drawPath(headOutline());
    p.drawPath(cranium());
    p.setPen(QPen(QColor(Black), 1.5));
    p.drawPath(brain());
    folds(p);
    cerebellum(p);
    face(p);
    spine(p);
    throat(p);
}

} // namespace

QImage drawAnatomicalHeads()
{
    QImage canvas = flatCanvas(StagePictureSize, Colour::Red);
    // The head is drawn on a copy of the left 171 columns, so anything reaching further is cut off
    // and the mirror image holds this half alone.
    QImage left = canvas.copy(0, 0, 171, StagePictureSize.height());
    drawHead(left);
    QPainter p(&canvas);
    p.drawImage(0, 0, left);
    // Column x of the left half lands at 171 + 170 - x: the nose tip at 166 appears again at 175,
    // leaving a narrow gap between the faces.
    p.drawImage(171, 0, left.mirrored(true, false));
    return canvas;
}
