// The button faces' defining pixels: frame, bevels, the triangles' apexes and base rows, the circle.
#include "assetfiles.h"
#include "bitmapreader.h"

#include <QPoint>
#include <QTest>

namespace {

// Checks the five button pictures pixel by pixel against fixed coordinates and colours. Each test
// loads its picture through face(), stops if that reports an error, and then compares single
// pixels. Three tests run once for each row of the table from addFaces(), while the last one
// compares a raised picture with its pressed partner. The colours carry a full alpha byte because
// whole QRgb values are compared.
constexpr QRgb Black = 0xff000000, White = 0xffffffff, DarkGrey = 0xff808080, Face = 0xffc1ccd9;
constexpr int Width = 39, Height = 20;

enum class Bevel { Raised, Pressed, None };
enum class Symbol { Up, Down, Circle };

// A wrong size becomes an error here, because indexAt() does no bounds check: callers must test
// error before they read pixels at coordinates built from Width and Height.
IndexedPicture face(const QString &file)
{
    IndexedPicture picture = readBitmapFile(assetFile(file));
    if (picture.error.isEmpty() && (picture.width != Width || picture.height != Height))
        picture.error = "not 39 x 20";
    return picture;
}

// Names the pixel in a failure message; inside a loop the bare condition would not tell which
// position failed.
QString at(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

} // namespace

Q_DECLARE_METATYPE(Bevel)
Q_DECLARE_METATYPE(Symbol)

class TestButtonFaces : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name, running X_data before X and then X once per
    // row. Rename both together, or QFETCH finds no data.
    void frame_data() { addFaces(); }
    void frame();
    void bevel_data() { addFaces(); }
    void bevel();
    void symbol_data() { addFaces(); }
    void symbol();
    void pressedDiffersOnlyInBevel_data();
    void pressedDiffersOnlyInBevel();

private:
    // These are not slots, so Qt Test does not run them as tests of their own. A failing check
    // inside one returns from the helper only, not from symbol() that called it.
    static void addFaces();
    static void checkUpTriangle(const IndexedPicture &f);
    static void checkDownTriangle(const IndexedPicture &f);
    static void checkCircle(const IndexedPicture &f);
};

// The column names and types here must match the QFETCH lines in the tests; a test may fetch just
// the columns it needs.
void TestButtonFaces::addFaces()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Bevel>("bevel");
    QTest::addColumn<Symbol>("symbol");
    QTest::newRow("up raised") << "arrow-up-raised.bmp" << Bevel::Raised << Symbol::Up;
    QTest::newRow("up pressed") << "arrow-up-pressed.bmp" << Bevel::Pressed << Symbol::Up;
    QTest::newRow("down raised") << "arrow-down-raised.bmp" << Bevel::Raised << Symbol::Down;
    QTest::newRow("down pressed") << "arrow-down-pressed.bmp" << Bevel::Pressed << Symbol::Down;
    QTest::newRow("flat") << "flat-face.bmp" << Bevel::None << Symbol::Circle;
}

void TestButtonFaces::frame()
{
    QFETCH(QString, file);
    const IndexedPicture f = face(file);
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
    for (int x = 0; x < Width; ++x) {
        QVERIFY2(f.colourAt(x, 0) == Black, qPrintable(at(x, 0)));
        QVERIFY2(f.colourAt(x, Height - 1) == Black, qPrintable(at(x, Height - 1)));
    }
    for (int y = 0; y < Height; ++y) {
        QVERIFY2(f.colourAt(0, y) == Black, qPrintable(at(0, y)));
        QVERIFY2(f.colourAt(Width - 1, y) == Black, qPrintable(at(Width - 1, y)));
    }
}

