// Tests of the left-hand side evaluation, the row test and the restyle rule.
#include "boardfixture.h"

#include "puzzle/evaluation.h"

#include <QTest>

#include <bit>

using puzzle::Board;
using puzzle::CalcError;

namespace {

// Exact comparison: QCOMPARE on floats would forgive the last bits that matter here.
QByteArray described(float value)
{
    // Nine significant decimal digits are enough to tell any two different floats apart, and the
    // bit pattern shows exactly what verifySameFloat compared.
    return QByteArray::number(value, 'g', 9) + " (0x" + QByteArray::number(std::bit_cast<quint32>(value), 16) + ")";
}

// Compares bit patterns, so 0.0 and -0.0 count as different although == calls them equal. A
// failing QVERIFY2 returns from this helper only; a caller with further checks has to ask
// QTest::currentTestFailed() before going on.
void verifySameFloat(float actual, float expected)
{
    QVERIFY2(std::bit_cast<quint32>(actual) == std::bit_cast<quint32>(expected),
             "got " + described(actual) + ", expected " + described(expected));
}

} // namespace

// Qt Test runs each private slot as a test, calling the slot of the same name ending in _data
// first and then the test once per row added there. A column's name and type must match the QFETCH
// that reads it.
class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    void workedRows_data();
    void workedRows();
    void leftOfCells_data();
    void leftOfCells();
    void checkLine_data();
    void checkLine();
    void checkAllLines_data();
    void checkAllLines();
};

// Rows as a board would hold them, with the exact float expected on the left and whether the
// relation then holds. The expected values assume single precision with rounding after each
// operation; wider intermediate results would change the rows about thirds, sevenths and fifths.
void TestEvaluation::workedRows_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<float>("left");
    QTest::addColumn<bool>("holds");

    QTest::newRow("multiplication first") << QByteArray("1+2*3=7") << 7.0f << true;
    QTest::newRow("multiplication first, wrong result") << QByteArray("1+2*3=9") << 7.0f << false;
    // Grouping from the right would give 8/(4/2) = 4 here, and 9-(3+2) = 4 in the next row.
    QTest::newRow("division from the left") << QByteArray("8/4/2=1") << 1.0f << true;
    QTest::newRow("subtraction from the left") << QByteArray("9-3+2=8") << 8.0f << true;
    QTest::newRow("two products") << QByteArray("6/3+2*3=8") << 8.0f << true;
    // 6/3 = 2, times 2 is 4, and 4-4 = 0. Multiplying before dividing would give 4-6/6 = 3.
    QTest::newRow("product after quotient") << QByteArray("4-6/3*2=0") << 0.0f << true;
    QTest::newRow("fraction greater") << QByteArray("7/2>3") << 3.5f << true;
    QTest::newRow("fraction not cut") << QByteArray("7/2=3") << 3.5f << false;
    QTest::newRow("negative less") << QByteArray("2-7<0") << -5.0f << true;
    QTest::newRow("less is strict") << QByteArray("5+0<5") << 5.0f << false;
    QTest::newRow("greater is strict") << QByteArray("5+0>5") << 5.0f << false;
    // The error value is itself a float, so the row has to fail whatever that value would compare
    // to under the relation.
    QTest::newRow("division by zero under less") << QByteArray("9/0<9") << CalcError << false;
    QTest::newRow("division by zero after product") << QByteArray("0*5/0=0") << CalcError << false;
    // The float nearest 1/3 is slightly too large; three times it is 1 + 2^-25, which rounds back
    // to exactly 1.
    QTest::newRow("third times three") << QByteArray("1/3*3=1") << 1.0f << true;
    // 5/3 is rounded down and 2/3 is rounded up, so the difference falls 2^-24 short of 1.
    // Equality is tested without tolerance: the same left side fails under = and holds under < in
    // the next row.
    QTest::newRow("thirds differ in the last bit") << QByteArray("5/3-2/3=1") << 1.0f - 0x1p-24f << false;
    QTest::newRow("thirds below one") << QByteArray("5/3-2/3<1") << 1.0f - 0x1p-24f << true;
    // 1/7 is rounded up, and so is its product with 3; times 7 this is one float step above 3, a
    // step being 2^-22 between 2 and 4.
    QTest::newRow("sevenths above three") << QByteArray("1/7*3*7=3") << 3.0f + 0x1p-22f << false;
    // The last product is 3 + 2^-23, exactly halfway between 3 and the next float, and the tie
    // goes to the even neighbour, 3.
    QTest::newRow("tie rounds to even") << QByteArray("1/5*3*5=3") << 3.0f << true;
    QTest::newRow("junior row") << QByteArray("2*4>7") << 8.0f << true;
    QTest::newRow("single operand") << QByteArray("5=5") << 5.0f << true;
    // With four operands of one digit, 0-9*9*9 = -729 and 9*9*9*9 = 6561 are the ends of the
    // range.
    QTest::newRow("lowest value") << QByteArray("0-9*9*9<0") << -729.0f << true;
    QTest::newRow("highest value") << QByteArray("9*9*9*9>9") << 6561.0f << true;
}

