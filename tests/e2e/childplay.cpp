// Cases that must run in a process of their own, started by e2e_childprocessfaults: a solve ended by SIGKILL,
// a data file made read-only before a solve (for an unprivileged user, since mode bits do not stop root), and a
// solve and a "CLEAR" whose system calls the parent traces.
#include "datafilebytes.h"

#include "tests/mainwindow/windowfixture.h"
#include "widgets/palette.h"

#include <QDir>

#include <csignal>
#include <cstdio>

class ChildPlay : public QObject {
    Q_OBJECT
private slots:
    void solveThenKilled();
    void readOnlyBeforeSolve();
    void solveOnce();
    void clearAll();
};

// Tells the parent where the data file lies, then dies without any clean-up right after the solving click.
void ChildPlay::solveThenKilled()
{
    WindowFixture f;
    f.dir.setAutoRemove(false);
    std::printf("data file: %s\n", qPrintable(f.dataFile()));
    std::fflush(stdout);
    QVERIFY(f.start());
    f.solveTowards(e2e::boardOfRecord(e2e::generatedFile(), 1));
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    std::raise(SIGKILL);
}

void ChildPlay::readOnlyBeforeSolve()
{
    WindowFixture f;
    const QByteArray file = e2e::withFlag(e2e::generatedFile(), 2, char(0xFF), char(0xFF));
    QVERIFY(e2e::writeAll(f.dataFile(), file));
    QVERIFY(f.start());
    QVERIFY(QFile::setPermissions(f.dataFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QFile probe(f.dataFile());
    QVERIFY2(!probe.open(QIODevice::ReadWrite),
             "the read-only data file still opens for writing: run this as an unprivileged user");

    f.solveTowards(e2e::boardOfRecord(file, 1));
    QCOMPARE(f.modals.boxes.size(), 2);
    QCOMPARE(f.modals.boxes[0].text, QStringLiteral("完成です"));
    const QString named = QDir::toNativeSeparators(QFileInfo(f.dataFile()).absoluteFilePath());
    QVERIFY2(f.modals.boxes[1].text.contains(named), qPrintable(f.modals.boxes[1].text));
    // Nothing claims the stage solved: the file holds what it held, the solved flag of stage 2 included.
    QCOMPARE(e2e::readAll(f.dataFile()), file);
    QCOMPARE(f.access().Label3->palette().color(CaptionRole), QBColor(LightRed));
}

void ChildPlay::solveOnce()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.solveTowards(e2e::boardOfRecord(e2e::generatedFile(), 1));
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    QCOMPARE(fixture::storedFlagBytes(f.dataFile(), 1), QByteArray("\xFF\xFF", 2));
}

// "CLEAR" as the player gives it: the dialog's button, then its question answered with OK.
void ChildPlay::clearAll()
{
    WindowFixture f;
    QVERIFY(f.start());
    Form2 *dialog = f.access().dialog();
    bool cleared = false;
    f.modals.onOther = [&](QWidget *) {
        if (cleared)
            return;
        cleared = true;
        dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    f.access().mnuStage->trigger();
    QVERIFY(cleared);
    QCOMPARE(f.modals.boxes.size(), 1);
    QCOMPARE(e2e::readAll(f.dataFile()), e2e::generatedFile());
}

QTEST_MAIN(ChildPlay)
#include "childplay.moc"