// The two pixel rows and columns inside the frame, away from the mitred corners.
void TestButtonFaces::bevel()
{
    QFETCH(QString, file);
    QFETCH(Bevel, bevel);
    const IndexedPicture f = face(file);
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
    // Pressing swaps the two edge colours: raised has white above and left with dark grey below
    // and right, pressed the reverse. The flat picture has the plain face colour in both places.
    const QRgb upperLeft = bevel == Bevel::Raised ? White : bevel == Bevel::Pressed ? DarkGrey : Face;
    const QRgb lowerRight = bevel == Bevel::Raised ? DarkGrey : bevel == Bevel::Pressed ? White : Face;
    for (int band : {1, 2}) {
        // Starting at 3 and ending at Width - 4 = 35 leaves out the corner pixels, where the light
        // and dark edges meet.
        for (int x = 3; x <= Width - 4; ++x) {
            QVERIFY2(f.colourAt(x, band) == upperLeft, qPrintable(at(x, band)));
            QVERIFY2(f.colourAt(x, Height - 1 - band) == lowerRight, qPrintable(at(x, Height - 1 - band)));
        }
        for (int y = 3; y <= Height - 4; ++y) {
            QVERIFY2(f.colourAt(band, y) == upperLeft, qPrintable(at(band, y)));
            QVERIFY2(f.colourAt(Width - 1 - band, y) == lowerRight, qPrintable(at(Width - 1 - band, y)));
        }
    }
    if (bevel != Bevel::None) // the face colour starts right inside the bevel
        QCOMPARE(f.colourAt(3, 3), Face);
}

void TestButtonFaces::symbol()
{
    QFETCH(QString, file);
    QFETCH(Symbol, symbol);
    const IndexedPicture f = face(file);
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
    switch (symbol) {
    case Symbol::Up: checkUpTriangle(f); break;
    case Symbol::Down: checkDownTriangle(f); break;
    case Symbol::Circle: checkCircle(f); break;
    }
}

void TestButtonFaces::checkUpTriangle(const IndexedPicture &f)
{
    // Only a difference from the face colour is required, as the apex belongs to both the white
    // and the black side.
    QVERIFY(f.colourAt(20, 4) != Face); // apex
    QCOMPARE(f.colourAt(20, 3), Face);  // nothing above it
    QCOMPARE(f.colourAt(19, 4), Face);
    QCOMPARE(f.colourAt(21, 4), Face);
    for (int x = 9; x <= 31; ++x)
        QVERIFY2(f.colourAt(x, 15) == Black, qPrintable(at(x, 15)));
    QCOMPARE(f.colourAt(8, 15), Face);
    QCOMPARE(f.colourAt(32, 15), Face);
    QCOMPARE(f.colourAt(20, 16), Face);
    // The sides move one pixel outwards per row: k = 1 checks (19, 5) and (21, 5), k = 10 checks
    // (10, 14) and (30, 14). One step further reaches the ends of the base row, 9 and 31. The
    // pixel just outside each side must be face colour, which keeps the outline from being wider.
    for (int k = 1; k <= 10; ++k) {
        QVERIFY2(f.colourAt(20 - k, 4 + k) == White, qPrintable(at(20 - k, 4 + k)));
        QVERIFY2(f.colourAt(20 + k, 4 + k) == Black, qPrintable(at(20 + k, 4 + k)));
        QVERIFY2(f.colourAt(20 - k - 1, 4 + k) == Face, qPrintable(at(20 - k - 1, 4 + k)));
        QVERIFY2(f.colourAt(20 + k + 1, 4 + k) == Face, qPrintable(at(20 + k + 1, 4 + k)));
    }
    QCOMPARE(f.colourAt(20, 10), Face); // drawn in outline, on the face colour
}

