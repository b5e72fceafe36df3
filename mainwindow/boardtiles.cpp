// Copying the board into its tiles, and the shuffle that scrambles a stage before it is shown.
#include "mainwindow/form1.h"

#include "mainwindow/tilestyle.h"
#include "puzzle/blanks.h"
#include "puzzle/level.h"
#include "puzzle/shuffle.h"

#include <QLabel>

// Image1_MouseUp calls this for the turned column alone, so a click rewrites five tiles instead of
// 45.
void Form1::writeColumnCaptions(int column)
{
    for (int row = 1; row <= puzzle::RowCount; ++row)
        Label1[tileIndex(column, row)]->setText(puzzle::withoutBlanks(state_.Prob(column, row)));
}

void Form1::writeAllCaptions()
{
    for (int column = 1; column <= puzzle::ColumnCount; ++column)
        writeColumnCaptions(column);
}

void Form1::Shuffle()
{
    // RotCount is indexed by column from 1, Label2 from 0: column 3's count goes to Label2[2].
    // Columns outside the level keep their earlier text.
    const puzzle::ShuffleOutcome outcome = puzzle::Shuffle(state_.Prob, state_.selection.GL, state_.random);
    for (int column = 1; column <= puzzle::ColumnCount; ++column)
        if (puzzle::columnInUse(column, state_.selection.GL))
            Label2[column - 1] = QString::number(outcome.RotCount[column]);
    writeAllCaptions();
    // The returned count is dropped here; Image1_MouseUp is what compares it with RowCount.
    CheckAllLines();
}
