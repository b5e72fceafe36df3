// The rows' looks after an evaluation, and the shuffle that leaves a stage ready for play.
#include "windowfixture.h"

#include "widgets/palette.h"

#include <QLabel>

using RowFlags = std::array<bool, puzzle::RowCount>;
// Makes the array usable as a test data column, which addColumn and QFETCH need. Element 0 belongs
// to row 1, so the checks below read element r - 1.
Q_DECLARE_METATYPE(RowFlags)

class TestRestyle : public QObject {
    Q_OBJECT
private slots:
    void checkAllLines_data();
    void checkAllLines();
    void relationIsReadFromTheTile();
    void shuffleLeavesEveryRowStyledByItsState_data();
    void shuffleLeavesEveryRowStyledByItsState();
    void shuffleEndsOnABoardThatAlwaysHolds();

private:
    static void showBoard(WindowFixture &f, const puzzle::Board &board);
};

// The board in Prob and in the tiles, as every writer of the board leaves them.
void TestRestyle::showBoard(WindowFixture &f, const puzzle::Board &board)
{
    f.state.Prob = board;
    for (int r = 1; r <= puzzle::RowCount; ++r)
        for (int c = 1; c <= puzzle::ColumnCount; ++c)
            f.access().Label1[tileIndex(c, r)]->setText(board(c, r));
}

void TestRestyle::checkAllLines_data()
{
    QTest::addColumn<RowFlags>("shownBefore");
    QTest::addColumn<RowFlags>("holding");
    QTest::addColumn<int>("count");

    // Rows 1, 3 and 5 hold on the board used below.
    const RowFlags holding{true, false, true, false, true};
    // The empty braces set every flag to false, so rows 1, 3 and 5 have to change while rows 2 and
    // 4 stay as they are.
    QTest::newRow("all shown not holding") << RowFlags{} << holding << 3;
    QTest::newRow("all shown holding") << RowFlags{true, true, true, true, true} << holding << 3;
    // No row changes here, yet the count is still 3: it counts the rows that hold, not the rows
    // that were restyled.
    QTest::newRow("already as they are") << holding << holding << 3;
    QTest::newRow("the opposite") << RowFlags{false, true, false, true, false} << holding << 3;
}

void TestRestyle::checkAllLines()
{
    QFETCH(RowFlags, shownBefore);
    QFETCH(RowFlags, holding);
    QFETCH(int, count);

    WindowFixture f;
    QVERIFY(f.start());
    showBoard(f, fixture::boardFromRows({"1+2=3", "1+2=4", "9/3>2", "5/0<9", "2*4<9"}));
    // A marker colour on every tile: a row that is restyled loses it, a row left alone keeps it.
    const QColor marker(1, 2, 3);
    for (int r = 1; r <= puzzle::RowCount; ++r)
        for (int c = 1; c <= puzzle::ColumnCount; ++c) {
            QLabel *tile = f.access().Label1[tileIndex(c, r)];
            setTileStyle(*tile, shownBefore[r - 1] ? puzzle::RowStyle::Holding : puzzle::RowStyle::NotHolding);
            QPalette look = tile->palette();
            look.setColor(CaptionRole, marker);
            tile->setPalette(look);
        }

    QCOMPARE(int(f.access().CheckAllLines()), count);

    for (int r = 1; r <= puzzle::RowCount; ++r) {
        const bool changed = shownBefore[r - 1] != holding[r - 1];
        // Every tile of the row, hidden columns included, shares the row's look.
        for (int c = 1; c <= puzzle::ColumnCount; ++c) {
            const QLabel *tile = f.access().Label1[tileIndex(c, r)];
            const QString where = QStringLiteral("row %1, column %2").arg(r).arg(c);
            QVERIFY2(tile->autoFillBackground() == !holding[r - 1], qPrintable(where));
            const QColor expected = !changed ? marker : QBColor(holding[r - 1] ? Yellow : Black);
            QVERIFY2(tile->palette().color(CaptionRole) == expected, qPrintable(where));
            QVERIFY2(tile->palette().color(tile->backgroundRole()) == QBColor(Yellow), qPrintable(where));
        }
    }
}

void TestRestyle::relationIsReadFromTheTile()
{
    WindowFixture f;
    QVERIFY(f.start());
    showBoard(f, fixture::boardFromRows({"1+2=3", "1+2=3", "1+2=3", "1+2=3", "1+2=3"}));
    QCOMPARE(f.access().CheckAllLines(), std::int16_t(5));
    // The board still says "＝"; only the tile says "＞", and 3 ＞ 3 does not hold.
    f.access().Label1[tileIndex(puzzle::RelationColumn, 2)]->setText(fixture::Cell('>'));
    QCOMPARE(f.access().CheckAllLines(), std::int16_t(4));
    QVERIFY(!showsHolding(*f.access().Label1[tileIndex(1, 2)]));
    QVERIFY(showsHolding(*f.access().Label1[tileIndex(1, 1)]));
}

void TestRestyle::shuffleLeavesEveryRowStyledByItsState_data()
{
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GS");
    for (int GL = 0; GL < puzzle::LevelCount; ++GL)
        for (int GS : {1, 2, 3, 4, 5})
            QTest::addRow("level %d stage %d", GL, GS) << GL << GS;
}

void TestRestyle::shuffleLeavesEveryRowStyledByItsState()
{
    QFETCH(int, GL);
    QFETCH(int, GS);
    WindowFixture f;
    QVERIFY(f.start());
    f.state.selection = {0, std::int16_t(GL), std::int16_t(GS)};
    f.form->StartGame();

    int holding = 0;
    for (int r = 1; r <= puzzle::RowCount; ++r) {
        const bool holds = f.rowHolds(r);
        holding += holds;
        QCOMPARE(f.rowShownHolding(r), holds);
    }
    QVERIFY(holding < puzzle::RowCount);
    // One count per column in use, from the last attempt; the columns the level does not use keep theirs.
    for (int c = 1; c <= puzzle::ColumnCount; ++c) {
        const QString count = f.access().Label2[c - 1];
        if (puzzle::columnInUse(c, GL))
            QVERIFY2(count.size() == 1 && count[0] >= u'1' && count[0] <= u'5', qPrintable(count));
        else
            QCOMPARE(count, QStringLiteral("Label2"));
    }
}

void TestRestyle::shuffleEndsOnABoardThatAlwaysHolds()
{
    WindowFixture f;
    fixture::writeRecord(f.dataFile(), 1, fixture::alwaysHoldingBoard(), stagefile::NotSolved);
    QVERIFY(f.start());
    QVERIFY(f.access().Picture1->isVisible());
    for (int r = 1; r <= puzzle::RowCount; ++r)
        QVERIFY(f.rowShownHolding(r));
    QCOMPARE(f.column(1), QStringList(5, QStringLiteral("1")));
}

QTEST_MAIN(TestRestyle)
#include "tst_restyle.moc"
