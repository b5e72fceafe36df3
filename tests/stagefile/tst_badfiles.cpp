// Tests of every operation on a missing, short, unreadable or unwritable data file, and on records out of range.
#include "samplefile.h"

#include "stagefile/stagefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <grp.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using stagefile::StageFile;
using stagefile::StageRecord;
using stagefile::Status;

namespace {

// Runs the StageFile operations on data files and record numbers they must refuse, and checks the
// message, the caller's state and the file left behind. A data row picks an Operation, run()
// carries it out on a StageFile built over the buffers of a Leftovers, and verifyUntouched()
// compares those buffers with a fresh set. Expected messages start from named(). Two conditions
// need help from the system: runAsNobody() gives up root's rights in a child process, and a
// replacement fdatasync() fails while failingSyncError is set.
enum class Operation { CheckUsable, GetProblem, DataFileCheck, WriteDataTrue, WriteDataFalse };
constexpr Operation AllOperations[] = {Operation::CheckUsable, Operation::GetProblem, Operation::DataFileCheck,
                                       Operation::WriteDataTrue, Operation::WriteDataFalse};

// Test rows take their names from these texts. A new operation needs a case here and in run(), and
// a place in AllOperations.
const char *name(Operation operation)
{
    switch (operation) {
    case Operation::CheckUsable: return "CheckUsable";
    case Operation::GetProblem: return "GetProblem";
    case Operation::DataFileCheck: return "DataFileCheck";
    case Operation::WriteDataTrue: return "WriteDataTrue";
    case Operation::WriteDataFalse: return "WriteDataFalse";
    }
    return "";
}

// What a failed operation must leave as it was.
struct Leftovers {
    StageRecord ProbRec;
    puzzle::Board Prob;
    std::int16_t Cleared = 42;

    // The marks differ both from default values and from what record 1 of the sample file holds:
    // its cell (1, 1) is the digit (1 + 3 + 1) % 10 = 5 and its flag is 0. A buffer that was
    // cleared or filled from the file therefore shows.
    Leftovers()
    {
        ProbRec.Cell(1, 1) = QStringLiteral("QQ");
        ProbRec.Cleared = 5;
        Prob(1, 1) = QStringLiteral("kept");
    }
};

Status run(Operation operation, const QString &path, std::int16_t GT, std::int16_t GL, std::int16_t GS,
           Leftovers &state)
{
    StageFile file(path, state.ProbRec);
    switch (operation) {
    case Operation::CheckUsable: return file.checkUsable();
    case Operation::GetProblem: return file.GetProblem(GT, GL, GS, state.Prob);
    case Operation::DataFileCheck: return file.DataFileCheck(GT, GL, GS, state.Cleared);
    case Operation::WriteDataTrue: return file.WriteDataTrue(GT, GL, GS);
    // syncFails() expects this write to report a failed sync, so the sync has to be asked for
    // here; WriteDataTrue takes no such argument.
    case Operation::WriteDataFalse: return file.WriteDataFalse(GT, GL, GS, stagefile::Sync::BeforeClose);
    }
    return Status::success();
}

// A failing QCOMPARE returns from this helper and not from the test that called it. The failure is
// still recorded, and the caller goes on with its remaining checks.
void verifyUntouched(const Leftovers &state)
{
    const Leftovers fresh;
    QCOMPARE(state.ProbRec.cells, fresh.ProbRec.cells);
    QCOMPARE(state.ProbRec.Cleared, fresh.ProbRec.Cleared);
    QCOMPARE(state.Prob, fresh.Prob);
    QCOMPARE(state.Cleared, fresh.Cleared);
}

// Messages quote the absolute path. Callers append the rest with + and fill in numbers on that
// part alone, so a %1 inside the path is not taken for a place marker.
QString named(const QString &path)
{
    return QStringLiteral("データファイル \"%1\"").arg(QFileInfo(path).absoluteFilePath());
}

// Runs job as the unprivileged user "nobody", since root writes to any file whatever its mode.
std::optional<QString> runAsNobody(const std::function<QString()> &job)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    // If fork fails, the parent's path below reads no answer, and the function returns nullopt as
    // it does when the user cannot be switched.
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The order matters: setuid comes last, because the process then loses the right to change
        // its groups.
        const bool dropped = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
        // The leading = marks an answer from job, even an empty one; ! says that the rights could
        // not be dropped and job did not run.
        const QByteArray answer = dropped ? ("=" + job().toUtf8()) : QByteArray("!");
        const bool sent = write(channel[1], answer.constData(), answer.size()) == answer.size();
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run or appear twice.
        _exit(sent ? 0 : 1);
    }
    // The parent must close its own writing end, or read() below would never see the end of the
    // data.
    close(channel[1]);
    QByteArray answer;
    char buffer[512];
    // Reading to the end comes before waitpid, so a child with more to say than the pipe holds is
    // not left blocked while the parent waits for it.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!answer.startsWith('='))
        return std::nullopt;
    return QString::fromUtf8(answer.mid(1));
}

