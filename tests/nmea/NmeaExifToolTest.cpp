// Every NMEA fixture read by the readers and by ExifTool (an independent reader): every fix agrees in
// time, position, speed, heading and altitude, every accelerometer record in time and value. Files
// beside a recording, which ExifTool does not decode, are checked against their own text and records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "telemetry/NmeaSentence.h"
#include "telemetry/GenericVideoReader.h"
#include "telemetry/ReaderRegistry.h"
#include "telemetry/TelemetryTrack.h"
#include "tests/core/TestFiles.h"
#include "tests/exiftool/ExifToolDocs.h"
#include "tools/fixture/NmeaFixture.h"

using namespace testfiles;

namespace {

// A layout of -1 marks a recording whose facts could not be read.
struct Read {
    int layout = -1;
    VideoInfo info;
    TelemetryTrack track;
};

// On a failed facts read, `r` is returned with layout -1 and an empty track. A failed track read
// is only a non-fatal expectation, so the comparisons still run.
Read ReadRecording(const std::string& path) {
    Read r;
    RecordingFacts facts;
    if (ReadRecordingFacts(path, facts) != 0) return r;
    r.layout = facts.info.layout;
    r.info = facts.info;
    EXPECT_TRUE(ReadTelemetryTrack(path, facts.info, r.track)) << path;
    return r;
}

// "2024:01:02 15:30:13.000Z" as ms since 1970.
int64_t ExifUtcMs(const std::string& text) {
    int y, mo, d, h, mi;
    double s;
    // Six fields must convert, or the result is -1. The trailing 'Z' is not counted.
    if (std::sscanf(text.c_str(), "%d:%d:%d %d:%d:%lfZ", &y, &mo, &d, &h, &mi, &s) != 6) return -1;
    // Worked example: "2024:01:02 15:30:13.000Z" gives DaysFromCivil(2024, 1, 2) * 86400000 + (15
    // * 60 + 30) * 60000 + 13000. Fractional seconds are rounded to whole milliseconds.
    return DaysFromCivil(y, mo, d) * 86400000 + (int64_t(h) * 60 + mi) * 60000 + std::llround(s * 1000);
}

// A linear search for the first point whose UTC time equals `utcMs` exactly, or nullptr if none
// does. The two readers must therefore agree to the millisecond.
const GpsPoint* PointAt(const TelemetryTrack& t, int64_t utcMs) {
    for (const GpsPoint& p : t.gps)
        if (p.utcMs == utcMs) return &p;
    return nullptr;
}

size_t UsableCount(const TelemetryTrack& t) {
    size_t n = 0;
    // The bool from `IsUsablePosition` adds as 0 or 1.
    for (const GpsPoint& p : t.gps) n += IsUsablePosition(p);
    return n;
}

// Each ExifTool document with a GPSLatitude is one fix, and it must match a usable point at the
// same UTC millisecond. Accelerometer documents are matched in order against `track.accel`. The
// final counts make sure ExifTool neither skips nor adds records. Because fixes are compared with
// the usable count, points without a fix must have no ExifTool fix.
void ExpectAgreesWithExifTool(const std::string& path, const Read& r) {
    const exiftool::Result ex = exiftool::ReadEmbedded(path);
    ASSERT_TRUE(ex.ran) << "exiftool did not run on " << path;
    size_t fixes = 0, accel = 0;
    for (const exiftool::Doc& doc : ex.docs) {
        if (const auto lat = exiftool::Number(doc, "GPSLatitude")) {
            ++fixes;
            const int64_t utc = ExifUtcMs(exiftool::Text(doc, "GPSDateTime"));
            const GpsPoint* p = PointAt(r.track, utc);
            ASSERT_NE(p, nullptr) << path << ": no fix at " << exiftool::Text(doc, "GPSDateTime");
            EXPECT_TRUE(IsUsablePosition(*p));
            EXPECT_NEAR(p->latitude, *lat, 1e-6);
            EXPECT_NEAR(p->longitude, *exiftool::Number(doc, "GPSLongitude"), 1e-6);
            EXPECT_NEAR(p->speedKmh, *exiftool::Number(doc, "GPSSpeed"), 0.01);
            EXPECT_NEAR(p->headingDeg, *exiftool::Number(doc, "GPSTrack"), 1e-9);
            ASSERT_TRUE(p->altitudeM.has_value());
            EXPECT_NEAR(*p->altitudeM, *exiftool::Number(doc, "GPSAltitude"), 1e-9);
            // SampleTime is optional. When present, it is in seconds and must agree with `timeMs`
            // within half a millisecond.
            if (const auto sampleTime = exiftool::Number(doc, "SampleTime")) {
                EXPECT_NEAR(p->timeMs, *sampleTime * 1000, 0.5) << exiftool::Text(doc, "GPSDateTime");
            }
        }
        const std::string a = exiftool::Text(doc, "Accelerometer");
        if (!a.empty()) {
            // Guards the index before `accel[accel++]` reads past the reader's records.
            ASSERT_LT(accel, r.track.accel.size()) << path;
            const AccelSample& s = r.track.accel[accel++];
            double x, y, z;
            ASSERT_EQ(std::sscanf(a.c_str(), "%lf %lf %lf", &x, &y, &z), 3) << a;
            EXPECT_DOUBLE_EQ(s.x, x);
            EXPECT_DOUBLE_EQ(s.y, y);
            EXPECT_DOUBLE_EQ(s.z, z);
            // TimeCode is in seconds and is scaled to milliseconds to compare with `timeMs`.
            EXPECT_NEAR(s.timeMs, *exiftool::Number(doc, "TimeCode") * 1000, 1e-6);
        }
    }
    EXPECT_EQ(fixes, UsableCount(r.track)) << path;
    EXPECT_EQ(accel, r.track.accel.size()) << path;
}

// The text's RMC sentences read with sscanf: time, status, position, speed and course.
struct TextFix {
    int64_t utcMs;
    bool valid;
    double latitude, longitude, speedKmh, course;
};
// "$GPRMC," may sit anywhere in a line, so any prefix before it is skipped. Lines that do not
// yield all 16 fields are dropped. The year is two digits after 2000. S and W negate the degrees.
// Knots times 1.852 give km/h.
std::vector<TextFix> RmcOfText(const std::string& file) {
    std::ifstream in(file);
    std::vector<TextFix> out;
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find("$GPRMC,");
        if (at == std::string::npos) continue;
        int hh, mm, ss, ms, latD, lonD, dd, mo, yy;
        double latM, lonM, knots, course;
        char status, ns, ew;
        // Degrees and minutes are split by width. For example, latitude "4807.038" gives 48 and
        // 7.038, so 48 + 7.038 / 60 = 48.1173. A time of "153013.000" gives 15, 30, 13 and 0 ms.
        if (std::sscanf(line.c_str() + at, "$GPRMC,%2d%2d%2d.%3d,%c,%2d%lf,%c,%3d%lf,%c,%lf,%lf,%2d%2d%2d", &hh, &mm,
                        &ss, &ms, &status, &latD, &latM, &ns, &lonD, &lonM, &ew, &knots, &course, &dd, &mo, &yy) != 16)
            continue;
        out.push_back({DaysFromCivil(2000 + yy, mo, dd) * 86400000 + ((hh * 60 + mm) * 60 + ss) * 1000 + ms,
                       status == 'A', (latD + latM / 60) * (ns == 'S' ? -1 : 1),
                       (lonD + lonM / 60) * (ew == 'W' ? -1 : 1), knots * 1.852, course});
    }
    return out;
}

