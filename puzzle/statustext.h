// The texts of the status line.
#pragma once

#include <QString>

#include <cstdint>

namespace puzzle {

QString TypeName(std::int16_t GT);
QString LevelName(std::int16_t GL);
// "[Equal Only] Junior 1"
QString StatusText(std::int16_t GT, std::int16_t GL, std::int16_t GS);

} // namespace puzzle