// While set, every sync of this program fails as a failing disk makes it fail.
int failingSyncError = 0;

} // namespace

// Takes the place of the C library's: the code under test is linked into this program and calls this one.
extern "C" int fdatasync(int fd)
{
    if (failingSyncError != 0) {
        errno = failingSyncError;
        return -1;
    }
    // The system call is made directly, since calling fdatasync by name would come back to this
    // function. syscall() sets errno itself on failure.
    return ::syscall(SYS_fdatasync, fd) == 0 ? 0 : -1;
}

Q_DECLARE_METATYPE(Operation)

class TestBadFiles : public QObject {
    Q_OBJECT

private slots:
    void badFile_data();
    void badFile();
    void nameTooLong_data();
    void nameTooLong();
    void recordOutOfRange_data();
    void recordOutOfRange();
    void unwritableFile_data();
    void unwritableFile();
    void syncFails_data();
    void syncFails();
};

void TestBadFiles::badFile_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("folder"); // where the data file lies, inside a fresh temporary folder

    // Two folders, four conditions and five operations give 40 rows. The folder with %1 to %3 in
    // its name catches a message built by filling in the path first and other values after it.
    for (const char *folder : {"", "place holders %1 %2 %3"})
        for (const char *condition : {"missing", "empty", "one byte short", "a folder"})
            for (Operation operation : AllOperations)
                QTest::addRow("%s, %s%s", condition, name(operation),
                              *folder ? ", in a folder with %1 in its name" : "")
                    << operation << QString(condition) << QString(folder);
}

void TestBadFiles::badFile()
{
    QFETCH(Operation, operation);
    QFETCH(QString, condition);
    QFETCH(QString, folder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(dir.filePath(folder)));
    const QString path = QDir(dir.filePath(folder)).filePath(stagefile::DataFileName);
    QString expected;
    QByteArray content;
    if (condition == "missing") {
        expected = named(path) + " が見つかりません。";
    } else if (condition == "a folder") {
        // A folder under the data file's name cannot be opened for writing even by root, so this
        // case needs no change of user.
        QVERIFY(QDir(dir.filePath(folder)).mkdir(stagefile::DataFileName));
        expected = named(path) + " を読み書き用に開けません：";
    } else {
        // The short file has 38393 bytes. The 38394 required are 299 slots of 128 bytes plus the
        // 120 cell bytes and 2 flag bytes of the last slot; its six trailing bytes are not
        // counted.
        content = fixture::sampleFileBytes().left(condition == "empty" ? 0 : stagefile::CompleteFileSize - 1);
        fixture::writeFile(path, content);
        expected = named(path)
                   + QStringLiteral(" が短すぎます（38394 バイト必要、%1 バイトしかありません）。").arg(content.size());
    }

    Leftovers state;
    // Type 0, level 0, stage 1 is record 1, a valid one, so the failure can come from the file
    // alone.
    const Status status = run(operation, path, 0, 0, 1, state);
    QVERIFY(!status.ok());
    // The system's own reason follows the colon and varies, so the test asks for the fixed
    // beginning and for something after it.
    if (condition == "a folder")
        QVERIFY2(status.message().startsWith(expected) && status.message().size() > expected.size(),
                 qPrintable(status.message()));
    else
        QCOMPARE(status.message(), expected);

    verifyUntouched(state);
    // Opening a file for reading and writing can create it, so the missing file must still be
    // missing afterwards.
    if (condition == "missing")
        QVERIFY2(!QFileInfo::exists(path), "a missing data file was created");
    else if (condition != "a folder")
        QCOMPARE(fixture::readFile(path), content);
}

