// The main window on a real X server under openbox: its outer width as the level, the place and the frame
// change; black borders whatever the caption colour; the arrows while a failed store is told.
#include "realxsession.h"

#include "mainwindow/designgeometry.h"
#include "puzzle/glyphs.h"
#include "puzzle/selection.h"
#include "stagefile/record.h"
#include "tests/e2e/datafilebytes.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using realx::pollUntil;
using realx::Session;

namespace {

// The outer width that each level lays the window out to, frame included.
constexpr int OuterWidthOfLevel[] = {238, 314, 390};

const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

// The generated file with the first Junior stage made of five rows "1 + 1 = result": every column holds one
// value five times, so no turn changes the board, and every row holds (result 2) or none ever does (3).
QByteArray fileWithIdenticalRows(int result, bool solved)
{
    const QString row[] = {QStringLiteral("1"), QString(QChar(puzzle::GlyphAdd)), QStringLiteral("1"),
                           QString(QChar(puzzle::GlyphEqual)), QString::number(result)};
    const int columns[] = {1, 2, 3, puzzle::RelationColumn, puzzle::ResultColumn};
    puzzle::Board board;
    for (int r = 1; r <= puzzle::RowCount; ++r)
        for (int i = 0; i < 5; ++i)
            board(columns[i], r) = row[i];
    stagefile::StageRecord record;
    stagefile::copyBoardIntoRecord(board, record);
    record.Cleared = solved ? stagefile::Solved : stagefile::NotSolved;
    QByteArray file = e2e::generatedFile();
    file.replace(stagefile::recordOffset(puzzle::recordNumber(0, 0, 1)), stagefile::RecordDataLength,
                 stagefile::encodeRecord(record));
    return file;
}

// The screen pixels along the line from `from` to `to` (inclusive) that are not of the colour.
QList<QPoint> pixelsNotOf(const QImage &shot, QPoint from, QPoint to, const QColor &colour)
{
    QList<QPoint> others;
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        if (shot.pixelColor(p) != colour)
            others.append(p);
        if (p == to)
            return others;
    }
}

// How many pixels of the rectangle have exactly the colour.
int countOf(const QImage &shot, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += shot.pixelColor(x, y) == colour;
    return count;
}

QString describe(const QList<QPoint> &points, const QImage &shot)
{
    QStringList parts;
    for (const QPoint &p : points.mid(0, 4))
        parts << QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(shot.pixelColor(p).name());
    return parts.join(QStringLiteral("; "));
}

} // namespace

// One thing a player or the window manager does to the window.
enum class Step { Junior, Senior, Expert, DragTitle, MoveByManager, WidenFrame };

class TestRealMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void outerWidthFollowsLevelAndFrame_data();
    void outerWidthFollowsLevelAndFrame();
    void clientWidthWithoutWindowManager();
    void bordersAreBlack_data();
    void bordersAreBlack();
    void noArrowOfAnUnusedColumnWhileTheStoreFails();

private:
    // Waits for a box of the game other than the main window and those listed; empty when none shows.
    realx::WindowId waitForBox(const QList<realx::WindowId> &known) const;
    // The client area's top-left corner on the screen: the window less the menu bar over it.
    QPoint clientOrigin() const;
    // Opens GAME > Level by a click on the menu title and picks the level by keys, as a player can.
    void chooseLevel(int level);
    void perform(Step step, int &level);
    bool menusClosed() const;
    // The width once it has held the expected value for several reads in a row, or the last one read.
    int settledOuterWidth(int expected) const;

    std::unique_ptr<Session> x_;
};

void TestRealMainWindow::initTestCase()
{
    x_ = std::make_unique<Session>();
    QVERIFY2(x_->start(), qPrintable(x_->error()));
}

void TestRealMainWindow::cleanup() { QVERIFY(x_->setFrameTheme(Session::DefaultTheme)); }

bool TestRealMainWindow::menusClosed() const { return x_->gameWindows() == QList<realx::WindowId>{x_->mainWindow()}; }

void TestRealMainWindow::chooseLevel(int level)
{
    QVERIFY2(x_->openGameMenu(), "the GAME menu does not open");
    // Type, then Level; its submenu opens on its first item.
    x_->key(QStringLiteral("Down"));
    x_->key(QStringLiteral("Down"));
    x_->key(QStringLiteral("Right"));
    QVERIFY2(pollUntil([this] { return x_->gameWindows().size() == 3; }), "the Level menu does not open");
    for (int i = 0; i < level; ++i)
        x_->key(QStringLiteral("Down"));
    x_->key(QStringLiteral("Return"));
    QVERIFY2(pollUntil([this] { return menusClosed(); }), "the menus stay open");
}

