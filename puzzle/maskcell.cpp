// The order in which the progress picture gives its cells to the stages.
#include "maskcell.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace puzzle {

namespace {

constexpr int SwapCount = 1000;

// Int(300 r + 1), taken exactly in double precision so that it always lies in 1..300.
int drawRecordNumber(Random &random)
{
    return static_cast<int>(std::floor(double(StageCount) * double(random.next()) + 1.0));
}

} // namespace

MaskCellTable makeMaskCell(Random &random)
{
    MaskCellTable MaskCell{};
    std::iota(MaskCell.begin() + 1, MaskCell.end(), std::int16_t(1));
    for (int i = 0; i < SwapCount; ++i) {
        const int a = drawRecordNumber(random);
        const int b = drawRecordNumber(random);
        std::swap(MaskCell[a], MaskCell[b]);
    }
    return MaskCell;
}

} // namespace puzzle
