// The main window as designed: its controls, their places and looks, the pictures it holds and its menu.
#include "mainwindow/form1.h"

#include "mainwindow/clientarea.h"
#include "mainwindow/designgeometry.h"
#include "mainwindow/tilestyle.h"
#include "puzzle/board.h"
#include "puzzle/statustext.h"
#include "widgets/boxedlabel.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QAction>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

constexpr std::array<const char *, 10> StagePictureFiles = {
    "footprint.bmp", "skulls.bmp", "tokyo.bmp", "anatomical-heads.bmp", "kitten.bmp",
    "rib-cage.bmp",  "hearts.bmp", "lips.bmp",  "soldier.bmp",          "title-card.bmp",
};
// By ButtonFace.
constexpr std::array<const char *, ButtonFaceCount> FaceFiles = {
    "arrow-up-raised.bmp", "arrow-up-pressed.bmp", "arrow-down-raised.bmp", "arrow-down-pressed.bmp", "flat-face.bmp",
};

// Read as the BMP files they are: QPixmap's own loading asks every image plugin about each file and
// keeps a pixmap-cache entry for it, neither of which a picture read once needs.
QPixmap readPicture(const char *file)
{
    QImageReader reader(QStringLiteral(":/pictures/") + QLatin1String(file), "bmp");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Design captions of the tiles, by column: placeholders the first stage start replaces.
constexpr std::array<const char *, puzzle::ColumnCount> TileCaptionsAtDesign = {"9", "+", "9", "-", "9",
                                                                                "*", "9", "=", "9"};

QLabel *makeBoxedLabel(const QString &caption, const QRect &geometry, const QFont &font, QWidget *parent)
{
    auto *label = new BoxedLabel(caption, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setForegroundRole(CaptionRole);
    return label;
}

} // namespace

Form1::Form1(GameState &state, SoundOutput &sound, QString appPath)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state), sound_(sound),
      file_(stagefile::fileInProgramDirectory(appPath, QString::fromLatin1(stagefile::DataFileName)), state.ProbRec),
      fileProblems_(this)
{
    state_.AppPath = std::move(appPath);
    setWindowTitle(QStringLiteral("Tazmir C"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.ico")));
    for (std::size_t i = 0; i < Image2.size(); ++i)
        Image2[i] = readPicture(FaceFiles[i]);
    Label2.fill(QStringLiteral("Label2"));

    buildMenu();
    buildControls();

    // The window never changes its height and the player cannot resize it: it always takes exactly the
    // size of the menu bar over the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setOuterWidth(ClientWidthAtDesign);
    setGeometry(QRect(ClientPosition - QPoint(0, menuBar()->sizeHint().height()), size()));
}

const QPixmap &Form1::stagePicture(std::size_t i)
{
    if (Image3[i].isNull())
        Image3[i] = readPicture(StagePictureFiles[i]);
    return Image3[i];
}

void Form1::buildControls()
{
    clientArea_ = new ClientArea(readPicture("background.bmp"), this);
    setCentralWidget(clientArea_);

    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (const puzzle::Direction direction : {puzzle::Direction::Up, puzzle::Direction::Down}) {
            const int index = arrowIndex(direction, c);
            Image1[index] = new ImageControl(index, clientArea_);
            Image1[index]->setPicture(Image2[raisedFace(direction)]);
            Image1[index]->move(arrowPlaceAtDesign(direction, c));
        }
    for (ImageControl *arrow : Image1) {
        connect(arrow, &ImageControl::mouseDown, this, &Form1::Image1_MouseDown);
        connect(arrow, &ImageControl::mouseUp, this, &Form1::Image1_MouseUp);
    }

    // Made after the arrows, so that the board lies over the pixel row they share with it.
    Picture1 = new PictureBox(0, clientArea_);
    Picture1->setGeometry(BoardGeometry);
    // No picture yet: every stage start sets its own before the window first shows, so a design picture
    // would be decoded only to be replaced unseen.
    Picture1->setBackColor(palette().color(QPalette::Window));
    Picture1->setFocusPolicy(Qt::StrongFocus);

    // Hinting the full-width glyphs makes FreeType load sample outlines of the whole CJK script before the
    // first paint; at 37 px the unhinted glyphs look the same to the player.
    QFont tileFont = japaneseFont(JapaneseFace::PGothic, 37);
    tileFont.setHintingPreference(QFont::PreferNoHinting);
    for (int r = 1; r <= puzzle::RowCount; ++r)
        for (int c = 1; c <= puzzle::ColumnCount; ++c) {
            QLabel *tile =
                makeBoxedLabel(QString::fromLatin1(TileCaptionsAtDesign[c - 1]),
                               QRect(QPoint(tileLeftAtDesign(c), TilePitch * (r - 1)), TileSize), tileFont, Picture1);
            QPalette look = tile->palette();
            look.setColor(tile->backgroundRole(), QBColor(Yellow));
            tile->setPalette(look);
            Label1[tileIndex(c, r)] = tile;
        }

    Label3 = makeBoxedLabel(QString(21, QLatin1Char('X')), StatusLineGeometry, japaneseFont(JapaneseFace::Gothic, 13),
                            clientArea_);
    QPalette statusLook = Label3->palette();
    statusLook.setColor(CaptionRole, Qt::white);
    Label3->setPalette(statusLook);
}

void Form1::buildMenu()
{
    QMenu *mnuGame = menuBar()->addMenu(QStringLiteral("GAME"));
    QMenu *mnuType = mnuGame->addMenu(QStringLiteral("Type"));
    for (int i = 0; i < int(mnuTypeSelect.size()); ++i) {
        mnuTypeSelect[i] = mnuType->addAction(puzzle::typeName(std::int16_t(i)));
        connect(mnuTypeSelect[i], &QAction::triggered, this, [this, i] { mnuTypeSelect_Click(i); });
    }
    QMenu *mnuLevel = mnuGame->addMenu(QStringLiteral("Level"));
    for (int i = 0; i < int(mnuLevelSelect.size()); ++i) {
        mnuLevelSelect[i] = mnuLevel->addAction(puzzle::levelName(std::int16_t(i)));
        connect(mnuLevelSelect[i], &QAction::triggered, this, [this, i] { mnuLevelSelect_Click(i); });
    }
    mnuStage = mnuGame->addAction(QStringLiteral("Stage"));
    connect(mnuStage, &QAction::triggered, this, &Form1::mnuStage_Click);
    mnuGame->addSeparator();
    mnuSound = mnuGame->addAction(QStringLiteral("Sound"));
    mnuSound->setCheckable(true);
    mnuSound->setChecked(true);
    mnuGame->addSeparator();
    mnuPicture = mnuGame->addAction(QStringLiteral("Picture"));
    mnuPicture->setCheckable(true);
    mnuPicture->setChecked(true);
    connect(mnuPicture, &QAction::triggered, this, &Form1::mnuPicture_Click);
}
