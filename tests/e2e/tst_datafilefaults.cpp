// The whole game over odd and broken data files: it never crashes or hangs, says what is wrong, and loses no flag.
#include "datafilebytes.h"

#include "tests/mainwindow/windowfixture.h"
#include "widgets/palette.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

const QString SolvedText = QStringLiteral("完成です");
constexpr qint64 Complete = stagefile::CompleteFileSize;
constexpr qint64 AllSlots = qint64(stagefile::RecordCount) * stagefile::RecordLength;

QString nativePath(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QStringList texts(const QList<ModalAnswerer::Box> &boxes)
{
    QStringList texts;
    for (const ModalAnswerer::Box &box : boxes)
        texts << box.text;
    return texts;
}

QColor statusColour(Form1 &form) { return Form1TestAccess(form).Label3->palette().color(CaptionRole); }

QByteArray randomBytes(qint64 size)
{
    QRandomGenerator random(20261221);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The generated file with row 1 of record 1 begun by an operator: that row can never hold.
QByteArray malformedRowFile()
{
    QByteArray bytes = e2e::generatedFile();
    bytes.replace(22, 2, "\x81\x7b", 2);
    return bytes;
}

// The generated file with record 1 holding in every arrangement, except that the field of (column, row 1)
// holds the given bytes.
QByteArray alwaysHoldingWithField(int column, const QByteArray &field)
{
    QByteArray bytes = e2e::generatedFile();
    const puzzle::Board board = fixture::alwaysHoldingBoard();
    stagefile::StageRecord record;
    stagefile::copyBoardIntoRecord(board, record);
    bytes.replace(0, stagefile::RecordDataLength, stagefile::encodeRecord(record));
    bytes.replace(20 + 2 * column, 2, field);
    return bytes;
}

} // namespace

class TestDataFileFaults : public QObject {
    Q_OBJECT
private slots:
    void refusedAtStartUp_data();
    void refusedAtStartUp();
    void solvedFlagStored_data();
    void solvedFlagStored();
    void unsolvableBoardPlays_data();
    void unsolvableBoardPlays();
    void damagedFieldOnItsTile_data();
    void damagedFieldOnItsTile();
    void fileRemovedWhileRunning();
    void boardHoldingInEveryArrangement();
};

void TestDataFileFaults::refusedAtStartUp_data()
{
    QTest::addColumn<qint64>("size"); // -1: no file at all
    QTest::newRow("missing") << qint64(-1);
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("1 byte") << qint64(1);
    QTest::newRow("one record") << qint64(stagefile::RecordLength);
    QTest::newRow("1 byte short of complete") << Complete - 1;
}

void TestDataFileFaults::refusedAtStartUp()
{
    QFETCH(qint64, size);
    WindowFixture f;
    const QByteArray bytes = e2e::generatedFile().left(size);
    if (size < 0)
        QVERIFY(QFile::remove(f.dataFile()));
    else
        QVERIFY(e2e::writeAll(f.dataFile(), bytes));

    QVERIFY(!f.start());
    QCOMPARE(f.modals.boxes.size(), 1);
    QVERIFY2(f.modals.boxes[0].text.contains(nativePath(f.dataFile())), qPrintable(f.modals.boxes[0].text));
    QCOMPARE(f.modals.boxes[0].modality, Qt::ApplicationModal);
    // Nothing is created and nothing is changed.
    QCOMPARE(QFile::exists(f.dataFile()), size >= 0);
    QCOMPARE(e2e::readAll(f.dataFile()), bytes);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), size >= 0 ? 1 : 0);
}

void TestDataFileFaults::solvedFlagStored_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("startColour");
    const QByteArray generated = e2e::generatedFile();
    QTest::newRow("shortest complete") << generated.left(Complete) << LightRed;
    QTest::newRow("all 300 slots") << generated << LightRed;
    QTest::newRow("larger") << generated + randomBytes(3000) << LightRed;
    QTest::newRow("flag 01 00") << e2e::withFlag(generated, 1, 1, 0) << LightRed;
    QTest::newRow("solved before") << e2e::withFlag(generated, 1, char(0xFF), char(0xFF)) << LightBlue;
}

void TestDataFileFaults::solvedFlagStored()
{
    QFETCH(QByteArray, file);
    QFETCH(int, startColour);
    WindowFixture f;
    QVERIFY(e2e::writeAll(f.dataFile(), file));
    QVERIFY(f.start());
    QCOMPARE(statusColour(*f.form), QBColor(startColour));

    f.solveTowards(e2e::boardOfRecord(file, 1));
    QCOMPARE(texts(f.modals.boxes), QStringList{SolvedText});
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    // Exactly the flag of record 1 changed, also in a file longer than the records.
    QCOMPARE(e2e::readAll(f.dataFile()), e2e::withFlag(file, 1, char(0xFF), char(0xFF)));
}

