// The RIFF/WAVE writer: one fmt chunk (PCM), one data chunk.
#include "wavefile.h"

#include "littleendian.h"

#include <algorithm>
#include <cmath>

// Builds the whole file in memory, with the header sizes worked out from the sample count before
// the samples follow.
QByteArray waveFile(const std::vector<float> &samples, int sampleRate)
{
    constexpr int Channels = 1;
    constexpr int BytesPerSample = 2;
    const qint64 dataSize = qint64(samples.size()) * BytesPerSample * Channels;
    QByteArray out("RIFF");
    // Counts the bytes after this field: WAVE, the fmt chunk and the data chunk. 100 samples make
    // 200 data bytes and 236 here.
    put32(out, 4 + (8 + 16) + (8 + dataSize));
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, Channels);
    put32(out, sampleRate);
    put32(out, qint64(sampleRate) * Channels * BytesPerSample);
    put16(out, Channels * BytesPerSample);
    put16(out, BytesPerSample * 8);
    out.append("data");
    put32(out, dataSize);
    for (float sample : samples)
        put16(out, int(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    return out;
}
