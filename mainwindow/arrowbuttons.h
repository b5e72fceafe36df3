// The arrow buttons Image1: which column each one turns and which way, and the faces of Image2 it shows.
#pragma once

#include "puzzle/board.h"
#include "puzzle/turns.h"

// Image1(0..8) are the up arrows of columns 1..9, above the board; Image1(9..17) their down arrows.
constexpr int arrowIndex(puzzle::Direction direction, int column)
{
    return (direction == puzzle::Direction::Down ? puzzle::ColumnCount : 0) + column - 1;
}

constexpr puzzle::Turn arrowTurn(int Index)
{
    return Index < puzzle::ColumnCount ? puzzle::Turn{Index + 1, puzzle::Direction::Up}
                                       : puzzle::Turn{Index - puzzle::ColumnCount + 1, puzzle::Direction::Down};
}

// The button faces, in the order of Image2.
enum ButtonFace { UpRaised, UpPressed, DownRaised, DownPressed, FlatFace, ButtonFaceCount };

constexpr ButtonFace raisedFace(puzzle::Direction direction)
{
    return direction == puzzle::Direction::Up ? UpRaised : DownRaised;
}

constexpr ButtonFace pressedFace(puzzle::Direction direction)
{
    return direction == puzzle::Direction::Up ? UpPressed : DownPressed;
}
