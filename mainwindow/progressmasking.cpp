// The progress picture: the dialog's photograph with a black box over the cell of every unsolved stage.
#include "mainwindow/form1.h"

#include "selectdialog/form2.h"
#include "selectdialog/progresspicture.h"
#include "widgets/palette.h"

void Form1::PictureMasking()
{
    const FileProblemReport::Batch batch(fileProblems_);
    form2_->Picture1->SetPicture(form2_->Image1);
    for (std::int16_t t = 0; t < puzzle::TypeCount; ++t)
        for (std::int16_t l = 0; l < puzzle::LevelCount; ++l)
            for (std::int16_t s = 1; s <= puzzle::StagesPerLevel; ++s) {
                // Once the file has failed, the flags left unread are not asked for: their cells stay
                // covered, since nothing shows that those stages were solved.
                const std::int16_t Cleared = fileProblems_.Failed() ? stagefile::NotSolved : DataFileCheck(t, l, s);
                if (Cleared == stagefile::NotSolved) {
                    const ProgressBox box = ProgressCellBox(state_.MaskCell[puzzle::RecordNumber(t, l, s)]);
                    form2_->Picture1->FillBox(box.corner1, box.corner2, QBColor(Black));
                }
            }
}
