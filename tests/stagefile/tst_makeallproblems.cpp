// Tests of writing a whole data file: the same file from seed 1 every time, and every record fit to play.
#include "goldendata.h"
#include "samplefile.h"

#include "puzzle/evaluation.h"
#include "puzzle/level.h"
#include "puzzle/selection.h"
#include "stagefile/stagefile.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using stagefile::StageRecord;

// Writes whole data files with MakeAllProblems and checks them byte by byte and as puzzles. init()
// gives each test an absent file and empty buffers, and makeFile() puts an earlier file in place
// if asked, generates from seed 1 and returns the bytes. The generator also leaves its last record
// in ProbRec_ and Prob_, which buffersHoldTheLastRecord() compares with a fresh read. The expected
// content comes from the fixture's digest and text boards.
class TestMakeAllProblems : public QObject {
    Q_OBJECT

private slots:
    void init();
    void seedOneGivesTheSameFile_data();
    void seedOneGivesTheSameFile();
    void everyRecordFitToPlay();
    void buffersHoldTheLastRecord();
    void unusedBytesAreFixed();
    void cannotCreate();

private:
    QByteArray makeFile(const QByteArray &before);

    QTemporaryDir dir_;
    QString path_;
    StageRecord ProbRec_;
    puzzle::Board Prob_;
};

// Qt Test calls this before every test and every data row, so no row sees the file or buffers of
// the one before.
void TestMakeAllProblems::init()
{
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(stagefile::DataFileName);
    QFile::remove(path_);
    ProbRec_ = StageRecord();
    Prob_ = puzzle::Board();
}

QByteArray TestMakeAllProblems::makeFile(const QByteArray &before)
{
    // A null array means that no file exists beforehand; an empty array that is not null would
    // create an empty file.
    if (!before.isNull())
        fixture::writeFile(path_, before);
    // A new generator for each call starts the same sequence again, whatever ran earlier.
    puzzle::Random random(1);
    const stagefile::Status made = stagefile::MakeAllProblems(path_, ProbRec_, Prob_, random);
    if (!made.ok())
        qFatal("MakeAllProblems failed: %s", qPrintable(made.message()));
    return fixture::readFile(path_);
}

void TestMakeAllProblems::seedOneGivesTheSameFile_data()
{
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("new file") << QByteArray();
    QTest::newRow("over a played file") << fixture::sampleFileBytes();
    // 300 slots of 128 bytes, 38400 in all: the right size with every byte wrong.
    QTest::newRow("over a damaged file") << QByteArray(stagefile::RecordCount * stagefile::RecordLength, '\xFF');
    // Records are overwritten one by one, never by emptying the file first.
    QTest::newRow("over a longer file") << fixture::sampleFileBytes() + QByteArray("beyond record 300");
}

void TestMakeAllProblems::seedOneGivesTheSameFile()
{
    QFETCH(QByteArray, before);

    const qsizetype recordsLength = stagefile::RecordCount * stagefile::RecordLength;
    const QByteArray file = makeFile(before);
    // The longer file keeps its 17 extra bytes, 38417 in all; the others end at 38400.
    QCOMPARE(file.size(), std::max(recordsLength, before.size()));
    // The digest covers the records alone, so any bytes beyond them are cut off. When it matches,
    // the text boards are not consulted, which is why they are compared separately below.
    const QString mismatch = fixture::seedOneFileMismatch(file.left(recordsLength));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(file.mid(recordsLength), before.mid(recordsLength));
    // The boards written out as text, which a mismatch shows, are this file's.
    const QString differing = fixture::firstDifferingRecord(file);
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
}

