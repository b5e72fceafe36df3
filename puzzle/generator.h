// Drawing random boards whose five equations all hold.
#pragma once

#include "board.h"
#include "random.h"

#include <cstdint>

namespace puzzle {

// Fills all 45 cells of Prob with a board of level GL and type GT.
void MakeProblem(Board &Prob, std::int16_t GL, std::int16_t GT, Random &random);

} // namespace puzzle
