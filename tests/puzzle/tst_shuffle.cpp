// Tests of the shuffle: its draws, its repeats from the present arrangement, and its bound.
#include "boardfixture.h"

#include "puzzle/evaluation.h"
#include "puzzle/generator.h"
#include "puzzle/shuffle.h"
#include "puzzle/turns.h"

#include <QTest>

using puzzle::Board;
using puzzle::Random;

// Checks puzzle::Shuffle by replaying it. A second generator with the same seed supplies the
// numbers, redrawAttempt makes the turns one at a time with turnColumn, and the board, the turn
// counts and the generators' next numbers are then compared. Shuffle changes the board it is given
// and returns its number of attempts with its turn counts. The other tests need no replay of
// turns: generated boards must end with a failing row below the attempt limit, and boards that no
// turn can change must stop exactly at it.
Q_DECLARE_METATYPE(Board)

namespace {

using Columns = QList<int>;

int rowsHolding(const Board &board)
{
    // A row counts as holding when CheckLine returns exactly -1; the comparison then adds 1,
    // otherwise 0.
    int count = 0;
    for (int row = 1; row <= puzzle::RowCount; ++row)
        count += puzzle::CheckLine(board, row, board(puzzle::RelationColumn, row)) == -1;
    return count;
}

// Junior rows that hold only while columns 3 and 9 have turned alike, so one attempt in five leaves all holding.
Board pairedColumnsBoard() { return fixture::boardFromRows({"1+0=1", "1+1=2", "1+2=3", "1+3=4", "1+4=5"}); }

Board generatedBoard(int GL)
{
    // The fixed seed gives the same board for a given GL on each run, so the search for a fitting
    // seed later is repeatable.
    Random random(11);
    Board board;
    puzzle::MakeProblem(board, std::int16_t(GL), 1, random);
    return board;
}

using Counts = std::array<std::int16_t, puzzle::ColumnCount + 1>;

// One attempt re-drawn by hand: one number per column in use, ascending, up Int(5r + 1) times.
void redrawAttempt(Board &board, const Columns &columns, Random &random, Counts &counts)
{
    // The column order matters: each column takes one number, so another order would hand the same
    // numbers to other columns.
    for (int c : columns) {
        // A draw of 0.5 gives int(2.5) + 1 = 3 turns. Five turns bring a column back to where it
        // was, so a column can be drawn and still not move.
        counts[c] = std::int16_t(int(5.0 * random.next()) + 1);
        for (int k = 0; k < counts[c]; ++k)
            puzzle::turnColumn(board, {c, puzzle::Direction::Up});
    }
}

// Whether the seed's first attempt moves the board: only then does a repeat show where it starts from.
bool firstAttemptMoves(const Board &board, const Columns &columns, std::uint32_t seed)
{
    // Works on a copy, so the caller's board stays as it was for the replay.
    Board moved = board;
    Random random(seed);
    Counts counts{};
    redrawAttempt(moved, columns, random, counts);
    return moved != board;
}

void verifyDrawsLeftAlike(Random &a, Random &b)
{
    // Equal next numbers show that both generators stand at the same place, so Shuffle drew
    // neither more nor fewer numbers than the replay.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(a.next(), b.next());
}

} // namespace

class TestShuffle : public QObject {
    Q_OBJECT

private slots:
    void drawsAndTurns_data();
    void drawsAndTurns();
    void neverLeavesAllHolding_data();
    void neverLeavesAllHolding();
    void boundOnBoardsThatAlwaysHold_data();
    void boundOnBoardsThatAlwaysHold();
};

void TestShuffle::drawsAndTurns_data()
{
    QTest::addColumn<int>("GL");
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("leastAttempts");

    QTest::newRow("junior") << 0 << Columns{1, 2, 3, 8, 9} << generatedBoard(0) << 1;
    QTest::newRow("senior") << 1 << Columns{1, 2, 3, 4, 5, 8, 9} << generatedBoard(1) << 1;
    QTest::newRow("expert") << 2 << Columns{1, 2, 3, 4, 5, 6, 7, 8, 9} << generatedBoard(2) << 1;
    // Needs at least two attempts. With even draws, 4 seeds in 25 turn columns 3 and 9 alike and
    // not by a full five, which makes the first attempt both hold and move the board.
    QTest::newRow("repeated from the present arrangement") << 0 << Columns{1, 2, 3, 8, 9} << pairedColumnsBoard() << 2;
}

