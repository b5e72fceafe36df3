// The game-select dialog on a real X server under openbox: its frames, its keys, what it asks of the window
// manager, and its scroll bar while the data file fails.
#include "realxsession.h"

#include "mainwindow/designgeometry.h"
#include "tests/e2e/datafilebytes.h"
#include "tests/support/framelines.h"

#include <QFile>
#include <QTest>

#include <memory>

using realx::pollUntil;
using realx::Session;
using realx::WindowId;

namespace {

// Where the GAME menu's title lies in the menu bar, from the main window's top-left corner.
constexpr QPoint GameMenuTitle(20, 10);

// The design's places in the dialog's client area.
constexpr QRect Frame1(217, 7, 80, 83);
constexpr QRect Frame2(302, 7, 82, 83);
constexpr QRect Frame3(217, 91, 167, 40);
constexpr QRect Label2(Frame3.x() + 6, Frame3.y() + 14, 37, 21);
constexpr QRect HScroll1(Frame3.x() + 47, Frame3.y() + 14, 108, 20);

const QString ClearTitle = QStringLiteral("全記録の消去");

// The main window's status line on the screen, the menu bar above the client area left out.
QRect statusLineOn(const QRect &mainWindow)
{
    const QPoint client = mainWindow.topLeft() + QPoint(0, mainWindow.height() - ClientHeight);
    return QRect(client + QPoint(0, StatusLineGeometry.y()), QSize(mainWindow.width(), StatusLineGeometry.height()));
}

} // namespace

class TestRealDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsLieInsideTheirFrameLines_data();
    void controlsLieInsideTheirFrameLines();
    void tabOrder_data();
    void tabOrder();
    void titleBarOnlyAndNoIcon();
    void closeBoxActsLikeOk();
    void oneClickWhileTheFileFails_data();
    void oneClickWhileTheFileFails();

private:
    // Starts the game on the generated file and opens the dialog from GAME > Stage, as a player does; its
    // client area's place on the screen, or a null rectangle (the test failed) when it does not open.
    QRect startAndOpenDialog();
    // A screenshot once two in a row show the same: the last key's paints are done.
    QImage settledScreenshot() const;
    // Waits for a game window other than those listed; empty when none shows.
    WindowId waitForNewWindow(const QList<WindowId> &known) const;
    QString property(const WindowId &window, const char *name) const;

    std::unique_ptr<Session> x_;
    WindowId dialog_;
};

void TestRealDialog::initTestCase()
{
    x_ = std::make_unique<Session>();
    QVERIFY2(x_->start(), qPrintable(x_->error()));
}

QRect TestRealDialog::startAndOpenDialog()
{
    dialog_.clear();
    if (!x_->StartGame(e2e::generatedFile())) {
        QTest::qFail(qPrintable(x_->error()), __FILE__, __LINE__);
        return {};
    }
    const QList<WindowId> before = x_->gameWindows();
    x_->click(x_->clientGeometry(x_->mainWindow()).topLeft() + GameMenuTitle);
    if (!pollUntil([&] { return x_->gameWindows().size() == before.size() + 1; })) {
        QTest::qFail("the GAME menu does not open", __FILE__, __LINE__);
        return {};
    }
    // Type, Level, then Stage.
    for (int i = 0; i < 3; ++i)
        x_->key(QStringLiteral("Down"));
    x_->key(QStringLiteral("Return"));
    dialog_ = x_->waitForWindowTitled(QStringLiteral("Game Select"));
    if (dialog_.isEmpty()) {
        QTest::qFail("the dialog does not open", __FILE__, __LINE__);
        return {};
    }
    QRect client;
    const bool painted = pollUntil([&] {
        client = x_->clientGeometry(dialog_);
        const QImage shot = x_->screenshot();
        if (client.size() != QSize(390, 167) || shot.isNull())
            return false;
        // The form's ground beside the frames, and the progress picture black with unsolved stages.
        const QRgb ground = shot.pixel(client.topLeft() + QPoint(3, 3));
        return shot.pixel(client.topLeft() + QPoint(213, 3)) == ground
               && shot.pixel(client.topLeft() + QPoint(100, 80)) != ground;
    });
    const bool focused = pollUntil([&] {
        return realx::runTool(x_->display(), QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed()
               == dialog_.toLatin1();
    });
    if (!painted || !focused) {
        QTest::qFail(painted ? "the dialog never takes the focus" : "the dialog is never painted", __FILE__, __LINE__);
        return {};
    }
    return client;
}

QImage TestRealDialog::settledScreenshot() const
{
    QImage last = x_->screenshot();
    QImage settled;
    pollUntil([&] {
        const QImage next = x_->screenshot();
        const bool same = !next.isNull() && next == last;
        last = next;
        if (same)
            settled = next;
        return same;
    });
    return settled;
}

WindowId TestRealDialog::waitForNewWindow(const QList<WindowId> &known) const
{
    WindowId found;
    pollUntil([&] {
        for (const WindowId &window : x_->gameWindows())
            if (!known.contains(window)) {
                found = window;
                return true;
            }
        return false;
    });
    return found;
}

QString TestRealDialog::property(const WindowId &window, const char *name) const
{
    return QString::fromUtf8(
        realx::runTool(x_->display(), QStringLiteral("xprop"), {QStringLiteral("-id"), window, QLatin1String(name)}));
}

void TestRealDialog::controlsLieInsideTheirFrameLines_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("control");
    QTest::newRow("Option1(0) in Type") << Frame1 << QRect(8, 21, 57, 19).translated(Frame1.topLeft());
    QTest::newRow("Option1(1) in Type") << Frame1 << QRect(8, 45, 70, 20).translated(Frame1.topLeft());
    QTest::newRow("Option2(0) in Level") << Frame2 << QRect(8, 16, 63, 20).translated(Frame2.topLeft());
    QTest::newRow("Option2(1) in Level") << Frame2 << QRect(8, 36, 63, 20).translated(Frame2.topLeft());
    QTest::newRow("Option2(2) in Level") << Frame2 << QRect(8, 55, 65, 20).translated(Frame2.topLeft());
    QTest::newRow("Label2 in Stage") << Frame3 << Label2;
    QTest::newRow("HScroll1 in Stage") << Frame3 << HScroll1;
}

