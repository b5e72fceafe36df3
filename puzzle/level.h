// Which columns a level uses.
#pragma once

#include "board.h"

namespace puzzle {

// The operand and operator columns 1..n of level GL (3, 5 or 7).
constexpr int operandColumnCount(int GL) { return 2 * GL + 3; }

// Columns 8 and 9 are in use at every level.
constexpr bool columnInUse(int column, int GL)
{
    return column <= operandColumnCount(GL) || column == RelationColumn || column == ResultColumn;
}

} // namespace puzzle
