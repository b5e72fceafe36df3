// Tests of the makedata program: it writes the seed-1 file, and with --keep-existing never replaces one.
#include "goldendata.h"
#include "samplefile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the makedata program as a separate process and judges it by its exit code and by what it
// leaves in a fresh temporary folder. A program that cannot start, crashes or runs for over 60
// seconds stops the whole test, so the tests see the code of a normal exit.
int runMakeData(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(MAKEDATA_PATH), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("makedata did not finish");
    return process.exitCode();
}

} // namespace

class TestMakeData : public QObject {
    Q_OBJECT

private slots:
    void keepsAnExistingFile();
    void replacesWithoutKeep();
    void failures_data();
    void failures();
};

void TestMakeData::keepsAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TazmirC.DAT");
    // No file exists yet, so the option must not stop the program from writing one.
    QCOMPARE(runMakeData({"--keep-existing", path}), 0);
    const QString mismatch = fixture::seedOneFileMismatch(fixture::readFile(path));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QByteArray played = fixture::readFile(path);
    // Record 5's flag lies at 4 * 128 + 120 = 632. Marking it solved makes the file differ from a
    // new one, so a second run that rewrote it would show.
    played.replace(stagefile::recordOffset(5) + stagefile::ClearedOffset, 2, QByteArray("\xFF\xFF", 2));
    fixture::writeFile(path, played);

    QCOMPARE(runMakeData({"--keep-existing", path}), 0);
    QCOMPARE(fixture::readFile(path), played);
    // No temporary or backup file may stay beside the data file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"TazmirC.DAT"});
}

void TestMakeData::replacesWithoutKeep()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TazmirC.DAT");
    // The sample file has valid fields but other boards, so a file left as it was fails the
    // comparison.
    fixture::writeFile(path, fixture::sampleFileBytes());

    QCOMPARE(runMakeData({path}), 0);
    const QString mismatch = fixture::seedOneFileMismatch(fixture::readFile(path));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"TazmirC.DAT"});
}

void TestMakeData::failures_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no file named") << QStringList();
    QTest::newRow("two files named") << QStringList{"a.DAT", "b.DAT"};
    QTest::newRow("folder missing") << QStringList{"no such folder/TazmirC.DAT"};
}

void TestMakeData::failures()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir dir;
    QStringList inDir;
    // Names are placed inside the temporary folder so that anything a failing run creates is found
    // there. With no arguments the list stays empty.
    for (const QString &argument : arguments)
        inDir << dir.filePath(argument);
    QVERIFY(runMakeData(inDir) != 0);
    // Folders are listed as well: the missing folder must not be created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_APPLESS_MAIN(TestMakeData)
#include "tst_makedata.moc"
