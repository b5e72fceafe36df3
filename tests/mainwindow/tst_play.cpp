// Play through real clicks on the arrow buttons: sounds, faces, turns, and the solve sequence.
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QMouseEvent>

// Each test clicks the arrows of its own WindowFixture and compares the tiles with the state, the
// recorded sounds or the data file. A click has two halves: pressing plays the sound and shows the
// pressed face, releasing turns the column. The tests that need a known board write it into the
// file before start().
class TestPlay : public QObject {
    Q_OBJECT
private slots:
    void clickTurnsItsColumn_data();
    void clickTurnsItsColumn();
    void noClickSoundWhileSoundIsOff();
    void turnsUndoEachOther();
    void hiddenArrowsTakeNoClicks();
    void everyClickRestylesByState();
    void holdingRowShowsTheStagePicture();
    void solvingByClicks_data();
    void solvingByClicks();
};

void TestPlay::clickTurnsItsColumn_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("up");
    QTest::newRow("up, first column") << 0 << Qt::LeftButton << 1 << true;
    QTest::newRow("down, first column") << 9 << Qt::LeftButton << 1 << false;
    QTest::newRow("up, relation") << 7 << Qt::LeftButton << 8 << true;
    QTest::newRow("down, result") << 17 << Qt::LeftButton << 9 << false;
    // Any of these three mouse buttons turns a column, so the right and middle ones have rows too.
    QTest::newRow("right button") << 1 << Qt::RightButton << 2 << true;
    QTest::newRow("middle button") << 11 << Qt::MiddleButton << 3 << false;
}

void TestPlay::clickTurnsItsColumn()
{
    QFETCH(int, arrow);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, column);
    QFETCH(bool, up);

    WindowFixture f;
    QVERIFY(f.start());
    ImageControl *control = f.access().Image1[arrow];
    // The column as the tiles show it is kept for the one that turns, the board from the state for
    // the others.
    const QStringList before = f.column(column);
    const puzzle::Board boardBefore = f.state.Prob;

    QTest::mousePress(control, button, {}, fixture::centre(control));
    const PlayedCue click{Cue::Click, QDir(f.dir.path()).filePath(QStringLiteral("giii.wav"))};
    QCOMPARE(f.sound.played, QList<PlayedCue>({click}));
    // Image2 holds the faces in the order up raised, up pressed, down raised, down pressed.
    // Nothing has turned yet at this point.
    QCOMPARE(control->pixmap().toImage(), f.access().Image2[up ? 1 : 3].toImage());
    QCOMPARE(f.column(column), before);

    QTest::mouseRelease(control, button, {}, fixture::centre(control));
    QCOMPARE(control->pixmap().toImage(), f.access().Image2[up ? 0 : 2].toImage());
    // An up turn moves the top tile to the bottom, a down turn the bottom tile to the top: a b c d
    // e becomes b c d e a, or e a b c d.
    const QStringList expected = up ? before.mid(1) + before.mid(0, 1) : before.mid(4) + before.mid(0, 4);
    QCOMPARE(f.column(column), expected);
    // Only the column clicked moved.
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        if (c != column)
            QVERIFY(f.columnReads(c, boardBefore));
    // Releasing the button adds no second sound.
    QCOMPARE(f.sound.played.size(), 1);
}

void TestPlay::noClickSoundWhileSoundIsOff()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.access().mnuSound->trigger();
    QVERIFY(!f.access().mnuSound->isChecked());
    const QStringList before = f.column(1);
    f.click(0);
    QVERIFY(f.sound.played.isEmpty());
    // Only the sound is switched off; the column still turns.
    QCOMPARE(f.column(1), before.mid(1) + before.mid(0, 1));

    f.access().mnuSound->trigger();
    f.click(0);
    QCOMPARE(f.sound.played.size(), 1);
}

void TestPlay::turnsUndoEachOther()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QStringList start = f.column(9);
    // Arrow 8 turns column 9 up, and as many turns as there are rows bring it full circle. Arrow
    // 17 then takes back a single up turn.
    for (int i = 0; i < puzzle::RowCount; ++i)
        f.click(8);
    QCOMPARE(f.column(9), start);
    f.click(8);
    f.click(17);
    QCOMPARE(f.column(9), start);
}

