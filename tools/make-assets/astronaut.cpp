// The photograph: an astronaut with a backpack unit floating over black space, the Earth below.
#include "pictures.h"
#include "randompoint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Paints the Earth in photo coordinates first, then moves, tilts and shrinks the painter so that
// the figure can be drawn in units of its own around an origin in the torso. Depth comes from
// drawing order alone: the backpack goes first, then legs, torso, arms and helmet, each covering
// what lies behind it. Arms and legs start as a three-point axis that limb turns into an outline,
// and fillPart shades them from a lit point to a shaded one.
constexpr QSize PhotoSize{179, 133};
// The centre lies far below the photo, so only a shallow arc shows: the globe's top is at y = 420
// - 330 = 90, and the photo ends at 133.
constexpr QPointF EarthCentre{60, 420};
constexpr double EarthRadius = 330;

void earth(QPainter &p)
{
    p.setPen(Qt::NoPen);
    QRadialGradient glow(EarthCentre, EarthRadius + 10);
    // Up to this stop, at 330 / 340 or about 0.97, the glow has its full colour, which the ocean
    // then covers. The fade to nothing takes up just the 10 units outside the globe.
    glow.setColorAt(EarthRadius / (EarthRadius + 10), QColor(120, 180, 255, 220));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(EarthCentre, EarthRadius + 10, EarthRadius + 10);

    // Centred near the visible edge rather than at EarthCentre, so that the whole change from
    // light to dark blue falls within the photo.
    QRadialGradient ocean(QPointF(40, 96), 150);
    ocean.setColorAt(0, QColor(60, 130, 220));
    ocean.setColorAt(0.45, QColor(22, 72, 168));
    ocean.setColorAt(1, QColor(6, 24, 80));
    p.setBrush(ocean);
    p.drawEllipse(EarthCentre, EarthRadius, EarthRadius);

    p.save();
    QPainterPath globe;
    globe.addEllipse(EarthCentre, EarthRadius, EarthRadius);
    // Clouds are placed from y = 88 on, above the globe's top, and without the clip they would
    // spill into black space.
    p.setClipPath(globe);
    QRandomGenerator weather(5);
    // Land in faint brown-green, clouds in bands that flatten towards the horizon.
    for (int i = 0; i < 6; ++i) {
        const QPointF at = randomPoint(weather, 0, 179, 104, 133);
        p.setBrush(QColor(90, 110, 70, 110));
        const int across = weather.bounded(8, 20);
        const int high = weather.bounded(3, 7);
        p.drawEllipse(at, across, high);
    }
    for (int i = 0; i < 140; ++i) {
        const QPointF at = randomPoint(weather, -20, 200, 88, 140);
        // Clouds flatten towards the horizon at y = 90. At y = 99 the depth is 9 / 45 = 0.2, and
        // the scaling below halves it, so a puff of radius 10 is drawn with a height radius of 1.
        const double depth = std::clamp((at.y() - 90) / 45.0, 0.15, 1.0);
        const double width = weather.bounded(5, 18);
        QRadialGradient puff(at, width);
        puff.setColorAt(0, QColor(255, 255, 255, weather.bounded(120, 230)));
        puff.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(puff);
        p.save();
        // Moving to the cloud's centre and back makes it turn and flatten about its own middle.
        // The gradient is squashed along with the ellipse, and the restore keeps these changes
        // from piling up from cloud to cloud.
        p.translate(at);
        // The factor 57.3 turns radians into degrees: at x = 165 the tilt is 105 / 330 = 0.318
        // radians, or about 18 degrees.
        p.rotate((at.x() - EarthCentre.x()) / EarthRadius * 57.3); // follow the curve of the limb
        p.scale(1, depth * 0.5);
        p.translate(-at);
        p.drawEllipse(at, width, width);
        p.restore();
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    // Drawn after the clip is lifted, because most of this line's width lies outside the globe.
    p.setPen(QPen(QColor(170, 210, 255, 200), 1.5));
    p.drawEllipse(EarthCentre, EarthRadius + 0.5, EarthRadius + 0.5);
}

// Lit from the upper left: white on the lit side, a cool grey in the shade.
QLinearGradient suitShade(QPointF from, QPointF to)
{
    QLinearGradient shade(from, to);
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.55, QColor(222, 224, 228));
    shade.setColorAt(1, QColor(118, 122, 138));
    return shade;
}

QPainterPath limb(QPointF a, QPointF b, QPointF c, double width)
{
    QPainterPath axis;
    axis.moveTo(a);
    axis.lineTo(b);
    axis.lineTo(c);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke of a bent axis can overlap itself at the joint; simplifying it leaves one
    // outline, so the pen draws no lines inside the limb. The round caps reach half the width past
    // both end points.
    return stroker.createStroke(axis).simplified();
}

void fillPart(QPainter &p, const QPainterPath &part, QPointF lit, QPointF shaded)
{
    p.setBrush(suitShade(lit, shaded));
    p.drawPath(part);
}

