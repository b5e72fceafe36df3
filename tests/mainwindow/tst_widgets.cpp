// The shared controls: the palette, the Japanese fonts, the frame, the image control, the picture box and the
// boxed label.
#include "tests/support/framelines.h"
#include "widgets/boxedlabel.h"
#include "widgets/fonts.h"
#include "widgets/framecontrol.h"
#include "widgets/imagecontrol.h"
#include "widgets/palette.h"
#include "widgets/picturebox.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// An image control with a picture, shown in a window of its own.
struct ShownImageControl {
    // The window must be declared before the control, which is built as its child. Members are
    // destroyed in reverse order, so the control goes first and takes itself off its parent; the
    // other way round, the window would try to delete a member object.
    QWidget window;
    ImageControl control;

    explicit ShownImageControl(int index) : control(index, &window)
    {
        window.resize(100, 100);
        // The pixmap's pixels are never set, as only its size matters here: the control grows to
        // 39 by 20, which puts the tests' click point (5, 5) inside it.
        control.setPicture(QPixmap(39, 20));
        window.show();
    }
};

// The cases need no shared state: each builds its own controls and reads the result from a signal
// spy, from the control's properties or from pixels. Pixels come from grab(), which renders a
// widget even if it was never shown, or from the picture box's drawing area.
class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void palette_data();
    void palette();
    void fonts_data();
    void fonts();
    void frameLineRunsThroughTheCaption_data();
    void frameLineRunsThroughTheCaption();
    void imageControlTakesItsPicturesSize();
    void imageControlReportsEveryButton_data();
    void imageControlReportsEveryButton();
    void hiddenImageControlTakesNoClick();
    void boxesIncludeBothCorners_data();
    void boxesIncludeBothCorners();
    void newPictureRemovesTheBoxes();
    void drawingStaysWhileHiddenAndShowsInsideTheBorder();
    void boxedLabelBorderStaysBlack_data();
    void boxedLabelBorderStaysBlack();

private:
    static QPixmap checkered(QSize size);
};

void TestWidgets::palette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("navy") << 1 << QColor(0, 0, 128);
    QTest::newRow("light grey") << 7 << QColor(192, 192, 192);
    // Index 8 is darker than index 7, so the brightness does not simply rise with the index.
    // Compare navy at 1 with light blue at 9, where blue goes from 128 to 255.
    QTest::newRow("dark grey") << 8 << QColor(128, 128, 128);
    QTest::newRow("light blue") << 9 << QColor(0, 0, 255);
    QTest::newRow("light red") << 12 << QColor(255, 0, 0);
    QTest::newRow("yellow") << 14 << QColor(255, 255, 0);
    QTest::newRow("white") << 15 << QColor(255, 255, 255);
}

void TestWidgets::palette()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QCOMPARE(QBColor(index), colour);
}

void TestWidgets::fonts_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QStringList>("families");
    QTest::newRow("PGothic") << int(JapaneseFace::PGothic)
                             << QStringList{"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic"};
    QTest::newRow("Gothic") << int(JapaneseFace::Gothic) << QStringList{"ＭＳ ゴシック", "MS Gothic", "IPAGothic"};
    QTest::newRow("Mincho") << int(JapaneseFace::Mincho) << QStringList{"ＭＳ 明朝", "MS Mincho", "IPAMincho"};
}

void TestWidgets::fonts()
{
    QFETCH(int, face);
    QFETCH(QStringList, families);
    const QFont font = japaneseFont(JapaneseFace(face), 37);
    // The order counts as well as the names, since Qt tries the families from first to last.
    QCOMPARE(font.families(), families);
    QCOMPARE(font.pixelSize(), 37);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // One of them is what this machine draws with, not some other face the font matcher falls back to.
    QVERIFY2(families.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
}

void TestWidgets::frameLineRunsThroughTheCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Type, 13 px") << "Type" << 13;
    QTest::newRow("Stage, 19 px") << "Stage" << 19;
    QTest::newRow("Level, 37 px") << "Level" << 37;
    // Without a caption there is nothing to break the line, so it must run unbroken to the left
    // edge.
    QTest::newRow("no caption") << "" << 13;
}

