// A table of hostile inputs, each through the registry and through every family's reader, recognised or
// not, with the checks the fuzzers make: broken, wrapped and 64-bit sizes, cuts, floods of atoms and
// atoms nested past any recording's depth.
#include <gtest/gtest.h>

#include <functional>

#include "fuzz/FuzzChecks.h"
#include "telemetry/ByteOrder.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

// The file-type atom that heads the built inputs below, so the broken, nested and flooded atoms
// come after a recognisable start.
std::vector<uint8_t> Ftyp() { return Atom("ftyp", {'q', 't', ' ', ' ', 0, 0, 2, 0}); }

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Only an atom's 8-byte size-and-type header with no body, so its size can claim anything: 0, 1 (a
// 64-bit size follows), 7 (less than a header itself) or far more than the file holds.
std::vector<uint8_t> Header(uint32_t size, const char* type) {
    std::vector<uint8_t> out;
    AppendBe32(out, size);
    out.insert(out.end(), type, type + 4);
    return out;
}

// A small recording of either family with 3 chunks, 3 GPS and 5 G-sensor entries; large asks for
// 64-bit atom sizes, which the size edits further down need.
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

std::vector<Input> Inputs() {
    std::vector<Input> in = {{"empty", {}}, {"one byte", {0}}, {"ftyp alone", Ftyp()}};
    // A fixed seed and a linear congruential step give the same 777 bytes on every run, so a
    // failing input can be rebuilt from its name.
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
        // Each pass wraps the previous atom in one more 8-byte header, so after 200 passes the
        // moov lies 200 levels down, each wrapper 8 bytes larger than its child.
        for (int i = 0; i < 200; ++i) nested = Atom("wrap", nested);
        in.push_back({std::string("nested after ") + marker, Concat({Ftyp(), Atom(marker, {0}), nested})});
        // A flood of empty atoms.
        std::vector<uint8_t> flood = Concat({Ftyp(), Atom(marker, {0})});
        // 150000 bodiless atoms of 8 bytes each, 1.2 MB of headers in all.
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
            // Every 23rd prefix from the empty one up, so cuts land inside headers, sizes and
            // payloads alike.
            for (size_t cut = 0; cut < whole.size(); cut += 23)
                in.push_back({form + " cut at " + std::to_string(cut),
                              std::vector<uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))});
            // Only 64-bit sizes have a high word to corrupt, so the size edits are built for the
            // large form alone.
            if (!large) continue;
            // Each top-level atom's 64-bit size with its high word set, or counting down from zero.
            for (const auto& a : built.topLevel) {
                for (const uint64_t delta : {uint64_t(1) << 32, ~uint64_t(0)}) {
                    std::vector<uint8_t> bytes = whole;
                    // The 64-bit size sits 8 bytes into the atom, after the 32-bit size field and
                    // the type; adding 2^32 sets the high word, and adding 2^64 - 1 wraps round to
                    // the old size minus one.
                    StoreBe64(bytes.data() + a.offset + 8, LoadBe64(bytes.data() + a.offset + 8) + delta);
                    in.push_back({form + " " + a.type + " size + " + std::to_string(delta), bytes});
                }
            }
        }
    }
    return in;
}

TEST(HostileInputs, EveryReaderOnEveryInput) {
    ScratchDir dir;
    size_t n = 0;
    for (const Input& input : Inputs()) {
        // The checks take a path as well as the bytes, so each input is written to a file of its
        // own.
        const std::string path = dir.Write("input" + std::to_string(n++), input.bytes);
        EXPECT_EQ(CheckReaders(path, input.bytes.data(), input.bytes.size()), "") << input.name;
        EXPECT_EQ(CheckMetaChunks(path, input.bytes.data(), input.bytes.size()), "") << input.name;
    }
    EXPECT_GT(n, 100u);
}

}  // namespace
