// "Game Select": the modal dialog for game type, level and stage, with the progress picture.
#pragma once

#include "form1services.h"
#include "puzzle/selection.h"
#include "widgets/hscrollbar.h"
#include "widgets/picturebox.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class FrameControl;
class QLabel;
class QPushButton;
class QRadioButton;

class Form2 : public QDialog {
    Q_OBJECT
public:
    // selection is the program-wide GT, GL, GS; the dialog works on it directly.
    Form2(puzzle::Selection &selection, Form1Services &form1, QWidget *parent);

    // The controls the main window writes (mirroring the selection) and draws into.
    std::array<QRadioButton *, 2> Option1{};
    std::array<QRadioButton *, 3> Option2{};
    HScrollBar *HScroll1 = nullptr;
    QLabel *Label2 = nullptr;
    PictureBox *Picture1 = nullptr;
    QPixmap Image1; // the photograph, never shown by itself

    void SetLabel2BackColor(int paletteIndex);

    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void HScroll1_Change();
    void Command1_Click();
    void Command2_Click();

protected:
    // Escape and the window system's close act like "OK", so the board never lags behind the selection.
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void ApplySolvedColour();

    puzzle::Selection &selection_;
    Form1Services &form1_;
    FrameControl *Frame1 = nullptr;
    FrameControl *Frame2 = nullptr;
    FrameControl *Frame3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};
