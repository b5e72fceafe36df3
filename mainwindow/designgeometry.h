// Where the design puts the main window's controls, in pixels of the client area (tiles: of the board).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr int TwipsPerPixel = 15;

inline constexpr int ClientWidthAtDesign = 397;
inline constexpr int ClientHeight = 263;
// The client area's top-left corner on the screen.
inline constexpr QPoint ClientPosition(47, 124);

inline constexpr QRect BoardGeometry(20, 27, 362, 191);
inline constexpr int TilePitch = 38;
inline constexpr QSize TileSize(39, 39);

inline constexpr int UpArrowTop = 8;
inline constexpr int DownArrowTop = 217;
inline constexpr int DownArrowOfColumn7 = 15;
inline constexpr int DownArrowOfColumn7Left = 247;

inline constexpr QRect StatusLineGeometry(-1, 246, 158, 17);

// The design x of the tiles of column c (1..9) inside the board, and of its arrow buttons.
constexpr int TileLeftAtDesign(int column) { return TilePitch * (column - 1); }
constexpr int ArrowLeftAtDesign(int column) { return BoardGeometry.x() + TileLeftAtDesign(column); }
