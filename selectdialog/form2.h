// "Game Select": the modal dialog for game type, level and stage, with the progress picture.
#pragma once

#include "form1services.h"
#include "puzzle/selection.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <span>

class FrameControl;
class HScrollBar;
class PictureBox;
class QLabel;
class QPushButton;
class QRadioButton;

class Form2 : public QDialog {
    Q_OBJECT
public:
    // selection is the program-wide GT, GL, GS; the dialog works on it directly.
    Form2(puzzle::Selection &selection, Form1Services &form1, QWidget *parent);

    // What the main window shows through the dialog. Each write to an option button or the scroll bar may
    // run that control's own handler, nested, which finds the selection as it is.

    // The selection in the controls, and the stage's number coloured by its solved flag.
    void mirrorSelection();
    void selectType(int Index);
    void selectLevel(int Index);
    // The photograph, with a black box over each given cell (1..300) of the progress grid.
    void drawProgress(std::span<const std::int16_t> coveredCells);

protected:
    // Escape and the window system's close act like "OK", so the board never lags behind the selection.
    void reject() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void HScroll1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    friend class Form2TestAccess;

    void setLabel2BackColor(int paletteIndex);
    void applySolvedColour();

    puzzle::Selection &selection_;
    Form1Services &form1_;
    std::array<QRadioButton *, 2> Option1{};
    std::array<QRadioButton *, 3> Option2{};
    HScrollBar *HScroll1 = nullptr;
    QLabel *Label2 = nullptr;
    PictureBox *Picture1 = nullptr;
    QPixmap Image1; // the photograph, never shown by itself
    FrameControl *Frame1 = nullptr;
    FrameControl *Frame2 = nullptr;
    FrameControl *Frame3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};
