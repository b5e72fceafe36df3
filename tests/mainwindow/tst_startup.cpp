// Start-up: the state it leaves, the first stage on screen, and a data file it refuses.
#include "windowfixture.h"

#include "tests/puzzle/seedoneorder.h"
#include "widgets/palette.h"

#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

// Each case builds its own WindowFixture, so changes to the state or the data file made before
// start() reach that case alone. Whatever start-up is meant to read or overwrite has to be in
// place before start() is called; the checks after it then see the result.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void maskCellIsTheSeedOneOrder();
    void firstShuffleDrawsAfterTheProgressOrder();
    void designPositionsAreSaved();
    void firstStageIsShownWithItsDialog();
    void solvedColour_data();
    void solvedColour();
    void stagePicture_data();
    void stagePicture();
    void unusableDataFile_data();
    void unusableDataFile();
    void closingTheWindowEndsTheProgram();
};

// The start-up seeds the one generator with 1 and draws the progress order from it before anything else.
void TestStartup::maskCellIsTheSeedOneOrder()
{
    WindowFixture f;
    QVERIFY(f.start());
    std::mt19937 engine;
    const auto expected = fixture::seedOneMaskCell(engine);
    // The loop includes both 0 and StageCount, so the order has one entry more than there are
    // stages, and the extra entry is compared too.
    for (int n = 0; n <= puzzle::StageCount; ++n)
        QVERIFY2(f.state.MaskCell[n] == expected[n], qPrintable(QStringLiteral("record %1").arg(n)));
}

// The first shuffle takes the 2001st to 2005th numbers of the one generator. Stage 1 of the seed-1 file,
// turned by those counts (2, 3, 5, 1, 4), fails in row 1 (0 ÷ 3 ＝ 9), so the first attempt is the last;
// the counters of the columns Junior leaves out keep their design caption.
void TestStartup::firstShuffleDrawsAfterTheProgressOrder()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QStringList counts(f.access().Label2.begin(), f.access().Label2.end());
    // The list runs from column 1 to column 9: the five draws land in columns 1, 2, 3, 8 and 9,
    // and columns 4 to 7 keep the caption. The first entries of the two columns below, 0 and 9,
    // are the outer cells of the failing row 1.
    QCOMPARE(counts, QStringList({"2", "3", "5", "Label2", "Label2", "Label2", "Label2", "1", "4"}));
    QCOMPARE(f.column(1), QStringList({"0", "1", "3", "0", "1"}));
    QCOMPARE(f.column(9), QStringList({"9", "3", "1", "0", "1"}));
}

void TestStartup::designPositionsAreSaved()
{
    WindowFixture f;
    QVERIFY(f.start());
    using Lefts = std::array<std::int16_t, puzzle::ColumnCount + 1>;
    // Entry 0 belongs to no column and stays 0, as columns count from 1. From there the positions
    // rise by 38: 20 + 8 * 38 = 324 for column 9 here, and 0 + 8 * 38 = 304 for the tiles. The
    // parentheses round the braces keep their commas from splitting the macro's argument.
    QVERIFY(f.state.BtnLeft == (Lefts{0, 20, 58, 96, 134, 172, 210, 248, 286, 324}));
    QVERIFY(f.state.TileLeft == (Lefts{0, 0, 38, 76, 114, 152, 190, 228, 266, 304}));
}

void TestStartup::firstStageIsShownWithItsDialog()
{
    WindowFixture f;
    // Both values differ from what start-up should leave, so the checks below pass only if
    // start-up replaces them.
    f.state.selection = {1, 2, 33};
    f.state.AppPath = QStringLiteral("elsewhere");
    QVERIFY(f.start());

    QCOMPARE(f.state.AppPath, f.dir.path());
    QCOMPARE(f.state.selection.GT, std::int16_t(0));
    QCOMPARE(f.state.selection.GL, std::int16_t(0));
    QCOMPARE(f.state.selection.GS, std::int16_t(1));
    QVERIFY(f.access().mnuSound->isChecked());
    QVERIFY(f.access().mnuPicture->isChecked());
    QCOMPARE(f.access().Label3->text(), QStringLiteral("[Equal Only] Junior 1"));
    QVERIFY(f.access().Picture1->isVisible());

    // The tiles show the stage's board as the shuffle left it: each column holds the file's cells.
    stagefile::StageRecord record;
    stagefile::StageFile file(f.dataFile(), record);
    puzzle::Board stored;
    QVERIFY(file.GetProblem(0, 0, 1, stored).ok());
    // A shuffle turns a column but never moves a cell to another one, so both lists are sorted
    // before they are compared. Column 1 shown as 0, 1, 3, 0, 1 becomes 0, 0, 1, 1, 3, whatever
    // the turn; a lost or doubled cell would still show.
    for (int c = 1; c <= puzzle::ColumnCount; ++c) {
        QStringList expected;
        for (int r = 1; r <= puzzle::RowCount; ++r)
            expected << stored(c, r);
        QStringList shown = f.column(c);
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, expected);
    }

    // The dialog exists as soon as start-up is over, though hidden, and its controls already agree
    // with the selection of type 0, level 0 and stage 1.
    Form2 *dialog = f.access().dialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), f.form.get());
    const Form2TestAccess dialogControls(*dialog);
    QVERIFY(dialogControls.Option1[0]->isChecked());
    QVERIFY(dialogControls.Option2[0]->isChecked());
    QCOMPARE(dialogControls.HScroll1->value(), 1);
    QCOMPARE(dialogControls.Label2->text(), QStringLiteral("1"));
    QVERIFY(f.modals.boxes.isEmpty());
}

