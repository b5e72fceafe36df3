// Every picture file: size, depth, compression, palette and the colours its pixels use.
#include "assetfiles.h"
#include "bitmapreader.h"

#include <QPixmap>
#include <QTest>

#include <algorithm>

using Colours = QList<QRgb>;

namespace {

// Opaque colours written as 0xAARRGGBB; the alpha byte counts in every comparison, so a reader
// result with another alpha would not match.
constexpr QRgb Black = 0xff000000, White = 0xffffffff, LightGrey = 0xffc0c0c0, DarkGrey = 0xff808080, Navy = 0xff000080,
               Blue = 0xff0000ff, Red = 0xffff0000, Yellow = 0xffffff00, DarkGreen = 0xff008000,
               BrightGreen = 0xff00ff00, ButtonFace = 0xffc1ccd9;

// The order matters: this list is compared entry by entry with the palette of each 4-bit picture,
// not as a set.
const Colours Standard16{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// Sets make the colour check independent of the order in which a table row names its colours.
QSet<QRgb> setOf(const Colours &colours) { return QSet<QRgb>(colours.begin(), colours.end()); }

// The suffix alone picks the reader, and the match is case-sensitive. Failures come back in the
// picture's error text, so callers check that before any other field.
IndexedPicture read(const QString &file)
{
    const QByteArray bytes = assetFile(file);
    return file.endsWith(".ico") ? readIconFile(bytes) : readBitmapFile(bytes);
}

} // namespace

// One table drives two tests: formats() checks the file's own fields through the project's reader,
// while qtLoads() loads the same picture through Qt. The remaining tests check pixel rules that a
// size and a colour set cannot express.
class TestPictureFormats : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void qtLoads_data() { formats_data(); }
    void qtLoads();
    void iconIsOpaque();
    void backgroundRepeatsEvery54Pixels();
    void titleCardLastColumnIsGround();
};

// Each row must supply its values in the order the columns are added here, and with exactly their
// types, since QFETCH looks them up by name and type.
void TestPictureFormats::formats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<Colours>("colours"); // empty: a photograph, checked by count
    QTest::addColumn<int>("count");

    const QSize stage(342, 191);
    const Colours arrow{Black, White, DarkGrey, ButtonFace};
    QTest::newRow("background") << "background.bmp" << QSize(399, 300) << 8 << Colours{Black, DarkGreen, BrightGreen}
                                << 3;
    QTest::newRow("icon") << "icon.ico" << QSize(32, 32) << 4 << Colours{LightGrey, White, DarkGrey, Black} << 4;
    QTest::newRow("footprint") << "footprint.bmp" << stage << 8 << Colours{Navy, Yellow} << 2;
    QTest::newRow("skulls") << "skulls.bmp" << stage << 4 << Colours{Red, Black, White} << 3;
    QTest::newRow("tokyo") << "tokyo.bmp" << stage << 4 << Colours{White, Black} << 2;
    QTest::newRow("anatomical heads") << "anatomical-heads.bmp" << stage << 4 << Colours{Red, Black} << 2;
    QTest::newRow("kitten") << "kitten.bmp" << stage << 4 << Colours{Navy, Black} << 2;
    QTest::newRow("rib cage") << "rib-cage.bmp" << stage << 4 << Colours{Red, Black} << 2;
    QTest::newRow("hearts") << "hearts.bmp" << stage << 4 << Colours{Red, Black, White} << 3;
    QTest::newRow("lips") << "lips.bmp" << stage << 4 << Colours{Black, Blue} << 2;
    QTest::newRow("soldier") << "soldier.bmp" << stage << 4 << Colours{Navy, Black} << 2;
    // One pixel wider than the other stage pictures, 343 against 342;
    // titleCardLastColumnIsGround() checks that extra column.
    QTest::newRow("title card") << "title-card.bmp" << QSize(343, 191) << 4
                                << Colours{DarkGreen, LightGrey, Black, Yellow} << 4;
    QTest::newRow("up raised") << "arrow-up-raised.bmp" << QSize(39, 20) << 8 << arrow << 4;
    QTest::newRow("up pressed") << "arrow-up-pressed.bmp" << QSize(39, 20) << 8 << arrow << 4;
    QTest::newRow("down raised") << "arrow-down-raised.bmp" << QSize(39, 20) << 8 << arrow << 4;
    QTest::newRow("down pressed") << "arrow-down-pressed.bmp" << QSize(39, 20) << 8 << arrow << 4;
    QTest::newRow("flat face") << "flat-face.bmp" << QSize(39, 20) << 8 << Colours{Black, White, ButtonFace} << 3;
    // The empty list makes formats() skip the colour comparison, leaving the 244 distinct colours
    // as the only check on content.
    QTest::newRow("photograph") << "astronaut.bmp" << QSize(179, 133) << 8 << Colours{} << 244;
}

void TestPictureFormats::formats()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, bits);
    QFETCH(Colours, colours);
    QFETCH(int, count);

    const IndexedPicture picture = read(file);
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    // A 40-byte header is the plain BITMAPINFOHEADER, and compression 0 means uncompressed rows.
    QCOMPARE(picture.infoHeaderSize, 40);
    QCOMPARE(picture.compression, 0);
    QCOMPARE(QSize(picture.width, picture.height), size);
    QCOMPARE(picture.bitsPerPixel, bits);
    // A 4-bit picture must carry the whole standard palette, used or not; for 8 bits only the
    // number of entries is fixed.
    if (bits == 4)
        QCOMPARE(picture.palette, Standard16);
    else
        QCOMPARE(picture.palette.size(), 256);
    const QSet<QRgb> used = picture.coloursUsed();
    QCOMPARE(used.size(), count);
    if (!colours.isEmpty())
        QCOMPARE(used, setOf(colours));
}

void TestPictureFormats::qtLoads()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // Reads from the compiled-in resources, and a QPixmap needs the GUI application that
    // QTEST_MAIN creates.
    const QPixmap pixmap(":/pictures/" + file);
    QVERIFY2(!pixmap.isNull(), qPrintable(file));
    QCOMPARE(pixmap.size(), size);
}

void TestPictureFormats::iconIsOpaque()
{
    const IndexedPicture icon = read("icon.ico");
    QVERIFY2(icon.error.isEmpty(), qPrintable(icon.error));
    // Checked first because none_of is true for an empty range, so a missing mask would otherwise
    // pass as opaque.
    QCOMPARE(icon.transparent.size(), size_t(32 * 32));
    QVERIFY(std::none_of(icon.transparent.begin(), icon.transparent.end(), [](bool t) { return t; }));
}

void TestPictureFormats::backgroundRepeatsEvery54Pixels()
{
    const IndexedPicture background = read("background.bmp");
    QVERIFY2(background.error.isEmpty(), qPrintable(background.error));
    // Comparing each pixel with the one 54 to its right covers the whole row: at width 399 the
    // last pair is x = 344 and 398. A picture 54 pixels wide or less would compare nothing, but
    // formats() fixes the width.
    for (int y = 0; y < background.height; ++y)
        for (int x = 0; x + 54 < background.width; ++x)
            if (background.colourAt(x, y) != background.colourAt(x + 54, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) differs from 54 px to its right").arg(x).arg(y)));
}

void TestPictureFormats::titleCardLastColumnIsGround()
{
    const IndexedPicture card = read("title-card.bmp");
    QVERIFY2(card.error.isEmpty(), qPrintable(card.error));
    for (int y = 0; y < card.height; ++y)
        QCOMPARE(card.colourAt(card.width - 1, y), DarkGreen);
}

QTEST_MAIN(TestPictureFormats)
#include "tst_pictureformats.moc"
