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

QString NativePath(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QStringList Texts(const QList<ModalAnswerer::Box> &boxes)
{
    QStringList texts;
    for (const ModalAnswerer::Box &box : boxes)
        texts << box.text;
    return texts;
}

QColor StatusColour(Form1 &form) { return Form1TestAccess(form).Label3->palette().color(CaptionRole); }

QByteArray RandomBytes(qint64 size)
{
    QRandomGenerator random(20261221);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The generated file with row 1 of record 1 begun by an operator: that row can never hold.
QByteArray MalformedRowFile()
{
    QByteArray bytes = e2e::GeneratedFile();
    bytes.replace(22, 2, "\x81\x7b", 2);
    return bytes;
}

// The generated file with record 1 holding in every arrangement, except that the field of (column, row 1)
// holds the given bytes.
QByteArray AlwaysHoldingWithField(int column, const QByteArray &field)
{
    QByteArray bytes = e2e::GeneratedFile();
    const puzzle::Board board = fixture::AlwaysHoldingBoard();
    stagefile::StageRecord record;
    stagefile::CopyBoardIntoRecord(board, record);
    bytes.replace(0, stagefile::RecordDataLength, stagefile::EncodeRecord(record));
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
    const QByteArray bytes = e2e::GeneratedFile().left(size);
    if (size < 0)
        QVERIFY(QFile::remove(f.DataFile()));
    else
        QVERIFY(e2e::WriteAll(f.DataFile(), bytes));

    QVERIFY(!f.Start());
    QCOMPARE(f.modals.boxes.size(), 1);
    QVERIFY2(f.modals.boxes[0].text.contains(NativePath(f.DataFile())), qPrintable(f.modals.boxes[0].text));
    QCOMPARE(f.modals.boxes[0].modality, Qt::ApplicationModal);
    // Nothing is created and nothing is changed.
    QCOMPARE(QFile::exists(f.DataFile()), size >= 0);
    QCOMPARE(e2e::ReadAll(f.DataFile()), bytes);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), size >= 0 ? 1 : 0);
}

void TestDataFileFaults::solvedFlagStored_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("startColour");
    const QByteArray generated = e2e::GeneratedFile();
    QTest::newRow("shortest complete") << generated.left(Complete) << LightRed;
    QTest::newRow("all 300 slots") << generated << LightRed;
    QTest::newRow("larger") << generated + RandomBytes(3000) << LightRed;
    QTest::newRow("flag 01 00") << e2e::WithFlag(generated, 1, 1, 0) << LightRed;
    QTest::newRow("solved before") << e2e::WithFlag(generated, 1, char(0xFF), char(0xFF)) << LightBlue;
}

void TestDataFileFaults::solvedFlagStored()
{
    QFETCH(QByteArray, file);
    QFETCH(int, startColour);
    WindowFixture f;
    QVERIFY(e2e::WriteAll(f.DataFile(), file));
    QVERIFY(f.Start());
    QCOMPARE(StatusColour(*f.form), QBColor(startColour));

    f.SolveTowards(e2e::BoardOfRecord(file, 1));
    QCOMPARE(Texts(f.modals.boxes), QStringList{SolvedText});
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    // Exactly the flag of record 1 changed, also in a file longer than the records.
    QCOMPARE(e2e::ReadAll(f.DataFile()), e2e::WithFlag(file, 1, char(0xFF), char(0xFF)));
}

void TestDataFileFaults::unsolvableBoardPlays_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("random bytes of full length") << RandomBytes(AllSlots);
    QTest::newRow("row not well formed") << MalformedRowFile();
    // Read as empty, the lone lead byte would end the row after "1 ＋ 2", which holds.
    QTest::newRow("lone lead byte in an unused column") << AlwaysHoldingWithField(4, QByteArray("\x20\x81", 2));
    QTest::newRow("lone lead byte after the result") << AlwaysHoldingWithField(9, QByteArray("\x33\xE0", 2));
}

