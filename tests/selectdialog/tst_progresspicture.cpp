// Tests of where each cell of the progress grid lies.
#include "selectdialog/progresspicture.h"

#include <QtTest>

// Checks ProgressCellBox on a grid of 20 cells a row and 15 rows, counted from 1, left to right
// and then downwards, in boxes of 10 by 10 whose neighbours share an edge.
class TestProgressPicture : public QObject {
    Q_OBJECT
private slots:
    void cellBox_data();
    void cellBox();
};

void TestProgressPicture::cellBox_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("corner1");
    QTest::addColumn<QPoint>("corner2");

    QTest::newRow("1, top left") << 1 << QPoint(0, 0) << QPoint(10, 10);
    QTest::newRow("2, beside it") << 2 << QPoint(10, 0) << QPoint(20, 10);
    QTest::newRow("20, top right") << 20 << QPoint(190, 0) << QPoint(200, 10);
    QTest::newRow("21, second row") << 21 << QPoint(0, 10) << QPoint(10, 20);
    QTest::newRow("281, the last row") << 281 << QPoint(0, 140) << QPoint(10, 150);
    // With 300 - 1 = 299, the column is 299 % 20 = 19 and the row 299 / 20 = 14, hence (190, 140).
    QTest::newRow("300, bottom right") << 300 << QPoint(190, 140) << QPoint(200, 150);
}

void TestProgressPicture::cellBox()
{
    QFETCH(int, cell);
    QFETCH(QPoint, corner1);
    QFETCH(QPoint, corner2);

    const ProgressBox box = ProgressCellBox(cell);
    QCOMPARE(box.corner1, corner1);
    QCOMPARE(box.corner2, corner2);
}

QTEST_APPLESS_MAIN(TestProgressPicture)
#include "tst_progresspicture.moc"
