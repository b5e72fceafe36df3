// One 128-byte slot of the data file: 60 two-byte code page 932 texts and a 16-bit solved flag.
#pragma once

#include "puzzle/board.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

namespace stagefile {

inline constexpr int RecordLength = 128;
inline constexpr int RecordDataLength = 122; // bytes 122..127 of a slot are never read
inline constexpr int ClearedOffset = 120;
inline constexpr int RecordCount = 300;
// The file ends right after the data of record 300 at the shortest.
inline constexpr qint64 CompleteFileSize = qint64(RecordCount - 1) * RecordLength + RecordDataLength;

inline constexpr std::int16_t Solved = -1;
inline constexpr std::int16_t NotSolved = 0;

// Byte offset of record n (1..300).
constexpr qint64 recordOffset(int n) { return qint64(n - 1) * RecordLength; }

struct StageRecord {
    // Cell(c, r), column 0..9 fastest, row 0..5; each text exactly 2 characters, blank-filled.
    QString &Cell(int column, int row) { return cells[column + 10 * row]; }
    const QString &Cell(int column, int row) const { return cells[column + 10 * row]; }

    std::array<QString, 60> cells = blankCells();
    std::int16_t Cleared = NotSolved;

private:
    static std::array<QString, 60> blankCells();
};

// Fills a text up to 2 characters with blanks.
QString padField(const QString &text);

// The board's 45 cells into their fields of the record, each filled up with blanks.
void copyBoardIntoRecord(const puzzle::Board &Prob, StageRecord &record);
// The record's 45 cells into the board as the game reads them: each without its blanks.
void copyRecordIntoBoard(const StageRecord &record, puzzle::Board &Prob);

// The 122 data bytes of a record.
QByteArray encodeRecord(const StageRecord &record);
// bytes holds at least the 122 data bytes of a slot; any bytes decode.
StageRecord decodeRecord(QByteArrayView bytes);

} // namespace stagefile
