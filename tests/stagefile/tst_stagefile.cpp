// Tests of the four record operations on a small data file built here.
#include "samplefile.h"

#include "puzzle/evaluation.h"
#include "puzzle/selection.h"
#include "stagefile/stagefile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using stagefile::StageFile;
using stagefile::StageRecord;

namespace {

// The tests run a StageFile on a sample file in a temporary directory, then compare the bytes on
// disk and the record left in ProbRec_ with values built from the fixture. Qt Test calls init
// before every test function and every data row, so a test may damage or flag the file without
// spoiling the next one. Stage carries the three stage numbers through the data tables and turns
// them into the record number that sampleRecord, withFlag and the fixture's functions take.
struct Stage {
    std::int16_t GT, GL, GS;
    int record() const { return puzzle::recordNumber(GT, GL, GS); }
};

StageRecord sampleRecord(int n)
{
    StageRecord record;
    // Both bounds are inclusive: row 0 and column 0 belong to the record too.
    for (int r = 0; r <= puzzle::RowCount; ++r)
        for (int c = 0; c <= puzzle::ColumnCount; ++c)
            record.Cell(c, r) = stagefile::padField(fixture::sampleField(n, c, r).text);
    // The two flag bytes are decoded as little-endian whatever the host's byte order, so FF FF
    // gives -1.
    record.Cleared = qFromLittleEndian<std::int16_t>(fixture::sampleFlag(n).constData());
    return record;
}

// Works on its own copy of the bytes and swaps two for two, so the length and the place of every
// other record stay the same. The explicit size is needed because the flag may be two zero bytes,
// which would otherwise end the string at once.
QByteArray withFlag(QByteArray bytes, int n, const char flag[2])
{
    bytes.replace(stagefile::recordOffset(n) + stagefile::ClearedOffset, 2, QByteArray(flag, 2));
    return bytes;
}

// A failed QCOMPARE returns from this helper only: the test counts as failed, but the caller runs
// on.
void verifyRecord(const StageRecord &actual, const StageRecord &expected)
{
    QCOMPARE(actual.cells, expected.cells);
    QCOMPARE(actual.Cleared, expected.Cleared);
}

} // namespace

// Makes Stage known to Qt's meta-type system, which addColumn and QFETCH use. The macro has to
// stand outside any namespace, after the complete type.
Q_DECLARE_METATYPE(Stage)

class TestStageFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fileInProgramDirectory();
    void getProblem_data();
    void getProblem();
    void fieldText_data();
    void fieldText();
    void flags_data();
    void flags();
    void flagWriteReadsItsOwnRecord();
    void damagedCellsAreNeverRewritten();
    void shortestCompleteFile();

private:
    QTemporaryDir dir_;
    QString path_;
    // Handed to each StageFile, whose operations leave the record they read here for the test to
    // inspect.
    StageRecord ProbRec_;
};

void TestStageFile::init()
{
    // When this check fails, Qt Test skips the test function, so no test runs without its file.
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(stagefile::DataFileName);
    fixture::writeFile(path_, fixture::sampleFileBytes());
    ProbRec_ = StageRecord();
}

void TestStageFile::fileInProgramDirectory()
{
    QCOMPARE(stagefile::fileInProgramDirectory("/opt/game", stagefile::DataFileName), QString("/opt/game/TazmirC.DAT"));
}

void TestStageFile::getProblem_data()
{
    QTest::addColumn<Stage>("stage");

    QTest::newRow("first junior") << Stage{0, 0, 1};
    QTest::newRow("last junior") << Stage{0, 0, 50};
    QTest::newRow("first senior") << Stage{0, 1, 1};
    QTest::newRow("expert") << Stage{0, 2, 17};
    QTest::newRow("first various") << Stage{1, 0, 1};
    // The highest stage numbers give record 300, the last in the file.
    QTest::newRow("last") << Stage{1, 2, 50};
}

void TestStageFile::getProblem()
{
    QFETCH(Stage, stage);

    StageFile file(path_, ProbRec_);
    puzzle::Board Prob;
    // No sample field holds this text, so the comparison below fails if GetProblem leaves an old
    // cell standing.
    Prob(4, 1) = QStringLiteral("stale");
    QVERIFY(file.GetProblem(stage.GT, stage.GL, stage.GS, Prob).ok());
    QCOMPARE(Prob, fixture::sampleBoard(stage.record()));
    verifyRecord(ProbRec_, sampleRecord(stage.record()));
    QCOMPARE(fixture::readFile(path_), fixture::sampleFileBytes());
}

void TestStageFile::fieldText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("digit") << QByteArray("\x35\x20") << QString("5");
    QTest::newRow("minus") << QByteArray("\x81\x7C") << QString(QChar(puzzle::GlyphSubtract));
    QTest::newRow("blanks") << QByteArray("\x20\x20") << QString();
    QTest::newRow("digit after a blank") << QByteArray("\x20\x37") << QString("7");
    // Only the byte 0x20 counts as a blank. A general whitespace trim such as QString::trimmed
    // would also remove this character and the tab in the next row.
    QTest::newRow("full-width space stays") << QByteArray("\x81\x40") << QString(QChar(0x3000));
    QTest::newRow("tab stays") << QByteArray("\x09\x20") << QString("\t");
}

void TestStageFile::fieldText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const int column = 4, row = 2;
    QByteArray content = fixture::sampleFileBytes();
    // Record 1 starts at byte 0 and holds ten two-byte fields to a row, so column 4 of row 2 lies
    // at 2 * (4 + 10 * 2) = 48.
    content.replace(2 * (column + 10 * row), 2, bytes);
    fixture::writeFile(path_, content);

    puzzle::Board Prob;
    QVERIFY(StageFile(path_, ProbRec_).GetProblem(0, 0, 1, Prob).ok());
    QCOMPARE(Prob(column, row), text);
}

