// A small reader of PCM wave files: the format and the samples of the first channel.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct PcmSound {
    QString error; // empty when the file was read
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<int> samples; // every channel, interleaved

    double seconds() const { return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0; }
};

PcmSound readWaveFile(const QByteArray &file);
