// Tests of the byte layout of a slot and of the code page 932 fields.
#include "samplefile.h"

#include "puzzle/selection.h"
#include "stagefile/codepage.h"
#include "stagefile/record.h"

#include <QTest>

using stagefile::StageRecord;

// Checks how a record becomes bytes and back, from single fields up to whole slots. Fields are two
// bytes in code page 932 and decode to two characters; a slot is 60 fields, column fastest, then a
// two-byte flag. Expected bytes come from the fixture, which spells them out without using the
// code under test. The conversion needs Qt's support for the code page, which codePageAvailable()
// checks first.
class TestRecordFormat : public QObject {
    Q_OBJECT

private slots:
    void codePageAvailable();
    void fieldEncoding_data();
    void fieldEncoding();
    void damagedFieldsDecode_data();
    void damagedFieldsDecode();
    void fieldsConvertApart_data();
    void fieldsConvertApart();
    void recordOffsets_data();
    void recordOffsets();
    void recordLayout();
    void flagBytes_data();
    void flagBytes();
};

void TestRecordFormat::codePageAvailable()
{
    QVERIFY2(stagefile::codePageAvailable(),
             "this Qt cannot convert windows-31j; it must be built with ICU to read the data file");
}

void TestRecordFormat::fieldEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The step of 9 takes just the first and last digits, 0 and 9.
    for (int digit = 0; digit <= 9; digit += 9)
        QTest::addRow("digit %d", digit) << fixture::digitField(digit).text << fixture::digitField(digit).bytes;
    for (const fixture::Field &field : fixture::OperatorFields)
        QTest::newRow(qPrintable("operator " + field.text)) << field.text << field.bytes;
    for (const fixture::Field &field : fixture::RelationFields)
        QTest::newRow(qPrintable("relation " + field.text)) << field.text << field.bytes;
    QTest::newRow("empty") << QString() << QByteArray("  ");
}

void TestRecordFormat::fieldEncoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(stagefile::encodeField(text), bytes);
    // Text is accepted trimmed or padded. A digit fills its field with a blank byte, while a glyph
    // takes both bytes and is padded only as text: 81 7B decodes to the plus glyph and a blank.
    QCOMPARE(stagefile::encodeField(stagefile::padField(text)), bytes);
    QCOMPARE(stagefile::decodeField(bytes), stagefile::padField(text));
    QCOMPARE(stagefile::decodeField(bytes).size(), 2);
}

void TestRecordFormat::damagedFieldsDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Two kinds of damage give different marks: U+001A for bytes that stand for no character,
    // U+FFFD for a lead byte with nothing after it.
    const QChar unassigned(0x1A), unfinished(QChar::ReplacementCharacter);
    // A blank cannot complete a two-byte character, so it is kept as a character of its own.
    QTest::newRow("lead byte and blank") << QByteArray("\x81\x20", 2) << QString(unassigned) + u' ';
    QTest::newRow("digit, lead byte last") << QByteArray("\x35\x81", 2) << QString(u'5') + unfinished;
    QTest::newRow("unassigned") << QByteArray("\xFF\xFF", 2) << QString(2, unassigned);
    QTest::newRow("zeros") << QByteArray("\x00\x00", 2) << QString(2, QChar(0));
    QTest::newRow("half-width katakana") << QByteArray("\xB1\xB2", 2) << QStringLiteral("\uFF71\uFF72");
    QTest::newRow("tab before a digit") << QByteArray("\x09\x31", 2) << QStringLiteral("\t1");
    // Every lead byte of the code page, alone after a blank.
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        if (lead <= 0x9F || lead >= 0xE0)
            QTest::addRow("blank, lone lead byte %02X", lead)
                << QByteArray(" ") + char(lead) << QString(u' ') + unfinished;
}

// Damaged bytes are read as they are: the field gives two characters of its own, never an empty or a shorter
// valid cell.
void TestRecordFormat::damagedFieldsDecode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(stagefile::decodeField(bytes), text);
}

void TestRecordFormat::fieldsConvertApart_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    // If the 81 left over were kept, it would join the 40 into one double-byte character and no @
    // would appear.
    QTest::newRow("lead byte, then a symbol")
        << QByteArray("\x35\x81", 2) << QByteArray("\x40 ", 2) << QStringLiteral("@ ");
    // Here a leftover 81 would pair with the next 81 into the equals glyph and leave 7B as a
    // brace.
    QTest::newRow("lead byte, then a glyph")
        << QByteArray("\x35\x81", 2) << QByteArray("\x81\x7B", 2) << QString(QChar(0xFF0B)) + QLatin1Char(' ');
}

