// The order in which the progress picture gives its cells to the stages.
#pragma once

#include "random.h"
#include "selection.h"

#include <array>
#include <cstdint>

namespace puzzle {

using MaskCellTable = std::array<std::int16_t, StageCount + 1>;

// Entry n (1..300) is the cell of stage record n: the identity, then 1000 swaps of two entries drawn
// uniformly from 1..300. Entry 0 stays 0. Takes 2000 numbers from random.
MaskCellTable makeMaskCell(Random &random);

} // namespace puzzle
