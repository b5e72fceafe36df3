// Scrambling a stage's board by turning every column in use up by a random count.
#pragma once

#include "board.h"
#include "random.h"

#include <array>
#include <cstdint>

namespace puzzle {

// A board that holds in every arrangement would keep shuffling forever; after this many attempts
// it is shown as it stands.
inline constexpr int ShuffleAttemptLimit = 1000;

struct ShuffleOutcome {
    // RotCount of the last attempt, per column 1..9; 0 for a column the level does not use.
    std::array<std::int16_t, ColumnCount + 1> RotCount{};
    int attempts = 0;
};

// Draws one number per column in use, ascending, turns each column up RotCount = Int(5r + 1) times,
// and repeats from the present arrangement while all five rows hold (relations read from column 8).
ShuffleOutcome Shuffle(Board &Prob, int GL, Random &random);

} // namespace puzzle
