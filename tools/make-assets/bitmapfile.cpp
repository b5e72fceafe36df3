// The bitmap and icon writer: BITMAPINFOHEADER, BI_RGB, bottom-up rows padded to four bytes.
#include "bitmapfile.h"

#include "littleendian.h"

#include <stdexcept>

namespace {

// Serialises an indexed image field by field into one byte array. Both entry points run
// checkIndexed first, which the later steps rely on, then let deviceIndependentBitmap build the
// header, colour table and rows, and finally put their own file header in front. The order of the
// put calls is the file layout, so adding or moving one shifts all that follows.
constexpr int InfoHeaderSize = 40;
constexpr int FileHeaderSize = 14;
constexpr int PixelsPerMetre = 3780; // 96 dots per inch

// Rounds the bits up to whole 32-bit words: 39 pixels at 4 bits are 156 bits, so 5 words or 20
// bytes.
int rowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

void checkIndexed(const QImage &indexed, int bitsPerPixel)
{
    if (bitsPerPixel != 4 && bitsPerPixel != 8)
        throw std::invalid_argument("only 4 and 8 bits per pixel are written");
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != (1 << bitsPerPixel))
        throw std::invalid_argument("the image needs an indexed format and a full colour table");
}

QByteArray pixelRows(const QImage &indexed, int bitsPerPixel)
{
    const int stride = rowBytes(indexed.width(), bitsPerPixel);
    // The zero fill matters: 4-bit pixels are merged in with OR, the even one in the high half, so
    // indices 10 and 3 become 0xA3.
    QByteArray rows(qsizetype(stride) * indexed.height(), '\0');
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *in = indexed.constScanLine(indexed.height() - 1 - y);
        char *out = rows.data() + qsizetype(stride) * y;
        for (int x = 0; x < indexed.width(); ++x) {
            // With a 16-entry table this also keeps an index within four bits, so it cannot spill
            // into its neighbour's half of the byte.
            if (in[x] >= indexed.colorCount())
                throw std::invalid_argument("a pixel's index lies beyond the colour table");
            if (bitsPerPixel == 8)
                out[x] = char(in[x]);
            else
                out[x / 2] = char(out[x / 2] | (x % 2 == 0 ? in[x] << 4 : in[x]));
        }
    }
    return rows;
}

// An icon stores twice the height: the colour rows, then the transparency mask.
QByteArray deviceIndependentBitmap(const QImage &indexed, int bitsPerPixel, bool withMask)
{
    const QByteArray colourRows = pixelRows(indexed, bitsPerPixel);
    const QByteArray maskRows(withMask ? qsizetype(rowBytes(indexed.width(), 1)) * indexed.height() : 0, '\0');
    QByteArray out;
    put32(out, InfoHeaderSize);
    put32(out, indexed.width());
    put32(out, indexed.height() * (withMask ? 2 : 1));
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, 0); // BI_RGB
    // The mask counts too: a 32 by 32 icon has 512 + 128 = 640 bytes.
    put32(out, colourRows.size() + maskRows.size());
    put32(out, withMask ? 0 : PixelsPerMetre);
    put32(out, withMask ? 0 : PixelsPerMetre);
    put32(out, withMask ? 0 : indexed.colorCount());
    put32(out, 0);
    for (QRgb colour : indexed.colorTable()) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    return out + colourRows + maskRows;
}

} // namespace

QByteArray bitmapFile(const QImage &indexed, int bitsPerPixel)
{
    checkIndexed(indexed, bitsPerPixel);
    const QByteArray dib = deviceIndependentBitmap(indexed, bitsPerPixel, false);
    QByteArray out("BM");
    put32(out, FileHeaderSize + dib.size());
    put32(out, 0);
    // Where the pixel rows start: 14 + 40 + 16 * 4 = 118 with 16 colours, 1078 with 256.
    put32(out, FileHeaderSize + InfoHeaderSize + indexed.colorCount() * 4);
    return out + dib;
}

QByteArray iconFile(const QImage &indexed)
{
    checkIndexed(indexed, 4);
    // The directory entry below stores each dimension in a single byte.
    if (indexed.width() > 255 || indexed.height() > 255)
        throw std::invalid_argument("an icon image is at most 255 pixels wide and high");
    const QByteArray dib = deviceIndependentBitmap(indexed, 4, true);
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, 1); // one image
    out.append(char(indexed.width()));
    out.append(char(indexed.height()));
    out.append(char(16));
    out.append('\0');
    put16(out, 1);
    put16(out, 4);
    put32(out, dib.size());
    put32(out, 6 + 16);
    return out + dib;
}
