// The SHA-256 of the data file that the generator seeded with 1 writes; it changes only with the boards.
#pragma once

namespace fixture {
inline constexpr char SeedOneFileSha256[] = "a7c10ba437c6cea6f6beb61197ede2c7f1b2e7b729aad382532d7956ccf9fad1";
} // namespace fixture
