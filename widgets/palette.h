// The standard 16-colour palette by index 0..15.
#pragma once

#include <QColor>

QColor QBColor(int index);

inline constexpr int Black = 0;
inline constexpr int LightBlue = 9;
inline constexpr int LightRed = 12;
inline constexpr int Yellow = 14;