// Pairs sentences and points by index, so the reader must keep every sentence, valid or not. The
// 'A' status must match `IsUsablePosition`. Altitude is not in RMC, so it is not compared.
void ExpectAgreesWithText(const std::string& textFile, const Read& r) {
    const std::vector<TextFix> fixes = RmcOfText(textFile);
    ASSERT_FALSE(fixes.empty());
    ASSERT_EQ(fixes.size(), r.track.gps.size());
    for (size_t i = 0; i < fixes.size(); ++i) {
        const GpsPoint& p = r.track.gps[i];
        EXPECT_EQ(p.utcMs, fixes[i].utcMs) << i;
        EXPECT_EQ(IsUsablePosition(p), fixes[i].valid) << i;
        EXPECT_NEAR(p.latitude, fixes[i].latitude, 1e-6) << i;
        EXPECT_NEAR(p.longitude, fixes[i].longitude, 1e-6) << i;
        EXPECT_NEAR(p.speedKmh, fixes[i].speedKmh, 0.01) << i;
        EXPECT_NEAR(p.headingDeg, fixes[i].course, 1e-9) << i;
    }
}

// The whole file as bytes; an unreadable file gives an empty vector.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses the default drive variant, which must read as the boxes layout: 12 s give 12 fixes and, at
// 10 Hz, 120 accelerometer records.
TEST(NmeaExifTool, BoxesAgree) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    fixture::NmeaDrive d;
    d.seconds = 12;
    const auto files = fixture::WriteNmeaRecording(dir.File("20240102_153012_NF.mp4"), d);
    const Read r = ReadRecording(files.recording);
    ASSERT_EQ(r.layout, kLayoutNmeaBoxes);
    EXPECT_EQ(r.track.gps.size(), 12u);
    EXPECT_EQ(r.track.accel.size(), 120u);
    EXPECT_DOUBLE_EQ(r.track.accelRateHz, 10);
    ExpectAgreesWithExifTool(files.recording, r);
}

TEST(NmeaExifTool, TextTrackAgrees) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    // The same 9-second text track with CRLF and with LF line ends, each in a file of its own, so
    // the reader is held to both.
    for (const bool crlf : {true, false}) {
        fixture::NmeaDrive d;
        d.variant = fixture::NmeaVariant::TextTrack;
        d.seconds = 9;
        d.crlf = crlf;
        const auto files = fixture::WriteNmeaRecording(dir.File(crlf ? "MOVI0001.MOV" : "MOVI0002.MOV"), d);
        const Read r = ReadRecording(files.recording);
        ASSERT_EQ(r.layout, kLayoutNmeaText);
        EXPECT_EQ(r.track.gps.size(), 9u);
        ExpectAgreesWithExifTool(files.recording, r);
    }
}

