// The state that lives for the whole run, made before the windows and handed to both.
#pragma once

#include "puzzle/board.h"
#include "puzzle/maskcell.h"
#include "puzzle/random.h"
#include "puzzle/selection.h"
#include "stagefile/record.h"

#include <QString>

#include <array>
#include <cstdint>

struct GameState {
    QString AppPath;             // the program's directory; every file name is AppPath + "/" + name
    puzzle::Selection selection; // GT, GL, GS
    puzzle::Board Prob;
    stagefile::StageRecord ProbRec;
    puzzle::Random random;                                       // seeded once, at start-up
    puzzle::MaskCellTable MaskCell{};                            // by record number 1..300
    std::array<std::int16_t, puzzle::ColumnCount + 1> BtnLeft{}; // by column 1..9
    std::array<std::int16_t, puzzle::ColumnCount + 1> TileLeft{};
};
