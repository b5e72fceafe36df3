// The cases that need a process of their own: each runs one test function of e2e_childplay as a child.
#include "datafilebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString ChildProgram = QStringLiteral(E2E_CHILD_PROGRAM);
constexpr int ChildTimeoutMs = 60000;
// nobody:nogroup on Debian.
constexpr char Unprivileged[] = "65534";

QStringList UnprivilegedPrefix()
{
    return {QStringLiteral("--reuid=%1").arg(Unprivileged), QStringLiteral("--regid=%1").arg(Unprivileged),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

} // namespace

class TestChildProcessFaults : public QObject {
    Q_OBJECT
private slots:
    void killedRightAfterSolve();
    void readOnlyBeforeSolve();
};

void TestChildProcessFaults::killedRightAfterSolve()
{
    QProcess child;
    child.start(ChildProgram, {QStringLiteral("solveThenKilled")});
    QVERIFY(child.waitForFinished(ChildTimeoutMs));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    const QString prefix = QStringLiteral("data file: ");
    const qsizetype at = output.indexOf(prefix);
    QVERIFY2(at >= 0, qPrintable(output));
    // The child keeps its program directory, since it dies before it could remove it.
    const QString path = output.mid(at + prefix.size()).section(u'\n', 0, 0);
    const QByteArray stored = e2e::ReadAll(path);
    QDir(QFileInfo(path).absolutePath()).removeRecursively();

    QVERIFY2(!output.contains(QStringLiteral("FAIL!")), qPrintable(output));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(stored, e2e::WithFlag(e2e::GeneratedFile(), 1, char(0xFF), char(0xFF)));
}

void TestChildProcessFaults::readOnlyBeforeSolve()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Mode bits do not stop root, so as root the case runs as nobody, from a copy of the program in a folder
    // of its own: the build may lie where nobody cannot reach (in root's home, say).
    QTemporaryDir reachable;
    if (geteuid() == 0) {
        QVERIFY(reachable.isValid());
        const QString program = reachable.filePath(QFileInfo(ChildProgram).fileName());
        QVERIFY(QFile::copy(ChildProgram, program));
        const QFile::Permissions everyoneRuns = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(reachable.path(), everyoneRuns));
        QVERIFY(QFile::setPermissions(program, everyoneRuns));
        QProcess reach;
        reach.start(QStringLiteral("setpriv"), UnprivilegedPrefix() << QStringLiteral("test") << QStringLiteral("-x") << program);
        QVERIFY2(reach.waitForFinished(ChildTimeoutMs) && reach.exitStatus() == QProcess::NormalExit && reach.exitCode() == 0,
                 qPrintable(QStringLiteral("setpriv cannot run %1 as an unprivileged user: %2")
                                .arg(program, QString::fromLocal8Bit(reach.readAllStandardError()))));
        child.start(QStringLiteral("setpriv"), UnprivilegedPrefix() << program << QStringLiteral("readOnlyBeforeSolve"));
    } else {
        child.start(ChildProgram, {QStringLiteral("readOnlyBeforeSolve")});
    }
    QVERIFY(child.waitForFinished(ChildTimeoutMs));
    const QByteArray output = child.readAll();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, output.constData());
}

QTEST_GUILESS_MAIN(TestChildProcessFaults)
#include "tst_childprocessfaults.moc"
