// The two looks of a row of tiles.
#include "mainwindow/tilestyle.h"

#include "widgets/palette.h"

#include <QLabel>

// The background fill doubles as the row's stored state: setTileStyle switches it off for a
// holding row, and showsHolding reads it back.
void setTileStyle(QLabel &tile, puzzle::RowStyle style)
{
    const bool holding = style == puzzle::RowStyle::Holding;
    tile.setAutoFillBackground(!holding);
    QPalette look = tile.palette();
    look.setColor(CaptionRole, QBColor(holding ? Yellow : Black));
    tile.setPalette(look);
}

bool showsHolding(const QLabel &tile) { return !tile.autoFillBackground(); }
