// Fuzz target: any 128-byte slot decoded as a record, and its five rows evaluated under every relation.
#include "fuzzcheck.h"

#include "puzzle/evaluation.h"
#include "puzzle/glyphs.h"
#include "stagefile/record.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using puzzle::RowCount;

// The three relation glyphs, and captions that must never hold.
const QString Relations[] = {
    QString(puzzle::GlyphEqual), QString(puzzle::GlyphGreater),
    QString(puzzle::GlyphLess),  QString(),
    QStringLiteral("="),         QString(puzzle::GlyphEqual) + puzzle::GlyphEqual,
};
// The glyphs must stay the first three entries of Relations: an index below 3 is what marks a
// relation that may hold.
constexpr int GlyphCount = 3;

// Tries one row under all six captions. If its left side is 3 and its right side is 3, only the
// equal glyph may give -1; a row that can't be calculated must give 0 throughout.
void checkRow(const puzzle::Board &board, int row)
{
    const float left = puzzle::CalcLeft(board, row);
    int holding = 0;
    for (int i = 0; i < int(std::size(Relations)); ++i) {
        const std::int16_t result = puzzle::CheckLine(board, row, Relations[i]);
        require(result == 0 || result == -1, "CheckLine returns -1 or 0");
        if (result == -1) {
            require(i < GlyphCount, "only a relation glyph can make a row hold");
            require(left != puzzle::CalcError, "a row that divides by zero or is malformed never holds");
            ++holding;
        }
    }
    // L = R, L > R and L < R exclude one another for any two numbers.
    require(holding <= 1, "at most one relation holds for a row");
}

// Works out the expected result row by row with CheckLine, then compares it with what
// CheckAllLines returns for the whole board.
void checkAll(const puzzle::Board &board, std::uint8_t shownBits)
{
    std::array<QString, RowCount> relations;
    std::array<bool, RowCount> shownHolding{};
    for (int i = 0; i < RowCount; ++i) {
        relations[i] = board(puzzle::RelationColumn, i + 1);
        // Bit 0 stands for row 1: shownBits 5 (binary 00101) shows rows 1 and 3 as holding and the
        // others as not.
        shownHolding[i] = (shownBits >> i) & 1;
    }
    const puzzle::LinesChecked checked = puzzle::CheckAllLines(board, relations, shownHolding);
    int expected = 0;
    for (int i = 0; i < RowCount; ++i) {
        const bool holds = puzzle::CheckLine(board, i + 1, relations[i]) == -1;
        expected += holds;
        // A row that holds and is already shown holding must get no restyle, and neither must one
        // that fails and is shown so.
        require(checked.restyle[i].has_value() == (holds != shownHolding[i]),
                "exactly the rows whose look differs from their state are restyled");
        if (checked.restyle[i])
            require((*checked.restyle[i] == puzzle::RowStyle::Holding) == holds, "a row is restyled to its state");
    }
    // Rows already shown holding count too, so this can exceed the number of restyled rows.
    require(checked.count == expected, "CheckAllLines counts the rows that hold");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Input beyond 128 bytes is cut and shorter input is padded with spaces, so even an empty one
    // becomes a full slot and the fixed offsets below stay in range.
    QByteArray slot(reinterpret_cast<const char *>(data), int(std::min<std::size_t>(size, stagefile::RecordLength)));
    slot = slot.leftJustified(stagefile::RecordLength, ' ');

    const stagefile::StageRecord record = stagefile::decodeRecord(slot);
    for (const QString &cell : record.cells)
        require(cell.size() >= 2, "every decoded cell is filled up to two characters");
    const QByteArray encoded = stagefile::encodeRecord(record);
    require(encoded.size() == stagefile::RecordDataLength, "a record encodes to its 122 data bytes");
    // The flag is compared as raw bytes, so values other than 00 00 and FF FF must come through as
    // well.
    require(encoded.mid(stagefile::ClearedOffset) == slot.mid(stagefile::ClearedOffset, 2),
            "the solved flag survives a read and a write unchanged");

    puzzle::Board board;
    stagefile::copyRecordIntoBoard(record, board);
    for (int row = 1; row <= RowCount; ++row)
        checkRow(board, row);
    // Byte 122 is never read as data, so it can choose which rows are shown holding.
    checkAll(board, std::uint8_t(slot[stagefile::RecordDataLength]));
    return 0;
}
