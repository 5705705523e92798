// The drive's offset from UTC where the telemetry carries UTC: rounded to quarter hours, taken from the
// first camera's meta-track records, and used for the clip manifest's UTC span in place of the machine's
// time zone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "catalogue/DriveUtcOffset.h"
#include "export/ClipManifest.h"
#include "telemetry/UtcOffset.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

// A track whose camera clock starts at the local time given, with one sample 1.2 s in carrying utcMs.
TelemetryTrack TrackAt(const CalendarFields& local, int64_t utcMs, bool fix = true) {
    TelemetryTrack t;
    t.startMs = *LocalTimeFromFields(local) * 1000;
    GpsPoint p;
    p.timeMs = 1200;
    p.fix = fix;
    p.utcMs = utcMs;
    t.gps = {p};
    return t;
}

fixture::MetaChunk FixAt(int hour, int minute, int second) {
    fixture::MetaChunk c;
    c.latNum = 4152, c.lonNum = -8738;  // 41°52' N, 87°38' W
    c.utcYear = 24, c.utcMonth = 1, c.utcDay = 2;
    c.utcHour = hour, c.utcMinute = minute, c.utcSecond = second;
    return c;
}

}  // namespace

TEST(UtcOffsetMinutes, RoundedToQuarterHoursWhateverTheMachinesZone) {
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // the machine's zone: +01:00 in January
    const CalendarFields clock{2024, 1, 2, 15, 30, 12};  // what the camera's clock shows
    struct Case {
        const char* what;
        int64_t utcMs;  // of the sample 1.2 s into the recording
        std::optional<int> minutes;
    };
    const int64_t at = UtcSeconds(2024, 1, 2, 15, 30, 12) * 1000 + 1200;  // the clock's reading as UTC
    const Case cases[] = {
        {"UTC", at, 0},
        {"two hours east, clock 7 s fast", at - 2 * 3600000 - 7000, 120},
        {"Nepal", at - (5 * 60 + 45) * 60000, 345},
        {"Newfoundland", at + (3 * 60 + 30) * 60000, -210},
        {"seven minutes off rounds to the hour", at - 67 * 60000, 60},
        {"a clock never set", at - int64_t(3) * 365 * 86400000, std::nullopt},
        {"fourteen hours", at - 14 * 3600000, 840},
        {"more than fourteen", at - 15 * 3600000, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UtcOffsetMinutes(TrackAt(clock, c.utcMs)), c.minutes) << c.what;
    EXPECT_FALSE(UtcOffsetMinutes(TrackAt(clock, at, false)));  // no fix: its time is not trusted
    TelemetryTrack noUtc = TrackAt(clock, at);
    noUtc.gps[0].utcMs.reset();
    EXPECT_FALSE(UtcOffsetMinutes(noUtc));
    EXPECT_FALSE(UtcOffsetMinutes(TelemetryTrack{}));
}

TEST(UtcOffsetText, Signs) {
    EXPECT_EQ(UtcOffsetText(0), "+00:00");
    EXPECT_EQ(UtcOffsetText(120), "+02:00");
    EXPECT_EQ(UtcOffsetText(345), "+05:45");
    EXPECT_EQ(UtcOffsetText(-210), "-03:30");
}

// The camera's clock runs on +02:00 while the machine is on UTC: the records' UTC times give the
// drive's offset, from the first recording that has a fix.
TEST(DriveUtcOffsetMinutes, FromTheMetaTrackRecordsOfTheDrive) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    const auto recording = [&](const std::string& name, int minute, bool fixed) {
        fixture::MovDesc d;
        d.kind = fixture::Kind::MetaTrack;
        d.creationTime1904 = fixture::To1904(UtcSeconds(2024, 1, 2, 15, minute, 0));  // the camera's clock
        d.chunks = {FixAt(13, minute, 0), FixAt(13, minute, 1)};
        if (!fixed)
            for (auto& c : d.chunks) c.gpsStatus = 0;
        dir.Write(name, Build(d));
    };
    recording("FILE0001.MOV", 30, false);  // in a tunnel
    recording("FILE0002.MOV", 31, true);
    recording("FILE0003.MOV", 45, true);  // a drive of its own, ten minutes later
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Groups().size(), 2u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(DriveUtcOffsetMinutes(catalog.Entries(), i), 120) << i;
    EXPECT_FALSE(DriveUtcOffsetMinutes(catalog.Entries(), 3));
}

TEST(ClipManifest, TheUtcSpanUsesTheDrivesOffsetInsteadOfTheMachinesZone) {
    const TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    ManifestSpan span;
    span.fromMs = *LocalTimeFromFields({2024, 1, 2, 15, 30, 12}) * 1000;
    span.toMs = span.fromMs + 30500;
    span.clipStartMs = span.fromMs - 400;
    const auto machine = nlohmann::json::parse(ManifestJson(span, {}, {})).at("span");
    EXPECT_EQ(machine.at("from").at("utc"), "2024-01-02T20:30:12Z");  // the machine's zone, -05:00
    EXPECT_EQ(machine.at("utcOffset"), nullptr);
    EXPECT_EQ(machine.at("utcFrom"), "machine time zone");
    span.utcOffsetMinutes = 120;
    const auto camera = nlohmann::json::parse(ManifestJson(span, {}, {})).at("span");
    EXPECT_EQ(camera.at("from").at("local"), "2024-01-02 15:30:12");
    EXPECT_EQ(camera.at("from").at("utc"), "2024-01-02T13:30:12Z");
    EXPECT_EQ(camera.at("to").at("utc"), "2024-01-02T13:30:42.500Z");
    EXPECT_EQ(camera.at("clipStart").at("utc"), "2024-01-02T13:30:11.600Z");
    EXPECT_EQ(camera.at("utcOffset"), "+02:00");
    EXPECT_EQ(camera.at("utcFrom"), "telemetry");
}
