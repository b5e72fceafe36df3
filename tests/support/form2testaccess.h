// The game-select dialog's controls, open to tests only: the main window reaches the dialog by its methods.
#pragma once

#include "selectdialog/form2.h"
#include "widgets/hscrollbar.h"
#include "widgets/picturebox.h"

#include <QLabel>
#include <QRadioButton>

class Form2TestAccess {
public:
    explicit Form2TestAccess(Form2 &dialog)
        : Option1(dialog.Option1), Option2(dialog.Option2), HScroll1(dialog.HScroll1), Label2(dialog.Label2),
          Picture1(dialog.Picture1), Image1(dialog.Image1), dialog_(dialog)
    {}

    const std::array<QRadioButton *, 2> &Option1;
    const std::array<QRadioButton *, 3> &Option2;
    HScrollBar *const &HScroll1;
    QLabel *const &Label2;
    PictureBox *const &Picture1;
    const QPixmap &Image1;

    void setLabel2BackColor(int paletteIndex) const { dialog_.setLabel2BackColor(paletteIndex); }

private:
    Form2 &dialog_;
};
