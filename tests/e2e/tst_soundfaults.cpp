// The game with its sound files missing, empty or cut short, through the real sound library: play goes on.
#include "datafilebytes.h"

#include "tests/mainwindow/windowfixture.h"

namespace {

const QString SoundsDir = QStringLiteral(TAZMIR_ASSETS_DIR);
const QString SoundNames[] = {QString::fromLatin1(ClickSoundFile), QString::fromLatin1(SuccessSoundFile)};

} // namespace

class TestSoundFaults : public QObject {
    Q_OBJECT
private slots:
    void playGoesOn_data();
    void playGoesOn();
};

void TestSoundFaults::playGoesOn_data()
{
    QTest::addColumn<qint64>("keep"); // bytes of each sound file kept; -1: no file
    QTest::newRow("missing") << qint64(-1);
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("half a header") << qint64(22);
    QTest::newRow("header only") << qint64(44);
    QTest::newRow("cut in the samples") << qint64(5001);
}

void TestSoundFaults::playGoesOn()
{
    QFETCH(qint64, keep);
    WindowFixture f;
    for (const QString &name : SoundNames) {
        const QByteArray sound = e2e::ReadAll(SoundsDir + u'/' + name);
        QVERIFY2(sound.size() > keep, qPrintable(name));
        if (keep >= 0)
            QVERIFY(e2e::WriteAll(f.dir.filePath(name), sound.left(keep)));
    }
    CanberraSound sound;
    f.form = std::make_unique<Form1>(f.state, sound, f.dir.path());
    QVERIFY(f.form->Form_Load());
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QVERIFY(f.form->mnuSound->isChecked());

    f.SolveTowards(e2e::BoardOfRecord(e2e::GeneratedFile(), 1));
    QCOMPARE(f.modals.boxes.size(), 1);
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    QCOMPARE(fixture::StoredFlagBytes(f.DataFile(), 1), QByteArray("\xFF\xFF", 2));
    // The next stage plays as well, while the sounds of the last one may still be failing.
    f.Click(0);
    f.Click(9);
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
}

QTEST_MAIN(TestSoundFaults)
#include "tst_soundfaults.moc"
