// The tiles of the board: where each cell's tile is, and the two looks of a row.
#pragma once

#include "puzzle/board.h"
#include "puzzle/evaluation.h"

#include <QPalette>

class QLabel;

// The palette role of a tile's or the status line's caption; the border round it stays black.
inline constexpr QPalette::ColorRole CaptionRole = QPalette::Text;

// The tile of cell (column 1..9, row 1..5) among Label1.
constexpr int tileIndex(int column, int row) { return puzzle::ColumnCount * (row - 1) + column - 1; }

// Holding: no fill, so the picture behind the board shows, and yellow text. Not holding: the tile's
// own yellow fill and black text.
void setTileStyle(QLabel &tile, puzzle::RowStyle style);
bool showsHolding(const QLabel &tile);
