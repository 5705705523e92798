// A table of hostile inputs, each through the registry and through every family's reader, recognised or
// not, with the checks the fuzzers make: broken, wrapped and 64-bit sizes, cuts, floods of atoms and
// atoms nested past any recording's depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <functional>

#include "fuzz/FuzzChecks.h"
#include "telemetry/ByteOrder.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/FreeGpsFixture.h"
#include "tools/fixture/AtomTree.h"
#include "tools/fixture/GoProFixture.h"
#include "tools/fixture/PlainVideo.h"

using namespace testfiles;

namespace {

std::vector<uint8_t> Ftyp() { return Atom("ftyp", {'q', 't', ' ', ' ', 0, 0, 2, 0}); }

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<uint8_t> Header(uint32_t size, const char* type) {
    std::vector<uint8_t> out;
    AppendBe32(out, size);
    out.insert(out.end(), type, type + 4);
    return out;
}

fixture::MovDesc Recording(fixture::Kind kind, bool large) {
    fixture::MovDesc d;
    d.kind = kind;
    d.largeSizes = large;
    d.mdatPayload = 16;
    d.chunks.resize(3);
    d.gps.resize(3);
    d.gsensor.resize(5);
    return d;
}

struct Input {
    std::string name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> GoProBytes(const fixture::GoProDesc& d) {
    ScratchDir dir;
    fixture::WriteGoPro(dir.File("g.mp4"), d);
    return fixture::ReadFileRange(dir.File("g.mp4"), 0, std::filesystem::file_size(dir.File("g.mp4")));
}

// Position of the first occurrence of four characters at or after `from` (the size of the bytes when none).
size_t Find(const std::vector<uint8_t>& b, const char* key, size_t from = 0) {
    for (size_t i = from; i + 4 <= b.size(); ++i)
        if (std::equal(key, key + 4, b.begin() + std::ptrdiff_t(i))) return i;
    return b.size();
}

// GoPro recordings cut, with counts far beyond their tables, payload sizes and item repeats that
// claim more than there is, and every sample pointing at the same payload.
void AddGoProInputs(std::vector<Input>& in) {
    for (const bool gps9 : {false, true}) {
        const std::string form = gps9 ? "gopro GPS9" : "gopro GPS5";
        const std::vector<uint8_t> whole = GoProBytes(fixture::GoProDrive(3, gps9, 4, 6));
        in.push_back({form + " whole", whole});
        for (size_t cut = 0; cut < whole.size(); cut += 37)
            in.push_back({form + " cut at " + std::to_string(cut),
                          std::vector<uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))});
        const size_t gpmdEntry = Find(whole, "gpmd");  // the sample entry; the gpmd trak's tables follow
        ASSERT_LT(gpmdEntry, whole.size());
        for (const char* table : {"stsz", "stco", "stsc", "stts"}) {
            const size_t at = Find(whole, table, gpmdEntry) - 4;  // the box's size field
            ASSERT_LT(at + 16, whole.size()) << table;
            for (const uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu}) {
                std::vector<uint8_t> bytes = whole;
                StoreBe32(bytes.data() + at + (std::string(table) == "stsz" ? 16 : 12), count);
                in.push_back({form + " " + table + " count " + std::to_string(count), bytes});
            }
        }
        const size_t stsz = Find(whole, "stsz", gpmdEntry) - 4, stco = Find(whole, "stco", gpmdEntry) - 4;
        std::vector<uint8_t> sizes = whole, looping = whole, repeats = whole, uniform = whole;
        StoreBe32(sizes.data() + stsz + 20, 0xFFFFFFF0u);  // the first payload far larger than the file
        in.push_back({form + " payload size past the end", sizes});
        StoreBe32(uniform.data() + stsz + 12, 1);  // every sample one byte, as many as the count says
        StoreBe32(uniform.data() + stsz + 16, 0xFFFFFFFFu);
        in.push_back({form + " one-byte samples", uniform});
        const uint32_t first = LoadBe32(looping.data() + stco + 16);
        for (size_t i = 0; i < 3; ++i) StoreBe32(looping.data() + stco + 16 + 4 * i, first);
        in.push_back({form + " every sample at one payload", looping});
        // Every container's and every GPS item's repeat count at its largest.
        for (const char* key : {"DEVC", "STRM", "GPS5", "GPS9", "ACCL", "SCAL"})
            for (size_t i = Find(repeats, key); i + 8 <= repeats.size(); i = Find(repeats, key, i + 1))
                if (i < gpmdEntry) StoreBe16(repeats.data() + i + 6, 0xFFFF);
        in.push_back({form + " container repeats at their largest", repeats});
    }
}

