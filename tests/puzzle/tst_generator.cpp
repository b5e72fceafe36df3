// Tests of the generator: the shape of every drawn board, its rows all holding, and its use of the random generator.
#include "puzzle/evaluation.h"
#include "puzzle/generator.h"
#include "puzzle/glyphs.h"

#include <QSet>
#include <QTest>

#include <cmath>

using puzzle::Board;
using puzzle::Random;

namespace {

const QSet<QString> Digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QSet<QString> OperatorGlyphs{QString(QChar(puzzle::GlyphAdd)), QString(QChar(puzzle::GlyphSubtract)),
                                   QString(QChar(puzzle::GlyphMultiply)), QString(QChar(puzzle::GlyphDivide))};
const QSet<QString> RelationGlyphs{QString(QChar(puzzle::GlyphEqual)), QString(QChar(puzzle::GlyphGreater)),
                                   QString(QChar(puzzle::GlyphLess))};

// Makes 500 rows per case, enough for the checks after the loop to expect every digit and operator
// to turn up.
constexpr int BoardsPerCase = 100;

// A board whose every cell holds a leftover text, so a cell the generator forgets shows.
Board staleBoard()
{
    Board board;
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            board(c, r) = QStringLiteral("old");
    return board;
}

} // namespace

class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    void boards_data();
    void boards();
    void sameDrawsSameBoard();
};

void TestGenerator::boards_data()
{
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GT");
    QTest::addColumn<int>("usedColumns");

    // Level 0 uses three left-hand columns, level 1 five and level 2 seven, so the last operand
    // always falls on an odd column.
    for (int GT = 0; GT < 2; ++GT)
        for (int GL = 0; GL < 3; ++GL)
            QTest::addRow("type %d level %d", GT, GL) << GL << GT << 2 * GL + 3;
}

void TestGenerator::boards()
{
    QFETCH(int, GL);
    QFETCH(int, GT);
    QFETCH(int, usedColumns);

    // A fixed seed of its own for each case, from 100 to 112, so a failure repeats on every run.
    Random random(std::uint32_t(100 + 10 * GT + GL));
    // What the draws reached over all boards: a skewed or cut draw leaves a value out.
    QSet<QString> firstOperands, operators, relations, results;
    for (int i = 0; i < BoardsPerCase; ++i) {
        // A fresh stale board each time; reusing the last one would let a forgotten cell pass with
        // a valid leftover.
        Board board = staleBoard();
        puzzle::MakeProblem(board, std::int16_t(GL), std::int16_t(GT), random);
        for (int row = 1; row <= puzzle::RowCount; ++row) {
            const QString where = QString("board %1 row %2").arg(i).arg(row);
            for (int c = 1; c < puzzle::RelationColumn; ++c) {
                // Columns past the level's width must be emptied, not just ignored. Within it, odd
                // columns hold digits and even ones operators: at level 1, columns 1, 3 and 5 are
                // digits, 2 and 4 operators, 6 and 7 empty.
                const QSet<QString> &allowed = c > usedColumns ? QSet<QString>{QString()}
                                               : c % 2 == 1    ? Digits
                                                               : OperatorGlyphs;
                QVERIFY2(allowed.contains(board(c, row)), qPrintable(where + QString(" column %1").arg(c)));
            }
            const QString &relation = board(puzzle::RelationColumn, row);
            QVERIFY2(RelationGlyphs.contains(relation), qPrintable(where));
            QVERIFY2(Digits.contains(board(puzzle::ResultColumn, row)), qPrintable(where));
            QVERIFY2(puzzle::CheckLine(board, row, relation) == -1, qPrintable(where + " does not hold"));

            const float left = puzzle::CalcLeft(board, row);
            // Required under > and < too: 7/2>3 holds as a row, but its 3.5 is not a left side the
            // generator may draw.
            QVERIFY2(left >= 0.0f && left <= 9.0f && left == std::floor(left), qPrintable(where));
            // Columns 1 and 2 are in use at every level, so they can be collected without looking
            // at the width.
            firstOperands << board(1, row);
            operators << board(2, row);
            relations << relation;
            results << board(puzzle::ResultColumn, row);
        }
    }
    QCOMPARE(firstOperands, Digits);
    QCOMPARE(operators, OperatorGlyphs);
    // Type 0 may draw only =, while type 1 must reach all three relations.
    QCOMPARE(relations, GT == 0 ? QSet<QString>{QString(QChar(puzzle::GlyphEqual))} : RelationGlyphs);
    QCOMPARE(results, Digits);
}

// Equal seeds must give equal boards and also use up equally many numbers, which the comparison of
// the next draw shows. A generator seeded anew inside MakeProblem would pass the first check but
// repeat its board in the last one.
void TestGenerator::sameDrawsSameBoard()
{
    Random a(7), b(7);
    Board first, second;
    puzzle::MakeProblem(first, 2, 1, a);
    puzzle::MakeProblem(second, 2, 1, b);
    QCOMPARE(first, second);
    QCOMPARE(a.next(), b.next());

    Board next;
    puzzle::MakeProblem(next, 2, 1, a);
    QVERIFY2(next != first, "a board drawn later repeats the first: the draws did not go on");
}

QTEST_APPLESS_MAIN(TestGenerator)
#include "tst_generator.moc"
