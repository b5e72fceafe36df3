// The progress grid: 20 x 15 cells of 10 x 10 pixels, one per stage.
#pragma once

#include <QPoint>

inline constexpr int ProgressColumns = 20;
inline constexpr int ProgressRows = 15;
inline constexpr int ProgressCellSize = 10;

struct ProgressBox {
    QPoint corner1;
    QPoint corner2;
};

// The box that covers cell k (1..300) while its stage is unsolved: corners (10c, 10r) and (10c + 10, 10r + 10).
constexpr ProgressBox progressCellBox(int k)
{
    const int c = (k - 1) % ProgressColumns;
    const int r = (k - 1) / ProgressColumns;
    return {QPoint(ProgressCellSize * c, ProgressCellSize * r),
            QPoint(ProgressCellSize * c + ProgressCellSize, ProgressCellSize * r + ProgressCellSize)};
}
