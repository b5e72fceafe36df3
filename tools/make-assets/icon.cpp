// The window's icon: a grey tile with a raised edge and a plus sign cut into it.
#include "bevel.h"
#include "colours.h"
#include "pictures.h"

#include <cstdlib>

namespace {

constexpr int Size = 32;
constexpr int centre = 15;
constexpr int Arm = 12;    // the plus is 2 * Arm + 1 = 25 px across
constexpr int HalfBar = 2; // bars 5 px thick

bool onPlus(int x, int y)
{
    const int dx = std::abs(x - centre), dy = std::abs(y - centre);
    return (dx <= HalfBar && dy <= Arm) || (dy <= HalfBar && dx <= Arm);
}

bool onOutline(int x, int y)
{
    return onPlus(x, y) && !(onPlus(x - 1, y) && onPlus(x + 1, y) && onPlus(x, y - 1) && onPlus(x, y + 1));
}

} // namespace

QImage drawIcon()
{
    using namespace Colour;
    QImage icon(Size, Size, QImage::Format_RGB32);
    icon.fill(LightGrey);
    drawBevel(icon, icon.rect(), 2, White, DarkGrey);
    // The highlight sits one pixel down and right of the outline, so the plus looks cut in.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (onOutline(x - 1, y - 1))
                icon.setPixel(x, y, White);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (onOutline(x, y))
                icon.setPixel(x, y, Black);
    return icon;
}
