// Tests of the game-select dialog's handlers on the shared selection.
#include "dialogfixture.h"

#include "widgets/palette.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

namespace {

// Works out where the style puts one part of the bar (arrow, track or thumb), so that a test can
// aim the mouse at it under whatever style is running. QScrollBar keeps its own initStyleOption()
// protected, so the option is filled here by hand from the bar's public state. The rectangle is in
// the bar's own coordinates, which is what QTest's mouse calls take.
QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    // Styles read the direction from this state flag as well as from the orientation field, so the
    // two have to agree.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // The thumb is laid out from the slider position, which can differ from the value while the
    // thumb is held.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    // The page step together with the range sets the length of the thumb, and so also where the
    // track on either side begins.
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Looks up a radio button by the group name used in the data tables. A name other than "type"
// gives the level group, and the index is not checked, so a row must keep to 0 or 1 for a type and
// 0 to 2 for a level.
QRadioButton *optionButton(Form2 &dialog, const QString &group, int index)
{
    const Form2TestAccess controls(dialog);
    return group == QLatin1String("type") ? controls.Option1[index] : controls.Option2[index];
}

// Every stage in record order 1..300, worked out from the record number.
QList<StageId> stagesInRecordOrder(int count)
{
    QList<StageId> stages;
    // Stages run fastest, then levels, then types: 50 stages to a level and 150 to a type. Record
    // 51 gives {0, 1, 1}, record 151 gives {1, 0, 1}, and record 300 gives 299 / 150 = 1, 299 / 50
    // % 3 = 2 and 299 % 50 + 1 = 50. A count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n)
        stages.append({(n - 1) / 150, (n - 1) / 50 % 3, (n - 1) % 50 + 1});
    return stages;
}

} // namespace

// Qt Test runs each slot ending in _data first and then calls its partner once per row; the drag
// test has no table and runs once. Every test builds its own DialogFixture, so no selection,
// stored flag or call record passes from one row to the next. The usual course is to store flags,
// bring the dialog to a stage with startAt(), act on a control, and then compare the shared
// selection, the controls and the calls noted by form1.
class TestForm2Handlers : public QObject {
    Q_OBJECT
private slots:
    void optionClick_data();
    void optionClick();
    void clickOnSelectedOptionReadsNothing_data();
    void clickOnSelectedOptionReadsNothing();
    void optionSelectedFromCode_data();
    void optionSelectedFromCode();
    void selectionMirrored_data();
    void selectionMirrored();
    void scrollBar_data();
    void scrollBar();
    void draggedThumbCountsOnlyWhenLetGo();
    void clickWhileTheFileFails_data();
    void clickWhileTheFileFails();
    void leaving_data();
    void leaving();
    void clear_data();
    void clear();
};

void TestForm2Handlers::optionClick_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<StageId>("start");
    QTest::addColumn<int>("storedFlag");
    QTest::addColumn<StageId>("selected");
    QTest::addColumn<int>("colour");

    // The colour depends on the exact flag: -1 gives light blue, while 0 and also 1 give light
    // red. Each start differs from its target in the clicked group alone, so the click is a real
    // change and the other two parts of the stage must survive it.
    QTest::newRow("Various, solved") << "type" << 1 << StageId{0, 0, 1} << -1 << StageId{1, 0, 1} << LightBlue;
    QTest::newRow("Various, unsolved") << "type" << 1 << StageId{0, 0, 1} << 0 << StageId{1, 0, 1} << LightRed;
    QTest::newRow("Equal, solved") << "type" << 0 << StageId{1, 2, 50} << -1 << StageId{0, 2, 50} << LightBlue;
    QTest::newRow("Senior, solved") << "level" << 1 << StageId{1, 0, 30} << -1 << StageId{1, 1, 30} << LightBlue;
    QTest::newRow("Expert, stored flag 1") << "level" << 2 << StageId{0, 0, 7} << 1 << StageId{0, 2, 7} << LightRed;
    QTest::newRow("Junior, unsolved") << "level" << 0 << StageId{0, 2, 12} << 0 << StageId{0, 0, 12} << LightRed;
}

