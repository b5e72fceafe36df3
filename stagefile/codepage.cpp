// The two-byte text fields of the data file in code page 932 (windows-31j).
#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace stagefile {

namespace {
constexpr char CodePageName[] = "windows-31j";
constexpr int FieldLength = 2;
} // namespace

bool CodePageAvailable()
{
    return QStringDecoder(CodePageName).isValid() && QStringEncoder(CodePageName).isValid();
}

QString DecodeField(QByteArrayView field)
{
    QStringDecoder decoder(CodePageName);
    QString text = decoder.decode(field);
    if (text.size() < FieldLength)
        text = text.leftJustified(FieldLength, u' ');
    return text;
}

QByteArray EncodeField(const QString &text)
{
    QStringEncoder encoder(CodePageName);
    QByteArray bytes = encoder.encode(text);
    bytes.truncate(FieldLength);
    return bytes.leftJustified(FieldLength, ' ');
}

} // namespace stagefile
