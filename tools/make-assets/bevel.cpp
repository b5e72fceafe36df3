// A pixel's band is its distance from the nearest edge of the area.
#include "bevel.h"

#include <algorithm>

// Measures each pixel's distance to all four edges and paints those nearer than the band's width,
// leaving the interior untouched.
void drawBevel(QImage &image, QRect area, int width, QRgb upperLeft, QRgb lowerRight)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int top = y - area.top();
            const int left = x - area.left();
            const int bottom = area.bottom() - y;
            const int right = area.right() - x;
            const int nearest = std::min({top, left, bottom, right});
            if (nearest >= width)
                continue;
            // On a tie the lower or right edge wins: the bottom-left corner pixel has left =
            // bottom = 0 and gets lowerRight.
            image.setPixel(x, y, (bottom == nearest || right == nearest) ? lowerRight : upperLeft);
        }
    }
}