// At Junior the arrows of columns 4 to 7 are hidden; a click where they would stand turns nothing.
void TestPlay::hiddenArrowsTakeNoClicks()
{
    WindowFixture f;
    QVERIFY(f.start());
    const puzzle::Board before = f.state.Prob;
    QWidget *client = f.form->centralWidget();
    // Arrows 3 to 6 are the up arrows of columns 4 to 7, and 12 to 15 their down arrows.
    for (int arrow : {3, 4, 5, 6, 12, 13, 14, 15}) {
        QVERIFY(f.access().Image1[arrow]->isHidden());
        // A hidden control keeps its geometry, in the coordinates of the client area, which is why
        // the clicks go to that widget.
        const QPoint place = f.access().Image1[arrow]->geometry().center();
        QTest::mousePress(client, Qt::LeftButton, {}, place);
        QTest::mouseRelease(client, Qt::LeftButton, {}, place);
    }
    QVERIFY(f.state.Prob == before);
    QVERIFY(f.sound.played.isEmpty());
}

void TestPlay::everyClickRestylesByState()
{
    WindowFixture f;
    // Set before start() so that the game opens at Senior, where columns 4 and 5, turned here by
    // arrows 3, 12 and 4, are in use.
    f.state.selection.GL = 1;
    QVERIFY(f.start());
    // Mixes directions and repeats arrows, so rows can begin and cease to hold; the look of all
    // five rows must agree with the state after each click.
    for (int arrow : {0, 9, 1, 1, 2, 3, 12, 4, 7, 8, 17, 8, 0}) {
        f.click(arrow);
        for (int r = 1; r <= puzzle::RowCount; ++r)
            QCOMPARE(f.rowShownHolding(r), f.rowHolds(r));
    }
}

// Four rows read "1 + 2 = 3" and one "1 + 2 = 4": in every arrangement exactly four rows hold.
void TestPlay::holdingRowShowsTheStagePicture()
{
    WindowFixture f;
    fixture::writeRecord(f.dataFile(), 1, fixture::boardFromRows({"1+2=3", "1+2=3", "1+2=3", "1+2=3", "1+2=4"}),
                         stagefile::NotSolved);
    QVERIFY(f.start());
    // The result column may start turned, so the failing row is looked up on screen. A missing "4"
    // gives -1 + 1 = 0 and is caught by the next check.
    const int failing = int(f.column(puzzle::ResultColumn).indexOf(QStringLiteral("4"))) + 1;
    QVERIFY(failing >= 1);

    const QImage window = f.form->centralWidget()->grab().toImage();
    const QImage picture = f.access().stagePicture(0).toImage();
    // Tiles are placed within the board but the grab shows the whole client area, so the board's
    // position is added to find a pixel in it.
    const QPoint boardAt = f.access().Picture1->pos();
    int differsFromTileColour = 0;
    for (int r = 1; r <= puzzle::RowCount; ++r)
        for (int c : {1, 2, 3, 8, 9}) {
            const QRect tile = f.access().Label1[tileIndex(c, r)]->geometry();
            // The corners inside the border, where no glyph reaches.
            for (const QPoint p : {tile.topLeft() + QPoint(2, 2), tile.topRight() + QPoint(-2, 2),
                                   tile.bottomLeft() + QPoint(2, -2), tile.bottomRight() + QPoint(-2, -2)}) {
                const QColor shown = window.pixelColor(boardAt + p);
                if (r == failing) {
                    QCOMPARE(shown, QColor(255, 255, 0));
                } else {
                    // A holding row lets the picture through, drawn unscaled from the board's
                    // top-left corner, so the same point is read from the picture itself.
                    QCOMPARE(shown, picture.pixelColor(p));
                    differsFromTileColour += shown != QColor(255, 255, 0);
                }
            }
        }
    // If the picture were yellow at all these points, a holding row would look like a failing one
    // and the comparisons would prove nothing.
    QVERIFY(differsFromTileColour > 0);
}

