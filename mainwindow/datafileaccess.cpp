// The main window's data-file operations: each failure is shown to the player, and none passes for a success.
#include "mainwindow/form1.h"

#include "puzzle/selection.h"

bool Form1::GetProblem()
{
    const puzzle::Selection &selection = state_.selection;
    if (fileProblems_.check(file_.GetProblem(selection.GT, selection.GL, selection.GS, state_.Prob)))
        return true;
    state_.Prob = puzzle::Board();
    return false;
}

std::int16_t Form1::DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS)
{
    std::int16_t Cleared = stagefile::NotSolved;
    if (!fileProblems_.check(file_.DataFileCheck(GT, GL, GS, Cleared)))
        return stagefile::NotSolved;
    return Cleared;
}

bool Form1::WriteDataTrue(std::int16_t GT, std::int16_t GL, std::int16_t GS)
{
    return fileProblems_.check(file_.WriteDataTrue(GT, GL, GS));
}

bool Form1::WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS)
{
    // "CLEAR" clears the stages in record order: one sync with the last record's write stores all 300.
    const bool last = puzzle::recordNumber(GT, GL, GS) == stagefile::RecordCount;
    return fileProblems_.check(
        file_.WriteDataFalse(GT, GL, GS, last ? stagefile::Sync::BeforeClose : stagefile::Sync::WithALaterWrite));
}