void TestForm2Handlers::optionClick()
{
    QFETCH(QString, group);
    QFETCH(int, index);
    QFETCH(StageId, start);
    QFETCH(int, storedFlag);
    QFETCH(StageId, selected);
    QFETCH(int, colour);

    DialogFixture f;
    // The flag is stored for the stage the click leads to, not for the starting one, so the right
    // colour shows that the new stage was looked up.
    f.form1.flags[recordOf(selected)] = std::int16_t(storedFlag);
    f.startAt(start);
    // Black is neither of the expected colours, so a handler that leaves the label alone cannot
    // pass.
    f.access().setLabel2BackColor(Black);
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));

    QRadioButton *button = optionButton(f.dialog, group, index);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(button->isChecked());
    QCOMPARE(stageOf(f.selection), selected);
    // Comparing the whole list checks two things at once: the flag was read a single time, and for
    // the stage after the change.
    QCOMPARE(f.form1.checks, QList<StageId>{selected});
    QCOMPARE(f.label2BackColor(), QBColor(colour));
    // Choosing an option must not start the stage; that waits until the dialog is left.
    QCOMPARE(f.form1.startGames, 0);
}

void TestForm2Handlers::clickOnSelectedOptionReadsNothing_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    // Both rows name a button that is already down at the starting stage {1, 2, 9}.
    QTest::newRow("Various") << "type" << 1;
    QTest::newRow("Expert") << "level" << 2;
}

void TestForm2Handlers::clickOnSelectedOptionReadsNothing()
{
    QFETCH(QString, group);
    QFETCH(int, index);

    DialogFixture f;
    const StageId stage{1, 2, 9};
    f.startAt(stage);
    f.access().setLabel2BackColor(Black);
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));

    QRadioButton *button = optionButton(f.dialog, group, index);
    // Without this check the click below could be an ordinary change of option, and the test would
    // no longer be about a repeated click.
    QVERIFY(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(button->isChecked());
    QCOMPARE(stageOf(f.selection), stage);
    QVERIFY(f.form1.checks.isEmpty());
    // The black set beforehand is still there, so the handler did not repaint the label either.
    QCOMPARE(f.label2BackColor(), QBColor(Black));
}

// The main window writes the selection first and then selects the button: the handler must find
// nothing to do. A button selected from code ahead of the selection still carries the selection along.
void TestForm2Handlers::optionSelectedFromCode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("selectionWrittenFirst");
    QTest::addColumn<StageId>("selected");
    QTest::addColumn<int>("fileReads");

    QTest::newRow("type, selection written first") << "type" << true << StageId{1, 0, 1} << 0;
    QTest::newRow("type, button only") << "type" << false << StageId{1, 0, 1} << 1;
    QTest::newRow("level, selection written first") << "level" << true << StageId{0, 2, 1} << 0;
    QTest::newRow("level, button only") << "level" << false << StageId{0, 2, 1} << 1;
}

void TestForm2Handlers::optionSelectedFromCode()
{
    QFETCH(QString, group);
    QFETCH(bool, selectionWrittenFirst);
    QFETCH(StageId, selected);
    QFETCH(int, fileReads);

    DialogFixture f;
    f.startAt({0, 0, 1});
    const bool type = group == QLatin1String("type");
    // The rows use indexes 1 and 2 while the dialog starts at 0, so the button really changes
    // state in both branches.
    const int index = type ? selected.GT : selected.GL;
    if (selectionWrittenFirst) {
        (type ? f.selection.GT : f.selection.GL) = std::int16_t(index);
        if (type)
            f.dialog.selectType(index);
        else
            f.dialog.selectLevel(index);
    } else {
        // setChecked() emits toggled but not clicked. The one file read expected here therefore
        // needs a handler that follows the button's state and not the mouse.
        optionButton(f.dialog, group, index)->setChecked(true);
    }

    QVERIFY(optionButton(f.dialog, group, index)->isChecked());
    // Button 0 was down at the start, so this shows that the group let it go when the other was
    // selected.
    QVERIFY(!optionButton(f.dialog, group, 0)->isChecked());
    QCOMPARE(stageOf(f.selection), selected);
    QCOMPARE(f.form1.checks.size(), fileReads);
    // The list is empty in the rows that expect no read, and first() must not be called on an
    // empty list.
    if (fileReads > 0)
        QCOMPARE(f.form1.checks.first(), selected);
}

