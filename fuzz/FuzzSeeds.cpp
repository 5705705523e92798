// Writes small seed recordings of every family for the fuzzers: fuzz_seeds <folder>.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/fixture/FreeGpsFixture.h"
#include "tools/fixture/GoProFixture.h"
#include "tools/fixture/MovFixture.h"
#include "tools/fixture/NmeaFixture.h"
#include "tools/fixture/PlainVideo.h"

namespace {

// Builds the MOV bytes with the fixture and writes them to folder/name, replacing any file there.
// The temporary stream closes at the end of the statement.
void Save(const std::string& folder, const std::string& name, const fixture::MovDesc& desc) {
    std::vector<uint8_t> bytes;
    fixture::BuildMov(desc, bytes);
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Base meta-track seed with three chunk records: x of -1, 0 and 1, latitude numerators 5130 to
// 5132, speeds 0, 20 and 40 over a denominator of 2, and GPS status 0, 1 and 2. The first chunk
// thus differs in status from the other two.
fixture::MovDesc Meta() {
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    d.mdatPayload = 16;
    // To1904 converts the given seconds for the 1904-based creation time field.
    d.creationTime1904 = fixture::To1904(1406743509);
    for (int i = 0; i < 3; ++i) {
        fixture::MetaChunk c;
        c.x = int8_t(i - 1);
        c.latNum = 5130 + i, c.lonNum = 1234, c.speedNum = 20 * i, c.speedDen = 2;
        c.gpsStatus = uint8_t(i);
        d.chunks.push_back(c);
    }
    return d;
}

// Base atom seed: three GPS block samples one second apart with speeds 40 to 42, and two G-sensor
// samples with mixed signs.
fixture::MovDesc Atoms() {
    fixture::MovDesc d;
    d.kind = fixture::Kind::Atoms;
    d.mdatPayload = 16;
    for (int i = 0; i < 3; ++i)
        d.gps.push_back(fixture::BlockSample(5130.5, 1234.25, 40 + i, 10, true, {2014, 7, 30, 18, 5, 9 + i}));
    d.gsensor = {{1, 2, 3}, {-4, 5, -6}};
    return d;
}

void Save(const std::string& folder, const std::string& name, const fixture::PlainVideoDesc& desc) {
    const std::vector<uint8_t> bytes = fixture::PlainVideoFile(desc);
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

// Returns 2 for a wrong argument count and 0 otherwise. Save does not create the folder, so it
// must already exist.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    Save(folder, "seed-meta.mov", Meta());
    // Each variant copies a base description and changes only the listed fields, so each seed
    // differs from its base in just those.
    auto hevc = Meta();
    hevc.hevc = true, hevc.marker = "thm ", hevc.largeSizes = true;
    Save(folder, "seed-meta-hevc-large.mov", hevc);
    auto first = Meta();
    first.metaTrackFirst = true, first.metaSampleEntry = "avc1";
    Save(folder, "seed-meta-track-first.mov", first);
    Save(folder, "seed-atoms.mov", Atoms());
    auto late = Atoms();
    // idit.reset() leaves the description with no idit value at all.
    late.gpsaAfterGps0 = true, late.idit.reset(), late.largeSizes = true;
    Save(folder, "seed-atoms-late-gpsa.mov", late);
    fixture::FreeGpsDesc freeGps;
    freeGps.points = fixture::FreeGpsRoute(2, 48.1, 11.5, {2023, 5, 14, 9, 30, 0});
    fixture::WriteFreeGpsMov(folder + "/seed-freegps-novatek.mp4", freeGps);
    // The second FreeGPS seed keeps the same route, cut to its first point, but uses the other
    // format.
    freeGps.format = fixture::FreeGpsFormat::NextBaseBinary;
    freeGps.points.resize(1);
    fixture::WriteFreeGpsMov(folder + "/seed-freegps-walked.mp4", freeGps);
    fixture::WriteGoPro(folder + "/seed-gopro-gps5.mp4", fixture::GoProDrive(2, false, 3, 4));
    fixture::WriteGoPro(folder + "/seed-gopro-gps9.mp4", fixture::GoProDrive(2, true, 3, 4));
    // Both NMEA variants share a three-second drive with the accelerometer at 2 Hz; only the
    // variant and the file name differ.
    for (const auto variant : {fixture::NmeaVariant::Boxes, fixture::NmeaVariant::TextTrack}) {
        fixture::NmeaDrive d;
        d.variant = variant;
        d.seconds = 3;
        d.accelHz = 2;
        const std::vector<uint8_t> bytes = fixture::BuildNmeaRecording(d);
        std::ofstream(folder + (variant == fixture::NmeaVariant::Boxes ? "/seed-nmea-boxes.mp4" : "/seed-nmea-text-track.mov"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    fixture::PlainVideoDesc plain;
    plain.mdatBytes = 16, plain.udtaBox = "mark";
    Save(folder, "seed-plain-video.mp4", plain);
    // The second plain video reuses plain, so its 16 mdat bytes and its udta box carry over
    // unchanged.
    plain.brand = "qt  ", plain.mvhdVersion1 = true, plain.moovFirst = true, plain.topLevelFree = false;
    Save(folder, "seed-plain-video-v1.mov", plain);
    return 0;
}
