// The photograph: an astronaut with a backpack unit floating over black space, the Earth below.
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

constexpr QSize PhotoSize{179, 133};

void earth(QPainter &p)
{
    const QPointF centre(70, 330);
    const double radius = 240;
    QRadialGradient haze(centre, radius + 8);
    haze.setColorAt((radius - 4) / (radius + 8), QColor(140, 190, 255));
    haze.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    p.drawEllipse(centre, radius + 8, radius + 8);

    QRadialGradient ocean(centre + QPointF(-40, -120), radius * 1.4);
    ocean.setColorAt(0, QColor(70, 140, 230));
    ocean.setColorAt(0.5, QColor(20, 70, 170));
    ocean.setColorAt(1, QColor(5, 20, 70));
    p.setBrush(ocean);
    p.drawEllipse(centre, radius, radius);

    // Clouds: soft white streaks following the curve of the limb.
    p.save();
    QPainterPath globe;
    globe.addEllipse(centre, radius, radius);
    p.setClipPath(globe);
    QRandomGenerator clouds(5);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(clouds.bounded(-10, 190), clouds.bounded(90, 140));
        QRadialGradient puff(at, clouds.bounded(6, 18));
        puff.setColorAt(0, QColor(255, 255, 255, 200));
        puff.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(puff);
        p.drawEllipse(at, 20, 5);
    }
    p.restore();
}

void suitPart(QPainter &p, const QRectF &box, double radius, double angle)
{
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.6, QColor(215, 215, 220));
    shade.setColorAt(1, QColor(120, 120, 135));
    p.save();
    p.translate(box.center());
    p.rotate(angle);
    p.translate(-box.center());
    p.setBrush(shade);
    p.drawRoundedRect(box, radius, radius);
    p.restore();
}

void astronaut(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 70), 0.6));
    // The backpack unit, with its two arms reaching forward.
    QLinearGradient pack(QPointF(62, 20), QPointF(110, 80));
    pack.setColorAt(0, QColor(235, 235, 230));
    pack.setColorAt(1, QColor(110, 110, 105));
    p.setBrush(pack);
    p.drawRoundedRect(QRectF(60, 18, 44, 52), 4, 4);
    p.setBrush(QColor(90, 90, 95));
    p.drawRect(QRectF(102, 38, 22, 5));
    p.drawRect(QRectF(56, 40, 10, 5));

    suitPart(p, QRectF(78, 62, 12, 34), 6, 18);   // far leg
    suitPart(p, QRectF(92, 60, 13, 38), 6, -8);   // near leg
    suitPart(p, QRectF(76, 28, 34, 40), 10, 0);   // torso
    suitPart(p, QRectF(104, 30, 10, 26), 5, -40); // arm on the control
    suitPart(p, QRectF(70, 34, 10, 26), 5, 30);

    QRadialGradient helmet(QPointF(88, 16), 16);
    helmet.setColorAt(0, QColor(255, 255, 255));
    helmet.setColorAt(1, QColor(150, 150, 160));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(93, 22), 12, 12);
    QLinearGradient visor(QPointF(90, 16), QPointF(104, 30));
    visor.setColorAt(0, QColor(230, 190, 90));
    visor.setColorAt(1, QColor(60, 40, 10));
    p.setBrush(visor);
    p.drawEllipse(QPointF(97, 23), 7, 6);
}

} // namespace

QImage drawAstronaut()
{
    QImage photo(PhotoSize, QImage::Format_RGB32);
    photo.fill(Qt::black);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    earth(p);
    astronaut(p);
    return photo;
}
