// Where the design puts the main window's controls, in pixels of the client area (tiles: of the board).
#pragma once

#include "puzzle/turns.h"

#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr int ClientWidthAtDesign = 397;
inline constexpr int ClientHeight = 263;
// The client area's top-left corner on the screen.
inline constexpr QPoint ClientPosition(47, 124);

inline constexpr QRect BoardGeometry(20, 27, 362, 191);
inline constexpr int TilePitch = 38;
inline constexpr QSize TileSize(39, 39);

inline constexpr int UpArrowTop = 8;
inline constexpr int DownArrowTop = 217;

inline constexpr QRect StatusLineGeometry(-1, 246, 158, 17);

// The design x of the tiles of column c (1..9) inside the board, and of its arrow buttons.
constexpr int tileLeftAtDesign(int column) { return TilePitch * (column - 1); }
constexpr int arrowLeftAtDesign(int column) { return BoardGeometry.x() + tileLeftAtDesign(column); }

// Where the design puts an arrow button: above or below its column, except that the down arrow of column 7
// stands one pixel left of its up arrow.
constexpr QPoint arrowPlaceAtDesign(puzzle::Direction direction, int column)
{
    if (direction == puzzle::Direction::Up)
        return {arrowLeftAtDesign(column), UpArrowTop};
    return {column == 7 ? arrowLeftAtDesign(column) - 1 : arrowLeftAtDesign(column), DownArrowTop};
}
