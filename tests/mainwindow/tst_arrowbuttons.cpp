// The arrow buttons: the column and the way each one turns, and the face it shows.
#include "mainwindow/arrowbuttons.h"

#include <QTest>

using puzzle::Direction;
using puzzle::Turn;

// Declares Turn to the meta-type system, through which QTest stores a data column's values for
// QFETCH.
Q_DECLARE_METATYPE(Turn)
Q_DECLARE_METATYPE(ButtonFace)

class TestArrowButtons : public QObject {
    Q_OBJECT
private slots:
    void turnAndFaces_data();
    void turnAndFaces();
    void everyArrowHasItsOwnIndex();
};

void TestArrowButtons::turnAndFaces_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Turn>("turn");
    QTest::addColumn<ButtonFace>("raised");
    QTest::addColumn<ButtonFace>("pressed");

    // Indices 0 to 8 turn columns 1 to 9 up, and 9 to 17 turn the same columns down: 13 is column
    // 13 - 9 + 1 = 5, down.
    QTest::newRow("first up") << 0 << Turn{1, Direction::Up} << UpRaised << UpPressed;
    QTest::newRow("middle up") << 4 << Turn{5, Direction::Up} << UpRaised << UpPressed;
    QTest::newRow("last up") << 8 << Turn{9, Direction::Up} << UpRaised << UpPressed;
    QTest::newRow("first down") << 9 << Turn{1, Direction::Down} << DownRaised << DownPressed;
    QTest::newRow("middle down") << 13 << Turn{5, Direction::Down} << DownRaised << DownPressed;
    QTest::newRow("last down") << 17 << Turn{9, Direction::Down} << DownRaised << DownPressed;
}

void TestArrowButtons::turnAndFaces()
{
    QFETCH(int, index);
    QFETCH(Turn, turn);
    QFETCH(ButtonFace, raised);
    QFETCH(ButtonFace, pressed);
    // Each row is checked both ways, index to turn and turn to index, so the two functions must
    // stay inverses of each other.
    QVERIFY(arrowTurn(index) == turn);
    QCOMPARE(arrowIndex(turn.direction, turn.column), index);
    QCOMPARE(raisedFace(turn.direction), raised);
    QCOMPARE(pressedFace(turn.direction), pressed);
}

void TestArrowButtons::everyArrowHasItsOwnIndex()
{
    QList<int> indices;
    // The order of the loops is the order of the indices: the nine up arrows, then the nine down
    // arrows. A duplicate or a gap shows as a value that differs from its position.
    for (const Direction direction : {Direction::Up, Direction::Down})
        for (int column = 1; column <= puzzle::ColumnCount; ++column)
            indices.append(arrowIndex(direction, column));
    for (int i = 0; i < 2 * puzzle::ColumnCount; ++i)
        QCOMPARE(indices[i], i);
}

QTEST_APPLESS_MAIN(TestArrowButtons)
#include "tst_arrowbuttons.moc"