std::vector<Input> Inputs() {
    std::vector<Input> in = {{"empty", {}}, {"one byte", {0}}, {"ftyp alone", Ftyp()}};
    uint32_t seed = 99;
    std::vector<uint8_t> garbage(777);
    for (uint8_t& b : garbage) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
    in.push_back({"garbage", garbage});
    for (const char* marker : {"free", "skip"}) {
        in.push_back({std::string("garbage after ") + marker, Concat({Ftyp(), Atom(marker, {0}), garbage})});
        for (const uint32_t size : {0u, 1u, 7u, 0xFFFFFFFFu}) {
            std::vector<uint8_t> broken = Header(size, "moov");
            if (size == 1) broken.insert(broken.end(), 8, 0xFF);  // a 64-bit size of 2^64 - 1
            in.push_back({std::string(marker) + " then size " + std::to_string(size),
                          Concat({Ftyp(), Atom(marker, {0}), broken, Atom("moov", {})})});
        }
        // Unknown atoms inside unknown atoms, far deeper than a walk goes, around a whole index.
        std::vector<uint8_t> nested = Atom("moov", Header(8, "mvhd"));
        for (int i = 0; i < 200; ++i) nested = Atom("wrap", nested);
        in.push_back({std::string("nested after ") + marker, Concat({Ftyp(), Atom(marker, {0}), nested})});
        // A flood of empty atoms.
        std::vector<uint8_t> flood = Concat({Ftyp(), Atom(marker, {0})});
        for (int i = 0; i < 150000; ++i) flood.insert(flood.end(), {0, 0, 0, 8, 'j', 'u', 'n', 'k'});
        in.push_back({std::string("flood after ") + marker, flood});
    }
    for (const fixture::Kind kind : {fixture::Kind::MetaTrack, fixture::Kind::Atoms}) {
        const std::string k = kind == fixture::Kind::MetaTrack ? "meta-track" : "atoms";
        for (const bool large : {false, true}) {
            fixture::BuiltMov built;
            const std::vector<uint8_t> whole = Build(Recording(kind, large), &built);
            const std::string form = k + (large ? " 64-bit" : "");
            in.push_back({form + " whole", whole});
            for (size_t cut = 0; cut < whole.size(); cut += 23)
                in.push_back({form + " cut at " + std::to_string(cut),
                              std::vector<uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))});
            if (!large) continue;
            // Each top-level atom's 64-bit size with its high word set, or counting down from zero.
            for (const auto& a : built.topLevel) {
                for (const uint64_t delta : {uint64_t(1) << 32, ~uint64_t(0)}) {
                    std::vector<uint8_t> bytes = whole;
                    StoreBe64(bytes.data() + a.offset + 8, LoadBe64(bytes.data() + a.offset + 8) + delta);
                    in.push_back({form + " " + a.type + " size + " + std::to_string(delta), bytes});
                }
            }
        }
    }
    // freeGPS recordings: cut anywhere, and their "gps " index counting, sizing and pointing wrongly.
    using fixture::FreeGpsFormat;
    for (const FreeGpsFormat format : {FreeGpsFormat::Novatek, FreeGpsFormat::NmeaText, FreeGpsFormat::WalkedNovatek,
                                       FreeGpsFormat::NextBaseBinary, FreeGpsFormat::Innovv}) {
        fixture::FreeGpsDesc d;
        d.format = format;
        d.points = fixture::FreeGpsRoute(3, 48.1, 11.5, {2023, 5, 14, 9, 30, 0});
        const std::vector<uint8_t> whole = fixture::BuildFreeGpsMov(d);
        const std::string form = "freeGPS " + fixture::FreeGpsFormatName(format);
        in.push_back({form + " whole", whole});
        const size_t step = fixture::IsIndexedFormat(format) ? 61 : 4099;
        for (size_t cut = 0; cut < whole.size(); cut += step)
            in.push_back({form + " cut at " + std::to_string(cut),
                          std::vector<uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))});
        if (!fixture::IsIndexedFormat(format)) {
            // Boxes whose size fields are zero, tiny, or run past the media data.
            for (const uint32_t size : {0u, 12u, 0x00FFFF00u}) {
                std::vector<uint8_t> bytes = whole;
                for (size_t i = 0; i + 12 < bytes.size(); ++i)
                    if (std::equal(bytes.begin() + std::ptrdiff_t(i) + 4, bytes.begin() + std::ptrdiff_t(i) + 12,
                                   "freeGPS "))
                        StoreBe32(&bytes[i], size);
                in.push_back({form + " box sizes " + std::to_string(size), bytes});
            }
            continue;
        }
        size_t index = 0;
        for (size_t i = 0; i + 8 < whole.size(); ++i)
            if (std::equal(whole.begin() + std::ptrdiff_t(i), whole.begin() + std::ptrdiff_t(i) + 4, "gps ")) index = i + 4;
        const std::vector<std::pair<std::string, std::function<void(std::vector<uint8_t>&)>>> edits = {
            {"count 2^32-1", [&](auto& b) { StoreBe32(&b[index + 4], 0xFFFFFFFFu); }},
            {"sizes 2^32-1", [&](auto& b) { for (size_t k = 0; k < 3; ++k) StoreBe32(&b[index + 12 + 8 * k], 0xFFFFFFFFu); }},
            {"offsets at the start", [&](auto& b) { for (size_t k = 0; k < 3; ++k) StoreBe32(&b[index + 8 + 8 * k], 0); }},
            {"offsets at the index", [&](auto& b) { for (size_t k = 0; k < 3; ++k) StoreBe32(&b[index + 8 + 8 * k], uint32_t(index - 4)); }},
            {"index size past moov", [&](auto& b) { StoreBe32(&b[index - 4], 0x7FFFFFFFu); }},
        };
        for (const auto& [name, edit] : edits) {
            std::vector<uint8_t> bytes = whole;
            edit(bytes);
            in.push_back({form + " " + name, bytes});
        }
    }
    AddGoProInputs(in);
    // A video without telemetry, cut anywhere, with the index first or last, and with its boxes' sizes,
    // counts and versions broken.
    for (const bool moovFirst : {false, true}) {
        fixture::PlainVideoDesc d;
        d.mdatBytes = 16, d.moovFirst = moovFirst, d.udtaBox = "mark";
        const std::vector<uint8_t> whole = fixture::PlainVideoFile(d);
        const std::string form = std::string("plain video") + (moovFirst ? " index first" : "");
        in.push_back({form + " whole", whole});
        for (size_t cut = 0; cut < whole.size(); cut += 17)
            in.push_back({form + " cut at " + std::to_string(cut),
                          std::vector<uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))});
        // Every box's size too small, too large, zero (to the end) and one (a 64-bit size that is not there).
        for (size_t at = 0; at + 8 <= whole.size(); ++at) {
            if (!std::isalpha(whole[at + 4]) || !std::isalpha(whole[at + 5])) continue;
            for (const uint32_t size : {0u, 1u, 4u, 9u, LoadBe32(whole.data() + at) + 1, 0x7FFFFFFFu}) {
                std::vector<uint8_t> bytes = whole;
                StoreBe32(bytes.data() + at, size);
                in.push_back({form + " size " + std::to_string(size) + " at " + std::to_string(at), bytes});
            }
        }
    }
    {
        // An entry count in the billions, a 64-bit movie header with a duration of 2^64 - 1, a time
        // scale of 1.
        fixture::PlainVideoDesc d;
        d.mvhdVersion1 = true, d.timeScale = 1, d.duration = ~uint64_t(0), d.mdatBytes = 16;
        std::vector<uint8_t> bytes = fixture::PlainVideoFile(d);
        in.push_back({"plain video endless duration", bytes});
        const std::string stsd = "stsd";
        for (auto at = std::search(bytes.begin(), bytes.end(), stsd.begin(), stsd.end()); at != bytes.end();
             at = std::search(at + 1, bytes.end(), stsd.begin(), stsd.end()))
            StoreBe32(&*(at + 8), 0xFFFFFFFFu);
        in.push_back({"plain video oversized entry counts", bytes});
        // A box that contains itself: moov's first child claims the whole moov again.
        std::vector<uint8_t> looping = fixture::PlainVideoFile({});
        const std::string moov = "moov";
        const auto m = std::search(looping.begin(), looping.end(), moov.begin(), moov.end());
        const size_t moovAt = size_t(m - looping.begin()) - 4;
        StoreBe32(looping.data() + moovAt + 8, LoadBe32(looping.data() + moovAt));
        std::copy(moov.begin(), moov.end(), looping.begin() + std::ptrdiff_t(moovAt) + 12);
        in.push_back({"plain video moov inside moov", looping});
    }
    return in;
}

TEST(HostileInputs, EveryReaderOnEveryInput) {
    ScratchDir dir;
    size_t n = 0;
    for (const Input& input : Inputs()) {
        const std::string path = dir.Write("input" + std::to_string(n++), input.bytes);
        EXPECT_EQ(CheckReaders(path, input.bytes.data(), input.bytes.size()), "") << input.name;
        EXPECT_EQ(CheckMetaChunks(path, input.bytes.data(), input.bytes.size()), "") << input.name;
    }
    EXPECT_GT(n, 100u);
}

}  // namespace
