// The level layout: the columns a level uses, with the relation and the result right after them.
#include "mainwindow/form1.h"

#include "mainwindow/designgeometry.h"
#include "mainwindow/tilestyle.h"
#include "puzzle/level.h"

#include <QLabel>
#include <QLayout>
#include <QWindow>

#include <array>

namespace {

constexpr int RightMargin = 27;

constexpr std::array ArrowRows = {puzzle::Direction::Up, puzzle::Direction::Down};

} // namespace

void Form1::Resize()
{
    const int GL = state_.selection.GL;
    const int n = puzzle::operandColumnCount(GL);

    for (int r = 1; r <= puzzle::RowCount; ++r)
        for (int c = 1; c <= puzzle::ColumnCount; ++c)
            Label1[tileIndex(c, r)]->setVisible(puzzle::columnInUse(c, GL));
    showArrowsOfLevel();

    // Columns 8 and 9 always come from the saved design places, so a return to Expert restores them.
    for (int r = 1; r <= puzzle::RowCount; ++r) {
        QLabel *relation = Label1[tileIndex(puzzle::RelationColumn, r)];
        QLabel *result = Label1[tileIndex(puzzle::ResultColumn, r)];
        relation->move(state_.TileLeft[n + 1], relation->y());
        result->move(state_.TileLeft[n + 2], result->y());
    }
    for (const puzzle::Direction row : ArrowRows) {
        ImageControl *relation = Image1[arrowIndex(row, puzzle::RelationColumn)];
        ImageControl *result = Image1[arrowIndex(row, puzzle::ResultColumn)];
        relation->move(state_.BtnLeft[n + 1], relation->y());
        result->move(state_.BtnLeft[n + 2], result->y());
    }

    const ImageControl *lastUpArrow = Image1[arrowIndex(puzzle::Direction::Up, puzzle::ResultColumn)];
    const int layoutWidth = Label1[0]->x() + lastUpArrow->x() + lastUpArrow->width() + RightMargin;
    setOuterWidth(layoutWidth);
    const QLabel *lastTile = Label1[tileIndex(puzzle::ResultColumn, 1)];
    Picture1->resize(lastTile->x() + lastTile->width(), Picture1->height());
    Label3->resize(layoutWidth, Label3->height());
}

void Form1::showArrowsOfLevel()
{
    for (const puzzle::Direction row : ArrowRows)
        for (int c = 1; c <= puzzle::ColumnCount; ++c)
            Image1[arrowIndex(row, c)]->setVisible(puzzle::columnInUse(c, state_.selection.GL));
}

void Form1::setOuterWidth(int pixels)
{
    outerWidth_ = pixels;
    fitClientToOuterWidth();
}

// The outer width takes in the window's frame; the client area is what the frame leaves of it.
void Form1::fitClientToOuterWidth()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    clientArea_->setFixedSize(outerWidth_ - frame.left() - frame.right(), ClientHeight);
    layout()->activate();
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    windowHandle()->installEventFilter(this);
    frameWatch_.watch(*windowHandle());
    fitClientToOuterWidth();
}

// The window manager frames the window only after the first show; the toolkit reports that as a resize
// of the native window even when its size stays as it was, so the widget sees no event of its own.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Resize)
        fitClientToOuterWidth();
    return QMainWindow::eventFilter(watched, event);
}
