// A data file that fails while the game runs: the player is told once per action, and nothing passes for stored.
#include "windowfixture.h"

#include "widgets/palette.h"

#include <QAction>
#include <QDir>
#include <QScreen>

class TestFileFailures : public QObject {
    Q_OBJECT
private slots:
    void stageStartWithoutTheFile();
    void solvedFlagThatCannotBeStored();
    void progressPictureStopsAtTheFirstFailure();
    void clearStopsAtTheFirstFailure();
    void longPathKeepsTheBoxOnScreen_data();
    void longPathKeepsTheBoxOnScreen();
};

void TestFileFailures::stageStartWithoutTheFile()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(QFile::remove(f.dataFile()));

    f.access().mnuTypeSelect[1]->trigger();
    QCOMPARE(f.modals.boxes.size(), 1);
    QVERIFY2(f.modals.boxes[0].text.contains(QStringLiteral("TazmirC.DAT")), qPrintable(f.modals.boxes[0].text));
    QCOMPARE(f.modals.boxes[0].icon, QMessageBox::Warning);
    // The stage is named, but its board could not be read: none is shown, so none can be solved.
    QCOMPARE(f.access().Label3->text(), QStringLiteral("[Various] Junior 1"));
    QCOMPARE(f.access().Label3->palette().color(CaptionRole), QBColor(LightRed));
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        QCOMPARE(f.column(c), QStringList(5, QString()));
    QCOMPARE(f.access().CheckAllLines(), std::int16_t(0));
    QVERIFY(!QFile::exists(f.dataFile()));
}

void TestFileFailures::solvedFlagThatCannotBeStored()
{
    WindowFixture f;
    const puzzle::Board board = fixture::juniorBoard();
    fixture::writeRecord(f.dataFile(), 1, board, stagefile::NotSolved);
    QVERIFY(f.start());
    // The file is emptied while the stage is played; the solve can no longer be stored.
    QVERIFY(QFile::resize(f.dataFile(), 0));
    QList<QList<int>> arrowsShown; // per box, the arrows visible while it is up
    f.modals.whileBoxIsUp = [&] {
        QList<int> shown;
        for (int i = 0; i < int(f.access().Image1.size()); ++i)
            if (f.access().Image1[i]->isVisible())
                shown.append(i);
        arrowsShown.append(shown);
    };

    QVERIFY(f.solveTowards(board) > 0);
    QCOMPARE(f.modals.boxes.size(), 2);
    QCOMPARE(f.modals.boxes[0].text, QStringLiteral("完成です"));
    QVERIFY2(f.modals.boxes[1].text.contains(QStringLiteral("TazmirC.DAT")), qPrintable(f.modals.boxes[1].text));
    // None while the stage is announced solved; the Junior columns 1, 2, 3, 8 and 9 while the warning is up.
    QCOMPARE(arrowsShown, (QList<QList<int>>{{}, {0, 1, 2, 7, 8, 9, 10, 11, 16, 17}}));
    QCOMPARE(QFileInfo(f.dataFile()).size(), qint64(0));
    QCOMPARE(f.access().Label3->text(), QStringLiteral("[Equal Only] Junior 2"));

    // The file comes back: the stage solved before is not marked as solved.
    fixture::writeGeneratedFile(f.dataFile());
    f.state.selection.GS = 1;
    f.form->StartGame();
    QCOMPARE(f.access().Label3->palette().color(CaptionRole), QBColor(LightRed));
    QCOMPARE(f.modals.boxes.size(), 2);
}

void TestFileFailures::progressPictureStopsAtTheFirstFailure()
{
    WindowFixture f;
    QVERIFY(f.start());
    for (int n = 1; n <= puzzle::StageCount; ++n)
        fixture::writeFlag(f.dataFile(), n, stagefile::Solved);
    QVERIFY(QFile::remove(f.dataFile()));

    Form2 *dialog = f.access().dialog();
    int boxesBeforeOk = -1;
    f.modals.onOther = [&](QWidget *) {
        boxesBeforeOk = int(f.modals.boxes.size());
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    f.access().mnuStage->trigger();
    QCOMPARE(boxesBeforeOk, 1);
    // No flag could be read, so no cell is shown as solved.
    const QImage area = Form2TestAccess(*dialog).Picture1->drawingArea();
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixelColor(x, y) != QBColor(Black))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not covered").arg(x).arg(y)));
}

void TestFileFailures::clearStopsAtTheFirstFailure()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(QFile::remove(f.dataFile()));

    Form2 *dialog = f.access().dialog();
    int boxesAfterClear = -1;
    f.modals.onOther = [&](QWidget *) {
        if (boxesAfterClear >= 0)
            return;
        dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        boxesAfterClear = int(f.modals.boxes.size());
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    f.access().mnuStage->trigger();
    // The question, then one box for the first record that could not be cleared.
    QCOMPARE(boxesAfterClear, 3);
    QVERIFY(f.modals.boxes[0].text.contains(QStringLiteral("TazmirC.DAT")));
    QCOMPARE(f.modals.boxes[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(f.modals.boxes[2].text.contains(QStringLiteral("TazmirC.DAT")));
}

void TestFileFailures::longPathKeepsTheBoxOnScreen_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("missing at start-up") << true;
    QTest::newRow("removed during play") << false;
}

// A path of nearly the system's limit, so that the message, unshortened, would fill many lines.
void TestFileFailures::longPathKeepsTheBoxOnScreen()
{
    QFETCH(bool, atStartUp);
    QTemporaryDir dir;
    const QString appPath = dir.path() + u'/' + QStringList(19, QString(200, u'd')).join(u'/');
    QVERIFY(QDir().mkpath(appPath));
    const QString dataFile = stagefile::fileInProgramDirectory(appPath, QString::fromLatin1(stagefile::DataFileName));
    fixture::writeGeneratedFile(dataFile);
    if (atStartUp)
        QVERIFY(QFile::remove(dataFile));

    QList<QRect> boxes, okButtons;
    QRect screen;
    ModalAnswerer modals;
    modals.whileBoxIsUp = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        boxes << box->frameGeometry();
        okButtons << QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        screen = box->screen()->availableGeometry();
    };
    GameState state;
    RecordingSound sound;
    Form1 form(state, sound, appPath);
    if (atStartUp) {
        QVERIFY(!form.Form_Load());
    } else {
        QVERIFY(form.Form_Load());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QFile::remove(dataFile));
        Form1TestAccess(form).mnuTypeSelect[1]->trigger();
    }
    QCOMPARE(modals.boxes.size(), 1);
    QVERIFY2(modals.boxes[0].text.contains(QStringLiteral("TazmirC.DAT")), qPrintable(modals.boxes[0].text));
    QVERIFY2(boxes[0].height() <= screen.height() && boxes[0].width() <= screen.width(),
             qPrintable(QStringLiteral("box %1 x %2 on a screen of %3 x %4")
                            .arg(QString::number(boxes[0].width()), QString::number(boxes[0].height()),
                                 QString::number(screen.width()), QString::number(screen.height()))));
    QVERIFY2(screen.contains(okButtons[0]), "the box's OK button lies off the screen");
}

QTEST_MAIN(TestFileFailures)
#include "tst_filefailures.moc"
