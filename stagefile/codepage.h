// The two-byte text fields of the data file in code page 932 (windows-31j).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace stagefile {

// Whether this Qt can convert code page 932 at all; without it no field can be read or written.
bool CodePageAvailable();

// Decodes a 2-byte field, filled up with blanks to 2 characters; a lead byte without its second byte gives U+FFFD.
QString DecodeField(QByteArrayView field);
// Encodes a text into its 2-byte field: cut to 2 bytes, filled up with blanks (0x20).
QByteArray EncodeField(const QString &text);

} // namespace stagefile
