// The standard 16-colour palette by index 0..15.
#pragma once

#include <QColor>

#include <cstdint>

QColor QBColor(int index);

inline constexpr int Black = 0;
inline constexpr int LightBlue = 9;
inline constexpr int LightRed = 12;
inline constexpr int Yellow = 14;

// The colour both windows give a stage by its stored solved flag: light blue for -1 (solved), light red for
// any other value.
constexpr int solvedColour(std::int16_t Cleared) { return Cleared == -1 ? LightBlue : LightRed; }
