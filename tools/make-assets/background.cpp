// The window's background: stacked cubes, large and small, in isometric view.
#include "colours.h"
#include "pictures.h"

#include <QPainter>
#include <QPolygon>

namespace {

// A unit edge along x goes 9 px right and 5 px down, along y 9 px left and 5 px down, and a
// unit of height 10 px up. Three units along x and back along y is one repeat: 54 px.
constexpr int StepX = 9, StepY = 5, Rise = 10;
constexpr int Repeat = 3;

// Heights of the columns within one repeat, above a slope falling towards the viewer: the
// 2 x 2 block at the origin stands as one large cube, the other columns as small ones.
constexpr int Relief[Repeat][Repeat] = {
    {0, 1, 0},
    {1, 2, 1},
    {0, 1, 0},
};

int height(int x, int y)
{
    const auto wrap = [](int v) { return ((v % Repeat) + Repeat) % Repeat; };
    return -x - y + Relief[wrap(x)][wrap(y)];
}

QPoint project(int x, int y, int z)
{
    constexpr int OriginX = 200, OriginY = 150;
    return {OriginX + (x - y) * StepX, OriginY + (x + y) * StepY - z * Rise};
}

} // namespace

QImage drawBackground()
{
    using namespace Colour;
    QImage canvas(399, 300, QImage::Format_RGB32);
    canvas.fill(Black);
    QPainter painter(&canvas);
    painter.setPen(Qt::NoPen);
    constexpr int Depth = 4; // deeper than any step, so no gap shows below a face
    constexpr int Reach = 40;
    // Back to front: a column in front is painted over those behind it.
    for (int sum = -2 * Reach; sum <= 2 * Reach; ++sum) {
        for (int x = -Reach; x <= Reach; ++x) {
            const int y = sum - x;
            if (y < -Reach || y > Reach)
                continue;
            const int h = height(x, y);
            const QPoint top = project(x, y, h);
            if (top.x() < -40 || top.x() > 440 || top.y() < -60 || top.y() > 360)
                continue;
            painter.setBrush(QColor(BrightGreen));
            painter.drawPolygon(QPolygon({project(x, y + 1, h), project(x + 1, y + 1, h),
                                          project(x + 1, y + 1, h - Depth), project(x, y + 1, h - Depth)}));
            painter.setBrush(QColor(Black));
            painter.drawPolygon(QPolygon({project(x + 1, y, h), project(x + 1, y + 1, h),
                                          project(x + 1, y + 1, h - Depth), project(x + 1, y, h - Depth)}));
            painter.setBrush(QColor(DarkGreen));
            painter.drawPolygon(
                QPolygon({project(x, y, h), project(x + 1, y, h), project(x + 1, y + 1, h), project(x, y + 1, h)}));
        }
    }
    return canvas;
}
