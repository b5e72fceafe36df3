// Small helpers for the benchmark programs: clocks, medians, peak memory.
#include "measures.h"

#include <algorithm>
#include <fstream>
#include <string>

// Measures elapsed time on a steady clock, reduces samples to a median and scans the kernel's
// status text for peak memory.
double millisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    // Sorts a by-value copy, leaving the caller's order alone; 4, 1, 3, 2 gives 2.5.
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
}

long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = -1;
            status >> kb;
            return kb;
        }
        // Skips the line's remainder so that the next word is a key.
        status.ignore(4096, '\n');
    }
    return -1;
}
