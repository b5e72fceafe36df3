// The GAME menu through its actions: type and level, the picture switch, and the dialog with its progress picture.
#include "windowfixture.h"

#include "selectdialog/progresspicture.h"
#include "tests/puzzle/seedoneorder.h"
#include "tests/stagefile/samplefile.h"
#include "widgets/palette.h"

#include <QAction>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

// Each test triggers the real menu actions of its own WindowFixture and reads the result from the
// controls or from the data file. Triggering mnuStage returns only after the dialog is closed, so
// what is to happen inside the dialog is put into f.modals.onOther beforehand, and that hook has
// to click Command1 to end it.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void typeAndLevel_data();
    void typeAndLevel();
    void sameChoiceRereadsTheStage();
    void pictureSwitch();
    void pictureOffLastsOverStageStarts();
    void stageMenuShowsTheDialogModally();
    void progressPicture_data();
    void progressPicture();
    void clearOnTheDataFile_data();
    void clearOnTheDataFile();
};

void TestMenus::typeAndLevel_data()
{
    QTest::addColumn<bool>("typeMenu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("another type") << true << 1 << "[Various] Junior 17" << 238;
    // Choosing what is already in force is a case of its own: status and width must stay as they
    // were.
    QTest::newRow("the same type") << true << 0 << "[Equal Only] Junior 17" << 238;
    QTest::newRow("another level") << false << 2 << "[Equal Only] Expert 17" << 390;
    QTest::newRow("the same level") << false << 0 << "[Equal Only] Junior 17" << 238;
}

void TestMenus::typeAndLevel()
{
    QFETCH(bool, typeMenu);
    QFETCH(int, index);
    QFETCH(QString, status);
    QFETCH(int, windowWidth);

    WindowFixture f;
    QVERIFY(f.start());
    // The stage is set directly in the state and put in play by StartGame(). A value other than
    // the first stage shows that a change of type or level keeps the stage number.
    f.state.selection.GS = 17;
    f.form->StartGame();
    (typeMenu ? f.access().mnuTypeSelect[index] : f.access().mnuLevelSelect[index])->trigger();

    QCOMPARE(f.access().Label3->text(), status);
    QCOMPARE(f.state.selection.GS, std::int16_t(17));
    QCOMPARE(f.form->frameGeometry().width(), windowWidth);
    Form2 *dialog = f.access().dialog();
    const Form2TestAccess dialogControls(*dialog);
    // The dialog must follow a choice made in the menu: GT and GL index its option buttons, and GS
    // is the scroll bar's value.
    QVERIFY(dialogControls.Option1[f.state.selection.GT]->isChecked());
    QVERIFY(dialogControls.Option2[f.state.selection.GL]->isChecked());
    QCOMPARE(dialogControls.HScroll1->value(), 17);
    for (QAction *item : f.access().mnuTypeSelect)
        QVERIFY(!item->isChecked());
    for (QAction *item : f.access().mnuLevelSelect)
        QVERIFY(!item->isChecked());
}

// The choice in force restarts the stage from the file: a board written meanwhile is the one shown.
void TestMenus::sameChoiceRereadsTheStage()
{
    WindowFixture f;
    QVERIFY(f.start());
    // Each row has 7 in column 1 and a result of its own, so the board can be recognised however
    // its columns are turned at the start: column 1 reads 7 throughout, and the results are sorted
    // before they are compared.
    const puzzle::Board replacement = fixture::boardFromRows({"7-7=0", "7-6=1", "7-5=2", "7-4=3", "7-3=4"});
    fixture::writeRecord(f.dataFile(), 1, replacement, stagefile::NotSolved);

    f.access().mnuLevelSelect[0]->trigger();
    QCOMPARE(f.column(1), QStringList(5, QStringLiteral("7")));
    QStringList results = f.column(9);
    std::sort(results.begin(), results.end());
    QCOMPARE(results, QStringList({"0", "1", "2", "3", "4"}));
}

void TestMenus::pictureSwitch()
{
    WindowFixture f;
    QVERIFY(f.start());
    // Stage 23 shows picture 2 and, in the next test, stage 10 shows picture 9; both agree with
    // (GS - 1) % 10.
    f.state.selection.GS = 23;
    f.form->StartGame();
    const QColor designBack = f.access().Picture1->backColor();
    // Were the design colour black already, the checks for black below would prove nothing.
    QVERIFY(designBack != QBColor(Black));

    f.access().mnuPicture->trigger();
    QVERIFY(!f.access().mnuPicture->isChecked());
    QVERIFY(f.access().Picture1->picture().isNull());
    QCOMPARE(f.access().Picture1->backColor(), QBColor(Black));
    // Looks at what is drawn, not only at the colour stored in the control.
    QCOMPARE(f.access().Picture1->drawingArea().pixelColor(0, 0), QBColor(Black));

    f.access().mnuPicture->trigger();
    QVERIFY(f.access().mnuPicture->isChecked());
    QCOMPARE(f.access().Picture1->picture().toImage(), f.access().stagePicture(2).toImage());
    // Once black, the back colour stays black; at Junior the picture covers the whole board.
    QCOMPARE(f.access().Picture1->backColor(), QBColor(Black));
    // 191 x 191 is the Junior board. The picture is converted because QImage's comparison also
    // fails when the formats differ.
    QCOMPARE(f.access().Picture1->drawingArea(),
             f.access().stagePicture(2).toImage().copy(0, 0, 191, 191).convertToFormat(QImage::Format_RGB32));
}

void TestMenus::pictureOffLastsOverStageStarts()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.access().mnuPicture->trigger();
    f.state.selection.GS = 10;
    // Choosing a type starts stage 10, and that start must not bring the picture back.
    f.access().mnuTypeSelect[1]->trigger();
    QVERIFY(f.access().Picture1->picture().isNull());
    QCOMPARE(f.access().Picture1->backColor(), QBColor(Black));

    // Switched on again, the picture is that of the stage now in play, not of stage 1, during
    // which it was switched off.
    f.access().mnuPicture->trigger();
    QCOMPARE(f.access().Picture1->picture().toImage(), f.access().stagePicture(9).toImage());
}

