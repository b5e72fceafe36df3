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

void turnColumn(Board &Prob, Turn turn);

} // namespace puzzle
