// The progress order of a start-up, re-derived from its description rather than from the program's code.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

namespace fixture {

// One generator seeded once with 1, r = (next >> 8) * 2^-24; the identity on 1..300, then 1000 swaps of
// entries Int(300 r + 1), Int(300 r' + 1). The generator is left where the start-up leaves the program's.
inline std::array<std::int16_t, 301> seedOneMaskCell(std::mt19937 &engine)
{
    engine.seed(1);
    const auto draw = [&engine] { return int(std::floor(300.0 * std::ldexp(double(engine() >> 8), -24) + 1.0)); };
    std::array<std::int16_t, 301> order{};
    for (int n = 1; n <= 300; ++n)
        order[n] = std::int16_t(n);
    for (int i = 0; i < 1000; ++i) {
        const int a = draw();
        const int b = draw();
        std::swap(order[a], order[b]);
    }
    return order;
}

// The record whose cell is the given one; 0 when none is.
inline int recordOfCell(const std::array<std::int16_t, 301> &order, int cell)
{
    for (int n = 1; n <= 300; ++n)
        if (order[n] == cell)
            return n;
    return 0;
}

} // namespace fixture