void TestEvaluation::workedRows()
{
    QFETCH(QByteArray, row);
    QFETCH(float, left);
    QFETCH(bool, holds);

    Board board;
    fixture::setRow(board, 3, row.constData());
    verifySameFloat(puzzle::CalcLeft(board, 3), left);
    // Without this return a row whose left side is already wrong would go on to the relation check
    // as well.
    if (QTest::currentTestFailed())
        return;
    // CheckLine answers -1 for a row that holds and 0 for one that does not.
    QCOMPARE(puzzle::CheckLine(board, 3, board(puzzle::RelationColumn, 3)), holds ? -1 : 0);
}

// Left sides that setRow would abort on, mostly expecting CalcError. The last three rows pin down
// what is still accepted.
void TestEvaluation::leftOfCells_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<float>("left");

    const QString plus{QChar(puzzle::GlyphAdd)};
    QTest::newRow("empty row") << QStringList() << CalcError;
    QTest::newRow("even count") << fixture::cells("1+") << CalcError;
    QTest::newRow("operator first") << fixture::cells("+1+") << CalcError;
    QTest::newRow("operator only") << fixture::cells("*") << CalcError;
    QTest::newRow("two operators, operator last") << fixture::cells("1++") << CalcError;
    // An odd count alone is not enough: the second cell must be an operator, and here it is the
    // digit 2.
    QTest::newRow("two operands in a row") << fixture::cells("123") << CalcError;
    QTest::newRow("two operands after an operator") << fixture::cells("1+234") << CalcError;
    // Cells count only up to the first gap, which leaves "1+", an even count, although five more
    // characters follow.
    QTest::newRow("gap cuts to an even count") << fixture::cells("1+_2+34") << CalcError;
    QTest::newRow("relation as operator") << fixture::cells("1=2") << CalcError;
    QTest::newRow("letter as operand") << (QStringList() << "a" << plus << "1") << CalcError;
    // U+FF15 is the full-width five, a digit to Unicode but not an accepted operand.
    QTest::newRow("full-width digit") << (QStringList() << QString(QChar(0xFF15)) << plus << "1") << CalcError;
    QTest::newRow("signed number") << (QStringList() << "-1" << plus << "1") << CalcError;
    QTest::newRow("untrimmed digit") << (QStringList() << " 1" << plus << "1") << CalcError;
    QTest::newRow("decimal point") << (QStringList() << "1" << plus << "1.") << CalcError;
    QTest::newRow("letter as operator") << (QStringList() << "1"
                                                          << "x"
                                                          << "2")
                                        << CalcError;
    // An operand may have more than one digit: 12+1 = 13.
    QTest::newRow("two-digit operand") << (QStringList() << "12" << plus << "1") << 13.0f;
    QTest::newRow("operator read by its first character") << (QStringList() << "1" << plus + "x"
                                                                            << "2")
                                                          << 3.0f;
    // Only 1+2 is read; the cells after the gap would be malformed if they counted.
    QTest::newRow("list ends at the first empty cell") << fixture::cells("1+2_*34") << 3.0f;
}

void TestEvaluation::leftOfCells()
{
    QFETCH(QStringList, cells);
    QFETCH(float, left);

    Board board;
    fixture::setLeft(board, 5, cells);
    // The relation and result are well formed, so the 0 expected for an error below comes from the
    // left side alone.
    board(puzzle::RelationColumn, 5) = fixture::Cell('<');
    board(puzzle::ResultColumn, 5) = fixture::Cell('9');
    verifySameFloat(puzzle::CalcLeft(board, 5), left);
    if (left == CalcError && !QTest::currentTestFailed())
        QCOMPARE(puzzle::CheckLine(board, 5, board(puzzle::RelationColumn, 5)), 0);
}