// By the pixels on the screen: the frame's four lines, and the control strictly inside them.
void TestRealDialog::controlsLieInsideTheirFrameLines()
{
    QFETCH(const QRect, frame);
    QFETCH(const QRect, control);
    const QRect client = startAndOpenDialog();
    if (client.isNull())
        return;
    const QImage shot = settledScreenshot();
    QVERIFY(!shot.isNull());
    const QString why =
        whyNotInsideFrameLines(shot, frame.translated(client.topLeft()), control.translated(client.topLeft()));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Which control Tab has reached, read by what a key does there: an arrow key changes only the frame that
// holds the focus, Space on "OK" closes the dialog and on "CLEAR" asks to erase the records.
void TestRealDialog::tabOrder_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("changes"); // the one frame that changes, or none
    QTest::addColumn<QString>("then");  // what follows instead: "closed", or the title of a box

    QTest::newRow("shown: the Type buttons") << 0 << "Down" << Frame1 << "";
    QTest::newRow("Tab: the Level buttons") << 1 << "Down" << Frame2 << "";
    QTest::newRow("2 Tabs: OK") << 2 << "space" << QRect() << "closed";
    QTest::newRow("3 Tabs: the scroll bar") << 3 << "Right" << Frame3 << "";
    QTest::newRow("4 Tabs: CLEAR") << 4 << "space" << QRect() << ClearTitle;
    QTest::newRow("5 Tabs: round to the Type buttons") << 5 << "Down" << Frame1 << "";
}

void TestRealDialog::tabOrder()
{
    QFETCH(const int, tabs);
    QFETCH(const QString, key);
    QFETCH(const QRect, changes);
    QFETCH(const QString, then);

    const QRect client = startAndOpenDialog();
    if (client.isNull())
        return;
    // Away from the controls, so that no hover changes what the screen shows.
    x_->moveMouse(client.topLeft() + QPoint(100, 80));
    for (int i = 0; i < tabs; ++i)
        x_->key(QStringLiteral("Tab"));
    const QImage before = settledScreenshot();
    QVERIFY(!before.isNull());
    const QList<WindowId> windows = x_->gameWindows();
    x_->key(key);

    if (then == QLatin1String("closed")) {
        QVERIFY2(pollUntil([&] { return !x_->gameWindows().contains(dialog_); }), "the dialog stays open");
        return;
    }
    if (!then.isEmpty()) {
        const WindowId box = waitForNewWindow(windows);
        QVERIFY2(!box.isEmpty(), "no box opens");
        QCOMPARE(QString::fromUtf8(
                     realx::runTool(x_->display(), QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), box}))
                     .trimmed(),
                 then);
        x_->moveMouse(x_->clientGeometry(box).center());
        x_->key(QStringLiteral("Escape"));
        return;
    }
    const auto area = [&](const QImage &shot, const QRect &frame) {
        return shot.copy(frame.translated(client.topLeft()));
    };
    QImage after;
    QVERIFY2(pollUntil([&] {
                 after = x_->screenshot();
                 return !after.isNull() && area(after, changes) != area(before, changes);
             }),
             "the key changes nothing in the frame that should hold the focus");
    after = settledScreenshot();
    for (const QRect &frame : {Frame1, Frame2, Frame3})
        if (frame != changes)
            QVERIFY2(area(after, frame) == area(before, frame), "the key changed another frame as well");
    QCOMPARE(x_->gameWindows(), windows);
}

