// make-assets: draws every picture and synthesises both sounds into the folder it is given.
#include "bitmapfile.h"
#include "colours.h"
#include "indexing.h"
#include "pictures.h"
#include "sounds.h"
#include "wavefile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

using namespace Colour;

// Runs one job per output file: build the bytes in memory, then save them. For each row of
// Pictures, main chains draw, toIndexed and bitmapFile inside make; the icon, photograph and
// sounds go through make with builders of their own. Failures travel as exceptions: make adds the
// file's path, and main prints the message and returns 1. The first failure ends the run, and
// files saved before it stay.
struct Picture {
    const char *file;
    // Either 4 or 8; at 4 each colour must be in standardPalette16, or toIndexed throws.
    int bitsPerPixel;
    QList<QRgb> colours; // the only colours it may use
    QImage (*draw)();
};

// Has to stand before Pictures, which copies it during start-up. ButtonFace is not among the 16
// standard colours, so pictures using it need 8 bits.
const QList<QRgb> ArrowColours{Black, White, DarkGrey, ButtonFace};

const Picture Pictures[] = {
    {"background.bmp", 8, {Black, DarkGreen, BrightGreen}, drawBackground},
    {"footprint.bmp", 8, {Navy, Yellow}, drawFootprint},
    {"skulls.bmp", 4, {Red, Black, White}, drawSkulls},
    {"tokyo.bmp", 4, {White, Black}, drawTokyo},
    {"anatomical-heads.bmp", 4, {Red, Black}, drawAnatomicalHeads},
    {"kitten.bmp", 4, {Navy, Black}, drawKitten},
    {"rib-cage.bmp", 4, {Red, Black}, drawRibCage},
    {"hearts.bmp", 4, {Red, Black, White}, drawHearts},
    {"lips.bmp", 4, {Black, Blue}, drawLips},
    {"soldier.bmp", 4, {Navy, Black}, drawSoldier},
    {"title-card.bmp", 4, {DarkGreen, LightGrey, Black, Yellow}, drawTitleCard},
    {"arrow-up-raised.bmp", 8, ArrowColours, drawArrowUpRaised},
    {"arrow-up-pressed.bmp", 8, ArrowColours, drawArrowUpPressed},
    {"arrow-down-raised.bmp", 8, ArrowColours, drawArrowDownRaised},
    {"arrow-down-pressed.bmp", 8, ArrowColours, drawArrowDownPressed},
    {"flat-face.bmp", 8, {Black, White, ButtonFace}, drawFlatFace},
};

// quantise may return one colour more, and 245 still fits the 256 entries.
constexpr int PhotographColours = 244;

void save(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // existing file as it was.
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

void make(const QDir &folder, const QString &name, const auto &build)
{
    try {
        // build runs inside the try as well, so a drawing error is reported with the path just
        // like a write error.
        save(folder, name, build());
    } catch (const std::exception &error) {
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(folder.filePath(name), QString::fromStdString(error.what())).toStdString());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the game's pictures and synthesises its sounds.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where to write the files (created if missing).");
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // showHelp ends the program, so exactly one argument is present here.
    const QDir folder(parser.positionalArguments().constFirst());
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "make-assets: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    try {
        for (const Picture &picture : Pictures) {
            make(folder, picture.file, [&] {
                // bitmapFile demands exactly 16 or 256 table entries, which these two calls
                // deliver.
                const QList<QRgb> palette =
                    picture.bitsPerPixel == 4 ? standardPalette16() : palette256(picture.colours);
                return bitmapFile(toIndexed(picture.draw(), palette, picture.colours), picture.bitsPerPixel);
            });
        }
        make(folder, "icon.ico", [] {
            return iconFile(toIndexed(drawIcon(), standardPalette16(), {LightGrey, White, DarkGrey, Black}));
        });
        make(folder, "astronaut.bmp", [] { return bitmapFile(quantise(drawAstronaut(), PhotographColours), 8); });
        make(folder, "giii.wav", [] { return waveFile(creakSound(), SoundRate); });
        make(folder, "Tatatan.wav", [] { return waveFile(fanfareSound(), SoundRate); });
    } catch (const std::exception &error) {
        std::fprintf(stderr, "make-assets: %s\n", error.what());
        return 1;
    }
    return 0;
}
