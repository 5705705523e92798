#include "bench/BenchCard.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr int kRecordingSeconds = 60;
constexpr int kFilesPerFolder = 200;
constexpr int kEventEvery = 5;  // every fifth recording is an event recording in its own folder
constexpr uint64_t kMaxDiskPerFile = 1024 * 1024;  // the telemetry and headers of one file take a few KiB

}  // namespace

BenchCard::BenchCard(const std::string& parent, int recordings, uint64_t mdatPayload,
                     const std::vector<BenchFamily>& chosen) {
    const std::vector<BenchFamily> families =
        chosen.empty() ? std::vector<BenchFamily>(BenchFamilies().begin(), BenchFamilies().begin() + 2) : chosen;
    std::string pattern = (fs::path(parent) / "norvik-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder under " + parent);
    m_root = pattern;
    try {
        const int64_t firstStart = 1406714400;  // 2014-07-30, a drive of back-to-back minutes
        int64_t start = firstStart;
        for (int i = 0; i < recordings; ++i) {
            const bool event = i % kEventEvery == kEventEvery - 1;
            const std::string sub = event ? "EVENT" : std::to_string(100 + i / kFilesPerFolder) + "MEDIA";
            const fs::path folder = fs::path(m_root) / "DCIM" / sub;
            fs::create_directories(folder);
            uint64_t size = 0;
            const BenchRecording r{folder.string(), i + 1, start, mdatPayload, event};
            m_files.push_back(families[size_t(i) % families.size()].write(r, size));
            m_apparentBytes += size;
            // A file system that fills holes would need the whole media size on disk: stop at the first file.
            if (i == 0 && DiskBytes() > kMaxDiskPerFile)
                throw std::runtime_error(parent + " does not keep sparse files; set TMPDIR to a folder that does");
            // A stop every 50 recordings starts a new group.
            start += kRecordingSeconds + (i % 50 == 49 ? 600 : 0);
        }
    } catch (...) {
        std::error_code ec;
        fs::remove_all(m_root, ec);
        throw;
    }
}

BenchCard::~BenchCard() {
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

uint64_t BenchCard::DiskBytes() const {
    uint64_t bytes = 0;
    for (const std::string& f : m_files) {
        struct stat st {};
        if (::stat(f.c_str(), &st) == 0) bytes += uint64_t(st.st_blocks) * 512;
    }
    return bytes;
}