void TestMenus::stageMenuShowsTheDialogModally()
{
    WindowFixture f;
    QVERIFY(f.start());
    Form2 *dialog = f.access().dialog();
    // Stays false if the hook is never called, so a dialog that does not appear fails the test.
    bool shownModally = false;
    f.modals.onOther = [&](QWidget *modal) {
        shownModally = modal == dialog && dialog->isVisible();
        // The new stage number takes effect through Command1, which closes the dialog; the caption
        // checked at the end then names stage 7.
        Form2TestAccess(*dialog).HScroll1->setValue(7);
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    f.access().mnuStage->trigger();
    QVERIFY(shownModally);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.access().Label3->text(), QStringLiteral("[Equal Only] Junior 7"));
}

void TestMenus::progressPicture_data()
{
    QTest::addColumn<QList<int>>("uncoveredCells");
    QTest::addColumn<int>("storedFlag");
    QTest::newRow("none solved") << QList<int>() << int(stagefile::Solved);
    QTest::newRow("the top-left cell") << QList<int>{1} << int(stagefile::Solved);
    QTest::newRow("a cell in the middle") << QList<int>{128} << int(stagefile::Solved);
    // The photograph is smaller than the drawing area, so uncovering this cell reveals the back
    // colour.
    QTest::newRow("the bottom-right cell, off the photograph") << QList<int>{300} << int(stagefile::Solved);
    QList<int> all(puzzle::StageCount);
    std::iota(all.begin(), all.end(), 1);
    QTest::newRow("all solved") << all << int(stagefile::Solved);
    // Only a flag of 0 covers a cell.
    QTest::newRow("flag 01 00") << QList<int>{1, 128} << 1;
    // Flags are 16-bit values stored low byte first: -2 is FFFE and stands in the file as FE FF,
    // just as 1 stands as 01 00.
    QTest::newRow("flag FE FF") << QList<int>{300, 57} << -2;
}

