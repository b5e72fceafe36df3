// A point drawn from a seeded generator, x before y on every compiler.
#pragma once

#include <QPointF>
#include <QRandomGenerator>

// Arguments of one call may be evaluated in any order, so each coordinate is its own statement.
inline QPointF randomPoint(QRandomGenerator &random, int left, int right, int top, int bottom)
{
    const int x = random.bounded(left, right);
    const int y = random.bounded(top, bottom);
    return QPointF(x, y);
}
