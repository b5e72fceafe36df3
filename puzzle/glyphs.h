// The operator and relation glyphs as the board holds them.
#pragma once

namespace puzzle {

inline constexpr char16_t GlyphAdd = u'\uFF0B';      // ＋
inline constexpr char16_t GlyphSubtract = u'\uFF0D'; // －
inline constexpr char16_t GlyphMultiply = u'\u00D7'; // ×
inline constexpr char16_t GlyphDivide = u'\u00F7';   // ÷
inline constexpr char16_t GlyphEqual = u'\uFF1D';    // ＝
inline constexpr char16_t GlyphGreater = u'\uFF1E';  // ＞
inline constexpr char16_t GlyphLess = u'\uFF1C';     // ＜

} // namespace puzzle