void TestMenus::progressPicture()
{
    QFETCH(QList<int>, uncoveredCells);
    QFETCH(int, storedFlag);

    WindowFixture f;
    QVERIFY(f.start());
    std::mt19937 engine;
    const auto order = fixture::seedOneMaskCell(engine);
    // Cells are not uncovered in record order, so the flag goes to the record that the order
    // assigns to the cell. It is written after start-up: the dialog has to read the file when it
    // is opened.
    for (int cell : uncoveredCells)
        fixture::writeFlag(f.dataFile(), fixture::recordOfCell(order, cell), std::int16_t(storedFlag));
    const puzzle::Selection selection = f.state.selection;

    Form2 *dialog = f.access().dialog();
    f.modals.onOther = [dialog](QWidget *) { dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); };
    f.access().mnuStage->trigger();
    QCOMPARE(f.state.selection.GS, selection.GS);

    const Form2TestAccess dialogControls(*dialog);
    const QImage area = dialogControls.Picture1->drawingArea();
    QCOMPARE(area.size(), QSize(200, 150));
    const QImage photo = dialogControls.Image1.toImage();
    const QColor back = dialogControls.Picture1->backColor();
    // A box reaches one pixel into the next cell, so the first pixel row and column of a cell are its
    // neighbours' too; every other pixel belongs to its cell alone.
    const bool wholeArea = uncoveredCells.isEmpty() || uncoveredCells.size() == puzzle::StageCount;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            // With no cell or all cells uncovered there are no borders between unlike cells, so
            // the shared pixels are checked as well.
            if (!wholeArea && (x % 10 == 0 || y % 10 == 0))
                continue;
            // The 200 x 150 area holds 20 x 15 cells of 10 pixels, numbered from 1 row by row.
            // Pixel (75, 63) lies in cell 6 * 20 + 7 + 1 = 128.
            const int cell = (y / 10) * 20 + x / 10 + 1;
            // The size is tested first because pixelColor() has no valid colour outside the
            // photograph.
            const QColor photoOrBack = x < photo.width() && y < photo.height() ? photo.pixelColor(x, y) : back;
            const QColor expected = uncoveredCells.contains(cell) ? photoOrBack : QBColor(Black);
            if (area.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of cell %3").arg(x).arg(y).arg(cell)));
        }
}

void TestMenus::clearOnTheDataFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
}

// "CLEAR" on a played file: OK writes 00 00 into bytes 120..121 of every record and nothing else.
void TestMenus::clearOnTheDataFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, cleared);

    WindowFixture f;
    QByteArray before = fixture::readFile(f.dataFile());
    // The records take three flags in turn: record 1 gets 00 00, record 2 gets 01 00 and record 3
    // gets FF FF. The length 2 is passed along because a zero byte would otherwise end the string.
    static const char *const flags[] = {"\xFF\xFF", "\x00\x00", "\x01\x00"};
    for (int n = 1; n <= stagefile::RecordCount; ++n) {
        const qint64 slot = stagefile::recordOffset(n);
        before.replace(slot + stagefile::ClearedOffset, 2, QByteArray(flags[n % 3], 2));
        // Fills the rest of each record after its data with a pattern, so that a clear which
        // rewrites whole records and loses those bytes is noticed.
        before.replace(slot + stagefile::RecordDataLength, stagefile::RecordLength - stagefile::RecordDataLength,
                       QByteArray(stagefile::RecordLength - stagefile::RecordDataLength, '\xA5'));
    }
    // The file has to be complete before start(), and the same bytes serve later as the basis of
    // the expected content.
    fixture::writeFile(f.dataFile(), before);
    QVERIFY(f.start());

    Form2 *dialog = f.access().dialog();
    f.modals.reply = [answer](QMessageBox *box) {
        // Escape is sent as a key, not as a click, to show that it counts as Cancel.
        if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer == QLatin1String("ok") ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    };
    f.modals.onOther = [dialog](QWidget *) {
        // This click returns only once the question has been answered by the reply hook; the next
        // one then closes the dialog.
        dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    f.access().mnuStage->trigger();
    QCOMPARE(f.modals.boxes.size(), 1);
    QCOMPARE(f.modals.boxes[0].title, QStringLiteral("全記録の消去"));

    QByteArray expected = before;
    if (cleared)
        for (int n = 1; n <= stagefile::RecordCount; ++n)
            expected.replace(stagefile::recordOffset(n) + stagefile::ClearedOffset, 2, QByteArray(2, '\0'));
    const QByteArray after = fixture::readFile(f.dataFile());
    // Equal sizes are needed first: the loop below uses one index for both arrays.
    QCOMPARE(after.size(), expected.size());
    // Compared byte by byte so that a failure names its place: the record counts from 1, the byte
    // within it from 0.
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("record %1, byte %2")
                                 .arg(i / stagefile::RecordLength + 1)
                                 .arg(i % stagefile::RecordLength)));
    if (!cleared)
        return;

    // The earlier hook would click Command2 again and raise the question a second time, so it is
    // replaced before the dialog is reopened.
    f.modals.onOther = [dialog](QWidget *) { dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); };
    f.access().mnuStage->trigger();
    const QImage area = Form2TestAccess(*dialog).Picture1->drawingArea();
    QCOMPARE(area.size(), QSize(200, 150));
    // With all flags at 0 every cell is covered, including those whose flags were 01 00 or FF FF
    // before.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixelColor(x, y) != QBColor(Black))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not black").arg(x).arg(y)));
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