void TestPlay::solvingByClicks_data()
{
    QTest::addColumn<int>("GS");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QString>("next");
    QTest::newRow("stage 1") << 1 << true << "[Equal Only] Junior 2";
    // After stage 50 comes stage 1 of the same type and level, not the next level.
    QTest::newRow("stage 50 wraps to 1") << 50 << true << "[Equal Only] Junior 1";
    QTest::newRow("without sound") << 7 << false << "[Equal Only] Junior 8";
}

void TestPlay::solvingByClicks()
{
    QFETCH(int, GS);
    QFETCH(bool, soundOn);
    QFETCH(QString, next);

    WindowFixture f;
    const int record = puzzle::recordNumber(0, 0, GS);
    const puzzle::Board board = fixture::juniorBoard();
    fixture::writeRecord(f.dataFile(), record, board, stagefile::NotSolved);
    QVERIFY(f.start());
    f.state.selection.GS = std::int16_t(GS);
    f.form->StartGame();
    if (!soundOn)
        f.access().mnuSound->trigger();
    QFile file(f.dataFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read after the stage has started and before the first click, so that any later difference
    // comes from solving it.
    const QByteArray before = file.readAll();
    file.close();

    bool arrowsHidden = false;
    bool rowsTransparent = false;
    QByteArray flagWhileBoxIsUp;
    // Runs while the message is up, the only time the state between the solve and the next stage
    // can be seen. The variables start as false or empty, so the checks fail if it never runs.
    f.modals.whileBoxIsUp = [&] {
        flagWhileBoxIsUp = fixture::storedFlagBytes(f.dataFile(), record);
        arrowsHidden = std::all_of(f.access().Image1.begin(), f.access().Image1.end(),
                                   [](const ImageControl *arrow) { return arrow->isHidden(); });
        rowsTransparent = true;
        for (int r = 1; r <= puzzle::RowCount; ++r)
            rowsTransparent = rowsTransparent && f.rowShownHolding(r);
    };
    QVERIFY(f.solveTowards(board) > 0);

    QCOMPARE(f.modals.boxes.size(), 1);
    const ModalAnswerer::Box &box = f.modals.boxes[0];
    QCOMPARE(box.text, QStringLiteral("完成です"));
    QCOMPARE(box.title, QString());
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(arrowsHidden);
    // Once solved, all five rows hold, so the whole picture shows behind the numbers.
    QVERIFY(rowsTransparent);
    // The flag is stored only once the message is closed.
    QCOMPARE(flagWhileBoxIsUp, QByteArray("\0\0", 2));
    // The success sound comes after those of the clicks, so it is the last one played; with the
    // sound off, neither kind is.
    if (soundOn)
        QCOMPARE(f.sound.played.last(),
                 (PlayedCue{Cue::Success, QDir(f.dir.path()).filePath(QStringLiteral("Tatatan.wav"))}));
    else
        QVERIFY(f.sound.played.isEmpty());

    // Only the stage's flag changed in the file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray after = file.readAll();
    const qint64 flagAt = stagefile::recordOffset(record) + stagefile::ClearedOffset;
    QCOMPARE(after.mid(flagAt, 2), QByteArray("\xFF\xFF"));
    // With the old flag put back, the file must equal its earlier content byte for byte.
    after.replace(flagAt, 2, before.mid(flagAt, 2));
    QVERIFY(after == before);

    // The next stage is in play, laid out for the level again.
    QCOMPARE(f.access().Label3->text(), next);
    QVERIFY(f.access().Picture1->isVisible());
    // The hidden arrows are back, but only for the columns Junior uses: arrow 12 belongs to column
    // 12 % 9 + 1 = 4 and stays hidden.
    for (int arrow = 0; arrow < 18; ++arrow)
        QCOMPARE(f.access().Image1[arrow]->isVisible(), puzzle::columnInUse(arrow % 9 + 1, 0));
}

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
