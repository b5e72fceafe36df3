// Turning one column of the board by one line, with wrap-around.
#include "turns.h"

#include <utility>

namespace puzzle {

void turnColumn(Board &Prob, Turn turn)
{
    const int c = turn.column;
    if (turn.direction == Direction::Up) {
        QString saved = std::move(Prob(c, 1));
        for (int j = 1; j < RowCount; ++j)
            Prob(c, j) = std::move(Prob(c, j + 1));
        Prob(c, RowCount) = std::move(saved);
    } else {
        QString saved = std::move(Prob(c, RowCount));
        for (int j = RowCount; j > 1; --j)
            Prob(c, j) = std::move(Prob(c, j - 1));
        Prob(c, 1) = std::move(saved);
    }
}

} // namespace puzzle
