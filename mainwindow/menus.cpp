// The GAME menu: type and level, the game-select dialog, and the picture switch.
#include "mainwindow/form1.h"

#include "selectdialog/form2.h"

#include <QAction>
#include <QRadioButton>

namespace {

// A choice already in force restarts the stage all the same, with a fresh shuffle; only a changed one
// reaches the dialog and the layout.
void ChooseAndRestart(Form1 &form1, std::int16_t &selection, int Index, QRadioButton *option)
{
    if (selection != Index) {
        selection = std::int16_t(Index);
        option->setChecked(true);
        form1.Resize();
    }
    form1.StartGame();
}

} // namespace

void Form1::mnuTypeSelect_Click(int Index)
{
    ChooseAndRestart(*this, state_.selection.GT, Index, form2_->Option1[Index]);
}

void Form1::mnuLevelSelect_Click(int Index)
{
    ChooseAndRestart(*this, state_.selection.GL, Index, form2_->Option2[Index]);
}

void Form1::mnuStage_Click()
{
    PictureMasking();
    form2_->exec();
}

void Form1::mnuPicture_Click() { ShowStagePictureBySwitch(); }