// The relation tested is the text passed in, not the one in the board's cell, so the two are made
// to differ here.
void TestEvaluation::checkLine_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("holds");

    const QString cellResult; // an empty text here keeps the row's own result
    // 3.5 > 3 holds although the cell says =; the next row turns this round.
    QTest::newRow("relation from the caption") << QByteArray("7/2=3") << fixture::Cell('>') << cellResult << true;
    QTest::newRow("caption overrides a holding cell")
        << QByteArray("7/2>3") << fixture::Cell('=') << cellResult << false;
    QTest::newRow("empty caption") << QByteArray("1+1=2") << QString() << cellResult << false;
    QTest::newRow("ASCII equals sign") << QByteArray("1+1=2") << QString("=") << cellResult << false;
    QTest::newRow("caption with a blank") << QByteArray("1+1=2") << fixture::Cell('=') + ' ' << cellResult << false;
    QTest::newRow("operator as caption") << QByteArray("1+1=2") << fixture::Cell('+') << cellResult << false;
    // 5*2 equals 10 in value, yet a result of two characters is refused.
    QTest::newRow("two-digit result") << QByteArray("5*2=1") << fixture::Cell('=') << QString("10") << false;
    QTest::newRow("full-width result") << QByteArray("1+1=2") << fixture::Cell('=') << QString(QChar(0xFF12)) << false;
    // Reading the blank as 0 would make 9 > 0 hold; likewise the x in the next row would match
    // 0*0.
    QTest::newRow("blank result under greater") << QByteArray("5+4>0") << fixture::Cell('>') << QString(" ") << false;
    QTest::newRow("letter result") << QByteArray("0*0=0") << fixture::Cell('=') << QString("x") << false;
}

void TestEvaluation::checkLine()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, holds);

    Board board;
    fixture::setRow(board, 2, row.constData());
    // Replaced after setRow, which accepts nothing but a digit as the result.
    if (!result.isEmpty())
        board(puzzle::ResultColumn, 2) = result;
    QCOMPARE(puzzle::CheckLine(board, 2, relation), holds ? -1 : 0);
}

void TestEvaluation::checkAllLines_data()
{
    QTest::addColumn<QByteArray>("holding"); // per row: y holds, n does not
    QTest::addColumn<QByteArray>("shown");   // per row: t first tile transparent, o opaque
    QTest::addColumn<QByteArray>("restyle"); // per row: H holding style, N not holding, - untouched
    QTest::addColumn<int>("count");

    QTest::newRow("all start to hold") << QByteArray("yyyyy") << QByteArray("ooooo") << QByteArray("HHHHH") << 5;
    QTest::newRow("all hold and show it") << QByteArray("yyyyy") << QByteArray("ttttt") << QByteArray("-----") << 5;
    QTest::newRow("all stop holding") << QByteArray("nnnnn") << QByteArray("ttttt") << QByteArray("NNNNN") << 0;
    QTest::newRow("none hold, none shown") << QByteArray("nnnnn") << QByteArray("ooooo") << QByteArray("-----") << 0;
    // Row 2 starts to hold and row 3 stops; rows 1 and 4 already look right, and row 5 starts to
    // hold. Three rows hold, and three are restyled.
    QTest::newRow("each change once") << QByteArray("yynny") << QByteArray("totoo") << QByteArray("-HN-H") << 3;
}

void TestEvaluation::checkAllLines()
{
    QFETCH(QByteArray, holding);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, restyle);
    QFETCH(int, count);

    Board board;
    std::array<QString, puzzle::RowCount> relations;
    std::array<bool, puzzle::RowCount> shownHolding{};
    for (int i = 0; i < puzzle::RowCount; ++i) {
        // The left side is 1, so < 4 holds and > 4 does not. Worked strictly from the left it
        // would be 4, and neither would hold.
        fixture::setRow(board, i + 1, holding[i] == 'y' ? "3-1*2<4" : "3-1*2>4");
        relations[i] = board(puzzle::RelationColumn, i + 1);
        shownHolding[i] = shown[i] == 't';
    }

    const puzzle::LinesChecked checked = puzzle::CheckAllLines(board, relations, shownHolding);
    // The count is of rows that hold, not of rows restyled: five holding rows that already show it
    // still give 5.
    QCOMPARE(checked.count, count);
    for (int i = 0; i < puzzle::RowCount; ++i) {
        // An empty optional means that the row's style is left alone.
        const std::optional<puzzle::RowStyle> expected = restyle[i] == 'H' ? std::optional(puzzle::RowStyle::Holding)
                                                         : restyle[i] == 'N'
                                                             ? std::optional(puzzle::RowStyle::NotHolding)
                                                             : std::nullopt;
        QVERIFY2(checked.restyle[i] == expected, qPrintable(QString("row %1").arg(i + 1)));
    }
}

// No application object is created; these tests need neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
