// A property check for fuzz targets: a broken property aborts, which libFuzzer reports as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void require(bool property, const char *what)
{
    if (!property) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}