// ExifTool decodes neither the ".gps" text nor the ".3gf" records as files of their own.
TEST(NmeaExifTool, BoxesBesideAgreeWithTheirOwnTextAndRecords) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    fixture::NmeaDrive d;
    d.variant = fixture::NmeaVariant::BoxesBeside;
    d.start = {2024, 1, 2, 16, 30, 12};
    d.utcOffsetMinutes = 60;  // the camera's clock runs an hour ahead of UTC
    const auto files = fixture::WriteNmeaRecording(dir.File("20240102_163012_EF.MP4"), d);
    ASSERT_EQ(files.beside.size(), 2u);
    EXPECT_EQ(files.beside[0], dir.File("20240102_163012_EF.GPS"));
    const Read r = ReadRecording(files.recording);
    ASSERT_EQ(r.layout, kLayoutNmeaBoxes);
    ExpectAgreesWithText(files.beside[0], r);
    // Each stamp lies 40 ms after its fix's second: the camera's clock read then.
    EXPECT_EQ(r.track.clockOffsetFromUtcMs, 3600040);
    // `startTime` keeps the camera clock's own fields, 16:30:12, not shifted back by the offset
    // hour.
    EXPECT_EQ(r.info.startTime, UtcSeconds(2024, 1, 2, 16, 30, 12));
    // Times from the stamps, counted from the first (no start box beside).
    EXPECT_DOUBLE_EQ(r.track.gps[0].timeMs, 0);
    EXPECT_DOUBLE_EQ(r.track.gps[3].timeMs, 3000);
    const std::vector<uint8_t> records = FileBytes(files.beside[1]);
    ASSERT_EQ(r.track.accel.size(), 100u);
    for (size_t i = 0; i < r.track.accel.size(); ++i) {
        const uint8_t* rec = records.data() + i * 10;
        // Each record is 10 bytes. Bytes 0–3 are the time in ms, big-endian. Bytes 4–5 and 8–9 are
        // x and z as big-endian int16 in tenths. For example, 00 00 03 E8 is 1000 ms, and FF F6 is
        // -10, so -1.0. Bytes 6–7 (y) are not checked here.
        EXPECT_DOUBLE_EQ(r.track.accel[i].timeMs, double((rec[0] << 24) | (rec[1] << 16) | (rec[2] << 8) | rec[3]));
        EXPECT_DOUBLE_EQ(r.track.accel[i].x, int16_t((rec[4] << 8) | rec[5]) / 10.0);
        EXPECT_DOUBLE_EQ(r.track.accel[i].z, int16_t((rec[8] << 8) | rec[9]) / 10.0);
    }
}

TEST(NmeaExifTool, TextBesideAgreesWithItsText) {
    const TimeZone zone("UTC0");
    // Each extension gets a fresh directory, so only one text file lies beside the recording at a
    // time.
    for (const char* extension : {"nmea", "gps", "txt"}) {
        ScratchDir dir;
        fixture::NmeaDrive d;
        d.variant = fixture::NmeaVariant::TextBeside;
        d.besideExtension = extension;
        const auto files = fixture::WriteNmeaRecording(dir.File("20240102_153012.mp4"), d);
        const Read r = ReadRecording(files.recording);
        ASSERT_EQ(r.layout, kLayoutNmeaText) << extension;
        ExpectAgreesWithText(files.beside[0], r);
        // Fix 4 lies at 4000 ms, one fix a second from the first.
        EXPECT_DOUBLE_EQ(r.track.gps[4].timeMs, 4000) << extension;
        EXPECT_TRUE(r.track.accel.empty());
    }
}

// A video without telemetry of its own and with nothing beside it is not an NMEA recording, only a video
// without telemetry; a ".txt" beside it that holds no NMEA changes nothing.
TEST(NmeaExifTool, NoTelemetryNoRecording) {
    ScratchDir dir;
    fixture::NmeaDrive d;
    d.variant = fixture::NmeaVariant::TextBeside;
    const auto files = fixture::WriteNmeaRecording(dir.File("20240102_153012.mp4"), d);
    // With the text beside removed, the recording has neither embedded telemetry nor a file beside
    // it.
    std::remove(files.beside[0].c_str());
    RecordingFacts facts;
    ASSERT_EQ(ReadRecordingFacts(files.recording, facts), 0);
    EXPECT_EQ(facts.info.layout, kLayoutVideoOnly);
    // The "$" line is not an RMC sentence, so this text holds no NMEA.
    std::ofstream(dir.File("20240102_153012.txt")) << "shopping list\n$ milk, bread\n";
    // Cleared so the first read's layout cannot carry into the second.
    facts = {};
    ASSERT_EQ(ReadRecordingFacts(files.recording, facts), 0);
    EXPECT_EQ(facts.info.layout, kLayoutVideoOnly);
}

}  // namespace