void TestStartup::solvedColour_data()
{
    QTest::addColumn<int>("storedFlag");
    QTest::addColumn<int>("colour");
    // Only -1 counts as solved. The last row makes sure that a plain non-zero test, which would
    // take 1 as solved, does not pass.
    QTest::newRow("solved") << -1 << LightBlue;
    QTest::newRow("not solved") << 0 << LightRed;
    QTest::newRow("any other value") << 1 << LightRed;
}

void TestStartup::solvedColour()
{
    QFETCH(int, storedFlag);
    QFETCH(int, colour);
    WindowFixture f;
    // The flag goes into record 1, the stage shown first, and has to be written before start() for
    // the first display to use it.
    fixture::writeFlag(f.dataFile(), 1, std::int16_t(storedFlag));
    QVERIFY(f.start());
    QCOMPARE(f.access().Label3->palette().color(CaptionRole), QBColor(colour));
    // The same colour serves two roles: text colour in the main window's label, background in the
    // dialog's.
    const QLabel *stageLabel = Form2TestAccess(*f.access().dialog()).Label2;
    QCOMPARE(stageLabel->palette().color(stageLabel->backgroundRole()), QBColor(colour));
}

void TestStartup::stagePicture_data()
{
    QTest::addColumn<int>("GT");
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GS");
    QTest::addColumn<int>("picture");
    // The picture depends on the stage's last digit alone, (GS - 1) % 10: stage 10 gives 9, stage
    // 11 starts again at 0, and stage 23 gives 2. Type and level make no difference.
    QTest::newRow("stage 10") << 0 << 0 << 10 << 9;
    QTest::newRow("stage 11") << 0 << 0 << 11 << 0;
    QTest::newRow("stage 10 of another type and level") << 1 << 2 << 10 << 9;
    QTest::newRow("stage 50") << 1 << 1 << 50 << 9;
    QTest::newRow("stage 23") << 0 << 1 << 23 << 2;
}

void TestStartup::stagePicture()
{
    QFETCH(int, GT);
    QFETCH(int, GL);
    QFETCH(int, GS);
    QFETCH(int, picture);
    WindowFixture f;
    QVERIFY(f.start());
    f.state.selection = {std::int16_t(GT), std::int16_t(GL), std::int16_t(GS)};
    f.form->StartGame();
    // Two null images compare equal, so without this check a picture that failed to load could
    // pass the comparison below.
    QVERIFY(!f.access().stagePicture(picture).isNull());
    QCOMPARE(f.access().Picture1->picture().toImage(), f.access().stagePicture(picture).toImage());
}

void TestStartup::unusableDataFile_data()
{
    QTest::addColumn<int>("length"); // -1: no file at all
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << -1 << "見つかりません";
    QTest::newRow("empty") << 0 << "短すぎます";
    // This is the longest file that must still be refused, one byte below the complete size.
    QTest::newRow("one byte short") << int(stagefile::CompleteFileSize - 1) << "短すぎます";
}

void TestStartup::unusableDataFile()
{
    QFETCH(int, length);
    QFETCH(QString, problem);
    WindowFixture f;
    QFile file(f.dataFile());
    if (length < 0)
        QVERIFY(file.remove());
    else
        QVERIFY(file.resize(length));

    // A refusal shows in three ways: start() returns false, exactly one message box names the file
    // and the problem, and neither the dialog nor a visible window is left.
    QVERIFY(!f.start());
    QCOMPARE(f.modals.boxes.size(), 1);
    const ModalAnswerer::Box &box = f.modals.boxes[0];
    QVERIFY2(box.text.contains(QStringLiteral("TazmirC.DAT")), qPrintable(box.text));
    QVERIFY2(box.text.contains(problem), qPrintable(box.text));
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(!f.access().dialog());
    QVERIFY(!f.form->isVisible());
    // Nothing was created or changed.
    QCOMPARE(QFile::exists(f.dataFile()), length >= 0);
    // A missing file has no size to compare: length is -1 there, while QFileInfo gives 0.
    if (length >= 0)
        QCOMPARE(QFileInfo(f.dataFile()).size(), qint64(length));
}

// The program's event loop ends when the main window closes, also after the dialog has been open.
void TestStartup::closingTheWindowEndsTheProgram()
{
    WindowFixture f;
    QVERIFY(f.start());
    Form2 *dialog = f.access().dialog();
    // The handler must be set before the action is triggered, because it presses the dialog's
    // button in place of a user.
    f.modals.onOther = [dialog](QWidget *) { dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); };
    f.access().mnuStage->trigger();

    // The close is queued and runs only once exec() has started its loop. Closing the window
    // directly would come too early, since a quit requested before exec() does not end the loop
    // that starts later.
    QTimer::singleShot(0, f.form.get(), [&f] { f.form->close(); });
    QCOMPARE(qApp->exec(), 0);
    QVERIFY(!f.form->isVisible());
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
