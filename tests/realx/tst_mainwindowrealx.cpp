// The main window on a real X server under openbox: its outer width as the level and the frame change.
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

class RealMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void outerWidthFollowsTheLevelMenu_data();
    void outerWidthFollowsTheLevelMenu();

private:
    // Opens GAME > Level by a click on the menu title and picks the level by keys, as a player can.
    void ChooseLevel(int level);
    // Waits until no menu of the game is open any more.
    bool MenusClosed() const;
    // The width reached once it stops changing, or the last one read when it never settles in time.
    int SettledOuterWidth(int expected) const;

    std::unique_ptr<Session> x_;
};

void RealMainWindow::initTestCase()
{
    x_ = std::make_unique<Session>();
    QVERIFY2(x_->Start(), qPrintable(x_->Error()));
}

void RealMainWindow::init() { QVERIFY2(x_->StartGame(e2e::GeneratedFile()), qPrintable(x_->Error())); }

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

int RealMainWindow::SettledOuterWidth(int expected) const
{
    int width = 0;
    PollUntil([&] {
        width = x_->OuterWidth(x_->MainWindow());
        return width == expected;
    });
    return width;
}

void RealMainWindow::outerWidthFollowsTheLevelMenu_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::newRow("Junior to Senior") << QList<int>{1};
    QTest::newRow("Junior to Expert") << QList<int>{2};
    QTest::newRow("Senior, Expert, back to Junior") << QList<int>{1, 2, 0};
}

void RealMainWindow::outerWidthFollowsTheLevelMenu()
{
    QFETCH(const QList<int>, levels);
    for (const int level : levels) {
        ChooseLevel(level);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(SettledOuterWidth(OuterWidthOfLevel[level]), OuterWidthOfLevel[level]);
    }
}

std::unique_ptr<QObject> MakeRealMainWindow() { return std::make_unique<RealMainWindow>(); }

#include "tst_mainwindowrealx.moc"
