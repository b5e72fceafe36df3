// The selected stage: game type, level and stage number.
#pragma once

#include <cstdint>

namespace puzzle {

inline constexpr int TypeCount = 2;
inline constexpr int LevelCount = 3;
inline constexpr int StagesPerLevel = 50;
inline constexpr int StageCount = TypeCount * LevelCount * StagesPerLevel;

struct Selection {
    std::int16_t GT = 0; // 0 "Equal Only", 1 "Various"
    std::int16_t GL = 0; // 0 "Junior", 1 "Senior", 2 "Expert"
    std::int16_t GS = 1; // 1..50
};

// The stage record number 1..300; it numbers both the data file's records and the progress cells.
constexpr int recordNumber(int GT, int GL, int GS)
{
    return GS + StagesPerLevel * GL + StagesPerLevel * LevelCount * GT;
}

} // namespace puzzle
