// The four record operations on the data file, and writing a whole new file.
#include "stagefile.h"

#include "codepage.h"

#include "puzzle/generator.h"
#include "puzzle/selection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace stagefile {

namespace {

// The path is shortened in its middle: a message box grows with its text, and one taller or wider than the
// screen puts its buttons out of reach.
QString shownPath(const QString &path)
{
    constexpr qsizetype Kept = 32; // characters at either end
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (native.size() <= 2 * Kept + 1)
        return native;
    qsizetype head = Kept, tail = Kept;
    if (native[head - 1].isHighSurrogate())
        --head;
    if (native[native.size() - tail].isLowSurrogate())
        --tail;
    return native.first(head) + QChar(0x2026) + native.last(tail);
}

QString quoted(const QString &path) { return QStringLiteral("データファイル \"%1\"").arg(shownPath(path)); }

Status notFound(const QString &path)
{
    return Status::failure(QStringLiteral("%1 が見つかりません。").arg(quoted(path)));
}

Status nameTooLong(const QString &path)
{
    return Status::failure(QStringLiteral("%1 はパスが長すぎて開けません。").arg(quoted(path)));
}

// One arg() for all: a "%1" in the path must not be taken for the next place holder.
Status tooShort(const QString &path, qint64 size)
{
    return Status::failure(QStringLiteral("%1 が短すぎます（%2 バイト必要、%3 バイトしかありません）。")
                               .arg(quoted(path), QString::number(CompleteFileSize), QString::number(size)));
}

Status cannotOpen(const QFile &file)
{
    return Status::failure(
        QStringLiteral("%1 を読み書き用に開けません：%2").arg(quoted(file.fileName()), file.errorString()));
}

Status cannotRead(const QFile &file)
{
    return Status::failure(QStringLiteral("%1 を読み込めません：%2").arg(quoted(file.fileName()), file.errorString()));
}

Status cannotWrite(const QFile &file)
{
    return Status::failure(QStringLiteral("%1 に書き込めません：%2").arg(quoted(file.fileName()), file.errorString()));
}

Status cannotSync(const QFile &file, int error)
{
    return Status::failure(
        QStringLiteral("%1 に書き込めません：%2").arg(quoted(file.fileName()), qt_error_string(error)));
}

Status noCodePage(const QString &path)
{
    return Status::failure(
        QStringLiteral("%1 の文字コード windows-31j をこの環境では変換できません。").arg(quoted(path)));
}

Status noSuchRecord(const QString &path, int n)
{
    return Status::failure(QStringLiteral("%1 に記録 %2 はありません（1～%3）。")
                               .arg(quoted(path), QString::number(n), QString::number(RecordCount)));
}

// The system refuses the name as a whole or one of its parts as too long, whether or not the file exists.
bool nameTooLongForSystem(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENAMETOOLONG;
}

// Opens an existing, complete data file for reading and writing; never creates one.
Status openExisting(QFile &file)
{
    if (!codePageAvailable())
        return noCodePage(file.fileName());
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        if (nameTooLongForSystem(file.fileName()))
            return nameTooLong(file.fileName());
        return file.exists() ? cannotOpen(file) : notFound(file.fileName());
    }
    if (file.size() < CompleteFileSize)
        return tooShort(file.fileName(), file.size());
    return Status::success();
}

bool recordNumberValid(int n) { return n >= 1 && n <= RecordCount; }

Status writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    if (!file.seek(offset) || file.write(bytes) != bytes.size() || !file.flush())
        return cannotWrite(file);
    return Status::success();
}

// Opens the file and reads record n into ProbRec, which keeps what it held on any failure.
Status openRecord(QFile &file, int n, StageRecord &ProbRec)
{
    if (!recordNumberValid(n))
        return noSuchRecord(file.fileName(), n);
    if (Status opened = openExisting(file); !opened.ok())
        return opened;
    if (!file.seek(recordOffset(n)))
        return cannotRead(file);
    const QByteArray bytes = file.read(RecordDataLength);
    if (bytes.size() != RecordDataLength)
        return bytes.size() < 0 ? cannotRead(file) : tooShort(file.fileName(), file.size());
    ProbRec = decodeRecord(bytes);
    return Status::success();
}

} // namespace

QString fileInProgramDirectory(const QString &AppPath, const QString &name)
{
    return AppPath + QLatin1Char('/') + name;
}

// ProbRec is held by reference, so the caller's record must outlive this object. The file is not
// touched until an operation runs.
StageFile::StageFile(QString path, StageRecord &ProbRec) : path_(std::move(path)), ProbRec_(ProbRec) {}

Status StageFile::checkUsable() const
{
    QFile file(path_);
    return openExisting(file);
}

Status StageFile::readRecord(int n)
{
    QFile file(path_);
    return openRecord(file, n, ProbRec_);
}

// The record is read and its flag stored within one opening of the file.
Status StageFile::writeFlag(int n, std::int16_t Cleared, Sync sync)
{
    QFile file(path_);
    if (Status read = openRecord(file, n, ProbRec_); !read.ok())
        return read;
    char flag[2];
    qToLittleEndian<std::int16_t>(Cleared, flag);
    if (Status written = writeAt(file, recordOffset(n) + ClearedOffset, QByteArray(flag, 2)); !written.ok())
        return written;
    if (sync == Sync::BeforeClose && ::fdatasync(file.handle()) != 0)
        return cannotSync(file, errno);
    // Only a stored flag reaches the buffer, so it never claims what the file does not hold.
    ProbRec_.Cleared = Cleared;
    return Status::success();
}

Status StageFile::GetProblem(std::int16_t GT, std::int16_t GL, std::int16_t GS, puzzle::Board &Prob)
{
    if (Status read = readRecord(puzzle::recordNumber(GT, GL, GS)); !read.ok())
        return read;
    copyRecordIntoBoard(ProbRec_, Prob);
    return Status::success();
}

Status StageFile::DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS, std::int16_t &Cleared)
{
    if (Status read = readRecord(puzzle::recordNumber(GT, GL, GS)); !read.ok())
        return read;
    Cleared = ProbRec_.Cleared;
    return Status::success();
}

Status StageFile::WriteDataTrue(std::int16_t GT, std::int16_t GL, std::int16_t GS)
{
    return writeFlag(puzzle::recordNumber(GT, GL, GS), Solved, Sync::BeforeClose);
}

Status StageFile::WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS, Sync sync)
{
    return writeFlag(puzzle::recordNumber(GT, GL, GS), NotSolved, sync);
}

Status MakeAllProblems(const QString &path, StageRecord &ProbRec, puzzle::Board &Prob, puzzle::Random &random)
{
    if (!codePageAvailable())
        return noCodePage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return cannotOpen(file);
    // A fresh buffer: the fields no operation reads are blanks in every record, whatever was read before.
    ProbRec = StageRecord();
    const QByteArray unusedTail(RecordLength - RecordDataLength, '\0');
    for (std::int16_t t = 0; t < puzzle::TypeCount; ++t)
        for (std::int16_t l = 0; l < puzzle::LevelCount; ++l)
            for (std::int16_t s = 1; s <= puzzle::StagesPerLevel; ++s) {
                puzzle::MakeProblem(Prob, l, t, random);
                copyBoardIntoRecord(Prob, ProbRec);
                const int n = puzzle::recordNumber(t, l, s);
                if (Status written = writeAt(file, recordOffset(n), encodeRecord(ProbRec) + unusedTail); !written.ok())
                    return written;
            }
    return Status::success();
}

} // namespace stagefile