// No icon of its own (the main window has one) and, of the title bar's boxes, at most the close box.
void TestRealDialog::titleBarOnlyAndNoIcon()
{
    if (startAndOpenDialog().isNull())
        return;
    QVERIFY2(property(x_->mainWindow(), "_NET_WM_ICON").contains(QLatin1String("Icon (32 x 32)")),
             "the main window shows no icon either");
    const QString icon = property(dialog_, "_NET_WM_ICON");
    QVERIFY2(icon.contains(QLatin1String("not found")), qPrintable(icon.left(200)));

    QVERIFY(x_->frameExtents(dialog_).top() > x_->frameExtents(dialog_).bottom());
    const QString actions = property(dialog_, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(actions));
    for (const char *action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!actions.contains(QLatin1String(action)), qPrintable(actions));
}

// Openbox still draws a close box at the right end of the title bar. A click on it hides the dialog and
// starts the stage chosen in it, as "OK" does: the status line shows the new stage.
void TestRealDialog::closeBoxActsLikeOk()
{
    const QRect client = startAndOpenDialog();
    if (client.isNull())
        return;
    const QRect statusLine = statusLineOn(x_->clientGeometry(x_->mainWindow()));
    const QImage before = settledScreenshot();
    for (int i = 0; i < 3; ++i)
        x_->key(QStringLiteral("Tab"));
    x_->key(QStringLiteral("Right"));
    QVERIFY2(pollUntil([&] {
                 return x_->screenshot().copy(Label2.translated(client.topLeft()))
                        != before.copy(Label2.translated(client.topLeft()));
             }),
             "the stage does not move on");

    const QMargins frame = x_->frameExtents(dialog_);
    x_->click(QPoint(client.right() + frame.right() - 9, client.top() - frame.top() / 2));
    QVERIFY2(pollUntil([&] { return !x_->gameWindows().contains(dialog_); }), "the dialog stays open");
    QVERIFY2(pollUntil([&] { return x_->screenshot().copy(statusLine) != before.copy(statusLine); }),
             "the status line still shows the old stage");
}

void TestRealDialog::oneClickWhileTheFileFails_data()
{
    QTest::addColumn<QPoint>("where"); // in the dialog's client area
    QTest::newRow("right arrow, one step") << QPoint(HScroll1.right() - 5, HScroll1.center().y());
    QTest::newRow("track, one page") << QPoint(HScroll1.left() + 75, HScroll1.center().y());
}

// With the data file removed after start-up, the change handler's file read fails and the main window warns
// while the button is still down. The player lets go, reads the box for a while and closes it: the stage
// number is the one the same click shows in a game whose file is there, and the warning came once.
void TestRealDialog::oneClickWhileTheFileFails()
{
    QFETCH(const QPoint, where);

    QRect client = startAndOpenDialog();
    if (client.isNull())
        return;
    const QRect label = Label2.translated(client.topLeft());
    const QImage atFirst = settledScreenshot().copy(label);
    x_->click(client.topLeft() + where);
    QVERIFY(pollUntil([&] { return x_->screenshot().copy(label) != atFirst; }));
    const QImage expected = settledScreenshot().copy(label);

    client = startAndOpenDialog();
    if (client.isNull())
        return;
    QCOMPARE(client.topLeft(), label.topLeft() - Label2.topLeft());
    QVERIFY(QFile::remove(x_->dataFilePath()));
    const QList<WindowId> windows = x_->gameWindows();
    x_->moveMouse(client.topLeft() + where);
    x_->mouseDown();
    const WindowId warning = waitForNewWindow(windows);
    x_->mouseUp();
    QVERIFY2(!warning.isEmpty(), "no warning that the file cannot be read");
    // Longer than a held arrow waits before it repeats: a bar that still thinks itself pressed steps on
    // meanwhile, and warns again once this box is closed.
    QVERIFY2(!pollUntil([&] { return x_->gameWindows().size() > windows.size() + 1; }, 1500), "a second warning opens");
    x_->moveMouse(x_->clientGeometry(warning).center());
    x_->key(QStringLiteral("Return"));
    QVERIFY2(pollUntil([&] { return !x_->gameWindows().contains(warning); }), "the warning stays");
    QVERIFY2(pollUntil([&] { return x_->screenshot().copy(label) == expected; }),
             "the stage number is not the one of a single click");
    QVERIFY(settledScreenshot().copy(label) == expected);
    QCOMPARE(x_->gameWindows(), windows);
}

std::unique_ptr<QObject> makeRealDialog() { return std::make_unique<TestRealDialog>(); }

#include "tst_dialogrealx.moc"
