// The real program, copied with its data file and sounds into a folder that Qt cannot name (not UTF-8, or a path
// over the system's limit): it starts and reads its own data file there, and no file of its own elsewhere.
#include "datafilebytes.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString ProgramFile = QStringLiteral(TAZMIR_PROGRAM);
const QString SoundsDir = QStringLiteral(TAZMIR_ASSETS_DIR);
constexpr int StartDeadlineMs = 30000;
// The start-up opens the data file to check it, to read stage 1 and to read its flag: three openings show that
// it plays; a refusal stops after the first.
constexpr int OpeningsOfAStart = 3;

// A folder made and kept open part by part, so that no call sees more of its path than one part.
class DeepFolder {
public:
    DeepFolder(const QString &top, const QList<QByteArray> &parts) : parts_(parts)
    {
        fds_ << ::open(QFile::encodeName(top).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        for (const QByteArray &part : parts_) {
            if (fds_.last() < 0 || ::mkdirat(fds_.last(), part.constData(), 0755) != 0) {
                fds_ << -1;
                return;
            }
            fds_ << ::openat(fds_.last(), part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
    }
    ~DeepFolder()
    {
        for (const QByteArray &name : files_)
            ::unlinkat(fd(), name.constData(), 0);
        for (qsizetype i = parts_.size(); i > 0; --i)
            if (fds_.size() > i && fds_[i] >= 0) {
                ::close(fds_[i]);
                ::unlinkat(fds_[i - 1], parts_[i - 1].constData(), AT_REMOVEDIR);
            }
        if (fds_[0] >= 0)
            ::close(fds_[0]);
    }

    int fd() const { return fds_.size() == parts_.size() + 1 ? fds_.last() : -1; }

    bool put(const QByteArray &name, const QByteArray &bytes, mode_t mode = 0644)
    {
        const int file = ::openat(fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file < 0)
            return false;
        files_ << name;
        const bool written = ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return ::close(file) == 0 && written;
    }

    QByteArray get(const QByteArray &name) const
    {
        const int file = ::openat(fd(), name.constData(), O_RDONLY | O_CLOEXEC);
        QByteArray bytes;
        char buffer[65536];
        for (ssize_t got; file >= 0 && (got = ::read(file, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        if (file >= 0)
            ::close(file);
        return bytes;
    }

private:
    QList<QByteArray> parts_;
    QList<int> fds_;
    QList<QByteArray> files_;
};

QByteArray joined(const QList<QByteArray> &parts) { return parts.join('/'); }

} // namespace

class TestRealProgramDirectory : public QObject {
    Q_OBJECT
private slots:
    void playsFromItsFolder_data();
    void playsFromItsFolder();
};

void TestRealProgramDirectory::playsFromItsFolder_data()
{
    QTest::addColumn<QList<QByteArray>>("parts"); // the folder's path below a temporary folder
    QTest::addColumn<bool>("fromInside");         // started as "./TazmirC" from its folder, else by its full path

    const QByteArray shiftJis("\x83\x5E\x83\x59");
    QTest::newRow("Shift-JIS name") << QList<QByteArray>{shiftJis} << false;
    QTest::newRow("Latin-1 name") << QList<QByteArray>{QByteArray("spiele-f\xFC"
                                                                  "r")}
                                  << false;
    QList<QByteArray> deep(25, QByteArray(200, 'd'));
    deep << shiftJis;
    QTest::newRow("over 5,000 bytes, Shift-JIS at the end") << deep << true;
}

void TestRealProgramDirectory::playsFromItsFolder()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(bool, fromInside);

    QTemporaryDir top;
    const QByteArray topPath = QFile::encodeName(top.path());
    DeepFolder folder(top.path(), parts);
    QVERIFY2(folder.fd() >= 0, "the folder could not be made");
    const QByteArray data = e2e::generatedFile();
    QVERIFY(folder.put("TazmirC", e2e::readAll(ProgramFile), 0755));
    QVERIFY(folder.put("TazmirC.DAT", data));
    for (const char *sound : {"giii.wav", "Tatatan.wav"})
        QVERIFY(folder.put(sound, e2e::readAll(SoundsDir + u'/' + QLatin1StringView(sound))));

    const QByteArray trace = topPath + "/trace";
    const QByteArray program = fromInside ? QByteArray("./TazmirC") : topPath + '/' + joined(parts) + "/TazmirC";
    const pid_t tracer = ::fork();
    if (tracer == 0) {
        // Started from the root, unless from inside: a name that fell back to the root would be found there.
        if (fromInside ? ::fchdir(folder.fd()) != 0 : ::chdir("/") != 0)
            ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execlp("strace", "strace", "-f", "-qq", "-e", "trace=open,openat,creat", "-o", trace.constData(),
                 program.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    QVERIFY(tracer > 0);

    // The program plays until it is ended: wait for the openings of its start, then end it. The trace's first
    // line is the program's own first call.
    static const QRegularExpression dataFileOpened(
        QStringLiteral(R"re(^\d+ +open(at)?\(.*"[^"]*TazmirC\.DAT".* = \d+$)re"));
    QStringList lines;
    int openings = 0;
    for (QDeadlineTimer deadline(StartDeadlineMs); openings < OpeningsOfAStart && !deadline.hasExpired();) {
        QTest::qWait(20);
        lines = QString::fromUtf8(e2e::readAll(QFile::decodeName(trace))).split(u'\n');
        openings = int(lines.filter(dataFileOpened).size());
    }
    // Killing the tracer alone would leave the program running, untraced.
    const pid_t game = lines.first().section(u' ', 0, 0).toInt();
    ::kill(game > 0 ? game : tracer, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(tracer, &status, 0), tracer);

    QVERIFY2(openings >= OpeningsOfAStart, qPrintable(lines.filter(QStringLiteral("TazmirC.DAT")).join(u'\n')));
    // Every file of its own is opened from inside its folder, by a relative name; never by one that would lie
    // elsewhere, as "/TazmirC.DAT" did.
    static const QRegularExpression ownFile(QStringLiteral(R"re("([^"]*(TazmirC\.DAT|giii\.wav|Tatatan\.wav))")re"));
    for (const QString &line : lines)
        if (const QRegularExpressionMatch match = ownFile.match(line); match.hasMatch())
            QVERIFY2(match.captured(1).startsWith(QStringLiteral("./")), qPrintable(line));
    QCOMPARE(folder.get("TazmirC.DAT"), data);
}

QTEST_GUILESS_MAIN(TestRealProgramDirectory)
#include "tst_realprogramdirectory.moc"