// A stage start shows the selection in every control. Only a moved scroll bar runs its handler, which reads
// the flag once; the colour is then read for the stage once more, and the text is written in any case.
void TestForm2Handlers::selectionMirrored_data()
{
    QTest::addColumn<StageId>("shown");
    QTest::addColumn<StageId>("selected");
    QTest::addColumn<int>("storedFlag");
    QTest::addColumn<int>("fileReads");
    QTest::addColumn<int>("colour");

    // The bar already stands at 9, so its handler stays quiet and the colour lookup is the single
    // read. In the next row the bar moves from 1 to 2, which adds the handler's own read and makes
    // two.
    QTest::newRow("the stage shown, solved") << StageId{1, 2, 9} << StageId{1, 2, 9} << -1 << 1 << LightBlue;
    QTest::newRow("next stage, unsolved") << StageId{0, 0, 1} << StageId{0, 0, 2} << 0 << 2 << LightRed;
    QTest::newRow("other type only, solved") << StageId{0, 0, 5} << StageId{1, 0, 5} << -1 << 1 << LightBlue;
    QTest::newRow("all three, stored flag 1") << StageId{0, 0, 1} << StageId{1, 2, 50} << 1 << 2 << LightRed;
}

void TestForm2Handlers::selectionMirrored()
{
    QFETCH(StageId, shown);
    QFETCH(StageId, selected);
    QFETCH(int, storedFlag);
    QFETCH(int, fileReads);
    QFETCH(int, colour);

    DialogFixture f;
    f.form1.flags[recordOf(selected)] = std::int16_t(storedFlag);
    f.startAt(shown);
    const Form2TestAccess controls = f.access();
    // Text and colour are wiped so that the row whose stage is already shown still proves that
    // both are written again.
    controls.Label2->clear();
    controls.setLabel2BackColor(Black);
    // Writing the shared selection does not touch the controls, so they keep showing the earlier
    // stage until mirrorSelection() runs.
    f.selection = {std::int16_t(selected.GT), std::int16_t(selected.GL), std::int16_t(selected.GS)};

    f.dialog.mirrorSelection();

    QVERIFY(controls.Option1[selected.GT]->isChecked());
    QVERIFY(controls.Option2[selected.GL]->isChecked());
    QCOMPARE(controls.HScroll1->value(), selected.GS);
    QCOMPARE(controls.Label2->text(), QString::number(selected.GS));
    QCOMPARE(f.label2BackColor(), QBColor(colour));
    // The list holds fileReads copies of the new stage, so a read made for a half-updated mixture
    // of old and new parts would fail here.
    QCOMPARE(f.form1.checks, QList<StageId>(fileReads, selected));
    QCOMPARE(stageOf(f.selection), selected);
    QCOMPARE(f.form1.startGames, 0);
}

void TestForm2Handlers::scrollBar_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("storedFlag");
    QTest::addColumn<int>("colour");

    QTest::newRow("right arrow, unsolved") << "arrow" << 2 << 0 << LightRed;
    QTest::newRow("right arrow, solved") << "arrow" << 2 << -1 << LightBlue;
    // A click on the track moves by one page of ten, from stage 1 to 11, where the arrow moves by
    // one.
    QTest::newRow("track, solved") << "track" << 11 << -1 << LightBlue;
    QTest::newRow("from code, stage 50, stored flag 1") << "code" << 50 << 1 << LightRed;
}

void TestForm2Handlers::scrollBar()
{
    QFETCH(QString, how);
    QFETCH(int, stage);
    QFETCH(int, storedFlag);
    QFETCH(int, colour);

    DialogFixture f;
    const StageId selected{1, 1, stage};
    f.form1.flags[recordOf(selected)] = std::int16_t(storedFlag);
    f.startAt({1, 1, 1});
    f.dialog.show();
    // The bar's parts are measured from its current size, so the window has to be laid out and on
    // screen before the mouse position is worked out.
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));

    QScrollBar *bar = f.access().HScroll1;
    if (how == QLatin1String("arrow"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    else if (how == QLatin1String("track"))
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddPage).center());
    else
        bar->setValue(stage);

    QCOMPARE(bar->value(), stage);
    QCOMPARE(f.access().Label2->text(), QString::number(stage));
    QCOMPARE(stageOf(f.selection), selected);
    // Arrow, track and setValue() must each end in a single run of the change handler, so one read
    // is expected whichever way the bar was moved.
    QCOMPARE(f.form1.checks, QList<StageId>{selected});
    QCOMPARE(f.label2BackColor(), QBColor(colour));
}

