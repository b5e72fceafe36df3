// The two-byte text fields of the data file in code page 932 (windows-31j).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace stagefile {

// Bytes in a field, and characters in the text a field holds once filled up with blanks.
inline constexpr int FieldLength = 2;

// Whether this Qt can convert code page 932 at all; without it no field can be read or written.
bool codePageAvailable();

// Decodes a 2-byte field, filled up with blanks to 2 characters; a lead byte without its second byte gives U+FFFD.
QString decodeField(QByteArrayView field);
// Encodes a text into its 2-byte field: cut to 2 bytes, filled up with blanks (0x20).
QByteArray encodeField(const QString &text);

} // namespace stagefile
