// The standard 16-colour palette.
#include "palette.h"

#include <QtGlobal>

#include <array>

QColor QBColor(int index)
{
    // Entries are 0xRRGGBB with no alpha byte set; fromRgb ignores alpha, so they come out opaque.
    static constexpr std::array<QRgb, 16> colours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    Q_ASSERT(index >= 0 && index < int(colours.size()));
    // Where asserts are compiled out, the index is clamped: 20 gives entry 15, -1 entry 0.
    return QColor::fromRgb(colours[qBound(0, index, int(colours.size()) - 1)]);
}