// The top line crosses the caption's letters' height, stops before the caption and goes on at its left.
void TestWidgets::frameLineRunsThroughTheCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);

    FrameControl frame(caption);
    frame.setFont(japaneseFont(JapaneseFace::Gothic, pixelSize));
    frame.resize(200, 100);
    const QImage shown = frame.grab().toImage();
    // The top line lies below row 0, so the top right corner shows the bare background.
    const QRgb ground = shown.pixel(frame.width() - 1, 0);

    const QRect inside = insideFrameLines(shown, frame.rect());
    QVERIFY(!inside.isNull());
    QVERIFY(inside.top() > 1 && inside.left() > 0);
    QVERIFY(inside.right() < frame.width() - 1 && inside.bottom() < frame.height() - 1);
    int lineRow = 0;
    // Column 190 is near the right edge of the 200-pixel frame, beyond the end of the captions
    // used here. Going down it, the first pixel that is not background belongs to the top line.
    while (shown.pixel(190, lineRow) == ground)
        ++lineRow;
    const QRgb lineColour = shown.pixel(190, lineRow);

    // The caption's letters: every pixel of the text colour above the lines' inside.
    const QRgb ink = frame.palette().color(QPalette::WindowText).rgb();
    // The rectangle starts out null and each matching pixel widens it, so it ends as the bounding
    // box of the letters. Only the exact text colour counts; softened edge pixels are left out.
    // With no caption it stays null.
    QRect letters;
    for (int y = 0; y < inside.top(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (shown.pixel(x, y) == ink)
                letters |= QRect(x, y, 1, 1);
    QCOMPARE(letters.isNull(), caption.isEmpty());

    // This walks left from column 190 for as long as the line's colour lasts, so lineStart ends at
    // the first pixel of the part to the right of the caption, or at 0 if nothing interrupts it.
    int lineStart = 190;
    while (lineStart > 0 && shown.pixel(lineStart - 1, lineRow) == lineColour)
        --lineStart;
    if (caption.isEmpty()) {
        QCOMPARE(lineStart, 0);
        return;
    }
    QVERIFY2(letters.top() < lineRow && lineRow < letters.bottom(),
             qPrintable(
                 QStringLiteral("line at %1, letters %2 to %3").arg(lineRow).arg(letters.top()).arg(letters.bottom())));
    QVERIFY2(lineStart > letters.right(), qPrintable(QString::number(lineStart)));
    // At the left the line begins at the edge and breaks off before the letters.
    int stubEnd = 0;
    // The check above implies a pixel of another colour at lineStart - 1, so this loop stops
    // before it can leave the image.
    while (shown.pixel(stubEnd, lineRow) == lineColour)
        ++stubEnd;
    QVERIFY(stubEnd > 0);
    QVERIFY(stubEnd < letters.left());
    // The stub must give way to plain background, which proves a real gap before the first letter.
    QCOMPARE(shown.pixel(stubEnd, lineRow), ground);
}

QPixmap TestWidgets::checkered(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Neighbouring pixels always differ: (0, 0) has an even sum and gets the second colour, (1, 0)
    // an odd one and gets the first. A picture drawn one pixel off in x or y would therefore
    // mismatch everywhere.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? QColor(10, 200, 30) : QColor(200, 10, 90));
    return QPixmap::fromImage(image);
}

void TestWidgets::imageControlTakesItsPicturesSize()
{
    QWidget window;
    ImageControl control(4, &window);
    // The control first gets a size unlike the picture's, so the final size can only come from
    // setPicture().
    control.resize(5, 5);
    control.setPicture(checkered(QSize(39, 20)));
    QCOMPARE(control.size(), QSize(39, 20));
}

void TestWidgets::imageControlReportsEveryButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestWidgets::imageControlReportsEveryButton()
{
    QFETCH(Qt::MouseButton, button);
    // The index 13 is carried along by both signals, which is how a receiver tells several
    // controls apart.
    ShownImageControl shown(13);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    ImageControl &control = shown.control;
    QSignalSpy down(&control, &ImageControl::mouseDown);
    QSignalSpy up(&control, &ImageControl::mouseUp);

    QTest::mousePress(&control, button, {}, QPoint(5, 5));
    QCOMPARE(down.size(), 1);
    QCOMPARE(down[0][0].toInt(), 13);
    // The press alone must not report a release; the two signals are checked one step at a time.
    QCOMPARE(up.size(), 0);
    QTest::mouseRelease(&control, button, {}, QPoint(5, 5));
    QCOMPARE(up.size(), 1);
    QCOMPARE(up[0][0].toInt(), 13);
}

void TestWidgets::hiddenImageControlTakesNoClick()
{
    ShownImageControl shown(0);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.control.hide();
    QSignalSpy down(&shown.control, &ImageControl::mouseDown);
    // The control was placed at the window's top left corner, so (5, 5) is a point its picture
    // covered before it was hidden.
    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(down.size(), 0);
}

void TestWidgets::boxesIncludeBothCorners_data()
{
    QTest::addColumn<QPoint>("corner1");
    QTest::addColumn<QPoint>("corner2");
    QTest::addColumn<QRect>("filled");
    // Both corners belong to the box, so 0 to 10 makes 11 pixels each way, not 10.
    QTest::newRow("progress cell 1") << QPoint(0, 0) << QPoint(10, 10) << QRect(0, 0, 11, 11);
    // Swapped corners give the same kind of box: its top left is the smaller of each coordinate,
    // (20, 15), and 30 - 20 + 1 = 11.
    QTest::newRow("corners given the other way round") << QPoint(30, 25) << QPoint(20, 15) << QRect(20, 15, 11, 11);
    // The area ends at (199, 149), so of the 11 columns and rows asked for only 190 to 199 and 140
    // to 149 remain, 10 each.
    QTest::newRow("reaching past the area") << QPoint(190, 140) << QPoint(200, 150) << QRect(190, 140, 10, 10);
}

void TestWidgets::boxesIncludeBothCorners()
{
    QFETCH(QPoint, corner1);
    QFETCH(QPoint, corner2);
    QFETCH(QRect, filled);
    PictureBox box(2);
    // The border takes two pixels on every side, which leaves 204 - 4 = 200 by 154 - 4 = 150 for
    // drawing.
    box.resize(204, 154);
    box.setBackColor(QColor(1, 2, 3));
    box.fillBox(corner1, corner2, Qt::black);
    const QImage area = box.drawingArea();
    QCOMPARE(area.size(), QSize(200, 150));
    // Every pixel is compared, inside the box and outside it, so a box that is too large fails
    // just as one that is too small.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixelColor(x, y) != (filled.contains(x, y) ? QColor(Qt::black) : QColor(1, 2, 3)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
}

void TestWidgets::newPictureRemovesTheBoxes()
{
    PictureBox box(0);
    box.resize(60, 40);
    box.setBackColor(QColor(1, 2, 3));
    const QPixmap picture = checkered(QSize(30, 20));
    box.setPicture(picture);
    // The drawing area is only 56 by 36 here, so this box covers all of it, picture and back
    // colour alike.
    box.fillBox(QPoint(0, 0), QPoint(59, 39), Qt::black);
    QCOMPARE(box.drawingArea().pixelColor(5, 5), QColor(Qt::black));

    // Setting the very same picture again must still clear the boxes, so setPicture() cannot skip
    // its work when the picture is unchanged.
    box.setPicture(picture);
    const QImage area = box.drawingArea();
    // QImage's comparison takes the format into account, so the picture is brought to RGB32 first.
    QCOMPARE(area.copy(0, 0, 30, 20), picture.toImage().convertToFormat(QImage::Format_RGB32));
    // These two points lie just right of and just below the 30 by 20 picture, where the back
    // colour must have replaced the black as well.
    QCOMPARE(area.pixelColor(30, 0), QColor(1, 2, 3));
    QCOMPARE(area.pixelColor(0, 20), QColor(1, 2, 3));
}

// Drawn into before it is ever shown, as the dialog's box is; once shown, the boxes lie inside the border.
void TestWidgets::drawingStaysWhileHiddenAndShowsInsideTheBorder()
{
    QWidget window;
    window.resize(300, 200);
    PictureBox box(2, &window);
    box.setGeometry(6, 8, 204, 154);
    box.setBackColor(QColor(1, 2, 3));
    box.fillBox(QPoint(10, 20), QPoint(20, 30), Qt::black);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = box.grab().toImage();
    // The added 2 turns a point of the drawing area into one of the whole widget, past the border.
    // The box ends at x = 20 inclusive, so x = 21 is already back colour.
    QCOMPARE(shown.pixelColor(2 + 10, 2 + 20), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(2 + 20, 2 + 30), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(2 + 21, 2 + 30), QColor(1, 2, 3));
    // The drawing area reaches the border on every side, and the two-pixel border lies outside it.
    QCOMPARE(shown.pixelColor(2, 2), QColor(1, 2, 3));
    QCOMPARE(shown.pixelColor(2 + 199, 2 + 149), QColor(1, 2, 3));
    // Border pixels occupy 0 and 1 at the left and top, 202 and 203 at the right and 152 and 153
    // at the bottom. They are only required to differ from the back colour; their exact shades are
    // left open.
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(1, 1), QPoint(202, 152), QPoint(203, 153), QPoint(100, 1), QPoint(202, 70)})
        QVERIFY(shown.pixelColor(edge) != QColor(1, 2, 3));
}

