// The hour the clocks go back: a local time that names two moments, the recordings of both passes in
// true time order by their own UTC times, and either pass named exactly on the command line.
#include <gtest/gtest.h>

#include "catalogue/CRecordingCatalog.h"
#include "export/ClipSpan.h"
#include "telemetry/LocalTime.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

// Central European time (Europe/Berlin's rules): on 2026-10-25 the clocks go back from 03:00 CEST
// to 02:00 CET, so 02:00 to 02:59:59 occur twice.
constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";
const int64_t kFirstPass = UtcSeconds(2026, 10, 25, 0, 20, 5);   // 02:20:05 +02:00
const int64_t kSecondPass = UtcSeconds(2026, 10, 25, 1, 20, 5);  // 02:20:05 +01:00

fixture::MetaChunk FixAtUtc(int64_t utcSeconds) {
    const int64_t day = utcSeconds / 86400, second = utcSeconds % 86400;
    int64_t y = 1970, m = 1;  // the date of day, by counting: the tests' dates are few
    while (DaysFromCivil(y + 1, 1, 1) <= day) ++y;
    while (m < 12 && DaysFromCivil(y, m + 1, 1) <= day) ++m;
    fixture::MetaChunk c;
    c.latNum = 5231, c.lonNum = 1324;  // 52°31' N, 13°24' E
    c.utcYear = int(y - 2000), c.utcMonth = int(m), c.utcDay = int(day - DaysFromCivil(y, m, 1) + 1);
    c.utcHour = int(second / 3600), c.utcMinute = int(second / 60 % 60), c.utcSecond = int(second % 60);
    return c;
}

// A meta-track recording of 10 s whose container and fixes say it started at utcSeconds; without
// fixes (a tunnel) its records carry no position and no trusted time.
std::vector<uint8_t> RecordingAt(int64_t utcSeconds, bool fixed = true) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    d.duration = 10000;
    d.creationTime1904 = fixture::To1904(utcSeconds);
    for (int s = 0; s < 3; ++s) {
        d.chunks.push_back(FixAtUtc(utcSeconds + s));
        if (!fixed) d.chunks.back().gpsStatus = 0;
    }
    return Build(d);
}

}  // namespace

TEST(RepeatedHour, OtherPassOfALocalTime) {
    const TimeZone zone(kBerlin);
    EXPECT_EQ(OtherPassOfLocalTime(kFirstPass), kSecondPass);
    EXPECT_EQ(OtherPassOfLocalTime(kSecondPass), kFirstPass);
    EXPECT_EQ(LocalUtcOffsetSeconds(kFirstPass), 7200);
    EXPECT_EQ(LocalUtcOffsetSeconds(kSecondPass), 3600);
    // The first second of the second pass, 02:00:00 +01:00, has its twin at 02:00:00 +02:00.
    EXPECT_EQ(OtherPassOfLocalTime(UtcSeconds(2026, 10, 25, 1, 0, 0)), UtcSeconds(2026, 10, 25, 0, 0, 0));
    for (const int64_t once : {kFirstPass - 3600,                     // 01:20:05, before the change
                               kSecondPass + 3600,                    // 03:20:05, after it
                               UtcSeconds(2026, 10, 24, 23, 59, 59),  // 01:59:59 +02:00
                               UtcSeconds(2026, 10, 25, 2, 0, 0),     // 03:00:00 +01:00
                               UtcSeconds(2026, 3, 29, 1, 30, 0),     // spring: 03:30 once
                               UtcSeconds(2026, 7, 1, 12, 0, 0)})
        EXPECT_FALSE(OtherPassOfLocalTime(once).has_value()) << once;
    const TimeZone utc("UTC0");
    EXPECT_FALSE(OtherPassOfLocalTime(kFirstPass).has_value());
}