void TestForm2Handlers::draggedThumbCountsOnlyWhenLetGo()
{
    DialogFixture f;
    f.startAt({0, 1, 1});
    f.access().Label2->setText(QStringLiteral("1"));
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));

    QScrollBar *bar = f.access().HScroll1;
    const QPoint grip = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    // Forty pixels along the bar. How many stages that covers depends on the style and the width,
    // so the test asks for more than 1 and later takes the stage from the bar itself.
    const QPoint further = grip + QPoint(40, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, further);
    // Shows that the thumb really moved. Otherwise the unchanged selection, label and read list
    // checked next would prove nothing.
    QVERIFY(bar->sliderPosition() > 1);
    QCOMPARE(f.selection.GS, 1);
    QCOMPARE(f.access().Label2->text(), QStringLiteral("1"));
    QVERIFY(f.form1.checks.isEmpty());

    QTest::mouseRelease(bar, Qt::LeftButton, {}, further);
    // Letting go turns the slider position into the value, and this is when the handler runs,
    // once, for the final stage and none of those passed on the way.
    const int stage = bar->value();
    QVERIFY(stage > 1);
    QCOMPARE(f.selection.GS, stage);
    QCOMPARE(f.access().Label2->text(), QString::number(stage));
    QCOMPARE(f.form1.checks, (QList<StageId>{{0, 1, stage}}));
}

void TestForm2Handlers::clickWhileTheFileFails_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("stage");
    // The part travels through the table as an int and is cast back to QStyle::SubControl in the
    // test.
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 2;
    QTest::newRow("track") << int(QStyle::SC_ScrollBarAddPage) << 11;
}

// The file read of the change handler fails, and the main window's warning opens while the button is
// still down, taking the release. The player reads it for a while, longer than a held arrow waits
// before it repeats, and closes it: the bar has moved one step (one page) and warned once.
void TestForm2Handlers::clickWhileTheFileFails()
{
    QFETCH(int, part);
    QFETCH(int, stage);

    DialogFixture f;
    f.startAt({0, 0, 1});
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));

    QScrollBar *bar = f.access().HScroll1;
    const QPoint where = scrollBarPart(bar, QStyle::SubControl(part)).center();
    int warnings = 0;
    // Stands in for the failing read. The box runs its own event loop inside the bar's change
    // handler, so timers, the bar's repeat timer included, can fire while the handler has not yet
    // returned.
    f.form1.onCheck = [&] {
        ++warnings;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Tazmir C"), QStringLiteral("the file is gone"),
                        QMessageBox::Ok, &f.mainWindow);
        box.setWindowModality(Qt::ApplicationModal);
        // Longer than the half second a held arrow waits before it repeats.
        constexpr int ReadingTime = 800;
        // Has to be set before exec(), which blocks until the box closes. With the box as context,
        // the call is dropped if the box is gone first.
        QTimer::singleShot(ReadingTime, &box, &QMessageBox::accept);
        box.exec();
    };
    // Returns only after the warning has been closed, because the handler and its box run within
    // this press. No release is sent to the bar afterwards.
    QTest::mousePress(bar, Qt::LeftButton, {}, where);
    // The hook refers to local variables, and f outlives those declared after it, so it is taken
    // out once the press is over.
    f.form1.onCheck = nullptr;

    QCOMPARE(warnings, 1);
    // A repeat during the wait would have carried the bar past this stage and raised the warning
    // count above one.
    QCOMPARE(bar->value(), stage);
    QCOMPARE(f.selection.GS, stage);
    QCOMPARE(f.access().Label2->text(), QString::number(stage));
    QCOMPARE(f.form1.checks, (QList<StageId>{{0, 0, stage}}));
}

// Every way out of the dialog hides it first and then starts the selected stage, once.
void TestForm2Handlers::leaving_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestForm2Handlers::leaving()
{
    QFETCH(QString, way);

    DialogFixture f;
    const StageId stage{1, 2, 17};
    f.startAt(stage);
    // Starts as true so that the check below passes only if the hook ran and found the dialog
    // hidden.
    bool shownAtStart = true;
    StageId selectedAtStart;
    // Visibility and selection are noted at the moment of the start. After exec() returns the
    // dialog is hidden in any case, and the order could no longer be told.
    f.form1.onStartGame = [&] {
        shownAtStart = f.dialog.isVisible();
        selectedAtStart = stageOf(f.selection);
    };

    bool stillShown = false;
    // exec() blocks, so the way out is queued beforehand and runs from the dialog's own event
    // loop.
    QTimer::singleShot(0, &f.dialog, [&] {
        if (way == QLatin1String("ok"))
            QTest::mouseClick(f.find<QPushButton>("Command1"), Qt::LeftButton);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(&f.dialog, Qt::Key_Escape);
        else
            f.dialog.close();
        // If the chosen way did not close the dialog, exec() would wait for good. The failure is
        // noted and the dialog ended by force, so that the test reports it instead of hanging.
        if (f.dialog.isVisible()) {
            stillShown = true;
            f.dialog.done(QDialog::Rejected);
        }
    });
    f.dialog.exec();

    QVERIFY(!stillShown);
    QCOMPARE(f.form1.startGames, 1);
    QVERIFY(!shownAtStart);
    QCOMPARE(selectedAtStart, stage);
    QVERIFY(f.form1.checks.isEmpty());
    QVERIFY(f.form1.clears.isEmpty());
}