// The first seed that gives the attempts a case needs is re-drawn by hand.
void TestShuffle::drawsAndTurns()
{
    QFETCH(int, GL);
    QFETCH(Columns, columns);
    QFETCH(Board, board);
    QFETCH(int, leastAttempts);

    bool seen = false;
    for (std::uint32_t seed = 1; seed <= 200 && !seen; ++seed) {
        Board shuffled = board;
        Random random(seed);
        const puzzle::ShuffleOutcome outcome = puzzle::Shuffle(shuffled, GL, random);
        // If the first attempt left the board unmoved, repeating from the start and repeating from
        // the present arrangement would give the same result, and the comparison would prove
        // nothing.
        if (outcome.attempts < leastAttempts || (leastAttempts > 1 && !firstAttemptMoves(board, columns, seed)))
            continue;
        seen = true;

        Board expected = board;
        Random redraw(seed);
        // Overwritten in each attempt, so what is compared below is the last attempt's counts.
        Counts lastCounts{};
        for (int attempt = 1; attempt <= outcome.attempts; ++attempt) {
            QVERIFY2(attempt == 1 || rowsHolding(expected) == puzzle::RowCount, "shuffled again though a row failed");
            redrawAttempt(expected, columns, redraw, lastCounts);
        }
        QCOMPARE(shuffled, expected);
        QCOMPARE(outcome.RotCount, lastCounts);
        QVERIFY(rowsHolding(shuffled) < puzzle::RowCount);
        verifyDrawsLeftAlike(random, redraw);
    }
    // Without this check a case whose seeds were all skipped would pass with nothing compared.
    QVERIFY2(seen, "no seed gave the attempts this case needs");
}

void TestShuffle::neverLeavesAllHolding_data()
{
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GT");
    for (int GT = 0; GT < 2; ++GT)
        for (int GL = 0; GL < 3; ++GL)
            QTest::addRow("type %d level %d", GT, GL) << GL << GT;
}

void TestShuffle::neverLeavesAllHolding()
{
    QFETCH(int, GL);
    QFETCH(int, GT);

    Random random(3);
    for (int i = 0; i < 100; ++i) {
        Board board;
        puzzle::MakeProblem(board, std::int16_t(GL), std::int16_t(GT), random);
        const puzzle::ShuffleOutcome outcome = puzzle::Shuffle(board, GL, random);
        // Must be strictly below: an outcome at the limit could have been cut off by the bound.
        QVERIFY(outcome.attempts < puzzle::ShuffleAttemptLimit);
        QVERIFY(rowsHolding(board) < puzzle::RowCount);
    }
}

void TestShuffle::boundOnBoardsThatAlwaysHold_data()
{
    QTest::addColumn<int>("GL");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("columnsInUse");

    // Five equal rows make each column five equal cells, so turns change nothing and the rows go
    // on holding.
    QTest::newRow("junior") << 0 << QByteArray("1+1=2") << 5;
    QTest::newRow("expert") << 2 << QByteArray("1+1+1+1=4") << 9;
}

void TestShuffle::boundOnBoardsThatAlwaysHold()
{
    QFETCH(int, GL);
    QFETCH(QByteArray, row);
    QFETCH(int, columnsInUse);

    const char *r = row.constData();
    const Board board = fixture::boardFromRows({r, r, r, r, r});
    Board shuffled = board;
    Random random(1);
    const puzzle::ShuffleOutcome outcome = puzzle::Shuffle(shuffled, GL, random);

    QCOMPARE(outcome.attempts, puzzle::ShuffleAttemptLimit);
    QCOMPARE(shuffled, board);
    Random redraw(1);
    // Discards the numbers that a full run must have used: for the junior row, five for each
    // attempt up to the limit.
    for (int i = 0; i < puzzle::ShuffleAttemptLimit * columnsInUse; ++i)
        redraw.next();
    verifyDrawsLeftAlike(random, redraw);
}

QTEST_APPLESS_MAIN(TestShuffle)
#include "tst_shuffle.moc"
