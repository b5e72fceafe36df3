// Tests of the game-select dialog's window and controls as the player sees them.
#include "dialogfixture.h"

#include "tests/support/framelines.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

// Checks the game-select dialog against its fixed design: window flags, control geometry and
// fonts, frame lines, tab order, scroll bar keys, and the pixels of the drawing area and the stage
// label. Each test builds its own DialogFixture, so no state passes from one test or row to the
// next. Qt Test calls the slot ending in _data first and then runs the slot of the plain name once
// per row. Tests that need a selected stage go through startAt, which mirrors the selection into
// the controls and then empties the list of recorded checks. Key tests show the dialog first, and
// pixel tests grab it without showing it.
class TestForm2Design : public QObject {
    Q_OBJECT
private slots:
    void window();
    void controls_data();
    void controls();
    void controlsLieInsideTheirFrameLines_data();
    void controlsLieInsideTheirFrameLines();
    void tabOrder_data();
    void tabOrder();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void optionArraysAreTheDesignedButtons();
    void optionButtonsExcludeOnlyWithinTheirFrame();
    void drawingAreaLiesInsideTheBorder();
    void photographIsHeldNotShown();
    void scrollBarSpansTheStages();
    void stageLabelLook();
    void enterPressesNoButton_data();
    void enterPressesNoButton();
};

void TestForm2Design::window()
{
    DialogFixture f;
    // A widget without an icon of its own reports its parent's, so the parent must have one here.
    // Without it the null check below could pass although the dialog merely inherits.
    QPixmap mainIcon(32, 32);
    mainIcon.fill(Qt::darkGreen);
    f.mainWindow.setWindowIcon(QIcon(mainIcon));
    // Not the main window's, not the program's: no icon at all.
    QVERIFY(f.dialog.windowIcon().isNull());
    QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Game Select"));
    // Equal current, minimum and maximum sizes mean that the player cannot resize the window.
    QCOMPARE(f.dialog.size(), QSize(390, 167));
    QCOMPARE(f.dialog.minimumSize(), QSize(390, 167));
    QCOMPARE(f.dialog.maximumSize(), QSize(390, 167));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.parentWidget(), &f.mainWindow);
    QCOMPARE(f.dialog.windowModality(), Qt::ApplicationModal);

    const Qt::WindowFlags flags = f.dialog.windowFlags();
    QCOMPARE(f.dialog.windowType(), Qt::Dialog);
    // CustomizeWindowHint switches off the default title bar hints, so only those asked for
    // remain: the title, and none of the boxes in the loop below.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Each flag is tested alone, so that a failure prints the hex value of the box that is
    // present.
    for (const Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                     Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!flags.testFlag(box), qPrintable(QString::number(box, 16)));
}

void TestForm2Design::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container"); // empty for the dialog itself
    // Relative to the container, as QWidget::geometry() is. Option1_0 at (8, 21) in Frame1 at
    // (217, 7) thus stands at (225, 28) in the dialog.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("pixelSize");

    // The face travels through the table as an int, which needs no metatype declaration;
    // controls() casts it back.
    const int gothic = int(JapaneseFace::Gothic);
    const int mincho = int(JapaneseFace::Mincho);
    QTest::newRow("Frame1") << "Frame1"
                            << "" << QRect(217, 7, 80, 83) << "Type" << gothic << 13;
    QTest::newRow("Option1(0)") << "Option1_0"
                                << "Frame1" << QRect(8, 21, 57, 19) << "Equal" << gothic << 13;
    QTest::newRow("Option1(1)") << "Option1_1"
                                << "Frame1" << QRect(8, 45, 70, 20) << "Various" << gothic << 13;
    QTest::newRow("Frame2") << "Frame2"
                            << "" << QRect(302, 7, 82, 83) << "Level" << gothic << 13;
    QTest::newRow("Option2(0)") << "Option2_0"
                                << "Frame2" << QRect(8, 16, 63, 20) << "Junior" << mincho << 13;
    QTest::newRow("Option2(1)") << "Option2_1"
                                << "Frame2" << QRect(8, 36, 63, 20) << "Senior" << mincho << 13;
    QTest::newRow("Option2(2)") << "Option2_2"
                                << "Frame2" << QRect(8, 55, 65, 20) << "Expert" << mincho << 13;
    QTest::newRow("Frame3") << "Frame3"
                            << "" << QRect(217, 91, 167, 40) << "Stage" << gothic << 13;
    // 999 is the caption straight after construction: controls() never calls startAt, so no stage
    // has been written into the label.
    QTest::newRow("Label2") << "Label2"
                            << "Frame3" << QRect(6, 14, 37, 21) << "999" << gothic << 19;
    QTest::newRow("Command2") << "Command2"
                              << "" << QRect(258, 139, 58, 20) << "CLEAR" << gothic << 13;
    QTest::newRow("Command1") << "Command1"
                              << "" << QRect(321, 139, 58, 20) << "OK" << gothic << 13;
}

