// The program's one uniform random generator in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace puzzle {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

    void seed(std::uint32_t seed) { engine_.seed(seed); }

    // 24 random bits scaled by 2^-24: exact in single precision and always below 1.
    float next() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

private:
    std::mt19937 engine_;
};

} // namespace puzzle
