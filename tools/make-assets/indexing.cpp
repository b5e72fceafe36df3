// Exact mapping of flat colours to palette indices, and a median-cut quantiser for the photograph.
#include "indexing.h"

#include "colours.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

// Gives each pixel a palette index in one of two ways. toIndexed looks up exact colours and throws
// on an unexpected one, so a blended edge stops the run instead of being rounded. quantise starts
// with one Box of all pixels, keeps splitting the one with the largest error, and turns the boxes'
// means into the colour table. Boxes hold indices into one shared pixel list, and each pixel
// belongs to exactly one box.
QImage toIndexed(const QImage &flat, const QList<QRgb> &palette, const QList<QRgb> &allowed)
{
    // Checked before any pixel, so a colour missing from the palette is reported even if the
    // picture never uses it.
    for (QRgb colour : allowed) {
        if (!palette.contains(colour))
            throw std::runtime_error(QStringLiteral("colour #%1 is not in the palette")
                                         .arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))
                                         .toStdString());
    }
    const QImage rgb = flat.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // The comparison covers the alpha byte too, so it is set to the ff that the named
            // colours carry.
            const QRgb colour = in[x] | 0xff000000;
            if (!allowed.contains(colour))
                throw std::runtime_error(QStringLiteral("stray colour #%1 at (%2, %3)")
                                             .arg(colour & 0xffffff, 6, 16, QLatin1Char('0'))
                                             .arg(x)
                                             .arg(y)
                                             .toStdString());
            // indexOf finds the first match, so a listed black keeps its own place rather than
            // that of a padding entry.
            out[x] = uchar(palette.indexOf(colour));
        }
    }
    return indexed;
}

namespace {

using Rgb = std::array<int, 3>;

struct Box {
    std::vector<int> pixels; // indices into the picture
    double error = 0;        // sum of squared distances from the mean
    Rgb mean{};
    bool splittable = false;
};

Rgb rgbOf(QRgb colour) { return {qRed(colour), qGreen(colour), qBlue(colour)}; }

// Needs at least one pixel, as it divides by the count and reads the front one.
void measure(Box &box, const std::vector<Rgb> &colours)
{
    std::array<double, 3> sum{};
    for (int i : box.pixels)
        for (int c = 0; c < 3; ++c)
            sum[c] += colours[i][c];
    std::array<double, 3> mean{};
    for (int c = 0; c < 3; ++c)
        mean[c] = sum[c] / double(box.pixels.size());
    box.error = 0;
    box.splittable = false;
    for (int i : box.pixels) {
        for (int c = 0; c < 3; ++c) {
            const double d = colours[i][c] - mean[c];
            box.error += d * d;
        }
        if (colours[i] != colours[box.pixels.front()])
            box.splittable = true;
    }
    for (int c = 0; c < 3; ++c)
        box.mean[c] = int(mean[c] + 0.5);
}

// Splits along the channel of widest spread, at the median.
std::pair<Box, Box> split(const Box &box, const std::vector<Rgb> &colours)
{
    int channel = 0;
    int widest = -1;
    for (int c = 0; c < 3; ++c) {
        const auto [lo, hi] = std::minmax_element(box.pixels.begin(), box.pixels.end(),
                                                  [&](int a, int b) { return colours[a][c] < colours[b][c]; });
        if (colours[*hi][c] - colours[*lo][c] > widest) {
            widest = colours[*hi][c] - colours[*lo][c];
            channel = c;
        }
    }
    std::vector<int> sorted = box.pixels;
    std::sort(sorted.begin(), sorted.end(), [&](int a, int b) { return colours[a][channel] < colours[b][channel]; });
    // Never cut between equal values, so both halves differ from each other.
    auto cut = sorted.begin() + qsizetype(sorted.size() / 2);
    const int value = colours[*cut][channel];
    auto firstEqual = std::find_if(sorted.begin(), sorted.end(), [&](int i) { return colours[i][channel] == value; });
    // The values 1 5 5 5 9 are cut at the first 5, giving 1 and 5 5 5 9. In 5 5 5 9 the middle
    // value is also the first, so the cut moves on to the 9. A splittable box has such a larger
    // value, so neither half is empty, as measure requires.
    cut = firstEqual != sorted.begin()
              ? firstEqual
              : std::find_if(sorted.begin(), sorted.end(), [&](int i) { return colours[i][channel] != value; });
    Box low, high;
    low.pixels.assign(sorted.begin(), cut);
    high.pixels.assign(cut, sorted.end());
    measure(low, colours);
    measure(high, colours);
    return {low, high};
}

// Counts rounded means, because two boxes can round to the same colour and then share one table
// entry.
int distinctMeans(const std::vector<Box> &boxes)
{
    QSet<QRgb> means;
    for (const Box &box : boxes)
        means.insert(qRgb(box.mean[0], box.mean[1], box.mean[2]));
    return int(means.size());
}

} // namespace

QImage quantise(const QImage &photo, int colours)
{
    const QImage rgb = photo.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    std::vector<Rgb> pixels;
    pixels.reserve(size_t(width) * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(rgbOf(rgb.pixel(x, y)));

    std::vector<Box> boxes(1);
    boxes[0].pixels.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        boxes[0].pixels[i] = int(i);
    measure(boxes[0], pixels);

    while (distinctMeans(boxes) < colours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            // An unsplittable box ranks at -1, below any real error, so it comes out on top only
            // when no box can be split.
            return (a.splittable ? a.error : -1) < (b.splittable ? b.error : -1);
        });
        if (!worst->splittable)
            break;
        auto [low, high] = split(*worst, pixels);
        *worst = std::move(low);
        // This comes after the low half is stored through worst, because push_back may move the
        // vector's storage and invalidate that iterator.
        boxes.push_back(std::move(high));
    }

    QList<QRgb> table;
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    for (const Box &box : boxes) {
        const QRgb colour = qRgb(box.mean[0], box.mean[1], box.mean[2]);
        qsizetype index = table.indexOf(colour);
        // Boxes with equal means share an entry, so the table is as long as distinctMeans counted.
        // It must not pass 256, since an index is one byte.
        if (index < 0) {
            index = table.size();
            table.append(colour);
        }
        // Undoes the row-by-row numbering: at width 342, pixel 700 is row 2, column 16.
        for (int i : box.pixels)
            indexed.scanLine(i / width)[i % width] = uchar(index);
    }
    indexed.setColorTable(palette256(table));
    return indexed;
}
