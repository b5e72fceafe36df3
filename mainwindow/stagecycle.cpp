// Start-up and the stage cycle: every stage start reads the stage, shows it, shuffles it, then shows the board.
#include "mainwindow/form1.h"

#include "mainwindow/programmessage.h"
#include "mainwindow/tilestyle.h"
#include "puzzle/maskcell.h"
#include "puzzle/statustext.h"
#include "selectdialog/form2.h"
#include "widgets/palette.h"

#include <QLabel>

// Form_Load sets up the state once and runs the first stage start, or returns false before
// touching any state when the data file is not usable. StartGame is the cycle itself: SetProblem
// leaves Picture1 hidden, and it is shown again only after Shuffle has returned.
bool Form1::Form_Load()
{
    if (const stagefile::Status usable = file_.checkUsable(); !usable.ok()) {
        showProgramMessage(QMessageBox::Critical, usable.message());
        return false;
    }
    state_.random.seed(1);
    // Must follow the seeding: the table's 2000 draws then start from seed 1 and come out the same
    // on every run.
    state_.MaskCell = puzzle::makeMaskCell(state_.random);
    for (int i = 1; i <= puzzle::ColumnCount; ++i) {
        // The controls count from 0 and the state from 1, so BtnLeft[1] comes from Image1[0].
        state_.BtnLeft[i] = std::int16_t(Image1[i - 1]->x());
        state_.TileLeft[i] = std::int16_t(Label1[i - 1]->x());
    }
    mnuSound->setChecked(true);
    mnuPicture->setChecked(true);
    state_.selection = {0, 0, 1};
    StartGame();
    return true;
}

void Form1::StartGame()
{
    const FileProblemReport::Batch batch(fileProblems_);
    GetProblem();
    SetProblem();
    Shuffle();
    Picture1->show();
}

void Form1::SetProblem()
{
    const puzzle::Selection &selection = state_.selection;
    if (!form2_)
        form2_ = new Form2(state_.selection, *this, this);
    form2_->mirrorSelection();

    Label3->setText(puzzle::statusText(selection.GT, selection.GL, selection.GS));
    QPalette statusLook = Label3->palette();
    statusLook.setColor(CaptionRole, QBColor(solvedColour(DataFileCheck(selection.GT, selection.GL, selection.GS))));
    Label3->setPalette(statusLook);

    Resize();
    writeAllCaptions();
    Picture1->hide();
    showStagePictureBySwitch();
}

// The stage picture lies behind the board while "Picture" has its check mark; without it, black.
void Form1::showStagePictureBySwitch()
{
    if (mnuPicture->isChecked()) {
        // GS starts at 1, so stage 1 takes picture 0; stages beyond the last picture start again
        // from the first.
        Picture1->setPicture(stagePicture((state_.selection.GS - 1) % Image3.size()));
    } else {
        Picture1->setPicture(QPixmap());
        Picture1->setBackColor(QBColor(Black));
    }
}
