// Scrambling a stage's board by turning every column in use up by a random count.
#include "shuffle.h"

#include "evaluation.h"
#include "level.h"
#include "turns.h"

#include <cmath>

namespace puzzle {

namespace {

// Int(5r + 1) taken exactly: r has 24 bits, so 5r is exact in double precision.
std::int16_t drawRotCount(Random &random)
{
    return static_cast<std::int16_t>(std::floor(5.0 * double(random.next()) + 1.0));
}

int rowsHolding(const Board &Prob)
{
    int count = 0;
    for (int row = 1; row <= RowCount; ++row)
        if (CheckLine(Prob, row, Prob(RelationColumn, row)) == -1)
            ++count;
    return count;
}

} // namespace

ShuffleOutcome Shuffle(Board &Prob, int GL, Random &random)
{
    ShuffleOutcome outcome;
    do {
        ++outcome.attempts;
        for (int c = 1; c <= ColumnCount; ++c) {
            if (!columnInUse(c, GL))
                continue;
            outcome.RotCount[c] = drawRotCount(random);
            for (int k = 0; k < outcome.RotCount[c]; ++k)
                turnColumn(Prob, Turn{c, Direction::Up});
        }
    } while (rowsHolding(Prob) == RowCount && outcome.attempts < ShuffleAttemptLimit);
    return outcome;
}

} // namespace puzzle
