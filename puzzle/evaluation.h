// Evaluating the equations of the board, in single precision as the game always has.
#pragma once

#include "board.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace puzzle {

// The value of a left-hand side that divides by zero, or that is not well formed.
inline constexpr float CalcError = -999997.0f;

// Token codes of the four operators; far outside every value a row can reach.
inline constexpr float OpAdd = -77771.0f;
inline constexpr float OpSub = -77772.0f;
inline constexpr float OpMul = -77773.0f;
inline constexpr float OpDiv = -77774.0f;

// The left-hand side of row LineNum (columns 1..7, up to the first empty cell).
float CalcLeft(const Board &Prob, int LineNum);

// -1 when row LineNum holds, 0 when not. The relation is the caption its relation tile shows.
std::int16_t CheckLine(const Board &Prob, int LineNum, QStringView relation);

enum class RowStyle { Holding, NotHolding };

struct LinesChecked {
    std::int16_t count = 0;
    // Per row 1..5 (index row - 1): the style to give its nine tiles, or none when they already show it.
    std::array<std::optional<RowStyle>, RowCount> restyle;
};

// The rows that hold, and which rows must change their look.
// relations: the caption of each row's relation tile; shownHolding: whether each row's first tile is transparent.
LinesChecked CheckAllLines(const Board &Prob, const std::array<QString, RowCount> &relations,
                           const std::array<bool, RowCount> &shownHolding);

} // namespace puzzle
