// The texts of the status line.
#include "statustext.h"

#include "selection.h"

#include <QtGlobal>

#include <array>

namespace puzzle {

// Builds the status line from two name tables indexed directly by type and level, so GT must be 0
// or 1 and GL 0 to 2.
QString typeName(std::int16_t GT)
{
    static const std::array<QString, TypeCount> names = {QStringLiteral("Equal Only"), QStringLiteral("Various")};
    Q_ASSERT(GT >= 0 && GT < TypeCount);
    return names[GT];
}

QString levelName(std::int16_t GL)
{
    static const std::array<QString, LevelCount> names = {QStringLiteral("Junior"), QStringLiteral("Senior"),
                                                          QStringLiteral("Expert")};
    Q_ASSERT(GL >= 0 && GL < LevelCount);
    return names[GL];
}

QString statusText(std::int16_t GT, std::int16_t GL, std::int16_t GS)
{
    // The names fill %1 and %2 in one pass; the number then takes the remaining %3.
    return QStringLiteral("[%1] %2 %3").arg(typeName(GT), levelName(GL)).arg(GS);
}

} // namespace puzzle
