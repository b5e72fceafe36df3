// The main window's controls and inner steps, open to tests only: the program reaches none of them.
#pragma once

#include "mainwindow/form1.h"

#include <QAction>
#include <QLabel>

// Binds read-only references to the form's own members once, in the constructor, and passes calls
// on to its inner methods, which works only while Form1 grants this class access as a friend.
// Nothing is copied, so a test sees the form's present state, and this object must not be used
// after the form is gone.
class Form1TestAccess {
public:
    explicit Form1TestAccess(Form1 &form)
        : Picture1(form.Picture1), Label1(form.Label1), Image1(form.Image1), Label3(form.Label3), Label2(form.Label2),
          Image2(form.Image2), mnuTypeSelect(form.mnuTypeSelect), mnuLevelSelect(form.mnuLevelSelect),
          mnuStage(form.mnuStage), mnuSound(form.mnuSound), mnuPicture(form.mnuPicture), form_(form)
    {}

    // Refers to the form's pointer itself, so a later change of it shows here. The const protects
    // the pointer, not the control it points to.
    PictureBox *const &Picture1;
    const std::array<QLabel *, 45> &Label1;
    const std::array<ImageControl *, 18> &Image1;
    QLabel *const &Label3;
    const std::array<QString, 9> &Label2;
    const std::array<QPixmap, ButtonFaceCount> &Image2;
    const std::array<QAction *, 2> &mnuTypeSelect;
    const std::array<QAction *, 3> &mnuLevelSelect;
    QAction *const &mnuStage;
    QAction *const &mnuSound;
    QAction *const &mnuPicture;

    // The game-select dialog, made by the first stage start; null before it.
    Form2 *dialog() const { return form_.form2_; }
    const QPixmap &stagePicture(std::size_t i) const { return form_.stagePicture(i); }
    void Resize() const { form_.Resize(); }
    std::int16_t CheckAllLines() const { return form_.CheckAllLines(); }
    void PictureMasking() const { form_.PictureMasking(); }
    bool WriteDataTrue(std::int16_t GT, std::int16_t GL, std::int16_t GS) const
    {
        return form_.WriteDataTrue(GT, GL, GS);
    }
    void Image1_MouseDown(int Index) const { form_.Image1_MouseDown(Index); }
    void Image1_MouseUp(int Index) const { form_.Image1_MouseUp(Index); }

private:
    Form1 &form_;
};
