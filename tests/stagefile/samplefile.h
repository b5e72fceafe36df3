// Test fixture: a small data file written byte by byte, every field of every record told apart.
#pragma once

#include "puzzle/board.h"
#include "puzzle/glyphs.h"
#include "stagefile/record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <array>

namespace fixture {

struct Field {
    QByteArray bytes;
    QString text; // as the board holds it, blanks trimmed
};

inline const std::array<Field, 4> OperatorFields{{
    {QByteArray("\x81\x7B", 2), QString(QChar(puzzle::GlyphAdd))},
    {QByteArray("\x81\x7C", 2), QString(QChar(puzzle::GlyphSubtract))},
    {QByteArray("\x81\x7E", 2), QString(QChar(puzzle::GlyphMultiply))},
    {QByteArray("\x81\x80", 2), QString(QChar(puzzle::GlyphDivide))},
}};
inline const std::array<Field, 3> RelationFields{{
    {QByteArray("\x81\x81", 2), QString(QChar(puzzle::GlyphEqual))},
    {QByteArray("\x81\x84", 2), QString(QChar(puzzle::GlyphGreater))},
    {QByteArray("\x81\x83", 2), QString(QChar(puzzle::GlyphLess))},
}};

inline Field digitField(int digit) { return {QByteArray(1, char('0' + digit)) + ' ', QString::number(digit)}; }

// Row 0 and column 0 hold a text of their own, so a write that rebuilds them shows.
inline const Field UnusedField{QByteArray("ZZ"), QStringLiteral("ZZ")};

// Record n has the level of its place in the file and cells that follow from n, c and r.
inline Field sampleField(int n, int c, int r)
{
    if (c == 0 || r == 0)
        return UnusedField;
    const int usedColumns = 2 * (((n - 1) / 50) % 3) + 3;
    if (c == puzzle::ResultColumn)
        return digitField((7 * n + r) % 10);
    if (c == puzzle::RelationColumn)
        return RelationFields[(n + r) % 3];
    if (c > usedColumns)
        return {QByteArray("  "), QString()};
    return c % 2 == 1 ? digitField((n + 3 * c + r) % 10) : OperatorFields[(n + r + c) % 4];
}

inline QByteArray sampleFlag(int n)
{
    switch (n) {
    case 7: return QByteArray("\x01\x00", 2);
    case 8: return QByteArray("\xFF\xFF", 2);
    default: return QByteArray("\x00\x00", 2);
    }
}

// The bytes no operation reads, so a write that touches them shows.
inline const QByteArray SampleTail(6, '\xA5');

inline QByteArray sampleSlot(int n)
{
    QByteArray slot;
    for (int r = 0; r <= puzzle::RowCount; ++r)
        for (int c = 0; c <= puzzle::ColumnCount; ++c)
            slot += sampleField(n, c, r).bytes;
    return slot + sampleFlag(n) + SampleTail;
}

inline QByteArray sampleFileBytes()
{
    QByteArray bytes;
    for (int n = 1; n <= stagefile::RecordCount; ++n)
        bytes += sampleSlot(n);
    return bytes;
}

inline puzzle::Board sampleBoard(int n)
{
    puzzle::Board board;
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            board(c, r) = sampleField(n, c, r).text;
    return board;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("fixture: cannot write %s", qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture: cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace fixture
