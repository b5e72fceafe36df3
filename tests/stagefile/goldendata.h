// The data file that the generator seeded with 1 writes: its SHA-256, and its boards as text, one record a line
// in seedoneboards.txt, so that a changed file shows which board changed.
#pragma once

#include "samplefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace fixture {

inline constexpr char SeedOneFileSha256[] = "a7c10ba437c6cea6f6beb61197ede2c7f1b2e7b729aad382532d7956ccf9fad1";

// Every field a board of the format holds: blank, operators, relations and digits.
inline QList<Field> boardFields()
{
    QList<Field> fields{{QByteArray("  "), QString()}};
    fields += QList<Field>(OperatorFields.begin(), OperatorFields.end());
    fields += QList<Field>(RelationFields.begin(), RelationFields.end());
    for (int digit = 0; digit <= 9; ++digit)
        fields.append(digitField(digit));
    return fields;
}

// The text of one field; its bytes in hex when no board holds them.
inline QString fieldText(const QByteArray &bytes)
{
    for (const Field &field : boardFields())
        if (field.bytes == bytes)
            return field.text;
    return QStringLiteral("[%1]").arg(QString::fromLatin1(bytes.toHex(' ')));
}

inline QByteArray fieldBytes(const QString &text)
{
    for (const Field &field : boardFields())
        if (field.text == text)
            return field.bytes;
    qFatal("fixture: no field holds %s", qPrintable(text));
}

// Columns 1..9 of a row of seedoneboards.txt as stored: the left-hand side from column 1, blanks up to
// column 7, then the relation and the result.
inline QByteArray rowBytes(const QString &row)
{
    QByteArray bytes;
    const qsizetype leftHandSide = row.size() - 2;
    for (int c = 1; c < puzzle::RelationColumn; ++c)
        bytes += fieldBytes(c <= leftHandSide ? row.mid(c - 1, 1) : QString());
    return bytes + fieldBytes(row.right(2).left(1)) + fieldBytes(row.right(1));
}

// Row r of a slot as its cells' texts, left-hand side, relation and result, as seedoneboards.txt writes it.
inline QString rowText(const QByteArray &slot, int r)
{
    QString row;
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        row += fieldText(slot.mid(20 * r + 2 * c, 2));
    return row;
}

// Line n - 1 holds record n: its number, then its five rows.
inline QList<QStringList> seedOneBoards()
{
    QFile file(QStringLiteral(SEED_ONE_BOARDS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("fixture: cannot read %s", SEED_ONE_BOARDS);
    QList<QStringList> boards;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        boards.append(line.split(u' ').mid(1));
    return boards;
}

// The first record whose board or flag is not the seed-1 file's, its five rows as stored beside the expected
// ones; empty when every record's are.
inline QString firstDifferingRecord(const QByteArray &file)
{
    const QList<QStringList> boards = seedOneBoards();
    for (int n = 1; n <= stagefile::RecordCount; ++n) {
        const QByteArray slot = file.mid(stagefile::recordOffset(n), stagefile::RecordDataLength);
        const QByteArray flag = slot.mid(stagefile::ClearedOffset, 2);
        const QStringList &expected = boards.value(n - 1);
        QStringList stored;
        bool same = flag == QByteArray(2, '\0') && expected.size() == puzzle::RowCount;
        for (int r = 1; r <= puzzle::RowCount; ++r) {
            stored << rowText(slot, r);
            same = same && slot.mid(20 * r + 2, 18) == rowBytes(expected.value(r - 1));
        }
        if (same)
            continue;
        QString shown =
            QStringLiteral("record %1 differs first; flag %2\n").arg(n).arg(QString::fromLatin1(flag.toHex(' ')));
        for (int r = 0; r < puzzle::RowCount; ++r)
            shown += QStringLiteral("  row %1: %2, expected %3\n").arg(r + 1).arg(stored[r], expected.value(r));
        return shown;
    }
    return QString();
}

// Empty for the seed-1 file; otherwise its digest and the first record that differs.
inline QString seedOneFileMismatch(const QByteArray &file)
{
    const QByteArray digest = QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex();
    if (digest == SeedOneFileSha256)
        return QString();
    const QString record = firstDifferingRecord(file);
    return QStringLiteral("SHA-256 %1 of %2 bytes is not the seed-1 file's\n%3")
        .arg(QString::fromLatin1(digest))
        .arg(file.size())
        .arg(record.isEmpty() ? QStringLiteral("every board and flag is as expected: a byte no operation reads differs")
                              : record);
}

} // namespace fixture
