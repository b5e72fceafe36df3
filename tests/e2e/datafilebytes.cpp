// Data files as bytes for the end-to-end cases: the generated file, one record's board, and files on disk.
#include "datafilebytes.h"

#include "puzzle/random.h"
#include "stagefile/stagefile.h"

#include <QFile>
#include <QTemporaryDir>

namespace e2e {

// Builds and edits data files in memory, so that a test can compare whole files byte for byte. The
// generated file is written once into a temporary folder, read back and kept for the process.
// boardOfRecord and withFlag find a record in such bytes through stagefile's offsets; readAll and
// writeAll carry them from and to disk.
QByteArray generatedFile()
{
    static const QByteArray bytes = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(stagefile::DataFileName));
        stagefile::StageRecord record;
        puzzle::Board board;
        puzzle::Random random(1);
        if (!stagefile::MakeAllProblems(path, record, board, random).ok())
            qFatal("e2e: the generator could not write a data file");
        return readAll(path);
    }();
    return bytes;
}

puzzle::Board boardOfRecord(const QByteArray &file, int n)
{
    puzzle::Board board;
    stagefile::copyRecordIntoBoard(
        stagefile::decodeRecord(QByteArrayView(file).sliced(stagefile::recordOffset(n), stagefile::RecordDataLength)),
        board);
    return board;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one give the same empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray withFlag(QByteArray bytes, int n, char low, char high)
{
    // For record 1 these are bytes 120 and 121; the caller's array keeps its old flag, since bytes
    // is a copy.
    const qint64 at = stagefile::recordOffset(n) + stagefile::ClearedOffset;
    bytes[at] = low;
    bytes[at + 1] = high;
    return bytes;
}

} // namespace e2e
