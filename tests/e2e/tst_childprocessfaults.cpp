// The cases that need a process of their own: each runs one test function of e2e_childplay as a child.
#include "datafilebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString ChildProgram = QStringLiteral(E2E_CHILD_PROGRAM);
constexpr int ChildTimeoutMs = 60000;
// nobody:nogroup on Debian.
constexpr char Unprivileged[] = "65534";

QStringList unprivilegedPrefix()
{
    return {QStringLiteral("--reuid=%1").arg(Unprivileged), QStringLiteral("--regid=%1").arg(Unprivileged),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

// The data file's flag writes (W), syncs (S) and closes (C) in a trace of strace -y, from its first flag write
// to the close that follows its last one. The whole records that the test's fixture writes first are no flags.
QString dataFileCalls(const QStringList &trace)
{
    static const QRegularExpression flagWrite(
        QStringLiteral("^p?write(64)?\\(\\d+<[^>]*/TazmirC\\.DAT>, \"[^\"]*\", 2[,)]"));
    QString calls;
    for (const QString &line : trace) {
        const QString call = line.section(u' ', 1).trimmed();
        if (!call.contains(QStringLiteral("/TazmirC.DAT>")))
            continue;
        if (flagWrite.match(call).hasMatch())
            calls += u'W';
        else if (call.startsWith(QStringLiteral("fdatasync(")) || call.startsWith(QStringLiteral("fsync(")))
            calls += u'S';
        else if (call.startsWith(QStringLiteral("close(")))
            calls += u'C';
    }
    const qsizetype first = calls.indexOf(u'W');
    if (first < 0)
        return {};
    const qsizetype lastClose = calls.indexOf(u'C', calls.lastIndexOf(u'W'));
    return calls.mid(first, lastClose < 0 ? -1 : lastClose - first + 1);
}

} // namespace

class TestChildProcessFaults : public QObject {
    Q_OBJECT
private slots:
    void killedRightAfterSolve();
    void readOnlyBeforeSolve();
    void flagWritesSynced_data();
    void flagWritesSynced();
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
    const QByteArray stored = e2e::readAll(path);
    QDir(QFileInfo(path).absolutePath()).removeRecursively();

    QVERIFY2(!output.contains(QStringLiteral("FAIL!")), qPrintable(output));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(stored, e2e::withFlag(e2e::generatedFile(), 1, char(0xFF), char(0xFF)));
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
        const QFile::Permissions everyoneRuns = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(reachable.path(), everyoneRuns));
        QVERIFY(QFile::setPermissions(program, everyoneRuns));
        QProcess reach;
        reach.start(QStringLiteral("setpriv"), unprivilegedPrefix()
                                                   << QStringLiteral("test") << QStringLiteral("-x") << program);
        QVERIFY2(reach.waitForFinished(ChildTimeoutMs) && reach.exitStatus() == QProcess::NormalExit
                     && reach.exitCode() == 0,
                 qPrintable(QStringLiteral("setpriv cannot run %1 as an unprivileged user: %2")
                                .arg(program, QString::fromLocal8Bit(reach.readAllStandardError()))));
        child.start(QStringLiteral("setpriv"), unprivilegedPrefix()
                                                   << program << QStringLiteral("readOnlyBeforeSolve"));
    } else {
        child.start(ChildProgram, {QStringLiteral("readOnlyBeforeSolve")});
    }
    QVERIFY(child.waitForFinished(ChildTimeoutMs));
    const QByteArray output = child.readAll();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, output.constData());
}

void TestChildProcessFaults::flagWritesSynced_data()
{
    QTest::addColumn<QString>("childCase");
    QTest::addColumn<QString>("calls");
    QTest::newRow("a solve") << QStringLiteral("solveOnce") << QStringLiteral("WSC");
    // One sync for all 300 writes: one each would make "CLEAR" take seconds on a disk.
    QTest::newRow("CLEAR") << QStringLiteral("clearAll") << QStringLiteral("WC").repeated(299) + QStringLiteral("WSC");
}

// A stored flag survives a power loss: its write reaches the disk before the file is closed, and nothing
// in the game claims it stored before.
void TestChildProcessFaults::flagWritesSynced()
{
    QFETCH(QString, childCase);
    QFETCH(QString, calls);
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace"));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // A sanitizer's leak check cannot run under a tracer and would fail the child; the same play is checked
    // for leaks where it runs untraced, in the window's own tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("strace"),
                {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-qq"), QStringLiteral("-e"),
                 QStringLiteral("trace=write,pwrite64,fdatasync,fsync,close"), QStringLiteral("-o"), trace,
                 ChildProgram, childCase});
    QVERIFY2(child.waitForStarted(ChildTimeoutMs), "strace is missing: scripts/install-deps.sh installs it");
    QVERIFY(child.waitForFinished(ChildTimeoutMs));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    const QStringList lines = QString::fromUtf8(e2e::readAll(trace)).split(u'\n');
    QCOMPARE(dataFileCalls(lines), calls);
}

QTEST_GUILESS_MAIN(TestChildProcessFaults)
#include "tst_childprocessfaults.moc"