void backpack(QPainter &p)
{
    QLinearGradient metal(QPointF(-26, -36), QPointF(26, 18));
    metal.setColorAt(0, QColor(240, 240, 236));
    metal.setColorAt(0.6, QColor(186, 186, 180));
    metal.setColorAt(1, QColor(92, 92, 90));
    p.setBrush(metal);
    // At 52 units wide against the torso's 30, the pack shows 11 units on either side of it.
    p.drawRoundedRect(QRectF(-26, -36, 52, 54), 4, 4);
    p.setPen(QPen(QColor(120, 120, 118), 0.6));
    p.drawLine(QPointF(-26, -12), QPointF(26, -12));
    p.drawLine(QPointF(-18, -36), QPointF(-18, 18));
    p.drawLine(QPointF(18, -36), QPointF(18, 18));
    // The two arms of the unit reach forward, with a hand controller at each end.
    p.setPen(QPen(QColor(50, 50, 55), 0.5));
    QLinearGradient rail(QPointF(0, -6), QPointF(0, 2));
    rail.setColorAt(0, QColor(200, 200, 205));
    rail.setColorAt(1, QColor(70, 70, 78));
    p.setBrush(rail);
    p.drawRoundedRect(QRectF(-40, -6, 16, 7), 2, 2);
    p.drawRoundedRect(QRectF(24, -6, 16, 7), 2, 2);
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(-42, -10, 5, 9));
    p.drawRect(QRectF(37, -10, 5, 9));
}

void figure(QPainter &p)
{
    p.setPen(QPen(QColor(80, 82, 96), 0.5));
    backpack(p);
    fillPart(p, limb({-7, 12}, {-11, 32}, {-9, 52}, 12), {-16, 10}, {0, 50}); // far leg
    fillPart(p, limb({7, 12}, {12, 31}, {13, 50}, 13), {0, 10}, {20, 50});    // near leg
    p.setBrush(QColor(235, 236, 240));
    p.drawRoundedRect(QRectF(-16, 48, 13, 8), 3, 3); // boots
    p.drawRoundedRect(QRectF(7, 46, 14, 8), 3, 3);
    QPainterPath torso;
    torso.addRoundedRect(QRectF(-15, -22, 30, 38), 9, 9);
    fillPart(p, torso, {-15, -22}, {15, 16});
    p.setBrush(QColor(150, 152, 160));
    p.drawRoundedRect(QRectF(-8, -8, 16, 9), 2, 2); // the chest control box
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 30));
    p.drawEllipse(QPointF(-4, -4), 1.2, 1.2);
    p.setBrush(QColor(40, 150, 60));
    p.drawEllipse(QPointF(0, -4), 1.2, 1.2);
    p.setBrush(QColor(230, 190, 40));
    p.drawEllipse(QPointF(4, -4), 1.2, 1.2);
    // The lamps were drawn without a pen, so the outline has to be set again for the arms.
    p.setPen(QPen(QColor(80, 82, 96), 0.5));
    // The arms end at x = -38 and 38, where backpack draws the hand controllers and the gloves go
    // on top, so these positions must change together.
    fillPart(p, limb({-13, -16}, {-24, -2}, {-38, -4}, 10), {-20, -18}, {-30, 4}); // arms on the controllers
    fillPart(p, limb({13, -16}, {26, -2}, {38, -4}, 10), {10, -18}, {34, 4});
    p.setBrush(QColor(210, 212, 218));
    p.drawEllipse(QPointF(-38, -5), 4, 4); // gloves
    p.drawEllipse(QPointF(38, -5), 4, 4);

    // The gradient's centre sits up and to the left of the helmet's own, which puts the highlight
    // on the lit side.
    QRadialGradient helmet(QPointF(-5, -40), 16);
    helmet.setColorAt(0, QColor(255, 255, 255));
    helmet.setColorAt(1, QColor(140, 142, 155));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(0, -31), 12, 12);
    QLinearGradient visor(QPointF(-6, -38), QPointF(8, -24));
    visor.setColorAt(0, QColor(250, 214, 120));
    visor.setColorAt(0.5, QColor(176, 120, 40));
    visor.setColorAt(1, QColor(50, 30, 10));
    p.setBrush(visor);
    p.drawEllipse(QPointF(-1, -30), 8, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240, 200));
    p.drawEllipse(QPointF(-4, -33), 2.2, 1.4); // the sun in the visor
}

} // namespace

QImage drawAstronaut()
{
    QImage photo(PhotoSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill is needed as well as being the black of
    // space.
    photo.fill(Qt::black);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    earth(p);
    // Points pass through these three calls in reverse: scaled, then turned, then moved. The
    // helmet's centre (0, -31) ends up near (87, 21), so the figure leans to the left.
    p.translate(94, 50);
    p.rotate(-14);
    p.scale(0.95, 0.95);
    figure(p);
    return photo;
}
