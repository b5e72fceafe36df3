// The main window's design places and the level layout, as the player sees them.
#include "windowfixture.h"

#include <QMainWindow>
#include <QMenuBar>

#include <array>

using ColumnPlaces = std::array<int, puzzle::ColumnCount>; // per column 1..9; -1 where the column is hidden
// The alias keeps the comma of std::array's arguments out of the macro, which would otherwise read
// them as two parameters.
Q_DECLARE_METATYPE(ColumnPlaces)

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void levelLayout_data();
    void levelLayout();
    void levelChangesPutColumnsBack();
    void windowIsFixedAndHasNoMaximizeBox();
    void designPlacesThatNeverChange();
    void boardLiesOverTheArrowsWhereTheyMeet();
    void menuAsDesigned();

private:
    // Not a slot, so QTest does not run it as a test. A failed QCOMPARE returns only from the
    // function it stands in: the test is marked as failed, but by default the caller carries on
    // after this helper.
    static void verifyLevel(Form1 &form, const ColumnPlaces &tileX, const ColumnPlaces &upX, const ColumnPlaces &downX,
                            int windowWidth, int boardWidth);
};

void TestLayout::levelLayout_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<ColumnPlaces>("tileX");
    QTest::addColumn<ColumnPlaces>("upX");
    QTest::addColumn<ColumnPlaces>("downX");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("boardWidth");

    // The shown columns close up at a step of 38 pixels, so at Junior column 8 takes the fourth
    // place, 3 * 38 = 114. Tile places count from the board's left edge and arrow places from the
    // client area's; the board stands at x = 20, hence 114 + 20 = 134. The board ends with its
    // last tile, 152 + 39 = 191, and the window is 47 wider, 238.
    QTest::newRow("Junior") << 0 << ColumnPlaces{0, 38, 76, -1, -1, -1, -1, 114, 152}
                            << ColumnPlaces{20, 58, 96, -1, -1, -1, -1, 134, 172}
                            << ColumnPlaces{20, 58, 96, -1, -1, -1, -1, 134, 172} << 238 << 191;
    QTest::newRow("Senior") << 1 << ColumnPlaces{0, 38, 76, 114, 152, -1, -1, 190, 228}
                            << ColumnPlaces{20, 58, 96, 134, 172, -1, -1, 210, 248}
                            << ColumnPlaces{20, 58, 96, 134, 172, -1, -1, 210, 248} << 314 << 267;
    // Column 7's down arrow stands at 247, one pixel left of its up arrow at 248. This is why the
    // two arrow rows have a data column each.
    QTest::newRow("Expert") << 2 << ColumnPlaces{0, 38, 76, 114, 152, 190, 228, 266, 304}
                            << ColumnPlaces{20, 58, 96, 134, 172, 210, 248, 286, 324}
                            << ColumnPlaces{20, 58, 96, 134, 172, 210, 247, 286, 324} << 390 << 343;
}

void TestLayout::verifyLevel(Form1 &form, const ColumnPlaces &tileX, const ColumnPlaces &upX, const ColumnPlaces &downX,
                             int windowWidth, int boardWidth)
{
    const Form1TestAccess controls(form);
    for (int c = 1; c <= puzzle::ColumnCount; ++c) {
        // For a hidden column only the invisibility is checked; its place is left open.
        const bool shown = tileX[c - 1] >= 0;
        for (int r = 1; r <= puzzle::RowCount; ++r) {
            // Tiles are 39 pixels wide and high but stand 38 apart, so neighbours overlap by one
            // pixel. The fifth row starts at 152 and ends at 191, the board's height.
            const QLabel *tile = controls.Label1[tileIndex(c, r)];
            QCOMPARE(tile->isVisible(), shown);
            if (shown)
                QCOMPARE(tile->geometry(), QRect(tileX[c - 1], 38 * (r - 1), 39, 39));
        }
        // Column c has its up arrow at c - 1 and its down arrow at c + 8: column 9 uses 8 and 17.
        const ImageControl *up = controls.Image1[c - 1];
        const ImageControl *down = controls.Image1[c + 8];
        QCOMPARE(up->isVisible(), shown);
        QCOMPARE(down->isVisible(), shown);
        if (shown) {
            QCOMPARE(up->geometry(), QRect(upX[c - 1], 8, 39, 20));
            QCOMPARE(down->geometry(), QRect(downX[c - 1], 217, 39, 20));
        }
    }
    // The width set is the outer one; the client area is what the window system's frame leaves of it.
    const int frameWidth = form.frameGeometry().width() - form.geometry().width();
    QCOMPARE(form.frameGeometry().width(), windowWidth);
    QCOMPARE(form.centralWidget()->width(), windowWidth - frameWidth);
    QCOMPARE(form.centralWidget()->height(), 263);
    QCOMPARE(controls.Picture1->geometry(), QRect(20, 27, boardWidth, 191));
    // The caption closes the client area at the bottom: 246 + 17 = 263, the height checked above.
    QCOMPARE(controls.Label3->geometry(), QRect(-1, 246, windowWidth, 17));
}

void TestLayout::levelLayout()
{
    QFETCH(int, level);
    QFETCH(ColumnPlaces, tileX);
    QFETCH(ColumnPlaces, upX);
    QFETCH(ColumnPlaces, downX);
    QFETCH(int, windowWidth);
    QFETCH(int, boardWidth);

    WindowFixture f;
    QVERIFY(f.start());
    f.access().mnuLevelSelect[level]->trigger();
    verifyLevel(*f.form, tileX, upX, downX, windowWidth, boardWidth);

    // Laying out again, or changing only the type, leaves everything where it is.
    f.access().Resize();
    f.access().mnuTypeSelect[1]->trigger();
    verifyLevel(*f.form, tileX, upX, downX, windowWidth, boardWidth);
}