// A field left half-decoded must not carry into the next one: each field is read on its own.
void TestRecordFormat::fieldsConvertApart()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);

    // The result is dropped on purpose: the call is made for whatever state it might leave behind.
    stagefile::decodeField(before);
    QCOMPARE(stagefile::decodeField(field), text);
}

void TestRecordFormat::recordOffsets_data()
{
    QTest::addColumn<int>("GT");
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GS");
    QTest::addColumn<int>("record");
    QTest::addColumn<qint64>("offset");

    QTest::newRow("first") << 0 << 0 << 1 << 1 << qint64(0);
    // Slots are 128 bytes apart, so record n starts at 128 * (n - 1): 49 * 128 = 6272, and for
    // record 300, 299 * 128 = 38272.
    QTest::newRow("last junior") << 0 << 0 << 50 << 50 << qint64(6272);
    QTest::newRow("first senior") << 0 << 1 << 1 << 51 << qint64(6400);
    QTest::newRow("first various") << 1 << 0 << 1 << 151 << qint64(19200);
    QTest::newRow("last") << 1 << 2 << 50 << 300 << qint64(38272);
}

void TestRecordFormat::recordOffsets()
{
    QFETCH(int, GT);
    QFETCH(int, GL);
    QFETCH(int, GS);
    QFETCH(int, record);
    QFETCH(qint64, offset);

    QCOMPARE(puzzle::recordNumber(GT, GL, GS), record);
    QCOMPARE(stagefile::recordOffset(record), offset);
}

// Every field in its place, column fastest, and the flag after them; decoding gives the record back.
void TestRecordFormat::recordLayout()
{
    // Record 123 belongs to level (122 / 50) % 3 = 2, which uses 2 * 2 + 3 = 7 operand columns, so
    // no operand cell is blank.
    const int n = 123;
    StageRecord record;
    for (int r = 0; r <= puzzle::RowCount; ++r)
        for (int c = 0; c <= puzzle::ColumnCount; ++c)
            record.Cell(c, r) = stagefile::padField(fixture::sampleField(n, c, r).text);
    // The flag differs from the 0 that the sample slot holds, so encoding and decoding are checked
    // with different values.
    record.Cleared = stagefile::Solved;

    // Encoding gives 122 bytes, the cells and the flag, without the six bytes that end a slot.
    // Decoding below is given the full 128.
    const QByteArray expected = fixture::sampleSlot(n).left(stagefile::ClearedOffset) + QByteArray("\xFF\xFF", 2);
    const QByteArray bytes = stagefile::encodeRecord(record);
    QCOMPARE(bytes, expected);

    const StageRecord decoded = stagefile::decodeRecord(fixture::sampleSlot(n));
    QCOMPARE(decoded.cells, record.cells);
    QCOMPARE(decoded.Cleared, std::int16_t(0));
}

void TestRecordFormat::flagBytes_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("solved") << -1 << QByteArray("\xFF\xFF", 2);
    QTest::newRow("not solved") << 0 << QByteArray("\x00\x00", 2);
    QTest::newRow("little-endian one") << 1 << QByteArray("\x01\x00", 2);
    // 0x1234 has two different bytes, so a swapped order shows; -1 and 0 would look the same
    // either way.
    QTest::newRow("little-endian high byte") << 0x1234 << QByteArray("\x34\x12", 2);
}

void TestRecordFormat::flagBytes()
{
    QFETCH(int, flag);
    QFETCH(QByteArray, bytes);

    StageRecord record;
    record.Cleared = std::int16_t(flag);
    QCOMPARE(stagefile::encodeRecord(record).mid(stagefile::ClearedOffset), bytes);

    QByteArray slot = fixture::sampleSlot(1);
    // Two bytes replace two bytes, so the slot keeps its length and the flag its place.
    slot.replace(stagefile::ClearedOffset, 2, bytes);
    QCOMPARE(stagefile::decodeRecord(slot).Cleared, std::int16_t(flag));
}

QTEST_APPLESS_MAIN(TestRecordFormat)
#include "tst_recordformat.moc"
