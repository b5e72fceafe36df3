// The game with its sound files missing, empty, cut short or not files at all, through the real sound library:
// play goes on.
#include "datafilebytes.h"

#include "tests/mainwindow/windowfixture.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SoundsDir = QStringLiteral(TAZMIR_ASSETS_DIR);
const QString SoundNames[] = {QString::fromLatin1(ClickSoundFile), QString::fromLatin1(SuccessSoundFile)};

enum class Kind { File, Fifo, Folder };

// Whether a reader holds the FIFO open, or waits in its open: a writer's non-blocking open finds one.
bool fifoHasReader(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return errno != ENXIO;
    ::close(fd);
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSoundFaults : public QObject {
    Q_OBJECT
private slots:
    void playGoesOn_data();
    void playGoesOn();
};

void TestSoundFaults::playGoesOn_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("keep"); // bytes of each sound file kept; -1: no file
    QTest::newRow("missing") << Kind::File << qint64(-1);
    QTest::newRow("empty") << Kind::File << qint64(0);
    QTest::newRow("half a header") << Kind::File << qint64(22);
    QTest::newRow("header only") << Kind::File << qint64(44);
    QTest::newRow("cut in the samples") << Kind::File << qint64(5001);
    // The library's open of a FIFO waits for a writer that never comes.
    QTest::newRow("a FIFO") << Kind::Fifo << qint64(-1);
    QTest::newRow("a folder") << Kind::Folder << qint64(-1);
}

void TestSoundFaults::playGoesOn()
{
    QFETCH(Kind, kind);
    QFETCH(qint64, keep);
    WindowFixture f;
    for (const QString &name : SoundNames) {
        const QByteArray sound = e2e::readAll(SoundsDir + u'/' + name);
        QVERIFY2(sound.size() > keep, qPrintable(name));
        if (kind == Kind::Fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(f.dir.filePath(name)).constData(), 0600), 0);
        else if (kind == Kind::Folder)
            QVERIFY(QDir(f.dir.path()).mkdir(name));
        else if (keep >= 0)
            QVERIFY(e2e::writeAll(f.dir.filePath(name), sound.left(keep)));
    }
    CanberraSound sound;
    f.form = std::make_unique<Form1>(f.state, sound, f.dir.path());
    QVERIFY(f.form->Form_Load());
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QVERIFY(f.access().mnuSound->isChecked());

    f.solveTowards(e2e::boardOfRecord(e2e::generatedFile(), 1));
    QCOMPARE(f.modals.boxes.size(), 1);
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    QCOMPARE(fixture::storedFlagBytes(f.dataFile(), 1), QByteArray("\xFF\xFF", 2));
    // The next stage plays as well, while the sounds of the last one may still be failing.
    f.click(0);
    f.click(9);
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    if (kind == Kind::Fifo)
        for (const QString &name : SoundNames)
            QVERIFY2(!fifoHasReader(f.dir.filePath(name)), qPrintable(name + " was handed to the sound library"));
}

QTEST_MAIN(TestSoundFaults)
#include "tst_soundfaults.moc"
