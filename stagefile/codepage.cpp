// The two-byte text fields of the data file in code page 932 (windows-31j).
#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace stagefile {

namespace {
constexpr char CodePageName[] = "windows-31j";

// Digits and blanks, the bytes of most fields, are the same single bytes in the code page as in ASCII.
bool isPlain(char16_t c) { return c == u' ' || (c >= u'0' && c <= u'9'); }

bool isLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Whether the field ends in a lead byte whose second byte is missing.
bool endsUnfinished(QByteArrayView field)
{
    qsizetype i = 0;
    while (i < field.size())
        i += isLeadByte(static_cast<unsigned char>(field[i])) ? 2 : 1;
    return i > field.size();
}

// Opening a converter costs far more than a field's conversion, so each thread keeps one of each.
// Stateless: a lead byte or surrogate left over at the end of one field never joins the next.
QStringDecoder &decoder()
{
    thread_local QStringDecoder decoder(CodePageName, QStringConverter::Flag::Stateless);
    return decoder;
}

QStringEncoder &encoder()
{
    thread_local QStringEncoder encoder(CodePageName, QStringConverter::Flag::Stateless);
    return encoder;
}
} // namespace

bool codePageAvailable() { return decoder().isValid() && encoder().isValid(); }

QString decodeField(QByteArrayView field)
{
    QString text;
    if (std::all_of(field.begin(), field.end(), [](char byte) { return isPlain(char16_t(byte)); }))
        text = QString::fromLatin1(field);
    else if (endsUnfinished(field))
        // The converter drops an unfinished character without a trace; its cell would read as empty or as a
        // shorter valid one.
        text = QString(decoder().decode(field.chopped(1))) + QChar(QChar::ReplacementCharacter);
    else
        text = QString(decoder().decode(field));
    if (text.size() < FieldLength)
        text = text.leftJustified(FieldLength, u' ');
    return text;
}

QByteArray encodeField(const QString &text)
{
    QByteArray bytes = std::all_of(text.begin(), text.end(), [](QChar c) { return isPlain(c.unicode()); })
                           ? text.toLatin1()
                           : QByteArray(encoder().encode(text));
    bytes.truncate(FieldLength);
    return bytes.leftJustified(FieldLength, ' ');
}

} // namespace stagefile
