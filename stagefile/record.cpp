// One 128-byte slot of the data file: 60 two-byte code page 932 texts and a 16-bit solved flag.
#include "record.h"

#include "codepage.h"

#include <QtEndian>

namespace stagefile {

namespace {
constexpr int CellCount = 60;
} // namespace

std::array<QString, 60> StageRecord::BlankCells()
{
    std::array<QString, CellCount> cells;
    cells.fill(QStringLiteral("  "));
    return cells;
}

QString PadField(const QString &text)
{
    return text.leftJustified(FieldLength, u' ');
}

void CopyBoardIntoRecord(const puzzle::Board &Prob, StageRecord &record)
{
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            record.Cell(c, r) = PadField(Prob(c, r));
}

QByteArray EncodeRecord(const StageRecord &record)
{
    QByteArray bytes;
    bytes.reserve(RecordDataLength);
    for (const QString &cell : record.cells)
        bytes += EncodeField(cell);
    char flag[2];
    qToLittleEndian<std::int16_t>(record.Cleared, flag);
    bytes.append(flag, 2);
    return bytes;
}

StageRecord DecodeRecord(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() >= RecordDataLength);
    StageRecord record;
    for (int i = 0; i < CellCount; ++i)
        record.cells[i] = DecodeField(bytes.sliced(FieldLength * i, FieldLength));
    record.Cleared = qFromLittleEndian<std::int16_t>(bytes.data() + ClearedOffset);
    return record;
}

} // namespace stagefile