void TestForm2Design::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, face);
    QFETCH(int, pixelSize);

    DialogFixture f;
    const QWidget *control = f.find<QWidget>(name);
    QVERIFY(control);
    const QWidget *expectedContainer = container.isEmpty() ? &f.dialog : f.find<QWidget>(container);
    QCOMPARE(control->parentWidget(), expectedContainer);
    QCOMPARE(control->geometry(), geometry);
    // Reading the caption as a property lets one line serve labels, buttons and frames without a
    // cast. A control with no text property would yield an empty string and fail, since every row
    // expects a caption.
    QCOMPARE(control->property("text").toString(), caption);

    const QFont expected = japaneseFont(JapaneseFace(face), pixelSize);
    // Compares the requested family list, not the font the system resolves it to, so the result
    // does not hang on which fonts are installed.
    QCOMPARE(control->font().families(), expected.families());
    QCOMPARE(control->font().pixelSize(), pixelSize);
}

void TestForm2Design::controlsLieInsideTheirFrameLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::newRow("Option1(0)") << "Option1_0"
                                << "Frame1";
    QTest::newRow("Option1(1)") << "Option1_1"
                                << "Frame1";
    QTest::newRow("Option2(0)") << "Option2_0"
                                << "Frame2";
    QTest::newRow("Option2(1)") << "Option2_1"
                                << "Frame2";
    QTest::newRow("Option2(2)") << "Option2_2"
                                << "Frame2";
    QTest::newRow("Label2") << "Label2"
                            << "Frame3";
    // The scroll bar is not in the controls table; its exact geometry is checked in
    // scrollBarSpansTheStages.
    QTest::newRow("HScroll1") << "HScroll1"
                              << "Frame3";
}

// By the pixels the dialog shows: the lines of each frame, and every control of it strictly inside them.
void TestForm2Design::controlsLieInsideTheirFrameLines()
{
    QFETCH(QString, name);
    QFETCH(QString, frame);

    DialogFixture f;
    f.startAt({0, 0, 1});
    const QImage shown = f.dialog.grab().toImage();
    const QWidget *frameControl = f.find<QWidget>(frame);
    const QWidget *control = f.find<QWidget>(name);
    QVERIFY(frameControl && control);

    // The grab is in dialog coordinates while the control's geometry is relative to its frame,
    // hence the shift by the frame's position. Label2 at (6, 14) in Frame3 at (217, 91) becomes
    // (223, 105). The helper's answer is empty on success and otherwise serves as the failure
    // message.
    const QString why =
        whyNotInsideFrameLines(shown, frameControl->geometry(), control->geometry().translated(frameControl->pos()));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Tab from the first stop, the selected type's button: each frame's buttons make one stop, at the selected one.
void TestForm2Design::tabOrder_data()
{
    QTest::addColumn<StageId>("stage");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("focused");

    // The two stages differ in type and level, so the rows show that the stop inside a frame
    // follows the selection: Option1_0 and Option2_0 for the first, Option1_1 and Option2_2 for
    // the last.
    const StageId first{0, 0, 1};
    const StageId last{1, 2, 1};
    QTest::newRow("shown, Equal") << first << 0 << false << "Option1_0";
    QTest::newRow("shown, Various") << last << 0 << false << "Option1_1";
    QTest::newRow("1 Tab, Junior") << first << 1 << false << "Option2_0";
    QTest::newRow("1 Tab, Expert") << last << 1 << false << "Option2_2";
    QTest::newRow("2 Tabs, OK") << first << 2 << false << "Command1";
    QTest::newRow("3 Tabs, the scroll bar") << first << 3 << false << "HScroll1";
    QTest::newRow("4 Tabs, CLEAR") << first << 4 << false << "Command2";
    // There are five stops in the ring, so the fifth Tab comes back to the button that had the
    // focus at the start.
    QTest::newRow("5 Tabs, round again") << last << 5 << false << "Option1_1";
    QTest::newRow("Shift+Tab, CLEAR") << first << 1 << true << "Command2";
    QTest::newRow("2 Shift+Tabs, the scroll bar") << first << 2 << true << "HScroll1";
}

void TestForm2Design::tabOrder()
{
    QFETCH(StageId, stage);
    QFETCH(int, tabs);
    QFETCH(bool, backwards);
    QFETCH(QString, focused);

    DialogFixture f;
    f.startAt(stage);
    f.dialog.show();
    // QApplication::focusWidget() is null until a window of the program is active, and the loop
    // below sends its keys to that widget.
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    // The focus widget is asked for again on each pass, because every Tab moves it. Shift+Tab
    // reaches a widget as Key_Backtab with the Shift modifier, so both are sent.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// The focused scroll bar's keys change the stage through the change handler, as its arrows and track do.
void TestForm2Design::scrollBarKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("Left at 1") << 1 << int(Qt::Key_Left) << 1;
    QTest::newRow("Right at 50") << 50 << int(Qt::Key_Right) << 50;
    // A page is ten stages: 1 + 10 = 11 here, and 30 - 10 = 20 in the next row.
    QTest::newRow("Page Down") << 1 << int(Qt::Key_PageDown) << 11;
    QTest::newRow("Page Up") << 30 << int(Qt::Key_PageUp) << 20;
    QTest::newRow("End") << 7 << int(Qt::Key_End) << 50;
    QTest::newRow("Home") << 7 << int(Qt::Key_Home) << 1;
}

void TestForm2Design::scrollBarKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    DialogFixture f;
    const StageId selected{0, 1, to};
    // Only the stage the key should lead to is stored with a nonzero flag; the fake answers 0 for
    // the others. A light blue label therefore proves that the handler asked about the new stage
    // and not the old one.
    f.form1.flags[recordOf(selected)] = -1;
    f.startAt({0, 1, from});
    // Gives the label a known text and a colour that the handler would replace, so that an
    // untouched label can be told from a rewritten one.
    f.access().Label2->setText(QString::number(from));
    f.access().setLabel2BackColor(Black);
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    // Three Tabs lead from the selected type's button to the scroll bar, as the tab order table
    // has it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.access().HScroll1);

    QTest::keyClick(f.access().HScroll1, Qt::Key(key));

    QCOMPARE(f.access().HScroll1->value(), to);
    QCOMPARE(f.selection.GS, to);
    QCOMPARE(f.access().Label2->text(), QString::number(to));
    // A scroll bar reports no change when its value stays the same. For Left at 1, stage 1 is
    // stored with -1, so a handler that ran all the same would record a check and turn the label
    // light blue; it must stay black.
    if (to == from) {
        QVERIFY(f.form1.checks.isEmpty());
        QCOMPARE(f.label2BackColor(), QBColor(Black));
    } else {
        // Comparing the whole list also proves that one key press makes exactly one check.
        QCOMPARE(f.form1.checks, QList<StageId>{selected});
        QCOMPARE(f.label2BackColor(), QBColor(LightBlue));
    }
}

