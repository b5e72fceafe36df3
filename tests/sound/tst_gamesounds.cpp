// The main window's own cues through the real sound path: a held arrow clicks, its release solves with a fanfare
// that plays on when "Sound" is switched off, and nothing sounds while "Sound" is unchecked. Run by cues.sh while a
// recorder listens; SOUNDS_DIR names the folder holding the sound files. It waits out each sound, since ending the
// program ends its sounds.
#include "tests/mainwindow/windowfixture.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

class TestGameSounds : public QObject {
    Q_OBJECT
private slots:
    void pressSolveAndSwitchSoundOff();

private:
    static void copySoundFiles(const QString &to);
    static void click(Form1 &form, int arrow, int heldMs);
};

void TestGameSounds::copySoundFiles(const QString &to)
{
    const QDir from(qEnvironmentVariable("SOUNDS_DIR"));
    for (const char *name : {ClickSoundFile, SuccessSoundFile})
        QVERIFY2(QFile::copy(from.filePath(name), QDir(to).filePath(name)), name);
}

void TestGameSounds::click(Form1 &form, int arrow, int heldMs)
{
    ImageControl *control = Form1TestAccess(form).Image1[arrow];
    QTest::mousePress(control, Qt::LeftButton, {}, fixture::centre(control));
    QTest::qWait(heldMs);
    QTest::mouseRelease(control, Qt::LeftButton, {}, fixture::centre(control));
}

void TestGameSounds::pressSolveAndSwitchSoundOff()
{
    constexpr int ClickPlays = 600; // the click and a pause after it
    constexpr int FanfarePlays = 1800;
    QTemporaryDir dir;
    copySoundFiles(dir.path());
    const QString dataFile = fixture::dataFilePath(dir);
    fixture::writeGeneratedFile(dataFile);
    // Stages 1 and 2 hold however their columns stand, so each is solved by its first click.
    for (int record : {1, 2})
        fixture::writeRecord(dataFile, record, fixture::alwaysHoldingBoard(), 0);

    GameState state;
    CanberraSound sound;
    ModalAnswerer modals;
    Form1 form(state, sound, dir.path());
    QVERIFY(form.Form_Load());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1TestAccess controls(form);

    click(form, 0, ClickPlays);
    QCOMPARE(modals.boxes.size(), 1);
    QCOMPARE(modals.boxes[0].text, QStringLiteral("完成です"));
    QCOMPARE(state.selection.GS, 2);
    // Switched off while the fanfare plays: the fanfare goes on to its end.
    controls.mnuSound->trigger();
    QVERIFY(!controls.mnuSound->isChecked());
    QTest::qWait(FanfarePlays);

    click(form, 9, ClickPlays);
    QCOMPARE(modals.boxes.size(), 2);
    QCOMPARE(state.selection.GS, 3);
    QTest::qWait(ClickPlays); // a fanfare wrongly played by the silent solve would sound here

    // The recording ends with one more click, so that the silence above is known to have been heard.
    controls.mnuSound->trigger();
    QVERIFY(controls.mnuSound->isChecked());
    QTest::mousePress(controls.Image1[10], Qt::LeftButton, {}, fixture::centre(controls.Image1[10]));
    QTest::qWait(ClickPlays);
}

QTEST_MAIN(TestGameSounds)
#include "tst_gamesounds.moc"
