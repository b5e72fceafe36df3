// Drawing random boards whose five equations all hold.
#include "generator.h"

#include "evaluation.h"
#include "glyphs.h"
#include "level.h"

#include <cmath>

namespace puzzle {

namespace {

// Int(r * k) taken exactly: r has 24 bits, so the product is exact in double precision.
int drawBelow(Random &random, double k) { return static_cast<int>(std::floor(double(random.next()) * k)); }

constexpr char16_t Operators[] = {GlyphAdd, GlyphSubtract, GlyphMultiply, GlyphDivide};
constexpr char16_t Relations[] = {GlyphEqual, GlyphGreater, GlyphLess};

// One attempt at row j; true when the row is accepted.
bool drawRow(Board &Prob, int j, std::int16_t GL, std::int16_t GT, Random &random)
{
    bool Valid = true;
    for (int c = 1; c <= operandColumnCount(GL); ++c) {
        if (c % 2 == 1)
            Prob(c, j) = QString::number(drawBelow(random, 10));
        else
            Prob(c, j) = QString(QChar(Operators[drawBelow(random, 4)]));
    }
    Prob(RelationColumn, j) = QString(QChar(Relations[drawBelow(random, 3)]));
    if (GT == 0)
        Prob(RelationColumn, j) = QString(QChar(GlyphEqual));

    const float LeftVal = CalcLeft(Prob, j);
    if (LeftVal < 0.0f || LeftVal > 9.0f)
        Valid = false;
    if (LeftVal - std::floor(LeftVal) != 0.0f)
        Valid = false;
    if (!Valid)
        return false;

    const int left = static_cast<int>(LeftVal);
    switch (Prob(RelationColumn, j).front().unicode()) {
    case GlyphGreater:
        // The draw is taken even when no digit lies below: every later board of a seed depends on it.
        if (left == 0)
            Valid = false;
        Prob(ResultColumn, j) = QString::number(drawBelow(random, left));
        break;
    case GlyphLess:
        if (left == 9)
            Valid = false;
        Prob(ResultColumn, j) = QString::number(left + 1 + drawBelow(random, 9 - left));
        break;
    default: Prob(ResultColumn, j) = QString::number(left); break;
    }
    return Valid;
}

} // namespace

void MakeProblem(Board &Prob, std::int16_t GL, std::int16_t GT, Random &random)
{
    for (int c = 1; c <= ColumnCount; ++c)
        for (int j = 1; j <= RowCount; ++j)
            Prob(c, j).clear();
    for (int j = 1; j <= RowCount; ++j)
        while (!drawRow(Prob, j, GL, GT, random)) {
        }
}

} // namespace puzzle
