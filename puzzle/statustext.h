// The texts of the status line.
#pragma once

#include <QString>

#include <cstdint>

namespace puzzle {

QString typeName(std::int16_t GT);
QString levelName(std::int16_t GL);
// "[Equal Only] Junior 1"
QString statusText(std::int16_t GT, std::int16_t GL, std::int16_t GS);

} // namespace puzzle