void TestMakeAllProblems::everyRecordFitToPlay()
{
    makeFile(QByteArray());
    stagefile::StageFile file(path_, ProbRec_);
    QVERIFY(file.checkUsable().ok());
    for (std::int16_t GT = 0; GT < puzzle::TypeCount; ++GT)
        for (std::int16_t GL = 0; GL < puzzle::LevelCount; ++GL)
            for (std::int16_t GS = 1; GS <= puzzle::StagesPerLevel; ++GS) {
                const QString where = QString("record %1").arg(puzzle::recordNumber(GT, GL, GS));
                // 99 is neither flag value, so a call that succeeds without setting Cleared is
                // caught.
                std::int16_t Cleared = 99;
                QVERIFY(file.DataFileCheck(GT, GL, GS, Cleared).ok());
                QVERIFY2(Cleared == stagefile::NotSolved, qPrintable(where));
                puzzle::Board Prob;
                QVERIFY(file.GetProblem(GT, GL, GS, Prob).ok());
                for (int row = 1; row <= puzzle::RowCount; ++row) {
                    const QString &relation = Prob(puzzle::RelationColumn, row);
                    // CheckLine gives -1 for a row whose relation holds.
                    QVERIFY2(puzzle::CheckLine(Prob, row, relation) == -1, qPrintable(where + " does not hold"));
                    // Type 0 allows equality alone; the other type may use any relation.
                    if (GT == 0)
                        QVERIFY2(relation == QString(QChar(puzzle::GlyphEqual)), qPrintable(where));
                    // Comparing the two truth values with != demands that exactly one is true: a
                    // cell is blank or lies within the level's operand columns. With 3 such
                    // columns, column 3 must be filled and column 4 blank.
                    for (int c = 1; c < puzzle::RelationColumn; ++c)
                        QVERIFY2(Prob(c, row).isEmpty() != (c <= puzzle::operandColumnCount(GL)),
                                 qPrintable(where + QString(" column %1").arg(c)));
                }
            }
}

void TestMakeAllProblems::buffersHoldTheLastRecord()
{
    makeFile(QByteArray());
    // Copies are taken before the file is read back into separate buffers, so the comparison sets
    // what the generator left against what it stored. Type 1, level 2, stage 50 is record 300.
    const StageRecord written = ProbRec_;
    const puzzle::Board drawn = Prob_;

    StageRecord read;
    puzzle::Board Prob;
    QVERIFY(stagefile::StageFile(path_, read).GetProblem(1, 2, 50, Prob).ok());
    QCOMPARE(drawn, Prob);
    QCOMPARE(written.cells, read.cells);
    QCOMPARE(written.Cleared, stagefile::NotSolved);
}

// Row 0, column 0 and the six bytes after the flag hold the same in every record, whatever the file held before.
void TestMakeAllProblems::unusedBytesAreFixed()
{
    // Starting from 0xFF everywhere makes any byte the generator skips stand out.
    const QByteArray file = makeFile(QByteArray(stagefile::RecordCount * stagefile::RecordLength, '\xFF'));
    for (int n = 1; n <= stagefile::RecordCount; ++n) {
        const QByteArray slot = file.mid(stagefile::recordOffset(n), stagefile::RecordLength);
        // Row 0 is ten cells of two bytes, all blanks.
        QCOMPARE(slot.left(20), QByteArray(20, ' '));
        for (int r = 1; r <= puzzle::RowCount; ++r)
            QCOMPARE(slot.mid(20 * r, 2), QByteArray("  "));
        // From byte 120 on, the two flag bytes and the six after them are zero.
        QCOMPARE(slot.mid(stagefile::ClearedOffset), QByteArray(8, '\0'));
    }
}

// Opening a file does not create its folder, so this fails for any user. The system's reason
// follows the colon and is not compared.
void TestMakeAllProblems::cannotCreate()
{
    const QString path = dir_.filePath("no such folder/TazmirC.DAT");
    puzzle::Random random(1);
    const stagefile::Status made = stagefile::MakeAllProblems(path, ProbRec_, Prob_, random);
    QVERIFY(!made.ok());
    QVERIFY2(made.message().startsWith(QStringLiteral("データファイル \"%1\" を読み書き用に開けません：").arg(path)),
             qPrintable(made.message()));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_APPLESS_MAIN(TestMakeAllProblems)
#include "tst_makeallproblems.moc"
