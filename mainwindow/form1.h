// "Tazmir C": the main window with the board, its arrow buttons, the status line and the GAME menu.
#pragma once

#include "mainwindow/arrowbuttons.h"
#include "mainwindow/fileproblemreport.h"
#include "mainwindow/gamestate.h"
#include "mainwindow/soundcues.h"
#include "mainwindow/windowpropertywatch.h"
#include "selectdialog/form1services.h"
#include "stagefile/stagefile.h"
#include "widgets/imagecontrol.h"
#include "widgets/picturebox.h"

#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>

class Form2;
class QAction;
class QLabel;

class Form1 : public QMainWindow, public Form1Services {
    Q_OBJECT
public:
    // appPath: the program's directory, which holds the data file and the sounds; it becomes the state's AppPath.
    Form1(GameState &state, SoundOutput &sound, QString appPath);

    // Start-up; false when the data file cannot be used, after telling the player so.
    bool Form_Load();

    void StartGame() override;
    // A flag that cannot be read counts as unsolved, after telling the player so.
    std::int16_t DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS) override;
    // Only "CLEAR" clears flags, all 300 in record order; the write of the last record is synced, and with it
    // every one before.
    bool WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS) override;

protected:
    // The frame the window system draws becomes known only once the window is up; the client area
    // follows it so that the outer width stays the one set.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Image1_MouseDown(int Index);
    void Image1_MouseUp(int Index);
    void mnuTypeSelect_Click(int Index);
    void mnuLevelSelect_Click(int Index);
    void mnuStage_Click();
    // Runs once the menu has switched the check mark, which is the switch itself.
    void mnuPicture_Click();

private:
    friend class Form1TestAccess;

    // Stage picture i (0..9), decoded when first asked for: all ten at start-up cost time and memory for
    // pictures not yet shown.
    const QPixmap &stagePicture(std::size_t i);

    void SetProblem();
    void Resize();
    void Shuffle();
    std::int16_t CheckAllLines();
    void PictureMasking();
    void SuccessRoutine();

    // The data file; a failure is shown to the player. A board that cannot be read is left empty, so it
    // can never be taken for the stage's own.
    bool GetProblem();
    bool WriteDataTrue(std::int16_t GT, std::int16_t GL, std::int16_t GS);

    void chooseAndRestart(std::int16_t &selection, int Index, void (Form2::*mirror)(int));
    void buildControls();
    void buildMenu();
    void showStagePictureBySwitch();
    void showArrowsOfLevel();
    void setOuterWidth(int pixels);
    void fitClientToOuterWidth();
    void writeColumnCaptions(int column);
    void writeAllCaptions();

    // The controls as designed.
    PictureBox *Picture1 = nullptr;
    std::array<QLabel *, 45> Label1{};           // tile of row r, column c: 9 (r - 1) + c - 1
    std::array<ImageControl *, 18> Image1{};     // 0..8 up arrows, 9..17 down arrows
    QLabel *Label3 = nullptr;                    // the status line
    std::array<QString, 9> Label2;               // the counts of the last shuffle, per column; never shown
    std::array<QPixmap, 10> Image3;              // the stage pictures, each null until stagePicture reads it
    std::array<QPixmap, ButtonFaceCount> Image2; // the button faces, by ButtonFace
    std::array<QAction *, 2> mnuTypeSelect{};
    std::array<QAction *, 3> mnuLevelSelect{};
    QAction *mnuStage = nullptr;
    QAction *mnuSound = nullptr;
    QAction *mnuPicture = nullptr;

    GameState &state_;
    SoundOutput &sound_;
    stagefile::StageFile file_;
    FileProblemReport fileProblems_;
    QWidget *clientArea_ = nullptr;
    int outerWidth_ = 0; // frame included, in pixels
    // The window manager may change the frame without moving or resizing the window itself.
    WindowPropertyWatch frameWatch_{this, [this] { fitClientToOuterWidth(); }};
    Form2 *form2_ = nullptr;
};