void TestWidgets::boxedLabelBorderStaysBlack_data()
{
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<bool>("filled");
    QTest::newRow("black on a fill") << QColor(Qt::black) << true;
    QTest::newRow("yellow, no fill") << QColor(255, 255, 0) << false;
    QTest::newRow("red on a fill") << QColor(255, 0, 0) << true;
    QTest::newRow("blue on a fill") << QColor(0, 0, 255) << true;
}

// The caption takes the label's foreground colour; the 1-px border round it never does.
void TestWidgets::boxedLabelBorderStaysBlack()
{
    QFETCH(const QColor, caption);
    QFETCH(const bool, filled);
    QWidget window;
    window.resize(60, 60);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, Qt::green);
    window.setPalette(ground);
    window.setAutoFillBackground(true);
    // The character is a full block, which fills its cell with the caption colour, so the label's
    // centre can be checked without depending on the shape of a letter.
    BoxedLabel label(QStringLiteral("\u2588"), &window);
    label.setGeometry(5, 5, 39, 39);
    label.setAlignment(Qt::AlignCenter);
    // The fill is white and the window behind it green, so a pixel inside the border tells which
    // of the two was painted.
    label.setAutoFillBackground(filled);
    QPalette look = label.palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(label.foregroundRole(), caption);
    label.setPalette(look);

    const QImage shown = window.grab().toImage();
    const QRect box = label.geometry();
    // One index serves all four sides because the label is square, 39 by 39. QRect's right() and
    // bottom() are the last pixels inside, so they name the border itself.
    for (int i = 0; i < box.width(); ++i) {
        QCOMPARE(shown.pixelColor(box.left() + i, box.top()), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(box.left() + i, box.bottom()), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(box.left(), box.top() + i), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(box.right(), box.top() + i), QColor(Qt::black));
    }
    QCOMPARE(shown.pixelColor(box.center()), caption);
    // This is the first pixel inside the border, out of reach of the centred character: white if
    // the label fills its background, otherwise the window's green showing through.
    QCOMPARE(shown.pixelColor(box.topLeft() + QPoint(1, 1)), QColor(filled ? Qt::white : Qt::green));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
