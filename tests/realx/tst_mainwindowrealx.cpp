// The main window on a real X server under openbox: its outer width as the level, the place and the frame change.
#include "realxsession.h"

#include "tests/e2e/datafilebytes.h"

#include <QTest>

#include <memory>

using realx::PollUntil;
using realx::Session;

namespace {

// The outer width that each level lays the window out to, frame included.
constexpr int OuterWidthOfLevel[] = {238, 314, 390};

// Where the GAME menu's title lies in the menu bar, from the client area's top-left corner.
constexpr QPoint GameMenuTitle(20, 10);

} // namespace

// One thing a player or the window manager does to the window.
enum class Step { Junior, Senior, Expert, DragTitle, MoveByManager, WidenFrame };

class RealMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void outerWidthFollowsLevelAndFrame_data();
    void outerWidthFollowsLevelAndFrame();
    void clientWidthWithoutWindowManager();

private:
    // Opens GAME > Level by a click on the menu title and picks the level by keys, as a player can.
    void ChooseLevel(int level);
    void Perform(Step step, int &level);
    bool MenusClosed() const;
    // The width once it has held the expected value for several reads in a row, or the last one read.
    int SettledOuterWidth(int expected) const;

    std::unique_ptr<Session> x_;
};

void RealMainWindow::initTestCase()
{
    x_ = std::make_unique<Session>();
    QVERIFY2(x_->Start(), qPrintable(x_->Error()));
}

void RealMainWindow::init() { QVERIFY2(x_->StartGame(e2e::GeneratedFile()), qPrintable(x_->Error())); }

void RealMainWindow::cleanup()
{
    if (x_->FrameExtents(x_->MainWindow()).left() != 1)
        QVERIFY(x_->SetFrameTheme(Session::DefaultTheme));
}

bool RealMainWindow::MenusClosed() const { return x_->GameWindows() == QList<realx::WindowId>{x_->MainWindow()}; }

void RealMainWindow::ChooseLevel(int level)
{
    const auto openMenus = [this] { return x_->GameWindows().size(); };
    const qsizetype before = openMenus();
    x_->Click(x_->ClientGeometry(x_->MainWindow()).topLeft() + GameMenuTitle);
    QVERIFY2(PollUntil([&] { return openMenus() == before + 1; }), "the GAME menu does not open");
    // Type, then Level; its submenu opens on its first item.
    x_->Key(QStringLiteral("Down"));
    x_->Key(QStringLiteral("Down"));
    x_->Key(QStringLiteral("Right"));
    QVERIFY2(PollUntil([&] { return openMenus() == before + 2; }), "the Level menu does not open");
    for (int i = 0; i < level; ++i)
        x_->Key(QStringLiteral("Down"));
    x_->Key(QStringLiteral("Return"));
    QVERIFY2(PollUntil([this] { return MenusClosed(); }), "the menus stay open");
}

void RealMainWindow::Perform(Step step, int &level)
{
    const realx::WindowId window = x_->MainWindow();
    switch (step) {
    case Step::Junior:
    case Step::Senior:
    case Step::Expert:
        level = int(step) - int(Step::Junior);
        ChooseLevel(level);
        return;
    case Step::DragTitle:
        QVERIFY2(x_->DragByTitle(window, QPoint(120, 60)), "the drag does not move the window");
        return;
    case Step::MoveByManager: {
        const QPoint target(300, 250);
        x_->MoveWindow(window, target);
        QVERIFY2(PollUntil([&] { return x_->ClientGeometry(window).topLeft() == target; }), "the window does not move");
        return;
    }
    case Step::WidenFrame:
        QVERIFY2(x_->SetFrameTheme(Session::WideBorderTheme), "the frame does not change");
        return;
    }
}

int RealMainWindow::SettledOuterWidth(int expected) const
{
    int width = 0;
    int heldFor = 0;
    PollUntil([&] {
        width = x_->OuterWidth(x_->MainWindow());
        heldFor = width == expected ? heldFor + 1 : 0;
        return heldFor == 5;
    });
    return width;
}

void RealMainWindow::outerWidthFollowsLevelAndFrame_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("at the first paint") << QList<Step>{};
    QTest::newRow("Junior to Senior") << QList<Step>{Step::Senior};
    QTest::newRow("Junior to Expert") << QList<Step>{Step::Expert};
    QTest::newRow("Senior, Expert, back to Junior") << QList<Step>{Step::Senior, Step::Expert, Step::Junior};
    QTest::newRow("a drag of the title") << QList<Step>{Step::DragTitle};
    QTest::newRow("Senior, then a drag of the title") << QList<Step>{Step::Senior, Step::DragTitle, Step::DragTitle};
    QTest::newRow("a move by the window manager at Expert") << QList<Step>{Step::Expert, Step::MoveByManager};
    QTest::newRow("a wider frame, then Senior and a drag")
        << QList<Step>{Step::WidenFrame, Step::Senior, Step::DragTitle};
}

void RealMainWindow::outerWidthFollowsLevelAndFrame()
{
    QFETCH(const QList<Step>, steps);
    int level = 0;
    QCOMPARE(SettledOuterWidth(OuterWidthOfLevel[level]), OuterWidthOfLevel[level]);
    for (const Step step : steps) {
        Perform(step, level);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(SettledOuterWidth(OuterWidthOfLevel[level]), OuterWidthOfLevel[level]);
    }
}

// With no window manager there is no frame: the client area is the whole outer width.
void RealMainWindow::clientWidthWithoutWindowManager()
{
    Session bare;
    QVERIFY2(bare.Start(Session::WindowManager::None), qPrintable(bare.Error()));
    QVERIFY2(bare.StartGame(e2e::GeneratedFile()), qPrintable(bare.Error()));
    QCOMPARE(bare.FrameExtents(bare.MainWindow()), QMargins());
    QCOMPARE(bare.ClientGeometry(bare.MainWindow()).width(), OuterWidthOfLevel[0]);
}

std::unique_ptr<QObject> MakeRealMainWindow() { return std::make_unique<RealMainWindow>(); }

#include "tst_mainwindowrealx.moc"
