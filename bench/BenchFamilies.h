// The camera families the benchmark cards are made of: each writes one minute of driving as its camera
// would, under its own kind of name. A family is one entry of BenchFamilies().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BenchRecording {
    std::string folder;  // where the file goes (exists)
    int number = 0;      // from 1, card-wide
    int64_t start = 0;   // seconds since 1970; the camera's clock is local time
    uint64_t mdatPayload = 0;
    bool event = false;  // an event recording (the card puts it in its event folder)
};

struct BenchFamily {
    std::string name;
    // Writes the recording into its folder; returns the path and sets the file's size.
    std::function<std::string(const BenchRecording&, uint64_t& size)> write;
};

// Every family with a writer, the first camera's two kinds first.
const std::vector<BenchFamily>& BenchFamilies();

// The families named (comma-separated, "all" for every one); throws std::runtime_error for an unknown name.
std::vector<BenchFamily> BenchFamiliesNamed(const std::string& names);