void TestForm2Design::optionArraysAreTheDesignedButtons()
{
    DialogFixture f;
    // Compares pointers, so index i of the array must be the very button whose object name ends in
    // i. Code that picks a type or level by index depends on this.
    for (std::size_t i = 0; i < f.access().Option1.size(); ++i)
        QCOMPARE(f.access().Option1[i], f.find<QRadioButton>(QStringLiteral("Option1_%1").arg(i)));
    for (std::size_t i = 0; i < f.access().Option2.size(); ++i)
        QCOMPARE(f.access().Option2[i], f.find<QRadioButton>(QStringLiteral("Option2_%1").arg(i)));
    // No startAt has run, so the dialog must come up with no type or level chosen; the selection
    // is mirrored in later.
    for (QRadioButton *button : f.access().Option1)
        QVERIFY(!button->isChecked());
    for (QRadioButton *button : f.access().Option2)
        QVERIFY(!button->isChecked());
}

void TestForm2Design::optionButtonsExcludeOnlyWithinTheirFrame()
{
    DialogFixture f;
    // The level is set first and must survive both changes of type. One group shared by the two
    // frames would clear it.
    f.access().Option2[2]->setChecked(true);
    f.access().Option1[0]->setChecked(true);
    f.access().Option1[1]->setChecked(true);
    QVERIFY(!f.access().Option1[0]->isChecked());
    QVERIFY(f.access().Option1[1]->isChecked());
    QVERIFY(f.access().Option2[2]->isChecked());

    f.access().Option2[0]->setChecked(true);
    QVERIFY(!f.access().Option2[2]->isChecked());
    QVERIFY(f.access().Option1[1]->isChecked());
}

