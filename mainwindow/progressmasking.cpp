// The progress picture: the dialog's photograph with a black box over the cell of every unsolved stage.
#include "mainwindow/form1.h"

#include "selectdialog/form2.h"

#include <vector>

void Form1::PictureMasking()
{
    const FileProblemReport::Batch batch(fileProblems_);
    std::vector<std::int16_t> coveredCells;
    for (std::int16_t t = 0; t < puzzle::TypeCount; ++t)
        for (std::int16_t l = 0; l < puzzle::LevelCount; ++l)
            for (std::int16_t s = 1; s <= puzzle::StagesPerLevel; ++s) {
                // Once the file has failed, the flags left unread are not asked for: their cells stay
                // covered, since nothing shows that those stages were solved.
                const std::int16_t Cleared = fileProblems_.failed() ? stagefile::NotSolved : DataFileCheck(t, l, s);
                if (Cleared == stagefile::NotSolved)
                    coveredCells.push_back(state_.MaskCell[puzzle::recordNumber(t, l, s)]);
            }
    form2_->drawProgress(coveredCells);
}
