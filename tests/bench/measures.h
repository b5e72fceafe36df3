// Small helpers for the benchmark programs: clocks, medians, peak memory.
#pragma once

#include <chrono>
#include <vector>

using BenchClock = std::chrono::steady_clock;

double millisecondsSince(BenchClock::time_point start);

// The median of the samples (the mean of the middle two for an even count).
double median(std::vector<double> samples);

// VmHWM of this process, in kB, as the kernel reports it; -1 when unreadable.
long peakResidentKb();
