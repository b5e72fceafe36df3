// Tests of where each cell of the progress grid lies, and of the progress picture drawn from a list of cells.
#include "dialogfixture.h"

#include "selectdialog/progresspicture.h"
#include "widgets/palette.h"

#include <QtTest>

#include <vector>

// Checks the grid in two steps: first the corners worked out for single cells, then, pixel by
// pixel, the picture drawn from a list of cells.
class TestProgressPicture : public QObject {
    Q_OBJECT
private slots:
    void cellBox_data();
    void cellBox();
    void coveredCellsDrawn_data();
    void coveredCellsDrawn();
};

void TestProgressPicture::cellBox_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("corner1");
    QTest::addColumn<QPoint>("corner2");

    // Cells count from 1 along rows of twenty, ten pixels to a side. Cell 281 has 280 / 20 = 14
    // rows above it and no cell to its left, which gives (0, 140). The second corner lies ten
    // pixels further both ways, already on the first pixel of the next cell.
    QTest::newRow("1, top left") << 1 << QPoint(0, 0) << QPoint(10, 10);
    QTest::newRow("2, beside it") << 2 << QPoint(10, 0) << QPoint(20, 10);
    QTest::newRow("20, top right") << 20 << QPoint(190, 0) << QPoint(200, 10);
    QTest::newRow("21, second row") << 21 << QPoint(0, 10) << QPoint(10, 20);
    QTest::newRow("281, the last row") << 281 << QPoint(0, 140) << QPoint(10, 150);
    QTest::newRow("300, bottom right") << 300 << QPoint(190, 140) << QPoint(200, 150);
}

void TestProgressPicture::cellBox()
{
    QFETCH(int, cell);
    QFETCH(QPoint, corner1);
    QFETCH(QPoint, corner2);

    const ProgressBox box = progressCellBox(cell);
    QCOMPARE(box.corner1, corner1);
    QCOMPARE(box.corner2, corner2);
}

void TestProgressPicture::coveredCellsDrawn_data()
{
    QTest::addColumn<QList<int>>("covered");

    QTest::newRow("none") << QList<int>{};
    QTest::newRow("corners and neighbours") << QList<int>{1, 2, 20, 21, 281, 300};
    QList<int> every;
    for (int k = 1; k <= ProgressColumns * ProgressRows; ++k)
        every << k;
    QTest::newRow("every cell") << every;
}

// Each drawing starts from the photograph alone: the boxes of the drawing before it are gone.
void TestProgressPicture::coveredCellsDrawn()
{
    QFETCH(QList<int>, covered);

    DialogFixture f;
    const Form2TestAccess controls = f.access();
    // None of these cells is in the first two rows of the table, so a box left over from this
    // drawing would show up there.
    const std::vector<std::int16_t> earlierCells{7, 150, 299};
    f.dialog.drawProgress(earlierCells);
    const std::vector<std::int16_t> cells(covered.begin(), covered.end());
    f.dialog.drawProgress(cells);

    const QImage area = controls.Picture1->drawingArea();
    // Checked before the loops, since they run over the area itself and would pass without a
    // single comparison if it were empty.
    QCOMPARE(area.size(), QSize(ProgressColumns * ProgressCellSize, ProgressRows * ProgressCellSize));
    const QImage photo = controls.Image1.toImage();
    const QColor back = controls.Picture1->backColor();
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            // Pixel (20, 10) lies in cell 1 * 20 + 2 + 1 = 23, yet it is also the far corner of
            // cell 2, which the diagonal case below finds as 23 - 20 - 1. The x > 0 conditions
            // keep the first cell of a row from taking the last cell of the row above as its left
            // neighbour.
            const int cell = (y / ProgressCellSize) * ProgressColumns + x / ProgressCellSize + 1;
            // A box reaches one pixel into the cells right of and below it.
            const bool reached = covered.contains(cell)
                                 || (x % ProgressCellSize == 0 && x > 0 && covered.contains(cell - 1))
                                 || (y % ProgressCellSize == 0 && y > 0 && covered.contains(cell - ProgressColumns))
                                 || (x % ProgressCellSize == 0 && y % ProgressCellSize == 0 && x > 0 && y > 0
                                     && covered.contains(cell - ProgressColumns - 1));
            // The photograph may be smaller than the drawing area; beyond its edges the background
            // colour is expected.
            const QColor photoOrBack = x < photo.width() && y < photo.height() ? photo.pixelColor(x, y) : back;
            if (area.pixelColor(x, y) != (reached ? QBColor(Black) : photoOrBack))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of cell %3").arg(x).arg(y).arg(cell)));
        }
}

QTEST_MAIN(TestProgressPicture)
#include "tst_progresspicture.moc"