void TestBadFiles::nameTooLong_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("below"); // the part of the path below a fresh temporary folder

    const QString component(200, u'd');
    // 25 parts of 200 characters with 24 separators make 5024 characters, too long as a whole
    // although each part is within the usual limit of 255. The 300-character part below breaks
    // that limit in a short path.
    QStringList components(25, component); // over 4,096 bytes in all
    for (Operation operation : AllOperations) {
        QTest::addRow("one part too long, %s", name(operation)) << operation << QString(300, u'p') + "/TazmirC.DAT";
        QTest::addRow("whole path too long, %s", name(operation))
            << operation << components.join(u'/') + "/TazmirC.DAT";
    }
}

// The file may exist: the system cannot tell, so the message says the path is too long, not that it is missing;
// and the path is shortened in the middle, so the message stays a few lines long.
void TestBadFiles::nameTooLong()
{
    QFETCH(Operation, operation);
    QFETCH(QString, below);

    QTemporaryDir dir;
    const QString path = dir.filePath(below);
    Leftovers state;
    const Status status = run(operation, path, 0, 0, 1, state);
    QVERIFY(!status.ok());
    const QString message = status.message();
    QVERIFY2(message.startsWith(QStringLiteral("データファイル \"") + dir.path()), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("/TazmirC.DAT\" はパスが長すぎて開けません。")), qPrintable(message));
    // U+2026 is the ellipsis that stands for the part cut out. The start and end checked above
    // must survive the cut.
    QVERIFY2(message.contains(QChar(0x2026)) && message.size() < 120, qPrintable(message));
    verifyUntouched(state);
}

void TestBadFiles::recordOutOfRange_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("GT");
    QTest::addColumn<int>("GL");
    QTest::addColumn<int>("GS");
    QTest::addColumn<int>("record");

    for (Operation operation : AllOperations) {
        // checkUsable() takes no record number, so it has nothing to refuse here.
        if (operation == Operation::CheckUsable)
            continue;
        // The number is 150 * GT + 50 * GL + GS. The rows give 0, just below the first record, 150
        // + 100 + 51 = 301, just past the last, and -150 + 1 = -149.
        QTest::addRow("stage 0, %s", name(operation)) << operation << 0 << 0 << 0 << 0;
        QTest::addRow("stage 51 of the last level, %s", name(operation)) << operation << 1 << 2 << 51 << 301;
        QTest::addRow("type -1, %s", name(operation)) << operation << -1 << 0 << 1 << -149;
    }
}

