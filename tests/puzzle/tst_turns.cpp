// Tests of column turns.
#include "puzzle/turns.h"

#include <QTest>

#include <vector>

using puzzle::Board;
using puzzle::Direction;
using puzzle::Turn;

// Applies a list of turns to one column and compares the whole board, so a change in another
// column fails as well. Each data row gives the column, its turns and its five texts afterwards.
// Up sends the top cell to the bottom; Down sends the bottom cell to the top.
Q_DECLARE_METATYPE(std::vector<Turn>)

namespace {

// Every cell distinct, so a turn that touches the wrong cell shows.
Board numberedBoard()
{
    Board board;
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            board(c, r) = QString("c%1r%2").arg(c).arg(r);
    return board;
}

void setColumn(Board &board, int column, const QStringList &texts)
{
    // Rows count from 1 and the list from 0, so texts needs at least RowCount entries.
    for (int r = 1; r <= puzzle::RowCount; ++r)
        board(column, r) = texts[r - 1];
}

const QStringList Example{"3", "7", "0", "5", "9"};

} // namespace

class TestTurns : public QObject {
    Q_OBJECT

private slots:
    void turnColumn_data();
    void turnColumn();
};

void TestTurns::turnColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<std::vector<Turn>>("turns");
    QTest::addColumn<QStringList>("after");

    const auto up = [](int c) { return Turn{c, Direction::Up}; };
    const auto down = [](int c) { return Turn{c, Direction::Down}; };
    QTest::newRow("up") << 3 << std::vector{up(3)} << QStringList{"7", "0", "5", "9", "3"};
    QTest::newRow("down") << 3 << std::vector{down(3)} << QStringList{"9", "3", "7", "0", "5"};
    QTest::newRow("up then down") << 3 << std::vector{up(3), down(3)} << Example;
    // Parentheses make five copies of the turn, which bring a five-cell column round to its start.
    QTest::newRow("five up") << 3 << std::vector(5, up(3)) << Example;
    // 3 7 0 5 9 becomes 9 3 7 0 5, then 5 9 3 7 0.
    QTest::newRow("two down") << 3 << std::vector(2, down(3)) << QStringList{"5", "9", "3", "7", "0"};
    QTest::newRow("first column up") << 1 << std::vector{up(1)} << QStringList{"7", "0", "5", "9", "3"};
    QTest::newRow("last column down") << 9 << std::vector{down(9)} << QStringList{"9", "3", "7", "0", "5"};
}

void TestTurns::turnColumn()
{
    QFETCH(int, column);
    QFETCH(std::vector<Turn>, turns);
    QFETCH(QStringList, after);

    Board board = numberedBoard();
    setColumn(board, column, Example);
    // Copied before the turns run, so the other columns keep their distinct texts.
    Board expected = board;
    setColumn(expected, column, after);

    for (const Turn &turn : turns)
        puzzle::turnColumn(board, turn);
    QCOMPARE(board, expected);
}

QTEST_APPLESS_MAIN(TestTurns)
#include "tst_turns.moc"