void TestDataFileFaults::unsolvableBoardPlays_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("random bytes of full length") << randomBytes(AllSlots);
    QTest::newRow("row not well formed") << malformedRowFile();
    // Read as empty, the lone lead byte would end the row after "1 ＋ 2", which holds.
    QTest::newRow("lone lead byte in an unused column") << alwaysHoldingWithField(4, QByteArray("\x20\x81", 2));
    QTest::newRow("lone lead byte after the result") << alwaysHoldingWithField(9, QByteArray("\x33\xE0", 2));
}

void TestDataFileFaults::unsolvableBoardPlays()
{
    QFETCH(QByteArray, file);
    WindowFixture f;
    QVERIFY(e2e::writeAll(f.dataFile(), file));
    QVERIFY(f.start());

    // Every visible arrow, each a full turn of its column, and then the board as the file holds it.
    for (int i = 0; i < int(f.access().Image1.size()); ++i)
        if (f.access().Image1[i]->isVisible())
            for (int turn = 0; turn < puzzle::RowCount; ++turn)
                f.click(i);
    f.solveTowards(e2e::boardOfRecord(file, 1));

    QVERIFY2(f.modals.boxes.isEmpty(), qPrintable(texts(f.modals.boxes).join(u'|')));
    QCOMPARE(f.state.selection.GS, std::int16_t(1));
    QVERIFY(!f.rowShownHolding(1));
    QCOMPARE(e2e::readAll(f.dataFile()), file);
}

void TestDataFileFaults::damagedFieldOnItsTile_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("caption");
    QTest::newRow("tab before a digit") << 1 << QByteArray("\x09\x31", 2) << QStringLiteral("\t1");
    QTest::newRow("lone lead byte") << 2 << QByteArray("\x20\x81", 2) << QString(QChar(QChar::ReplacementCharacter));
    QTest::newRow("digit and lone lead byte")
        << 9 << QByteArray("\x35\xFC", 2) << QStringLiteral("5") + QChar(QChar::ReplacementCharacter);
}

// A tile shows its cell as the board holds it, so what keeps a row from holding can be seen.
void TestDataFileFaults::damagedFieldOnItsTile()
{
    QFETCH(int, column);
    QFETCH(QByteArray, field);
    QFETCH(QString, caption);
    WindowFixture f;
    QByteArray file = e2e::generatedFile();
    file.replace(20 + 2 * column, 2, field);
    QVERIFY(e2e::writeAll(f.dataFile(), file));
    QVERIFY(f.start());

    const int row = int(f.column(column).indexOf(caption)) + 1;
    QVERIFY2(row > 0, qPrintable(f.column(column).join(u'|')));
    QCOMPARE(f.state.Prob(column, row), caption);
    QVERIFY(!f.rowShownHolding(row));
}

void TestDataFileFaults::fileRemovedWhileRunning()
{
    WindowFixture f;
    const QByteArray file = e2e::generatedFile();
    QVERIFY(f.start());
    QVERIFY(QFile::remove(f.dataFile()));

    f.solveTowards(e2e::boardOfRecord(file, 1));
    // One box says the flag could not be stored, naming the file; the next stage cannot be read either,
    // but that is the same failure and asks for no second box.
    QCOMPARE(f.modals.boxes.size(), 2);
    QCOMPARE(f.modals.boxes[0].text, SolvedText);
    QVERIFY2(f.modals.boxes[1].text.contains(nativePath(f.dataFile())), qPrintable(f.modals.boxes[1].text));
    QVERIFY(!QFile::exists(f.dataFile()));
    QCOMPARE(statusColour(*f.form), QBColor(LightRed));

    // With the file back, the game goes on from the stage it moved to, and stage 1 was never stored.
    QVERIFY(e2e::writeAll(f.dataFile(), file));
    f.access().mnuLevelSelect[0]->trigger();
    QCOMPARE(f.modals.boxes.size(), 2);
    f.solveTowards(e2e::boardOfRecord(file, 2));
    QCOMPARE(f.state.selection.GS, std::int16_t(3));
    QCOMPARE(e2e::readAll(f.dataFile()), e2e::withFlag(file, 2, char(0xFF), char(0xFF)));
}

void TestDataFileFaults::boardHoldingInEveryArrangement()
{
    WindowFixture f;
    fixture::writeRecord(f.dataFile(), 1, fixture::alwaysHoldingBoard(), stagefile::NotSolved);
    QVERIFY(f.start());
    for (int row = 1; row <= puzzle::RowCount; ++row)
        QVERIFY(f.rowShownHolding(row));

    f.click(0);
    QCOMPARE(texts(f.modals.boxes), QStringList{SolvedText});
    QCOMPARE(fixture::storedFlagBytes(f.dataFile(), 1), QByteArray("\xFF\xFF", 2));
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
}

QTEST_MAIN(TestDataFileFaults)
#include "tst_datafilefaults.moc"
