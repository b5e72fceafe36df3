// Finding and entering the program's directory by raw bytes, one path part at a time.
#include "mainwindow/programdirectory.h"

#include "mainwindow/filedescriptor.h"

#include <QList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ProgramPath {
    QByteArray directory; // absolute, or relative to the working directory; "" stands for "."
    QByteArray file;      // the program's own name in it
};

ProgramPath split(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray(), path};
    return {slash == 0 ? QByteArray("/") : path.first(slash), path.sliced(slash + 1)};
}

// The link's target; empty when the system cannot give it.
QByteArray linkTarget(const char *link)
{
    for (qsizetype size = 4096; size <= 1 << 20; size *= 4) {
        QByteArray target(size, Qt::Uninitialized);
        const ssize_t got = ::readlink(link, target.data(), size_t(size));
        if (got < 0)
            return {};
        if (got < size)
            return target.first(got);
    }
    return {};
}

// Opens a directory part by part, so that no call sees more of the path than one part: a path over the
// system's limit opens all the same.
FileDescriptor openDirectory(const QByteArray &directory)
{
    FileDescriptor current(::open(directory.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const QList<QByteArray> parts = directory.split('/');
    for (const QByteArray &part : parts) {
        if (!current.valid())
            break;
        if (!part.isEmpty())
            current = FileDescriptor(::openat(current.get(), part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    return current;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Enters the directory when it holds the running program itself.
bool enter(const ProgramPath &path, const struct stat &self)
{
    if (path.file.isEmpty())
        return false;
    const FileDescriptor directory = openDirectory(path.directory);
    struct stat found;
    return directory.valid() && ::fstatat(directory.get(), path.file.constData(), &found, 0) == 0
           && sameFile(found, self) && ::fchdir(directory.get()) == 0;
}

QString refusal(const QString &reason)
{
    return QStringLiteral(
               "Tazmir C を起動できません：%1。データファイルと効果音はプログラムと同じフォルダーから読むため、"
               "そのフォルダーが分からないまま始めることはできません。")
        .arg(reason);
}

} // namespace

std::optional<QString> enterProgramDirectory(const char *selfLink, const QByteArray &argv0)
{
    struct stat self;
    if (::stat(selfLink, &self) != 0)
        return refusal(QStringLiteral("実行中のプログラムのファイルを調べられません"));
    if (const QByteArray target = linkTarget(selfLink); !target.isEmpty() && enter(split(target), self))
        return std::nullopt;
    // A name without a slash was found on the search path, whose directory is not known here.
    if (argv0.contains('/') && enter(split(argv0), self))
        return std::nullopt;
    return refusal(QStringLiteral("プログラムのあるフォルダーを特定できません"));
}
