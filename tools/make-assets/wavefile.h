// Writes a mono 16-bit PCM wave file.
#pragma once

#include <QByteArray>

#include <vector>

// samples in [-1, 1]; anything beyond is clamped rather than wrapped.
QByteArray waveFile(const std::vector<float> &samples, int sampleRate);
