// The board: the cell texts of five equations, indexed (column 1..9, row 1..5).
#pragma once

#include <QString>

#include <array>

namespace puzzle {

inline constexpr int ColumnCount = 9;
inline constexpr int RowCount = 5;
inline constexpr int RelationColumn = 8;
inline constexpr int ResultColumn = 9;

class Board {
public:
    // Column 0 and row 0 exist so that indices read as the game counts them; they are never used.
    QString &operator()(int column, int row) { return cells_[index(column, row)]; }
    const QString &operator()(int column, int row) const { return cells_[index(column, row)]; }

    bool operator==(const Board &) const = default;

private:
    static constexpr int index(int column, int row) { return column + (ColumnCount + 1) * row; }

    std::array<QString, (ColumnCount + 1) * (RowCount + 1)> cells_;
};

} // namespace puzzle