void TestRealMainWindow::perform(Step step, int &level)
{
    const realx::WindowId window = x_->mainWindow();
    switch (step) {
    case Step::Junior:
    case Step::Senior:
    case Step::Expert:
        level = int(step) - int(Step::Junior);
        chooseLevel(level);
        return;
    case Step::DragTitle:
        QVERIFY2(x_->dragByTitle(window, QPoint(120, 60)), "the drag does not move the window");
        return;
    case Step::MoveByManager: {
        const QPoint target(300, 250);
        x_->moveWindow(window, target);
        QVERIFY2(pollUntil([&] { return x_->clientGeometry(window).topLeft() == target; }), "the window does not move");
        return;
    }
    case Step::WidenFrame: QVERIFY2(x_->setFrameTheme(Session::WideBorderTheme), "the frame does not change"); return;
    }
}

int TestRealMainWindow::settledOuterWidth(int expected) const
{
    int width = 0;
    int heldFor = 0;
    pollUntil([&] {
        width = x_->outerWidth(x_->mainWindow());
        heldFor = width == expected ? heldFor + 1 : 0;
        return heldFor == 5;
    });
    return width;
}

void TestRealMainWindow::outerWidthFollowsLevelAndFrame_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("at start-up") << QList<Step>{};
    QTest::newRow("Junior to Senior") << QList<Step>{Step::Senior};
    QTest::newRow("Junior to Expert") << QList<Step>{Step::Expert};
    QTest::newRow("Senior, Expert, back to Junior") << QList<Step>{Step::Senior, Step::Expert, Step::Junior};
    QTest::newRow("a drag of the title") << QList<Step>{Step::DragTitle};
    QTest::newRow("Senior, then a drag of the title") << QList<Step>{Step::Senior, Step::DragTitle, Step::DragTitle};
    QTest::newRow("a move by the window manager at Expert") << QList<Step>{Step::Expert, Step::MoveByManager};
    QTest::newRow("a wider frame, then Senior and a drag")
        << QList<Step>{Step::WidenFrame, Step::Senior, Step::DragTitle};
}

void TestRealMainWindow::outerWidthFollowsLevelAndFrame()
{
    QFETCH(const QList<Step>, steps);
    QVERIFY2(x_->StartGame(e2e::generatedFile()), qPrintable(x_->error()));
    int level = 0;
    QCOMPARE(settledOuterWidth(OuterWidthOfLevel[level]), OuterWidthOfLevel[level]);
    for (const Step step : steps) {
        perform(step, level);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(settledOuterWidth(OuterWidthOfLevel[level]), OuterWidthOfLevel[level]);
    }
}

// With no window manager there is no frame: the client area is the whole outer width.
void TestRealMainWindow::clientWidthWithoutWindowManager()
{
    Session bare;
    QVERIFY2(bare.start(Session::WindowManager::None), qPrintable(bare.error()));
    QVERIFY2(bare.StartGame(e2e::generatedFile()), qPrintable(bare.error()));
    QCOMPARE(bare.frameExtents(bare.mainWindow()), QMargins());
    QCOMPARE(bare.clientGeometry(bare.mainWindow()).width(), OuterWidthOfLevel[0]);
}

QPoint TestRealMainWindow::clientOrigin() const
{
    const QRect window = x_->clientGeometry(x_->mainWindow());
    return window.topLeft() + QPoint(0, window.height() - ClientHeight);
}

void TestRealMainWindow::bordersAreBlack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("statusLine");
    QTest::addColumn<QColor>("caption");
    QTest::newRow("opaque tile") << fileWithIdenticalRows(3, false) << false << Black;
    QTest::newRow("holding tile") << fileWithIdenticalRows(2, false) << false << Yellow;
    QTest::newRow("status line, unsolved") << fileWithIdenticalRows(3, false) << true << QColor(255, 0, 0);
    QTest::newRow("status line, solved") << fileWithIdenticalRows(3, true) << true << QColor(0, 0, 255);
}

