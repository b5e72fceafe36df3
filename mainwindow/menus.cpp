// The GAME menu: type and level, the game-select dialog, and the picture switch.
#include "mainwindow/form1.h"

#include "selectdialog/form2.h"

#include <QAction>

// A choice already in force restarts the stage all the same, with a fresh shuffle; only a changed one
// reaches the dialog and the layout.
void Form1::chooseAndRestart(std::int16_t &selection, int Index, void (Form2::*mirror)(int))
{
    if (selection != Index) {
        selection = std::int16_t(Index);
        (form2_->*mirror)(Index);
        Resize();
    }
    StartGame();
}

void Form1::mnuTypeSelect_Click(int Index) { chooseAndRestart(state_.selection.GT, Index, &Form2::selectType); }

void Form1::mnuLevelSelect_Click(int Index) { chooseAndRestart(state_.selection.GL, Index, &Form2::selectLevel); }

void Form1::mnuStage_Click()
{
    PictureMasking();
    form2_->exec();
}

void Form1::mnuPicture_Click() { showStagePictureBySwitch(); }
