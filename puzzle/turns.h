// Turning one column of the board by one line, with wrap-around.
#pragma once

#include "board.h"

namespace puzzle {

enum class Direction { Up, Down };

struct Turn {
    int column = 1; // 1..9
    Direction direction = Direction::Up;
    bool operator==(const Turn &) const = default;
};

void TurnColumn(Board &Prob, Turn turn);

// The turn of arrow button Image1(index): 0..8 turn columns 1..9 up, 9..17 turn them down.
constexpr Turn ArrowTurn(int index)
{
    return index < ColumnCount ? Turn{index + 1, Direction::Up} : Turn{index - ColumnCount + 1, Direction::Down};
}

} // namespace puzzle
