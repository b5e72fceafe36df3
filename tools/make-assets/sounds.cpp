// Synthesis of the cues: a creaky "giii" from a jittered pulse train through vowel resonances,
// and a three-note brass-like "ta-ta-taan".
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr float PeakLevel = 0.708f; // -3 dBFS

// A two-pole resonator: rings at its frequency, the bandwidth sets how long.
class Resonator {
public:
    Resonator(double frequency, double bandwidth)
    {
        const double r = std::exp(-std::numbers::pi * bandwidth / SoundRate);
        a1_ = 2 * r * std::cos(Tau * frequency / SoundRate);
        a2_ = -r * r;
        gain_ = 1 - r;
    }
    double step(double in)
    {
        const double out = gain_ * in + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double a1_, a2_, gain_;
    double y1_ = 0, y2_ = 0;
};

// Removes the offset that a train of one-sided pulses leaves, which would thump on start.
void blockDc(std::vector<float> &samples)
{
    double previousIn = 0, previousOut = 0;
    for (float &s : samples) {
        const double out = s - previousIn + 0.995 * previousOut;
        previousIn = s;
        previousOut = out;
        s = float(out);
    }
}

void normalise(std::vector<float> &samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float &s : samples)
            s *= PeakLevel / peak;
}

// Rises at once (a click-free ramp of a few samples) and fades out over its last part.
double envelope(double t, double length, double attack, double release)
{
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1;
}

} // namespace

std::vector<float> creakSound()
{
    constexpr double Length = 0.26;
    const int count = int(Length * SoundRate);
    std::vector<float> samples(size_t(count), 0.0f);

    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(0.75, 1.25);
    std::normal_distribution<double> noise(0.0, 1.0);
    Resonator formants[] = {{380, 120}, {2300, 220}, {3100, 300}};
    const double weights[] = {0.6, 1.0, 0.7};

    double nextPulse = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / SoundRate;
        // The creak: pulses whose rate climbs from a rattle to a squeak, unevenly spaced.
        double excitation = 0;
        if (t >= nextPulse) {
            const double rate = 60 + 520 * std::pow(t / Length, 0.7);
            nextPulse = t + jitter(random) / rate;
            excitation = 1;
        }
        // The "g": a short burst of noise on top of the first pulses.
        if (t < 0.012)
            excitation += 0.35 * noise(random) * (1 - t / 0.012);
        double out = 0;
        for (int f = 0; f < 3; ++f)
            out += weights[f] * formants[f].step(excitation);
        samples[size_t(i)] = float(out * envelope(t, Length, 0.001, 0.06));
    }
    blockDc(samples);
    normalise(samples);
    return samples;
}

std::vector<float> fanfareSound()
{
    struct Note {
        double start, length, frequency;
    };
    // G5, G5, C6: two short calls and a long held note.
    const Note notes[] = {{0.0, 0.13, 784.0}, {0.16, 0.13, 784.0}, {0.32, 1.0, 1046.5}};
    constexpr double Length = 1.32;
    const int count = int(Length * SoundRate);
    std::vector<float> samples(size_t(count), 0.0f);

    for (const Note &note : notes) {
        const int first = int(note.start * SoundRate);
        const int last = std::min(count, int((note.start + note.length) * SoundRate));
        const bool held = note.length > 0.5;
        double phase = 0; // in cycles of the fundamental, so the vibrato bends the pitch smoothly
        for (int i = first; i < last; ++i) {
            const double t = double(i - first) / SoundRate;
            const double vibrato = held ? 1 + 0.006 * std::sin(Tau * 5.5 * t) * std::min(1.0, t / 0.3) : 1;
            phase += note.frequency * vibrato / SoundRate;
            // Brass-like: the harmonics open up just after the attack, then settle.
            const double brightness = 0.55 + 0.45 * std::exp(-t / 0.08);
            double out = 0;
            for (int h = 1; h <= 9; ++h)
                out += std::pow(brightness, h - 1) / h * std::sin(Tau * h * phase);
            const double decay = held ? std::exp(-t / 0.9) : 1;
            samples[size_t(i)] += float(out * decay * envelope(t, note.length, 0.003, held ? 0.25 : 0.02));
        }
    }
    normalise(samples);
    return samples;
}
