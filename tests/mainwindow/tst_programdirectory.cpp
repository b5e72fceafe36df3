// Finding the program's directory from the raw bytes of its path: entered when it holds the running program,
// refused with a message otherwise, and the working directory left as it was on a refusal.
#include "mainwindow/programdirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray workingDirectory()
{
    char buffer[8192];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray();
}

bool makeFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
    return fd >= 0 && ::close(fd) == 0;
}

} // namespace

class TestProgramDirectory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enter_data();
    void enter();

private:
    std::unique_ptr<QTemporaryDir> root_; // fresh for each case
    QByteArray before_;
};

void TestProgramDirectory::init()
{
    before_ = workingDirectory();
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(root_->path()));
}

void TestProgramDirectory::cleanup()
{
    QVERIFY(::chdir(before_.constData()) == 0);
    root_.reset();
}

void TestProgramDirectory::enter_data()
{
    QTest::addColumn<QByteArray>("folder"); // holds the running program "prog", below the working directory
    QTest::addColumn<QByteArray>("self");   // what stands for /proc/self/exe: "link" to the program, or the program
    QTest::addColumn<QByteArray>("argv0");
    QTest::addColumn<QByteArray>("entered"); // the folder entered, below the working directory; "" for a refusal

    const QByteArray shiftJis("\x83\x5E\x83\x59");
    const QByteArray latin1("spiele-f\xFC"
                            "r");
    QTest::newRow("Shift-JIS name, from the link") << shiftJis << QByteArray("link") << QByteArray("prog") << shiftJis;
    QTest::newRow("Latin-1 name, from the link") << latin1 << QByteArray("link") << QByteArray("prog") << latin1;
    QTest::newRow("no link, from the program's name")
        << shiftJis << QByteArray("self") << "./" + shiftJis + "/prog" << shiftJis;
    QTest::newRow("no link, name searched on the path")
        << shiftJis << QByteArray("self") << QByteArray("prog") << QByteArray();
    QTest::newRow("no link, name of another program")
        << shiftJis << QByteArray("self") << QByteArray("./other/prog") << QByteArray();
    QTest::newRow("nothing to stand for the program")
        << shiftJis << QByteArray("missing") << "./" + shiftJis + "/prog" << QByteArray();
}

void TestProgramDirectory::enter()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, self);
    QFETCH(QByteArray, argv0);
    QFETCH(QByteArray, entered);

    const QByteArray top = workingDirectory();
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    QVERIFY(makeFile(folder + "/prog"));
    QCOMPARE(::mkdir("other", 0755), 0);
    QVERIFY(makeFile("other/prog"));
    QByteArray selfLink = top + "/missing";
    if (self == "link") {
        selfLink = top + "/link";
        QCOMPARE(::symlink((top + '/' + folder + "/prog").constData(), selfLink.constData()), 0);
    } else if (self == "self") {
        selfLink = top + '/' + folder + "/prog"; // the file itself: no link to read, but the same file
    }

    const std::optional<QString> refusal = enterProgramDirectory(selfLink.constData(), argv0);
    if (entered.isEmpty()) {
        QVERIFY(refusal.has_value());
        QVERIFY2(refusal->contains(QStringLiteral("起動できません")), qPrintable(*refusal));
        QCOMPARE(workingDirectory(), top);
    } else {
        QVERIFY2(!refusal.has_value(), qPrintable(refusal.value_or(QString())));
        QCOMPARE(workingDirectory(), top + '/' + entered);
        QVERIFY(QFile::exists(QStringLiteral("./prog")));
    }
}

QTEST_APPLESS_MAIN(TestProgramDirectory)
#include "tst_programdirectory.moc"