// The progress grid is drawn from (0, 0) inside the 2-pixel border: a fill of the whole 200 x 150 area
// must cover the dialog's pixels (8, 10) to (207, 159) and nothing beside them.
void TestForm2Design::drawingAreaLiesInsideTheBorder()
{
    DialogFixture f;
    // The outer size is the drawing area plus the border on both sides: 200 + 2 * 2 = 204 and 150
    // + 2 * 2 = 154.
    QCOMPARE(f.access().Picture1->geometry(), QRect(6, 8, 204, 154));
    QCOMPARE(f.access().Picture1->drawingArea().size(), QSize(200, 150));

    const QColor marker(255, 0, 255);
    // Both corners belong to the fill: the area starts at (6 + 2, 8 + 2) = (8, 10), so its last
    // pixel is (8 + 199, 10 + 149) = (207, 159).
    f.access().Picture1->fillBox(QPoint(0, 0), QPoint(199, 149), marker);
    const QImage shown = f.dialog.grab().toImage();
    const auto at = [](QPoint p) { return QStringLiteral("at %1, %2").arg(p.x()).arg(p.y()).toLatin1(); };
    for (const QPoint inside : {QPoint(8, 10), QPoint(207, 10), QPoint(8, 159), QPoint(207, 159)})
        QVERIFY2(shown.pixelColor(inside) == marker, at(inside).constData());
    // One point just past each edge, in the order left, top, right, bottom, so a fill that is off
    // by a single pixel on any side is caught.
    for (const QPoint outside : {QPoint(7, 10), QPoint(8, 9), QPoint(208, 159), QPoint(207, 160)})
        QVERIFY2(shown.pixelColor(outside) != marker, at(outside).constData());
}

void TestForm2Design::photographIsHeldNotShown()
{
    DialogFixture f;
    // The picture is loaded and kept at its full size while the picture box has none set. The loop
    // below then makes sure that no control, at any depth, reaches outside the dialog; mapTo turns
    // the parent's origin into dialog coordinates first.
    QCOMPARE(f.access().Image1.size(), QSize(179, 133));
    QVERIFY(f.access().Picture1->picture().isNull());
    for (const QWidget *control : f.dialog.findChildren<QWidget *>())
        QVERIFY2(f.dialog.rect().contains(
                     control->geometry().translated(control->parentWidget()->mapTo(&f.dialog, QPoint()))),
                 qPrintable(control->objectName()));
}

void TestForm2Design::scrollBarSpansTheStages()
{
    DialogFixture f;
    const QScrollBar *bar = f.access().HScroll1;
    QCOMPARE(bar->parentWidget(), f.find<QWidget>("Frame3"));
    QCOMPARE(bar->geometry(), QRect(47, 14, 108, 20));
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 50);
    QCOMPARE(bar->value(), 1);
    // Without tracking, dragging the slider changes the value only on release, so the stages
    // passed over are not each looked up.
    QVERIFY(!bar->hasTracking());
}

// White caption, a 1-pixel border that stays visible, and the solved colour painted as the background.
void TestForm2Design::stageLabelLook()
{
    DialogFixture f;
    QLabel *label = f.access().Label2;
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::white));
    QCOMPARE(label->frameWidth(), 1);

    // With a 1-pixel border, (0, 0) is border and (1, 1) is the first background pixel. The label
    // is 37 x 21, so the opposite pair is (36, 20) and (35, 19). Two colours are tried to show
    // that the background follows the setting while the border stays distinct from it.
    for (const int colour : {LightBlue, LightRed}) {
        f.access().setLabel2BackColor(colour);
        const QImage shown = label->grab().toImage();
        QCOMPARE(shown.pixelColor(1, 1), QBColor(colour));
        QCOMPARE(shown.pixelColor(label->width() - 2, label->height() - 2), QBColor(colour));
        QVERIFY(shown.pixelColor(0, 0) != QBColor(colour));
        QVERIFY(shown.pixelColor(0, 0) != QColor(Qt::white));
        QVERIFY(shown.pixelColor(label->width() - 1, label->height() - 1) != QBColor(colour));
    }
}

void TestForm2Design::enterPressesNoButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("OK") << "Command1";
    QTest::newRow("CLEAR") << "Command2";
}

void TestForm2Design::enterPressesNoButton()
{
    QFETCH(QString, focused);
    DialogFixture f;
    auto *button = f.find<QPushButton>(focused);
    QVERIFY(button);
    // Qt makes push buttons inside a dialog auto-default unless told otherwise, and Enter then
    // clicks the focused one. Both properties must be off for the key press below to do nothing.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());

    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    button->setFocus();
    bool boxShown = false;
    // A message box opened by the key press would run its own event loop and keep keyClick from
    // returning. The timer fires inside that loop, notes the box and rejects it, so the test fails
    // instead of hanging.
    QTimer answer;
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->reject();
        }
    });
    answer.start(0);
    QTest::keyClick(button, Qt::Key_Return);
    // When no box opened, the timer may still be pending; stopping it keeps it from firing later.
    answer.stop();

    QVERIFY(!boxShown);
    QCOMPARE(f.form1.startGames, 0);
    // Enter must not close the dialog either, whichever button has the focus.
    QVERIFY(f.dialog.isVisible());
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestForm2Design)
#include "tst_form2design.moc"