// The fixed single border is black whatever the caption's colour; the caption shows that the look is the
// one the case is after.
void TestRealMainWindow::bordersAreBlack()
{
    QFETCH(const QByteArray, file);
    QFETCH(const bool, statusLine);
    QFETCH(const QColor, caption);
    QVERIFY2(x_->StartGame(file), qPrintable(x_->error()));
    QCOMPARE(settledOuterWidth(OuterWidthOfLevel[0]), OuterWidthOfLevel[0]);

    const QPoint client = clientOrigin();
    // The status line reaches past both sides of the client area; its top and bottom lines show.
    // A tile of the middle row: its whole outline.
    const QRect box =
        statusLine
            ? QRect(client + StatusLineGeometry.topLeft(), QSize(OuterWidthOfLevel[0], StatusLineGeometry.height()))
            : QRect(client + BoardGeometry.topLeft() + QPoint(tileLeftAtDesign(3), TilePitch * 2), TileSize);
    const int left = statusLine ? client.x() : box.left();
    const int right = statusLine ? client.x() + OuterWidthOfLevel[0] - 3 : box.right();
    QImage shot;
    QVERIFY2(pollUntil([&] {
                 shot = x_->screenshot();
                 return !shot.isNull() && countOf(shot, box.adjusted(1, 1, -1, -1), caption) > 0;
             }),
             "the caption never shows in its colour");
    if (!statusLine) {
        const int inside = countOf(shot, box.adjusted(1, 1, -1, -1), Yellow);
        const int area = (box.width() - 2) * (box.height() - 2);
        QVERIFY2(caption == Yellow ? inside < area / 2 : inside > area / 2, "the tile's fill is not the case's");
    }
    QList<QPoint> notBlack = pixelsNotOf(shot, QPoint(left, box.top()), QPoint(right, box.top()), Black);
    notBlack += pixelsNotOf(shot, QPoint(left, box.bottom()), QPoint(right, box.bottom()), Black);
    if (!statusLine) {
        notBlack += pixelsNotOf(shot, box.topLeft(), box.bottomLeft(), Black);
        notBlack += pixelsNotOf(shot, box.topRight(), box.bottomRight(), Black);
    }
    QVERIFY2(notBlack.isEmpty(), qPrintable(describe(notBlack, shot)));
}

realx::WindowId TestRealMainWindow::waitForBox(const QList<realx::WindowId> &known) const
{
    realx::WindowId box;
    pollUntil([&] {
        for (const realx::WindowId &window : x_->gameWindows())
            if (window != x_->mainWindow() && !known.contains(window)) {
                box = window;
                return true;
            }
        return false;
    });
    return box;
}

// A solve whose flag cannot be stored warns while the board is still up: only the level's arrows show
// meanwhile. At Junior, column 6's arrows would stand at the client's right edge, over the background.
void TestRealMainWindow::noArrowOfAnUnusedColumnWhileTheStoreFails()
{
    QVERIFY2(x_->StartGame(fileWithIdenticalRows(2, false)), qPrintable(x_->error()));
    QCOMPARE(settledOuterWidth(OuterWidthOfLevel[0]), OuterWidthOfLevel[0]);
    const QPoint client = clientOrigin();
    const QSize arrow(39, 20);
    const int clientRight = OuterWidthOfLevel[0] - 3;
    const QList<QRect> unusedColumn6 = {
        QRect(QPoint(arrowLeftAtDesign(6), UpArrowTop), QPoint(clientRight, UpArrowTop + arrow.height() - 1)),
        QRect(QPoint(arrowLeftAtDesign(6), DownArrowTop), QPoint(clientRight, DownArrowTop + arrow.height() - 1)),
    };
    const QList<QRect> usedColumn1 = {QRect(QPoint(arrowLeftAtDesign(1), UpArrowTop), arrow),
                                      QRect(QPoint(arrowLeftAtDesign(1), DownArrowTop), arrow)};
    const QImage before = x_->screenshot();
    QVERIFY(!before.isNull());

    // Root opens any file whatever its mode bits; a directory in the file's place fails the store all the same.
    QVERIFY(QFile::remove(x_->dataFilePath()));
    QVERIFY(QDir().mkdir(x_->dataFilePath()));
    x_->click(client + usedColumn1[0].center());
    const realx::WindowId solved = waitForBox({});
    QVERIFY2(!solved.isEmpty(), "no box says the stage is solved");
    x_->moveMouse(x_->clientGeometry(solved).center());
    x_->key(QStringLiteral("Return"));
    const realx::WindowId warning = waitForBox({solved});
    QVERIFY2(!warning.isEmpty(), "no warning that the flag cannot be stored");
    // Out of the way of the main window, so that the arrows' places show.
    const QPoint aside(600, 450);
    x_->moveWindow(warning, aside);
    QVERIFY(pollUntil([&] { return x_->clientGeometry(warning).topLeft() == aside; }));

    QImage during;
    const auto showsAsBefore = [&](const QList<QRect> &areas) {
        for (const QRect &area : areas)
            if (during.copy(area.translated(client)) != before.copy(area.translated(client)))
                return false;
        return true;
    };
    QVERIFY2(pollUntil([&] {
                 during = x_->screenshot();
                 return showsAsBefore(usedColumn1);
             }),
             "the level's arrows do not show again while the warning is up");
    QVERIFY2(showsAsBefore(unusedColumn6), "an arrow of an unused column shows while the warning is up");
}

std::unique_ptr<QObject> makeRealMainWindow() { return std::make_unique<TestRealMainWindow>(); }

#include "tst_mainwindowrealx.moc"
