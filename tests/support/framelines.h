// Where a frame's lines lie in a picture of it, found by pixels, for the dialog's tests on and off screen.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The first point past the first run of pixels that differ from ground, walking from `from` by `step` for at
// most `steps` pixels; none when the walk meets no such run or never leaves it.
inline std::optional<QPoint> pastLine(const QImage &picture, QRgb ground, QPoint from, QPoint step, int steps)
{
    QPoint p = from;
    int i = 0;
    for (; i < steps && picture.pixel(p) == ground; ++i)
        p += step;
    if (i == steps)
        return std::nullopt;
    for (; i < steps && picture.pixel(p) != ground; ++i)
        p += step;
    if (i == steps)
        return std::nullopt;
    return p;
}

// The area inside the lines of the frame that covers `frame` in the picture. Each line is walked to from
// the frame's outer edge: the top and bottom ones near the right end, clear of the caption, the side ones
// half-way down. The ground is the colour at the frame's top-right corner, outside the lines. Null when a
// line is missing.
inline QRect insideFrameLines(const QImage &picture, const QRect &frame)
{
    const QRgb ground = picture.pixel(frame.topRight());
    const int probeX = frame.right() - 4;
    const int probeY = frame.center().y();
    const int halfHeight = frame.height() / 2;
    const int halfWidth = frame.width() / 2;
    const auto top = pastLine(picture, ground, {probeX, frame.top()}, {0, 1}, halfHeight);
    const auto bottom = pastLine(picture, ground, {probeX, frame.bottom()}, {0, -1}, halfHeight);
    const auto left = pastLine(picture, ground, {frame.left(), probeY}, {1, 0}, halfWidth);
    const auto right = pastLine(picture, ground, {frame.right(), probeY}, {-1, 0}, halfWidth);
    if (!top || !bottom || !left || !right)
        return {};
    return QRect(QPoint(left->x(), top->y()), QPoint(right->x(), bottom->y()));
}

// Why the control does not lie strictly inside the lines of the frame; empty when it does.
inline QString whyNotInsideFrameLines(const QImage &picture, const QRect &frame, const QRect &control)
{
    const QRect inside = insideFrameLines(picture, frame);
    if (inside.isNull())
        return QStringLiteral("a line of the frame is missing");
    if (inside.contains(control))
        return {};
    return QStringLiteral("inside the lines (%1, %2)-(%3, %4), the control (%5, %6)-(%7, %8)")
        .arg(inside.left())
        .arg(inside.top())
        .arg(inside.right())
        .arg(inside.bottom())
        .arg(control.left())
        .arg(control.top())
        .arg(control.right())
        .arg(control.bottom());
}