void TestBadFiles::recordOutOfRange()
{
    QFETCH(Operation, operation);
    QFETCH(int, GT);
    QFETCH(int, GL);
    QFETCH(int, GS);
    QFETCH(int, record);

    QTemporaryDir dir;
    // Two place markers in the folder's name would swallow the record number if the message were
    // filled in after the path was put into it.
    QVERIFY(QDir(dir.path()).mkdir("%1 and %2"));
    const QString path = dir.filePath(QStringLiteral("%1 and %2/") + stagefile::DataFileName);
    // Longer than 300 records, so a record past the last would still find bytes to read.
    const QByteArray content = fixture::sampleFileBytes() + fixture::sampleSlot(1);
    fixture::writeFile(path, content);

    Leftovers state;
    const Status status = run(operation, path, std::int16_t(GT), std::int16_t(GL), std::int16_t(GS), state);
    QVERIFY(!status.ok());
    QCOMPARE(status.message(), named(path) + QStringLiteral(" に記録 %1 はありません（1～300）。").arg(record));
    verifyUntouched(state);
    QCOMPARE(fixture::readFile(path), content);
}

void TestBadFiles::unwritableFile_data()
{
    QTest::addColumn<Operation>("operation");
    for (Operation operation : AllOperations)
        QTest::newRow(name(operation)) << operation;
}

void TestBadFiles::unwritableFile()
{
    QFETCH(Operation, operation);

    QTemporaryDir dir;
    const QString path = dir.filePath(stagefile::DataFileName);
    const QByteArray content = fixture::sampleFileBytes();
    fixture::writeFile(path, content);
    // Reading stays allowed, yet CheckUsable, GetProblem and DataFileCheck must fail too, because
    // the file is expected to be opened for reading and writing in each case.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // The outcome is returned as text because job may run in a child process, where a failed
    // QCOMPARE would not reach this program's results. That is why the state is compared by hand
    // and not with verifyUntouched().
    const auto job = [&] {
        Leftovers state;
        const Status status = run(operation, path, 0, 0, 1, state);
        Leftovers fresh;
        const bool untouched = state.ProbRec.cells == fresh.ProbRec.cells
                               && state.ProbRec.Cleared == fresh.ProbRec.Cleared && state.Prob == fresh.Prob
                               && state.Cleared == fresh.Cleared;
        return status.ok() ? QStringLiteral("succeeded")
               : untouched ? status.message()
                           : QStringLiteral("changed state");
    };
    std::optional<QString> message;
    if (geteuid() == 0) {
        // A temporary folder is open to its owner alone; the user nobody needs these rights to
        // reach the file inside it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
        // The child works on its own copy of memory but on the same file, so the parent can still
        // compare the file's content below.
        message = runAsNobody(job);
        if (!message)
            QSKIP("running as root and cannot switch to the user nobody, so no file is unwritable here");
    } else {
        message = job();
    }
    const QString expected = named(path) + " を読み書き用に開けません：";
    QVERIFY2(message->startsWith(expected) && message->size() > expected.size(), qPrintable(*message));
    QCOMPARE(fixture::readFile(path), content);
}

void TestBadFiles::syncFails_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("WriteDataTrue") << Operation::WriteDataTrue;
    QTest::newRow("WriteDataFalse") << Operation::WriteDataFalse;
}

// A flag that may not have reached the disk is reported like one that could not be written, and the buffer
// keeps the flag as read.
void TestBadFiles::syncFails()
{
    QFETCH(Operation, operation);

    QTemporaryDir dir;
    const QString path = dir.filePath(stagefile::DataFileName);
    QByteArray content = fixture::sampleFileBytes();
    content[stagefile::ClearedOffset] = 1; // record 1's flag reads 1, neither of the two that may be written
    fixture::writeFile(path, content);
    Leftovers state;
    // The error is set for this one call and cleared before the first check, since a failing check
    // returns at once and would leave it set for the next row.
    failingSyncError = EIO;
    const Status status = run(operation, path, 0, 0, 1, state);
    failingSyncError = 0;

    QVERIFY(!status.ok());
    QCOMPARE(status.message(), named(path) + QStringLiteral(" に書き込めません：") + qt_error_string(EIO));
    // The value 1 comes from the file: it is neither the 5 that Leftovers put there nor the -1 or
    // 0 that the operation tried to write.
    QCOMPARE(state.ProbRec.Cleared, std::int16_t(1));
}

QTEST_APPLESS_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
