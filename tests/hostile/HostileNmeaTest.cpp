// Hostile inputs of the NMEA families, through the registry and every family's reader with the fuzzers'
// checks: cuts, boxes that claim more than they hold, sample tables with huge counts and offsets that
// loop back, huge text without line ends, and files beside the recording that are huge or garbage.
#include <gtest/gtest.h>

#include <cstring>

#include "fuzz/FuzzChecks.h"
#include "telemetry/ByteOrder.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/NmeaFixture.h"

using namespace testfiles;

namespace {

struct Input {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string besideExtension;  // a file beside the input with these bytes, when set
    std::vector<uint8_t> beside;
};

// The offset of the first box of this type in the bytes (its size field); npos when none.
size_t FindBox(const std::vector<uint8_t>& bytes, const char* type) {
    for (size_t i = 4; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, type, 4) == 0) return i - 4;
    return std::string::npos;
}

// Every box of the type (the video's and the text's tables alike) with the 32-bit field at `at` set.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, const char* type, size_t at, uint32_t value) {
    for (size_t i = 4; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, type, 4) == 0 && i - 4 + at + 4 <= bytes.size())
            StoreBe32(bytes.data() + i - 4 + at, value);
    return bytes;
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<Input> Inputs() {
    std::vector<Input> in;
    fixture::NmeaDrive boxes;
    boxes.seconds = 3;
    boxes.accelHz = 2;
    const std::vector<uint8_t> boxed = fixture::BuildNmeaRecording(boxes);
    fixture::NmeaDrive text = boxes;
    text.variant = fixture::NmeaVariant::TextTrack;
    const std::vector<uint8_t> track = fixture::BuildNmeaRecording(text);
    fixture::NmeaDrive plain = boxes;
    plain.variant = fixture::NmeaVariant::TextBeside;
    const std::vector<uint8_t> video = fixture::BuildNmeaRecording(plain);

    for (const auto& [form, whole] : {std::pair{"boxes", boxed}, std::pair{"text track", track}}) {
        in.push_back({std::string(form) + " whole", whole, "", {}});
        for (size_t cut = 0; cut < whole.size(); cut += 17)
            in.push_back({std::string(form) + " cut at " + std::to_string(cut),
                          std::vector<uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut)), "", {}});
    }
    // Boxes inside "free" that claim more than it holds, or less than a header.
    for (const char* child : {"gps ", "3gf ", "sttm"})
        for (const uint32_t size : {0u, 7u, 0x7FFFFFFFu, 0xFFFFFFFFu})
            in.push_back({std::string("free/") + child + " size " + std::to_string(size),
                          Patched(boxed, child, 0, size), "", {}});
    in.push_back({"sttm far in the future", Patched(Patched(boxed, "sttm", 8, 0xFFFFFFFF), "sttm", 12, 0xFFFFFFFF), "", {}});
    // Sample tables: huge counts, sizes and offsets, chunks that all point at the same place or back into the
    // index itself, runs of billions of samples per chunk.
    for (const auto& [table, at] : {std::pair{"stsz", 16}, {"stco", 12}, {"stsc", 12}, {"stts", 12}})
        for (const uint32_t count : {0u, 0xFFFFFFFFu})
            in.push_back({std::string("text track ") + table + " count " + std::to_string(count),
                          Patched(track, table, size_t(at), count), "", {}});
    in.push_back({"text track sample of 4 GiB", Patched(track, "stsz", 20, 0xFFFFFFFF), "", {}});
    in.push_back({"text track fixed sample size", Patched(track, "stsz", 12, 0x10000), "", {}});
    in.push_back({"text track chunks looping to the index",
                  Patched(Patched(track, "stco", 16, uint32_t(FindBox(track, "moov"))), "stco", 20, 0), "", {}});
    in.push_back({"text track run of billions", Patched(track, "stsc", 20, 0xFFFFFFFF), "", {}});
    in.push_back({"text track time scale 0", Patched(track, "mdhd", 20, 0), "", {}});
    // Huge text: a "gps " box of 2 MiB of sentences without a line end, and of '$' alone.
    {
        std::string sentences;
        while (sentences.size() < (2u << 20))
            sentences += fixture::NmeaChecked("GPRMC,153012.000,A,5926.2,N,02445.2,E,1.0,90,020124,,");
        for (const std::string& body : {sentences, std::string(2u << 20, '$'), std::string(2u << 20, '[')}) {
            std::vector<uint8_t> bytes = boxed;
            const size_t gps = FindBox(bytes, "gps ");
            const uint32_t old = LoadBe32(bytes.data() + gps);
            std::vector<uint8_t> box(8);
            StoreBe32(box.data(), uint32_t(body.size() + 8));
            std::memcpy(box.data() + 4, "gps ", 4);
            box.insert(box.end(), body.begin(), body.end());
            bytes.erase(bytes.begin() + std::ptrdiff_t(gps), bytes.begin() + std::ptrdiff_t(gps + old));
            bytes.insert(bytes.begin() + std::ptrdiff_t(gps), box.begin(), box.end());
            const size_t free = FindBox(bytes, "free");
            StoreBe32(bytes.data() + free, LoadBe32(bytes.data() + free) + uint32_t(box.size()) - old);
            in.push_back({"gps box of 2 MiB starting " + body.substr(0, 8), bytes, "", {}});
        }
    }
    // Files beside a plain video: garbage, a huge file, records cut mid-way, a stamp of 40 digits.
    std::vector<uint8_t> garbage(5000);
    uint32_t seed = 7;
    for (uint8_t& b : garbage) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
    for (const char* ext : {"gps", "3gf", "nmea", "txt"}) {
        in.push_back({std::string("garbage beside as .") + ext, video, ext, garbage});
        in.push_back({std::string("empty beside as .") + ext, video, ext, {}});
    }
    in.push_back({"9 MiB of dollars beside", video, "nmea", std::vector<uint8_t>(9u << 20, '$')});
    std::vector<uint8_t> records = fixture::NmeaDriveAccelRecords(boxes);
    records.resize(25);
    in.push_back({"records cut beside", video, "3gf", records});
    in.push_back({"stamp of 40 digits beside", video, "gps",
                  Text("[" + std::string(40, '9') + "]" +
                       fixture::NmeaChecked("GPRMC,153012.000,A,5926.2,N,02445.2,E,1.0,90,020124,,") + "\n[1]" +
                       fixture::NmeaChecked("GPRMC,153013.000,A,5926.2,N,02445.2,E,1.0,90,020124,,"))});
    in.push_back({"stamps running backwards beside", video, "gps",
                  Text("[5000]" + fixture::NmeaChecked("GPRMC,153012.000,A,5926.2,N,02445.2,E,1.0,90,020124,,") +
                       "\n[1000]" + fixture::NmeaChecked("GPRMC,153013.000,A,5926.2,N,02445.2,E,1.0,90,020124,,"))});
    return in;
}

TEST(HostileNmea, EveryReaderOnEveryInput) {
    size_t n = 0;
    for (const Input& input : Inputs()) {
        ScratchDir dir;
        const std::string path = dir.Write("input" + std::to_string(n++) + ".mp4", input.bytes);
        if (!input.besideExtension.empty())
            dir.Write("input" + std::to_string(n - 1) + "." + input.besideExtension, input.beside);
        EXPECT_EQ(CheckReaders(path, input.bytes.data(), input.bytes.size()), "") << input.name;
        EXPECT_EQ(CheckMetaChunks(path, input.bytes.data(), input.bytes.size()), "") << input.name;
    }
    EXPECT_GT(n, 100u);
}

}  // namespace
