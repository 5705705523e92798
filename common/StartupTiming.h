// Milestones of a run on standard error, for the benchmarks: "norvik-timing: <what> <ms>" with the
// milliseconds since the process started, each milestone once, only when NORVIK_TIMING is set.
#pragma once

#include <string>

void TimingMark(const char* what);
// A figure that recurs, "norvik-timing: <what> <name> <ms>", every time it is reported.
void TimingReport(const char* what, const std::string& name, int ms);
