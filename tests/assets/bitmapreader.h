// A small reader of indexed Windows bitmaps and icons, independent of the writer and of Qt's.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSet>
#include <QString>

#include <vector>

struct IndexedPicture {
    QString error; // empty when the file was read
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int compression = -1;
    int infoHeaderSize = 0;
    QList<QRgb> palette;
    std::vector<int> indices;      // row by row from the top
    std::vector<bool> transparent; // icons only: the mask, row by row from the top

    int indexAt(int x, int y) const { return indices[size_t(y) * size_t(width) + size_t(x)]; }
    QRgb colourAt(int x, int y) const { return palette.value(indexAt(x, y)); }
    QSet<QRgb> coloursUsed() const;
};

IndexedPicture readBitmapFile(const QByteArray &file);
IndexedPicture readIconFile(const QByteArray &file);
