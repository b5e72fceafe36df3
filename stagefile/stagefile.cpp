// The four record operations on the data file, and writing a whole new file.
#include "stagefile.h"

#include "codepage.h"

#include "puzzle/blanks.h"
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
QString ShownPath(const QString &path)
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

QString Quoted(const QString &path)
{
    return QStringLiteral("データファイル \"%1\"").arg(ShownPath(path));
}

Status NotFound(const QString &path)
{
    return Status::Failure(QStringLiteral("%1 が見つかりません。").arg(Quoted(path)));
}

Status NameTooLong(const QString &path)
{
    return Status::Failure(QStringLiteral("%1 はパスが長すぎて開けません。").arg(Quoted(path)));
}

// One arg() for all: a "%1" in the path must not be taken for the next place holder.
Status TooShort(const QString &path, qint64 size)
{
    return Status::Failure(QStringLiteral("%1 が短すぎます（%2 バイト必要、%3 バイトしかありません）。")
                               .arg(Quoted(path), QString::number(CompleteFileSize), QString::number(size)));
}

Status CannotOpen(const QFile &file)
{
    return Status::Failure(QStringLiteral("%1 を読み書き用に開けません：%2").arg(Quoted(file.fileName()), file.errorString()));
}

Status CannotRead(const QFile &file)
{
    return Status::Failure(QStringLiteral("%1 を読み込めません：%2").arg(Quoted(file.fileName()), file.errorString()));
}

Status CannotWrite(const QFile &file)
{
    return Status::Failure(QStringLiteral("%1 に書き込めません：%2").arg(Quoted(file.fileName()), file.errorString()));
}

Status CannotSync(const QFile &file, int error)
{
    return Status::Failure(QStringLiteral("%1 に書き込めません：%2").arg(Quoted(file.fileName()), qt_error_string(error)));
}

Status NoCodePage(const QString &path)
{
    return Status::Failure(QStringLiteral("%1 の文字コード windows-31j をこの環境では変換できません。").arg(Quoted(path)));
}

Status NoSuchRecord(const QString &path, int n)
{
    return Status::Failure(
        QStringLiteral("%1 に記録 %2 はありません（1～%3）。").arg(Quoted(path), QString::number(n), QString::number(RecordCount)));
}

// The system refuses the name as a whole or one of its parts as too long, whether or not the file exists.
bool NameTooLongForSystem(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENAMETOOLONG;
}

// Opens an existing, complete data file for reading and writing; never creates one.
Status OpenExisting(QFile &file)
{
    if (!CodePageAvailable())
        return NoCodePage(file.fileName());
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        if (NameTooLongForSystem(file.fileName()))
            return NameTooLong(file.fileName());
        return file.exists() ? CannotOpen(file) : NotFound(file.fileName());
    }
    if (file.size() < CompleteFileSize)
        return TooShort(file.fileName(), file.size());
    return Status::Ok();
}

bool RecordNumberValid(int n) { return n >= 1 && n <= RecordCount; }

Status WriteAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    if (!file.seek(offset) || file.write(bytes) != bytes.size() || !file.flush())
        return CannotWrite(file);
    return Status::Ok();
}

// Opens the file and reads record n into ProbRec, which keeps what it held on any failure.
Status OpenRecord(QFile &file, int n, StageRecord &ProbRec)
{
    if (!RecordNumberValid(n))
        return NoSuchRecord(file.fileName(), n);
    if (Status opened = OpenExisting(file); !opened.ok())
        return opened;
    if (!file.seek(RecordOffset(n)))
        return CannotRead(file);
    const QByteArray bytes = file.read(RecordDataLength);
    if (bytes.size() != RecordDataLength)
        return bytes.size() < 0 ? CannotRead(file) : TooShort(file.fileName(), file.size());
    ProbRec = DecodeRecord(bytes);
    return Status::Ok();
}

} // namespace

QString FileInProgramDirectory(const QString &AppPath, const QString &name)
{
    return AppPath + QLatin1Char('/') + name;
}

StageFile::StageFile(QString path, StageRecord &ProbRec) : path_(std::move(path)), ProbRec_(ProbRec) {}

Status StageFile::CheckUsable() const
{
    QFile file(path_);
    return OpenExisting(file);
}

Status StageFile::ReadRecord(int n)
{
    QFile file(path_);
    return OpenRecord(file, n, ProbRec_);
}

// The record is read and its flag stored within one opening of the file.
Status StageFile::WriteFlag(int n, std::int16_t Cleared, Sync sync)
{
    QFile file(path_);
    if (Status read = OpenRecord(file, n, ProbRec_); !read.ok())
        return read;
    char flag[2];
    qToLittleEndian<std::int16_t>(Cleared, flag);
    if (Status written = WriteAt(file, RecordOffset(n) + ClearedOffset, QByteArray(flag, 2)); !written.ok())
        return written;
    if (sync == Sync::BeforeClose && ::fdatasync(file.handle()) != 0)
        return CannotSync(file, errno);
    // Only a stored flag reaches the buffer, so it never claims what the file does not hold.
    ProbRec_.Cleared = Cleared;
    return Status::Ok();
}

Status StageFile::GetProblem(std::int16_t GT, std::int16_t GL, std::int16_t GS, puzzle::Board &Prob)
{
    if (Status read = ReadRecord(puzzle::RecordNumber(GT, GL, GS)); !read.ok())
        return read;
    for (int c = 1; c <= puzzle::ColumnCount; ++c)
        for (int r = 1; r <= puzzle::RowCount; ++r)
            Prob(c, r) = puzzle::WithoutBlanks(ProbRec_.Cell(c, r));
    return Status::Ok();
}

Status StageFile::DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS, std::int16_t &Cleared)
{
    if (Status read = ReadRecord(puzzle::RecordNumber(GT, GL, GS)); !read.ok())
        return read;
    Cleared = ProbRec_.Cleared;
    return Status::Ok();
}

Status StageFile::WriteDataTrue(std::int16_t GT, std::int16_t GL, std::int16_t GS)
{
    return WriteFlag(puzzle::RecordNumber(GT, GL, GS), Solved, Sync::BeforeClose);
}

Status StageFile::WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS, Sync sync)
{
    return WriteFlag(puzzle::RecordNumber(GT, GL, GS), NotSolved, sync);
}

Status MakeAllProblems(const QString &path, StageRecord &ProbRec, puzzle::Board &Prob, puzzle::Random &random)
{
    if (!CodePageAvailable())
        return NoCodePage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return CannotOpen(file);
    // A fresh buffer: the fields no operation reads are blanks in every record, whatever was read before.
    ProbRec = StageRecord();
    const QByteArray unusedTail(RecordLength - RecordDataLength, '\0');
    for (std::int16_t t = 0; t < puzzle::TypeCount; ++t)
        for (std::int16_t l = 0; l < puzzle::LevelCount; ++l)
            for (std::int16_t s = 1; s <= puzzle::StagesPerLevel; ++s) {
                puzzle::MakeProblem(Prob, l, t, random);
                for (int c = 1; c <= puzzle::ColumnCount; ++c)
                    for (int j = 1; j <= puzzle::RowCount; ++j)
                        ProbRec.Cell(c, j) = PadField(Prob(c, j));
                const int n = puzzle::RecordNumber(t, l, s);
                if (Status written = WriteAt(file, RecordOffset(n), EncodeRecord(ProbRec) + unusedTail); !written.ok())
                    return written;
            }
    return Status::Ok();
}

} // namespace stagefile
