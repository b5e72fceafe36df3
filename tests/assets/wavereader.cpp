// Walks the RIFF chunks: the fmt chunk says how to read the data chunk.
#include "wavereader.h"

#include <QtEndian>

namespace {

// Turns the bytes of a wave file into format fields and samples, or into an error text.
// readWaveFile checks the 12-byte header and then steps from chunk to chunk, skipping ids it does
// not use, until the first data chunk ends the walk. Refusals go through failure(), which starts
// from a fresh PcmSound, so no half-read format comes back with an error.
PcmSound failure(const QString &why)
{
    PcmSound sound;
    sound.error = why;
    return sound;
}

quint32 u32(const QByteArray &file, qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); }
quint16 u16(const QByteArray &file, qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); }

} // namespace

PcmSound readWaveFile(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return failure("no RIFF/WAVE header");
    // The RIFF size leaves out the 8 bytes up to its own end: a file of 1000 bytes must say 992.
    if (u32(file, 4) != quint32(file.size() - 8))
        return failure("the RIFF size differs from the file's");
    PcmSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(file, at + 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body)
            return failure(QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            if (size < 16)
                return failure("fmt chunk too short");
            sound.format = u16(file, body);
            sound.channels = u16(file, body + 2);
            sound.sampleRate = int(u32(file, body + 4));
            sound.bitsPerSample = u16(file, body + 14);
            // For 16-bit stereo at 44100 Hz these must be 4 bytes a frame and 176400 bytes a
            // second.
            if (u16(file, body + 12) != sound.channels * sound.bitsPerSample / 8
                || u32(file, body + 8) != quint32(sound.sampleRate) * u16(file, body + 12))
                return failure("block align or byte rate disagree with the format");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return failure("data before fmt");
            if (sound.format != 1 || sound.bitsPerSample != 16)
                return failure("not 16-bit PCM");
            if (size % (2 * sound.channels) != 0)
                return failure("data ends inside a frame");
            // The cast to qint16 restores the sign: bytes FF FF read as 65535 and become -1.
            for (qsizetype i = 0; i < size; i += 2)
                sound.samples.push_back(qint16(u16(file, body + i)));
            return sound;
        }
        // A 5-byte chunk at 12 has its body at 20 and its successor at 26.
        at = body + size + (size % 2); // chunks are padded to even lengths
    }
    return failure("no data chunk");
}
