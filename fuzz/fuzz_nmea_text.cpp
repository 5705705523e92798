// libFuzzer target: the input as NMEA text and accelerometer records, through CheckNmeaText; any failed
// check aborts.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = CheckNmeaText(data, size);
    if (fault.empty()) return 0;
    std::fprintf(stderr, "check failed: %s\n", fault.c_str());
    std::abort();
}