// Goes from the narrowest layout to the widest and back, so that anything left over from a level
// shows up: columns 8 and 9 must return from 266 and 304 to 114 and 152, and columns 4 to 7 must
// be hidden again.
void TestLayout::levelChangesPutColumnsBack()
{
    WindowFixture f;
    QVERIFY(f.start());
    const ColumnPlaces juniorTiles{0, 38, 76, -1, -1, -1, -1, 114, 152};
    const ColumnPlaces juniorArrows{20, 58, 96, -1, -1, -1, -1, 134, 172};
    verifyLevel(*f.form, juniorTiles, juniorArrows, juniorArrows, 238, 191);

    f.access().mnuLevelSelect[2]->trigger();
    verifyLevel(*f.form, {0, 38, 76, 114, 152, 190, 228, 266, 304}, {20, 58, 96, 134, 172, 210, 248, 286, 324},
                {20, 58, 96, 134, 172, 210, 247, 286, 324}, 390, 343);

    f.access().mnuLevelSelect[0]->trigger();
    verifyLevel(*f.form, juniorTiles, juniorArrows, juniorArrows, 238, 191);
}

void TestLayout::windowIsFixedAndHasNoMaximizeBox()
{
    WindowFixture f;
    QVERIFY(f.start());
    // Equal minimum and maximum sizes are what makes Qt hold the window at one size; the resize
    // further down is clamped by them.
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Tazmir C"));
    QVERIFY(!f.form->windowIcon().isNull());

    // A resize from outside does not take; the client area keeps its height.
    f.form->resize(600, 500);
    QCOMPARE(f.form->frameGeometry().width(), 238);
    QCOMPARE(f.form->centralWidget()->height(), 263);
}

void TestLayout::designPlacesThatNeverChange()
{
    WindowFixture f;
    QVERIFY(f.start());
    // The place of the client area on the screen, not of the frame around it.
    QCOMPARE(f.form->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(47, 124));
    const QPixmap &stored = f.access().Image2[0];
    QCOMPARE(stored.size(), QSize(39, 20));
    // Image2[0] is the raised up face and Image2[2] the raised down face; both are compared pixel
    // by pixel as images.
    QCOMPARE(f.access().Image1[0]->pixmap().toImage(), f.access().Image2[0].toImage());
    QCOMPARE(f.access().Image1[9]->pixmap().toImage(), f.access().Image2[2].toImage());
    for (const QLabel *tile : f.access().Label1) {
        QCOMPARE(tile->alignment(), Qt::AlignCenter);
        // pixelSize() gives -1 for a font set in points, so this also holds the font to a size in
        // pixels.
        QCOMPARE(tile->font().pixelSize(), 37);
        // Reads the family asked for, not the one the system found, so the test does not need the
        // font installed. value(0) gives an empty string if there is no family, which fails the
        // comparison without an index error.
        QCOMPARE(tile->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    }
    QCOMPARE(f.access().Label3->font().pixelSize(), 13);
    QCOMPARE(f.access().Label3->alignment(), Qt::AlignCenter);
}

// The arrows' last and first pixel rows are the board's first and last: there the board is drawn.
void TestLayout::boardLiesOverTheArrowsWhereTheyMeet()
{
    WindowFixture f;
    QVERIFY(f.start());
    QWidget *client = f.form->centralWidget();
    // The middle of a 39-pixel-wide arrow, clear of its neighbours' edges.
    const int x = f.access().Image1[0]->x() + 19;
    // The up arrow covers rows 8 to 27 and the board rows 27 to 217, so row 26 is the arrow's
    // alone and row 27 is shared.
    QVERIFY(client->childAt(x, 26) == f.access().Image1[0]);
    // childAt gives the innermost child, which may be a tile on the board. isAncestorOf is false
    // for the widget itself, so the board is also compared directly.
    QVERIFY(f.access().Picture1->isAncestorOf(client->childAt(x, 27)) || client->childAt(x, 27) == f.access().Picture1);
    // The down arrow covers rows 217 to 236: its last row is its own, its first is the board's
    // last.
    QVERIFY(client->childAt(x, 236) == f.access().Image1[9]);
    QVERIFY(f.access().Picture1->isAncestorOf(client->childAt(x, 217))
            || client->childAt(x, 217) == f.access().Picture1);
}

void TestLayout::menuAsDesigned()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QList<QAction *> bar = f.form->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar[0]->text(), QStringLiteral("GAME"));
    QStringList entries;
    QStringList checked;
    for (QAction *entry : bar[0]->menu()->actions()) {
        // The menu is flattened into one list: a submenu's items follow their entry, indented by
        // two spaces, and a separator reads "-".
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        if (entry->isChecked())
            checked << entry->text();
        if (entry->menu())
            for (QAction *item : entry->menu()->actions()) {
                entries << QStringLiteral("  ") + item->text();
                // Types and levels carry no check mark, so the choice in force is not shown in the
                // menu itself.
                QVERIFY(!item->isCheckable());
            }
    }
    QCOMPARE(entries, QStringList({"Type", "  Equal Only", "  Various", "Level", "  Junior", "  Senior", "  Expert",
                                   "Stage", "-", "Sound", "-", "Picture"}));
    QCOMPARE(checked, QStringList({"Sound", "Picture"}));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