void TestButtonFaces::checkDownTriangle(const IndexedPicture &f)
{
    QVERIFY(f.colourAt(8, 4) != Face);
    QVERIFY(f.colourAt(30, 4) != Face);
    for (int x = 9; x <= 29; ++x)
        QVERIFY2(f.colourAt(x, 4) == White, qPrintable(at(x, 4)));
    QCOMPARE(f.colourAt(7, 4), Face);
    QCOMPARE(f.colourAt(31, 4), Face);
    QCOMPARE(f.colourAt(19, 3), Face);
    QVERIFY(f.colourAt(19, 15) != Face); // apex
    QCOMPARE(f.colourAt(19, 16), Face);
    QCOMPARE(f.colourAt(18, 15), Face);
    QCOMPARE(f.colourAt(20, 15), Face);
    // Here the sides close in: k = 1 checks (9, 5) and (29, 5), k = 10 checks (18, 14) and (20,
    // 14), and the next step meets at the apex (19, 15).
    for (int k = 1; k <= 10; ++k) {
        QVERIFY2(f.colourAt(8 + k, 4 + k) == White, qPrintable(at(8 + k, 4 + k)));
        QVERIFY2(f.colourAt(30 - k, 4 + k) == Black, qPrintable(at(30 - k, 4 + k)));
        QVERIFY2(f.colourAt(8 + k - 1, 4 + k) == Face, qPrintable(at(8 + k - 1, 4 + k)));
        QVERIFY2(f.colourAt(30 - k + 1, 4 + k) == Face, qPrintable(at(30 - k + 1, 4 + k)));
    }
    QCOMPARE(f.colourAt(19, 8), Face);
}

void TestButtonFaces::checkCircle(const IndexedPicture &f)
{
    // The limits start inverted, so a picture without any symbol leaves left at 39 and fails the
    // first comparison.
    int left = Width, right = -1, top = Height, bottom = -1;
    // The scan skips the black frame. Whatever else is not face colour counts as part of the
    // circle, which works because the flat picture has no bevel.
    for (int y = 1; y < Height - 1; ++y) {
        for (int x = 1; x < Width - 1; ++x) {
            if (f.colourAt(x, y) == Face)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QCOMPARE(left, 13);
    QCOMPARE(right, 26);
    QCOMPARE(top, 4);
    QCOMPARE(bottom, 16);
    QCOMPARE(f.colourAt(13, 10), White); // the upper-left arc
    QCOMPARE(f.colourAt(14, 6), White);
    QCOMPARE(f.colourAt(26, 10), Black); // the lower-right arc
    QCOMPARE(f.colourAt(25, 14), Black);
    QCOMPARE(f.colourAt(19, 10), Face); // a ring, not a disc
}

void TestButtonFaces::pressedDiffersOnlyInBevel_data()
{
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("up") << "arrow-up-raised.bmp"
                        << "arrow-up-pressed.bmp";
    QTest::newRow("down") << "arrow-down-raised.bmp"
                          << "arrow-down-pressed.bmp";
}

void TestButtonFaces::pressedDiffersOnlyInBevel()
{
    QFETCH(QString, raised);
    QFETCH(QString, pressed);
    const IndexedPicture up = face(raised);
    const IndexedPicture down = face(pressed);
    QVERIFY2(up.error.isEmpty(), qPrintable(up.error));
    QVERIFY2(down.error.isEmpty(), qPrintable(down.error));
    int differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The bevel is the ring two pixels wide just inside the frame: columns 1, 2, 36 and
            // 37, and rows 1, 2, 17 and 18. All other pixels, frame and symbol included, must be
            // equal in both pictures.
            const bool inBevel = x >= 1 && x <= Width - 2 && y >= 1 && y <= Height - 2
                                 && (x <= 2 || x >= Width - 3 || y <= 2 || y >= Height - 3);
            if (inBevel)
                differing += up.colourAt(x, y) != down.colourAt(x, y);
            else
                QVERIFY2(up.colourAt(x, y) == down.colourAt(x, y), qPrintable(at(x, y)));
        }
    }
    // Without this, two identical pictures would pass.
    QVERIFY(differing > 0);
}

QTEST_APPLESS_MAIN(TestButtonFaces)
#include "tst_buttonfaces.moc"