void TestDataFileFaults::unsolvableBoardPlays()
{
    QFETCH(QByteArray, file);
    WindowFixture f;
    QVERIFY(e2e::WriteAll(f.DataFile(), file));
    QVERIFY(f.Start());

    // Every visible arrow, each a full turn of its column, and then the board as the file holds it.
    for (int i = 0; i < int(f.Access().Image1.size()); ++i)
        if (f.Access().Image1[i]->isVisible())
            for (int turn = 0; turn < puzzle::RowCount; ++turn)
                f.Click(i);
    f.SolveTowards(e2e::BoardOfRecord(file, 1));

    QVERIFY2(f.modals.boxes.isEmpty(), qPrintable(Texts(f.modals.boxes).join(u'|')));
    QCOMPARE(f.state.selection.GS, std::int16_t(1));
    QVERIFY(!f.RowShownHolding(1));
    QCOMPARE(e2e::ReadAll(f.DataFile()), file);
}

void TestDataFileFaults::damagedFieldOnItsTile_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("caption");
    QTest::newRow("tab before a digit") << 1 << QByteArray("\x09\x31", 2) << QStringLiteral("\t1");
    QTest::newRow("lone lead byte") << 2 << QByteArray("\x20\x81", 2) << QString(QChar(QChar::ReplacementCharacter));
    QTest::newRow("digit and lone lead byte") << 9 << QByteArray("\x35\xFC", 2)
                                              << QStringLiteral("5") + QChar(QChar::ReplacementCharacter);
}

// A tile shows its cell as the board holds it, so what keeps a row from holding can be seen.
void TestDataFileFaults::damagedFieldOnItsTile()
{
    QFETCH(int, column);
    QFETCH(QByteArray, field);
    QFETCH(QString, caption);
    WindowFixture f;
    QByteArray file = e2e::GeneratedFile();
    file.replace(20 + 2 * column, 2, field);
    QVERIFY(e2e::WriteAll(f.DataFile(), file));
    QVERIFY(f.Start());

    const int row = int(f.Column(column).indexOf(caption)) + 1;
    QVERIFY2(row > 0, qPrintable(f.Column(column).join(u'|')));
    QCOMPARE(f.state.Prob(column, row), caption);
    QVERIFY(!f.RowShownHolding(row));
}

void TestDataFileFaults::fileRemovedWhileRunning()
{
    WindowFixture f;
    const QByteArray file = e2e::GeneratedFile();
    QVERIFY(f.Start());
    QVERIFY(QFile::remove(f.DataFile()));

    f.SolveTowards(e2e::BoardOfRecord(file, 1));
    // One box says the flag could not be stored, naming the file; the next stage cannot be read either,
    // but that is the same failure and asks for no second box.
    QCOMPARE(f.modals.boxes.size(), 2);
    QCOMPARE(f.modals.boxes[0].text, SolvedText);
    QVERIFY2(f.modals.boxes[1].text.contains(NativePath(f.DataFile())), qPrintable(f.modals.boxes[1].text));
    QVERIFY(!QFile::exists(f.DataFile()));
    QCOMPARE(StatusColour(*f.form), QBColor(LightRed));

    // With the file back, the game goes on from the stage it moved to, and stage 1 was never stored.
    QVERIFY(e2e::WriteAll(f.DataFile(), file));
    f.Access().mnuLevelSelect[0]->trigger();
    QCOMPARE(f.modals.boxes.size(), 2);
    f.SolveTowards(e2e::BoardOfRecord(file, 2));
    QCOMPARE(f.state.selection.GS, std::int16_t(3));
    QCOMPARE(e2e::ReadAll(f.DataFile()), e2e::WithFlag(file, 2, char(0xFF), char(0xFF)));
}

void TestDataFileFaults::boardHoldingInEveryArrangement()
{
    WindowFixture f;
    fixture::WriteRecord(f.DataFile(), 1, fixture::AlwaysHoldingBoard(), stagefile::NotSolved);
    QVERIFY(f.Start());
    for (int row = 1; row <= puzzle::RowCount; ++row)
        QVERIFY(f.RowShownHolding(row));

    f.Click(0);
    QCOMPARE(Texts(f.modals.boxes), QStringList{SolvedText});
    QCOMPARE(fixture::StoredFlagBytes(f.DataFile(), 1), QByteArray("\xFF\xFF", 2));
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
}

QTEST_MAIN(TestDataFileFaults)
#include "tst_datafilefaults.moc"
