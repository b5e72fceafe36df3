// Reads the headers, the colour table and the rows field by field, checking every bound.
#include "bitmapreader.h"

namespace {

// Little-endian access to a byte array held by reference, so the array must outlive this object.
// The number readers check nothing themselves: call has() for the range first.
class Bytes {
public:
    explicit Bytes(const QByteArray &data) : data_(data) {}
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= data_.size(); }
    // Through uchar a byte of 0x80 or more stays positive; 0xFF reads as 255, not -1.
    int u8(qint64 at) const { return uchar(data_[at]); }
    int u16(qint64 at) const { return u8(at) | u8(at + 1) << 8; }
    // The upper half becomes quint32 before the shift, which keeps it out of an int's sign bit.
    // The qint64 result is never negative.
    qint64 u32(qint64 at) const { return qint64(quint32(u16(at)) | quint32(u16(at + 2)) << 16); }
    // Reads the same four bytes as two's complement: 0xFFFFFFFF becomes -1.
    qint64 s32(qint64 at) const { return qint32(quint32(u32(at))); }

private:
    const QByteArray &data_;
};

// Starts from an empty picture, so a caller never gets half-read pixels along with an error.
IndexedPicture failure(const QString &why)
{
    IndexedPicture picture;
    picture.error = why;
    return picture;
}

// Rows are padded to whole 4-byte units. For 39 pixels of 8 bits: (312 + 31) / 32 = 10 units, 40
// bytes.
qint64 rowBytes(qint64 width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The header, colour table and rows that bitmaps and icons share, from offset at.
IndexedPicture readDib(const Bytes &bytes, qint64 at, qint64 pixelsAt, bool isIcon)
{
    if (!bytes.has(at, 40))
        return failure("the info header is cut short");
    IndexedPicture picture;
    picture.infoHeaderSize = int(bytes.u32(at));
    if (picture.infoHeaderSize != 40)
        return failure(QStringLiteral("info header of %1 bytes, not 40").arg(picture.infoHeaderSize));
    const qint64 width = bytes.s32(at + 4);
    qint64 height = bytes.s32(at + 8);
    if (bytes.u16(at + 12) != 1)
        return failure("more than one plane");
    picture.bitsPerPixel = bytes.u16(at + 14);
    picture.compression = int(bytes.u32(at + 16));
    qint64 colours = bytes.u32(at + 32);
    if (picture.bitsPerPixel != 1 && picture.bitsPerPixel != 4 && picture.bitsPerPixel != 8)
        return failure(QStringLiteral("%1 bits per pixel is not an indexed depth").arg(picture.bitsPerPixel));
    if (picture.compression != 0)
        return failure("compressed");
    // An icon's header counts the colour rows and the mask rows together, so a 32 x 32 icon states
    // a height of 64.
    if (isIcon) {
        if (height % 2 != 0)
            return failure("an icon's height must count the colour rows and the mask");
        height /= 2;
    }
    // A negative height would mean rows stored from the top; it is refused here, and the loops
    // below rely on bottom-up rows. The upper limit keeps width * height within 16777216.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return failure("no sensible size");
    // Zero in the header means a full table: 16 colours at 4 bits, 256 at 8.
    if (colours == 0)
        colours = qint64(1) << picture.bitsPerPixel;
    if (colours > (qint64(1) << picture.bitsPerPixel))
        return failure("a colour table longer than the depth allows");
    const qint64 tableAt = at + 40;
    if (!bytes.has(tableAt, colours * 4))
        return failure("the colour table is cut short");
    for (qint64 i = 0; i < colours; ++i) {
        const qint64 e = tableAt + i * 4;
        // An entry holds blue, green, red and a fourth byte that is ignored; qRgb makes the colour
        // opaque.
        picture.palette.append(qRgb(bytes.u8(e + 2), bytes.u8(e + 1), bytes.u8(e)));
    }
    // Icons pass -1 because they store no pixel offset: their rows follow the colour table
    // directly.
    if (pixelsAt < 0)
        pixelsAt = tableAt + colours * 4;

    picture.width = int(width);
    picture.height = int(height);
    const qint64 stride = rowBytes(width, picture.bitsPerPixel);
    if (!bytes.has(pixelsAt, stride * height))
        return failure("the pixel rows are cut short");
    picture.indices.resize(size_t(width * height));
    for (qint64 row = 0; row < height; ++row) {
        const qint64 rowAt = pixelsAt + (height - 1 - row) * stride; // stored bottom-up
        for (qint64 x = 0; x < width; ++x) {
            const qint64 bit = x * picture.bitsPerPixel;
            const int byte = bytes.u8(rowAt + bit / 8);
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 gives shift 4 and x =
            // 1 gives shift 0, both in byte 0.
            const int shift = 8 - picture.bitsPerPixel - int(bit % 8);
            const int index = (byte >> shift) & ((1 << picture.bitsPerPixel) - 1);
            // Possible only when the table is shorter than the depth allows. Refusing it means
            // that each stored index has a palette entry.
            if (index >= picture.palette.size())
                return failure(QStringLiteral("pixel (%1, %2) lies beyond the colour table").arg(x).arg(row));
            picture.indices[size_t(row * width + x)] = index;
        }
    }
    if (isIcon) {
        // The mask follows the colour rows, one bit per pixel with its own row padding: 4 bytes
        // for 32 pixels. A set bit means transparent.
        const qint64 maskAt = pixelsAt + stride * height;
        const qint64 maskStride = rowBytes(width, 1);
        if (!bytes.has(maskAt, maskStride * height))
            return failure("the mask is cut short");
        picture.transparent.resize(size_t(width * height));
        for (qint64 row = 0; row < height; ++row) {
            const qint64 rowAt = maskAt + (height - 1 - row) * maskStride;
            for (qint64 x = 0; x < width; ++x)
                picture.transparent[size_t(row * width + x)] = (bytes.u8(rowAt + x / 8) >> (7 - x % 8)) & 1;
        }
    }
    return picture;
}

} // namespace

