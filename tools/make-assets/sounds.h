// The two sound cues, synthesised: the arrow's creaking press and the solved stage's fanfare.
#pragma once

#include <vector>

inline constexpr int SoundRate = 44100;

// Both start sounding at their first sample and peak at about -3 dBFS.
std::vector<float> creakSound();
std::vector<float> fanfareSound();