void TestStageFile::flags_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<int>("stored");

    QTest::newRow("first") << Stage{0, 0, 1} << 0;
    // A stored 1 is neither Solved nor NotSolved, and must be reported unchanged.
    QTest::newRow("holding one") << Stage{0, 0, 7} << 1;
    QTest::newRow("already solved") << Stage{0, 0, 8} << -1;
    QTest::newRow("first senior") << Stage{0, 1, 1} << 0;
    QTest::newRow("first various") << Stage{1, 0, 1} << 0;
    QTest::newRow("last") << Stage{1, 2, 50} << 0;
}

// Each step changes the stage's two flag bytes and nothing else, and each leaves the record read in ProbRec.
void TestStageFile::flags()
{
    QFETCH(Stage, stage);
    QFETCH(int, stored);

    StageFile file(path_, ProbRec_);
    const int n = stage.record();
    const QByteArray original = fixture::sampleFileBytes();
    StageRecord expected = sampleRecord(n);

    // No row stores 99, so a check that never sets its output is noticed.
    std::int16_t Cleared = 99;
    QVERIFY(file.DataFileCheck(stage.GT, stage.GL, stage.GS, Cleared).ok());
    QCOMPARE(Cleared, std::int16_t(stored));
    verifyRecord(ProbRec_, expected);

    struct Step {
        bool solved;
        const char *bytes;
        std::int16_t flag;
    };
    for (const Step &step :
         {Step{true, "\xFF\xFF", stagefile::Solved}, Step{false, "\x00\x00", stagefile::NotSolved}}) {
        const stagefile::Status written =
            step.solved ? file.WriteDataTrue(stage.GT, stage.GL, stage.GS)
                        : file.WriteDataFalse(stage.GT, stage.GL, stage.GS, stagefile::Sync::BeforeClose);
        QVERIFY(written.ok());
        // The expected file is built from the untouched original rather than the previous step's
        // result, so a stray change made by either step shows.
        QCOMPARE(fixture::readFile(path_), withFlag(original, n, step.bytes));
        expected.Cleared = step.flag;
        verifyRecord(ProbRec_, expected);
        QVERIFY(file.DataFileCheck(stage.GT, stage.GL, stage.GS, Cleared).ok());
        QCOMPARE(Cleared, step.flag);
    }
}

void TestStageFile::flagWriteReadsItsOwnRecord()
{
    StageFile file(path_, ProbRec_);
    const Stage a{0, 1, 3}, b{1, 2, 40};
    std::int16_t Cleared = 0;
    // This leaves the record of b in ProbRec_. Writing the flag of a must then read a's own
    // record: if it reused what was there, the cells compared below would be those of b.
    QVERIFY(file.DataFileCheck(b.GT, b.GL, b.GS, Cleared).ok());
    QVERIFY(file.WriteDataTrue(a.GT, a.GL, a.GS).ok());

    StageRecord expected = sampleRecord(a.record());
    expected.Cleared = stagefile::Solved;
    verifyRecord(ProbRec_, expected);
    QCOMPARE(fixture::readFile(path_), withFlag(fixture::sampleFileBytes(), a.record(), "\xFF\xFF"));
}

void TestStageFile::damagedCellsAreNeverRewritten()
{
    const int n = 10;
    QByteArray damaged = fixture::sampleFileBytes();
    const qint64 row3 = stagefile::recordOffset(n) + 2 * (1 + 10 * 3);
    // The six bytes cover columns 1 to 3 of row 3, starting 62 bytes into the record. They hold an
    // invalid pair, a lead byte with a blank after it, and two zeros, hence the explicit length.
    damaged.replace(row3, 6, QByteArray("\xFF\xFF\x81\x20\x00\x00", 6));
    fixture::writeFile(path_, damaged);

    StageFile file(path_, ProbRec_);
    puzzle::Board Prob;
    QVERIFY(file.GetProblem(0, 0, n, Prob).ok());
    // Reading succeeds in spite of the damage; it is the evaluation of the row that reports an
    // error, and the line counts as not solved.
    QCOMPARE(puzzle::CalcLeft(Prob, 3), puzzle::CalcError);
    QCOMPARE(puzzle::CheckLine(Prob, 3, Prob(puzzle::RelationColumn, 3)), 0);

    QVERIFY(file.WriteDataTrue(0, 0, n).ok());
    // The expected bytes still contain the damage, so a write that encoded the decoded cells again
    // would fail here.
    QCOMPARE(fixture::readFile(path_), withFlag(damaged, n, "\xFF\xFF"));
    QVERIFY(file.WriteDataFalse(0, 0, n, stagefile::Sync::BeforeClose).ok());
    QCOMPARE(fixture::readFile(path_), withFlag(damaged, n, "\x00\x00"));
}

// A file that ends right after the data of its last record holds every record.
void TestStageFile::shortestCompleteFile()
{
    const QByteArray shortest = fixture::sampleFileBytes().left(stagefile::CompleteFileSize);
    fixture::writeFile(path_, shortest);

    StageFile file(path_, ProbRec_);
    QVERIFY(file.checkUsable().ok());
    puzzle::Board Prob;
    QVERIFY(file.GetProblem(1, 2, 50, Prob).ok());
    QCOMPARE(Prob, fixture::sampleBoard(300));
    QVERIFY(file.WriteDataTrue(1, 2, 50).ok());
    // The write must not lengthen the file either, since withFlag keeps the shortened size.
    QCOMPARE(fixture::readFile(path_), withFlag(shortest, 300, "\xFF\xFF"));
}

// No application object is created, as the tests need neither an event loop nor a window.
QTEST_APPLESS_MAIN(TestStageFile)
#include "tst_stagefile.moc"