// Counts only what pixels refer to: unused palette entries are left out, and equal colours under
// different indices merge into one.
QSet<QRgb> IndexedPicture::coloursUsed() const
{
    QSet<QRgb> used;
    for (int index : indices)
        used.insert(palette.value(index));
    return used;
}

IndexedPicture readBitmapFile(const QByteArray &file)
{
    const Bytes bytes(file);
    // has() comes first, as it guards the two direct accesses to file that follow.
    if (!bytes.has(0, 14) || file[0] != 'B' || file[1] != 'M')
        return failure("no bitmap file header");
    if (bytes.u32(2) != file.size())
        return failure("the header's file size differs from the file's");
    // The info header starts right behind the 14-byte file header, whose field at byte 10 gives
    // the start of the pixels.
    return readDib(bytes, 14, bytes.u32(10), false);
}

IndexedPicture readIconFile(const QByteArray &file)
{
    const Bytes bytes(file);
    // A 6-byte directory header and one 16-byte entry must be there; type 1 marks an icon.
    if (!bytes.has(0, 6 + 16) || bytes.u16(0) != 0 || bytes.u16(2) != 1)
        return failure("no icon directory");
    if (bytes.u16(4) != 1)
        return failure("not exactly one image");
    // The entry has one byte per side, so 0 stands for 256.
    const int entryWidth = bytes.u8(6) == 0 ? 256 : bytes.u8(6);
    const int entryHeight = bytes.u8(7) == 0 ? 256 : bytes.u8(7);
    const qint64 size = bytes.u32(6 + 8);
    const qint64 at = bytes.u32(6 + 12);
    if (!bytes.has(at, size))
        return failure("the image lies beyond the file");
    IndexedPicture picture = readDib(bytes, at, -1, true);
    // The error is tested first so that the message from readDib is passed on rather than
    // replaced.
    if (picture.error.isEmpty() && (picture.width != entryWidth || picture.height != entryHeight))
        return failure("the directory entry and the image differ in size");
    if (picture.error.isEmpty() && bytes.u8(6 + 6) != picture.bitsPerPixel)
        return failure("the directory entry and the image differ in depth");
    return picture;
}