// Two recordings at 02:20:05 local time, an hour apart: listed in the order they were made whatever
// the folder's order, each at its own moment, as two drives.
TEST(RepeatedHour, BothPassesListedInTrueOrderByTheirOwnUtc) {
    const TimeZone zone(kBerlin);
    ScratchDir dir;
    dir.Write("NORM0001.MOV", RecordingAt(kSecondPass));  // the later one first in the folder
    dir.Write("NORM0002.MOV", RecordingAt(kFirstPass));
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Entries().size(), 2u);
    EXPECT_EQ(catalog.Entries()[0].fileName, "NORM0002.MOV");
    EXPECT_EQ(catalog.Entries()[0].info.startTime, kFirstPass);
    EXPECT_EQ(catalog.Entries()[1].fileName, "NORM0001.MOV");
    EXPECT_EQ(catalog.Entries()[1].info.startTime, kSecondPass);
    EXPECT_EQ(catalog.Groups().size(), 2u);
    EXPECT_EQ(catalog.Rows().size(), 2u);
    for (const RecordingEntry& e : catalog.Entries()) {
        const auto local = LocalFieldsFromTime(e.info.startTime);
        ASSERT_TRUE(local);
        EXPECT_EQ(local->hour * 10000 + local->minute * 100 + local->second, 22005) << e.fileName;
    }
}

// Without a fix the recording says nothing of UTC, and a clock on another zone matches neither pass:
// both keep the start the reader gave them, one of the two passes.
TEST(RepeatedHour, WithoutItsOwnUtcARecordingKeepsTheReadersStart) {
    const TimeZone zone(kBerlin);
    ScratchDir dir;
    dir.Write("NORM0001.MOV", RecordingAt(kSecondPass, false));
    CRecordingCatalog reference;
    ASSERT_TRUE(reference.Load(dir.Path()));
    ASSERT_EQ(reference.Entries().size(), 1u);
    const int64_t readersStart = reference.Entries()[0].info.startTime;
    EXPECT_TRUE(readersStart == kFirstPass || readersStart == kSecondPass);

    std::vector<uint8_t> otherZone = RecordingAt(kSecondPass);
    {
        // Fixes five hours off the clock: a camera kept on another zone's time.
        fixture::MovDesc d;
        d.kind = fixture::Kind::MetaTrack;
        d.duration = 10000;
        d.creationTime1904 = fixture::To1904(kSecondPass);
        for (int s = 0; s < 3; ++s) d.chunks.push_back(FixAtUtc(kSecondPass - 5 * 3600 + s));
        otherZone = Build(d);
    }
    dir.Write("NORM0002.MOV", otherZone);
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Entries().size(), 2u);
    for (const RecordingEntry& e : catalog.Entries()) EXPECT_EQ(e.info.startTime, readersStart) << e.fileName;
}

// The command line's times: an offset names either pass; a plain time of the repeated hour is the first.
TEST(RepeatedHour, TimeArgumentsNameEitherPass) {
    const TimeZone zone(kBerlin);
    const struct {
        const char* text;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"2026-10-25 02:20:05", kFirstPass},
        {"2026-10-25 02:20:05+02:00", kFirstPass},
        {"2026-10-25 02:20:05+01:00", kSecondPass},
        {"2026-10-25 01:20:05Z", kSecondPass},
        {"2026-10-25 00:20:05Z", kFirstPass},
        {"2026-10-25 02:20:05-05:30", UtcSeconds(2026, 10, 25, 7, 50, 5)},
        {"2026-02-28 23:00:00+14:00", UtcSeconds(2026, 2, 28, 9, 0, 0)},
        {"2026-10-25 02:20:05+1:00", std::nullopt},
        {"2026-10-25 02:20:05 +01:00", std::nullopt},
        {"2026-10-25 02:20:05+15:00", std::nullopt},
        {"2026-10-25 02:20:05+01:60", std::nullopt},
        {"2026-10-25 02:20:05+0100", std::nullopt},
        {"2026-10-25 02:20:05z", std::nullopt},
        {"2026-02-29 12:00:00+01:00", std::nullopt},  // a common year
        {"2026-04-31 12:00:00Z", std::nullopt},
        {"2026-12-31 23:59:59Z", UtcSeconds(2026, 12, 31, 23, 59, 59)},
        {"2026-03-29 02:30:00", std::nullopt},  // the skipped hour, without an offset
        {"2026-03-29 02:30:00+01:00", UtcSeconds(2026, 3, 29, 1, 30, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLocalTime(c.text), c.seconds ? std::optional<int64_t>(*c.seconds * 1000) : std::nullopt)
            << '"' << c.text << '"';
}
