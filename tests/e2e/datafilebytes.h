// Data files as bytes for the end-to-end cases: the generated file, one record's board, and files on disk.
#pragma once

#include "puzzle/board.h"
#include "stagefile/record.h"

#include <QByteArray>
#include <QString>

namespace e2e {

// The file the generator writes from seed 1: 300 records, every flag 00 00.
QByteArray generatedFile();

// The board of record n (1..300) of a file.
puzzle::Board boardOfRecord(const QByteArray &file, int n);

QByteArray readAll(const QString &path);
bool writeAll(const QString &path, const QByteArray &bytes);

// bytes with bytes 120..121 of record n set to the given flag.
QByteArray withFlag(QByteArray bytes, int n, char low, char high);

} // namespace e2e
