// Play: the arrow buttons turn their columns, and a board whose five rows all hold is solved.
#include "mainwindow/form1.h"

#include "mainwindow/arrowbuttons.h"

#include <QAction>
#include <QMessageBox>

void Form1::Image1_MouseDown(int Index)
{
    PlayClickSound(sound_, mnuSound->isChecked(), state_.AppPath);
    Image1[Index]->setPicture(Image2[pressedFace(arrowTurn(Index).direction)]);
}

void Form1::Image1_MouseUp(int Index)
{
    const puzzle::Turn turn = arrowTurn(Index);
    puzzle::turnColumn(state_.Prob, turn);
    writeColumnCaptions(turn.column);
    Image1[Index]->setPicture(Image2[raisedFace(turn.direction)]);
    if (CheckAllLines() == puzzle::RowCount)
        SuccessRoutine();
}

void Form1::SuccessRoutine()
{
    const FileProblemReport::Batch batch(fileProblems_);
    for (ImageControl *arrow : Image1)
        arrow->hide();
    PlaySuccessSound(sound_, mnuSound->isChecked(), state_.AppPath);

    QMessageBox solved(QMessageBox::NoIcon, QString(), QStringLiteral("完成です"), QMessageBox::Ok, this);
    solved.setWindowModality(Qt::ApplicationModal);
    solved.exec();

    // A flag that cannot be stored is reported before the next stage starts, over this board: an arrow
    // of a column the level does not use would show then, lying over the level's own.
    showArrowsOfLevel();
    puzzle::Selection &selection = state_.selection;
    // A flag that could not be stored has been reported; the stage stays unsolved in the file.
    WriteDataTrue(selection.GT, selection.GL, selection.GS);
    selection.GS = std::int16_t(selection.GS == puzzle::StagesPerLevel ? 1 : selection.GS + 1);
    StartGame();
}
