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
    std::printf("data file: %s\n", qPrintable(f.DataFile()));
    std::fflush(stdout);
    QVERIFY(f.Start());
    f.SolveTowards(e2e::BoardOfRecord(e2e::GeneratedFile(), 1));
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    std::raise(SIGKILL);
}

void ChildPlay::readOnlyBeforeSolve()
{
    WindowFixture f;
    const QByteArray file = e2e::WithFlag(e2e::GeneratedFile(), 2, char(0xFF), char(0xFF));
    QVERIFY(e2e::WriteAll(f.DataFile(), file));
    QVERIFY(f.Start());
    QVERIFY(QFile::setPermissions(f.DataFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QFile probe(f.DataFile());
    QVERIFY2(!probe.open(QIODevice::ReadWrite), "the read-only data file still opens for writing: run this as an unprivileged user");

    f.SolveTowards(e2e::BoardOfRecord(file, 1));
    QCOMPARE(f.modals.boxes.size(), 2);
    QCOMPARE(f.modals.boxes[0].text, QStringLiteral("完成です"));
    const QString named = QDir::toNativeSeparators(QFileInfo(f.DataFile()).absoluteFilePath());
    QVERIFY2(f.modals.boxes[1].text.contains(named), qPrintable(f.modals.boxes[1].text));
    // Nothing claims the stage solved: the file holds what it held, the solved flag of stage 2 included.
    QCOMPARE(e2e::ReadAll(f.DataFile()), file);
    QCOMPARE(f.Access().Label3->palette().color(CaptionRole), QBColor(LightRed));
}

void ChildPlay::solveOnce()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.SolveTowards(e2e::BoardOfRecord(e2e::GeneratedFile(), 1));
    QCOMPARE(f.state.selection.GS, std::int16_t(2));
    QCOMPARE(fixture::StoredFlagBytes(f.DataFile(), 1), QByteArray("\xFF\xFF", 2));
}

// "CLEAR" as the player gives it: the dialog's button, then its question answered with OK.
void ChildPlay::clearAll()
{
    WindowFixture f;
    QVERIFY(f.Start());
    Form2 *dialog = f.Access().Dialog();
    bool cleared = false;
    f.modals.onOther = [&](QWidget *) {
        if (cleared)
            return;
        cleared = true;
        dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    f.Access().mnuStage->trigger();
    QVERIFY(cleared);
    QCOMPARE(f.modals.boxes.size(), 1);
    QCOMPARE(e2e::ReadAll(f.DataFile()), e2e::GeneratedFile());
}

QTEST_MAIN(ChildPlay)
#include "childplay.moc"
