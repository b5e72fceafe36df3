// Evaluating the rows as the tiles show them, and restyling the rows whose state changed.
#include "mainwindow/form1.h"

#include "mainwindow/tilestyle.h"

#include <QLabel>

// Reads each row's relation caption and present look off its tiles, has the puzzle code judge them
// against state_.Prob, and repaints all nine tiles of just the rows whose look must change.
std::int16_t Form1::CheckAllLines()
{
    std::array<QString, puzzle::RowCount> relations;
    std::array<bool, puzzle::RowCount> shownHolding{};
    for (int row = 1; row <= puzzle::RowCount; ++row) {
        relations[row - 1] = Label1[tileIndex(puzzle::RelationColumn, row)]->text();
        // Column 1 can stand for its whole row, since the loop below styles a row's nine tiles
        // together.
        shownHolding[row - 1] = showsHolding(*Label1[tileIndex(1, row)]);
    }
    const puzzle::LinesChecked checked = puzzle::CheckAllLines(state_.Prob, relations, shownHolding);
    for (int row = 1; row <= puzzle::RowCount; ++row)
        if (const auto style = checked.restyle[row - 1])
            for (int column = 1; column <= puzzle::ColumnCount; ++column)
                setTileStyle(*Label1[tileIndex(column, row)], *style);
    return checked.count;
}
