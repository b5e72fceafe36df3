// One 128-byte slot of the data file: 60 two-byte code page 932 texts and a 16-bit solved flag.
#include "record.h"

#include "codepage.h"

#include "puzzle/blanks.h"

#include <QtEndian>

namespace stagefile {

namespace {
// Converts a stage record between its three forms: the in-memory text cells and flag, the 122
// stored bytes, and the playing board. The board is copied from column 1 and row 1 on, so a
// record's column 0 and row 0 are neither read nor changed by a board copy.
constexpr int CellCount = 60;
} // namespace

std::array<QString, 60> StageRecord::blankCells()
{
    std::array<QString, CellCount> cells;
    cells.fill(QStringLiteral("  "));
    return cells;
}

QString padField(const QString &text) { return text.leftJustified(FieldLength, u' '); }

void copyBoardIntoRecord(const puzzle::Board &Prob, StageRecord &record)
{
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            record.Cell(c, r) = padField(Prob(c, r));
}

void copyRecordIntoBoard(const StageRecord &record, puzzle::Board &Prob)
{
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            Prob(c, r) = puzzle::withoutBlanks(record.Cell(c, r));
}

// Cells go out in index order, 60 × 2 = 120 bytes, so the flag lands at ClearedOffset. This relies
// on encodeField giving exactly 2 bytes; -1 is stored as FF FF.
QByteArray encodeRecord(const StageRecord &record)
{
    QByteArray bytes;
    bytes.reserve(RecordDataLength);
    for (const QString &cell : record.cells)
        bytes += encodeField(cell);
    char flag[2];
    qToLittleEndian<std::int16_t>(record.Cleared, flag);
    bytes.append(flag, 2);
    return bytes;
}

StageRecord decodeRecord(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() >= RecordDataLength);
    StageRecord record;
    for (int i = 0; i < CellCount; ++i)
        record.cells[i] = decodeField(bytes.sliced(FieldLength * i, FieldLength));
    record.Cleared = qFromLittleEndian<std::int16_t>(bytes.data() + ClearedOffset);
    return record;
}

} // namespace stagefile