void TestForm2Handlers::clear_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("failingRecord");
    QTest::addColumn<int>("clearCalls");

    // Records count from 1, so a failing record of 0 means that none fails and all 300 are
    // cleared.
    QTest::newRow("OK") << "ok" << 0 << 300;
    QTest::newRow("Enter takes the default, OK") << "enter" << 0 << 300;
    QTest::newRow("Cancel") << "cancel" << 0 << 0;
    QTest::newRow("Escape") << "escape" << 0 << 0;
    // The failing call is itself counted and nothing follows it: the clears are stages 1 to 7 of
    // type 0, level 0.
    QTest::newRow("OK, the seventh record fails") << "ok" << 7 << 7;
}

void TestForm2Handlers::clear()
{
    QFETCH(QString, answer);
    QFETCH(int, failingRecord);
    QFETCH(int, clearCalls);

    DialogFixture f;
    const StageId stage{1, 1, 23};
    // The selected stage is record 150 + 50 + 23 = 223; it is marked solved along with the first
    // and the last record.
    f.form1.flags = {{recordOf(stage), std::int16_t(-1)}, {1, std::int16_t(-1)}, {300, std::int16_t(-1)}};
    f.form1.failingClear = failingRecord;
    f.startAt(stage);
    // Puts a box into the picture that a fresh drawing would wipe out, so the comparison at the
    // end can notice a redraw.
    f.access().Picture1->fillBox(QPoint(10, 20), QPoint(20, 30), QBColor(Black));
    const QImage pictureBefore = f.access().Picture1->drawingArea();
    const QColor colourBefore = f.label2BackColor();
    // Confirms the starting colour, which comes from the flag of -1 stored above.
    QCOMPARE(colourBefore, QBColor(LightBlue));
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));

    bool boxShown = false;
    bool boxStayed = false;
    QString title;
    QString text;
    // The starting values of icon, buttons and modality differ from the expected ones, so a box
    // that was not examined cannot match by chance.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    bool okIsDefault = false;
    Qt::WindowModality modality = Qt::NonModal;
    // The click on the button below does not return while the box is open, so the answer is queued
    // first and runs inside the box's event loop.
    QTimer::singleShot(0, &f.dialog, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxShown = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        modality = box->windowModality();
        if (answer == QLatin1String("ok"))
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else if (answer == QLatin1String("cancel"))
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(box, answer == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
        // An answer that fails to close the box would leave the click waiting. Closing it as
        // cancelled lets the test go on and fail on boxStayed.
        if (box->isVisible()) {
            boxStayed = true;
            box->done(QMessageBox::Cancel);
        }
    });
    QTest::mouseClick(f.find<QPushButton>("Command2"), Qt::LeftButton);

    QVERIFY(boxShown);
    QVERIFY(!boxStayed);
    QCOMPARE(title, QStringLiteral("全記録の消去"));
    QCOMPARE(text, QStringLiteral("これまでの記録が消去されます。\n 消去してもよろしいですか"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(okIsDefault);
    QCOMPARE(modality, Qt::ApplicationModal);

    // Clearing goes through the records in ascending order. After Cancel or Escape the expected
    // list is empty.
    QCOMPARE(f.form1.clears, stagesInRecordOrder(clearCalls));
    QVERIFY(f.form1.checks.isEmpty());
    QCOMPARE(f.form1.startGames, 0);
    // Whatever the answer, the dialog stays open on the same stage, and its label, colour and
    // picture are expected to stay as they were, even after all records were cleared.
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(stageOf(f.selection), stage);
    QCOMPARE(f.access().Label2->text(), QStringLiteral("23"));
    QCOMPARE(f.label2BackColor(), colourBefore);
    QCOMPARE(f.access().Picture1->drawingArea(), pictureBefore);
}

QTEST_MAIN(TestForm2Handlers)
#include "tst_form2handlers.moc"
