// The NMEA sentence parser and the log reader: fields, hemispheres, checksums, stamps, and text cut at
// any place.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "telemetry/NmeaSentence.h"
#include "tools/fixture/NmeaFixture.h"

using fixture::NmeaChecked;

namespace {

// Each case names a sentence, whether it parses, and for parsed ones the expected decimal degrees
// and validity. Coordinates are read as degrees followed by minutes, so 5926.217720 N becomes 59 +
// 26.21772 / 60 ≈ 59.43696, and S or W negates the result.
TEST(NmeaSentence, Fields) {
    struct Case {
        std::string name, sentence;
        bool parsed;
        double latitude, longitude;
        bool valid;
    };
    // The bare body, with neither the leading "$" nor a checksum. NmeaChecked(rmc) is expected to
    // parse, and "$" + rmc shows that a sentence with no checksum at all is still accepted.
    const std::string rmc = "GPRMC,153012.000,A,5926.217720,N,02445.214440,E,19.438,90.00,020124,,,A";
    const Case cases[] = {
        {"rmc", NmeaChecked(rmc), true, 59 + 26.21772 / 60, 24 + 45.21444 / 60, true},
        {"rmc south west", NmeaChecked("GNRMC,000000,A,3351.5000,S,15112.7500,W,0.0,,311299,,"), true,
         -(33 + 51.5 / 60), -(151 + 12.75 / 60), true},
        {"rmc no fix", NmeaChecked("GPRMC,153012.000,V,,,,,,,020124,,,N"), true, 0, 0, false},
        {"rmc status V with position", NmeaChecked("GPRMC,153012.00,V,5926.2,N,02445.2,E,,,020124,,"), true,
         59 + 26.2 / 60, 24 + 45.2 / 60, false},
        {"gga", NmeaChecked("GPGGA,153012.000,5926.217720,N,02445.214440,E,1,09,0.9,31.5,M,20.1,M,,"), true,
         59 + 26.21772 / 60, 24 + 45.21444 / 60, true},
        {"gga quality 0", NmeaChecked("GPGGA,153012.000,,,,,0,00,,,M,,M,,"), true, 0, 0, false},
        {"no checksum", "$" + rmc, true, 59 + 26.21772 / 60, 24 + 45.21444 / 60, true},
        {"lower-case checksum", "$GPRMC,000000,A,5926.2,N,02445.2,E,2.0,,020124,,*3b", true, 59 + 26.2 / 60,
         24 + 45.2 / 60, true},
        {"bad checksum", "$" + rmc + "*00", false, 0, 0, false},
        {"checksum of one digit", "$" + rmc + "*5", false, 0, 0, false},
        {"text after checksum", NmeaChecked(rmc) + "x", false, 0, 0, false},
        {"other sentence", NmeaChecked("GPVTG,90.0,T,,M,19.4,N,36.0,K,A"), false, 0, 0, false},
        {"talker not letters", NmeaChecked("G1RMC,153012,A,5926.2,N,02445.2,E,,,020124,,"), false, 0, 0, false},
        {"hour 24", NmeaChecked("GPRMC,243012,A,5926.2,N,02445.2,E,,,020124,,"), false, 0, 0, false},
        {"minutes 60", NmeaChecked("GPRMC,153012,A,5960.0,N,02445.2,E,,,020124,,"), false, 0, 0, false},
        {"latitude past 90", NmeaChecked("GPRMC,153012,A,9100.0,N,02445.2,E,,,020124,,"), false, 0, 0, false},
        {"hemisphere wrong", NmeaChecked("GPRMC,153012,A,5926.2,E,02445.2,E,,,020124,,"), false, 0, 0, false},
        {"latitude without longitude", NmeaChecked("GPRMC,153012,A,5926.2,N,,,,,020124,,"), false, 0, 0, false},
        {"sign in number", NmeaChecked("GPRMC,153012,A,-5926.2,N,02445.2,E,,,020124,,"), false, 0, 0, false},
        {"date month 13", NmeaChecked("GPRMC,153012,A,5926.2,N,02445.2,E,,,021324,,"), false, 0, 0, false},
        {"fields missing", NmeaChecked("GPRMC,153012,A,5926.2,N"), false, 0, 0, false},
        {"speed not a number", NmeaChecked("GPRMC,153012,A,5926.2,N,02445.2,E,1e3,,020124,,"), false, 0, 0, false},
        {"only the dollar", "$", false, 0, 0, false},
    };
    // ASSERT_EQ ends the test at the first case whose parse outcome is wrong, so the later cases
    // are not reached. Coordinates must match to 1e-9 degrees.
    for (const Case& c : cases) {
        const auto s = ParseNmeaSentence(c.sentence);
        ASSERT_EQ(s.has_value(), c.parsed) << c.name;
        // Cases expected not to parse carry zero coordinates that are never compared.
        if (!s) continue;
        EXPECT_NEAR(s->latitude, c.latitude, 1e-9) << c.name;
        EXPECT_NEAR(s->longitude, c.longitude, 1e-9) << c.name;
        // A parsed sentence can still be invalid: RMC status V, even with a position present, and
        // GGA quality 0 both give valid false.
        EXPECT_EQ(s->valid, c.valid) << c.name;
    }
}

// 235959.250 gives (23·3600 + 59·60 + 59)·1000 + 250 = 86399250 ms. The date field 311299 reads as
// day 31, month 12, year 99. Speed stays in knots here, and a GGA altitude may be negative.
TEST(NmeaSentence, TimeDateSpeedCourseAltitude) {
    const auto rmc = ParseNmeaSentence(NmeaChecked("GPRMC,235959.250,A,5926.2,N,02445.2,E,10.5,271.3,311299,,"));
    ASSERT_TRUE(rmc);
    EXPECT_EQ(rmc->timeOfDayMs, 86399250);
    EXPECT_EQ(rmc->year, 1999);  // two-digit years from 70 on are the last century's
    EXPECT_EQ(rmc->month, 12);
    EXPECT_EQ(rmc->day, 31);
    EXPECT_DOUBLE_EQ(*rmc->speedKnots, 10.5);
    EXPECT_DOUBLE_EQ(*rmc->courseDeg, 271.3);
    const auto gga = ParseNmeaSentence(NmeaChecked("GNGGA,000001,5926.2,N,02445.2,E,2,05,1.2,-12.5,M,,M,,"));
    ASSERT_TRUE(gga);
    EXPECT_EQ(gga->timeOfDayMs, 1000);
    EXPECT_DOUBLE_EQ(*gga->altitudeM, -12.5);
}

// A leap second stays in its minute (and the last one in its day): it is held at the minute's last
// millisecond, after every earlier time of that minute.
TEST(NmeaSentence, LeapSecondStaysInItsMinute) {
    // Second 60 is clamped to 59999 ms within its minute. A fraction finer than a millisecond
    // never carries into the next second: .9996 yields 999 ms, so 23:59:59.9996 does not reach
    // 86400000.
    const struct {
        const char* time;
        int32_t timeOfDayMs;
    } cases[] = {{"235959.998", 86399998}, {"235960", 86399999}, {"235960.50", 86399999},
                 {"120060.9", 12 * 3600000 + 59999}, {"235959.9996", 86399999}};
    for (const auto& c : cases) {
        const auto rmc = ParseNmeaSentence(NmeaChecked(std::string("GPRMC,") + c.time + ",A,5926.2,N,02445.2,E,,,311216,,"));
        ASSERT_TRUE(rmc) << c.time;
        EXPECT_EQ(rmc->timeOfDayMs, c.timeOfDayMs) << c.time;
    }
    // Second 61 is rejected outright rather than clamped.
    EXPECT_FALSE(ParseNmeaSentence(NmeaChecked("GPRMC,235961,A,5926.2,N,02445.2,E,,,311216,,")));
}

// The drive has 4 seconds, the first without a fix; NmeaDriveText is called with true, and
// SawStamps is expected to be true. Eight sentences over four seconds are gathered into one fix
// per second.
TEST(NmeaLog, GathersOneFixPerSecondWithStampsAndDate) {
    fixture::NmeaDrive d;
    d.seconds = 4;
    d.noFixSeconds = 1;
    NmeaLogParser p;
    const std::string text = fixture::NmeaDriveText(d, true);
    p.Feed(text.data(), text.size());
    p.Finish();
    ASSERT_EQ(p.Fixes().size(), 4u);
    EXPECT_TRUE(p.SawStamps());
    EXPECT_EQ(p.Sentences(), 8u);
    // 2024-01-02 at 15:30:12 is the first second of the drive. The fixes step by 1000 ms, and each
    // stamp lies 40 ms after its UTC.
    const int64_t startUtc = DaysFromCivil(2024, 1, 2) * 86400000 + (15 * 3600 + 30 * 60 + 12) * 1000;
    for (size_t i = 0; i < 4; ++i) {
        const NmeaFix& f = p.Fixes()[i];
        EXPECT_EQ(f.utcMs, startUtc + int64_t(i) * 1000) << i;
        EXPECT_EQ(f.stampMs, startUtc + int64_t(i) * 1000 + 40) << i;  // the camera's clock is UTC here
        EXPECT_EQ(f.valid, i >= 1) << i;
        // Only seconds with a fix carry an altitude, which matches the validity check above.
        EXPECT_EQ(f.altitudeM.has_value(), i >= 1) << i;
    }
    // The fixture's 19.438 knots × 1.852 ≈ 36.0 km/h, so the parser converts knots to km/h.
    EXPECT_NEAR(p.Fixes()[1].speedKmh, 36, 0.001);
    EXPECT_DOUBLE_EQ(p.Fixes()[1].headingDeg, 90);
}

// The same text in pieces of every size, or with its sentences run together without line ends, reads the
// same; a piece boundary inside a stamp or a sentence changes nothing.
TEST(NmeaLog, PiecesAndMissingLineEnds) {
    fixture::NmeaDrive d;
    d.seconds = 5;
    const std::string text = fixture::NmeaDriveText(d, true);
    NmeaLogParser whole;
    whole.Feed(text.data(), text.size());
    whole.Finish();
    ASSERT_EQ(whole.Fixes().size(), 5u);
    const auto same = [&whole](const NmeaLogParser& p, const std::string& how) {
        ASSERT_EQ(p.Fixes().size(), whole.Fixes().size()) << how;
        for (size_t i = 0; i < p.Fixes().size(); ++i) {
            EXPECT_EQ(p.Fixes()[i].stampMs, whole.Fixes()[i].stampMs) << how << " " << i;
            EXPECT_EQ(p.Fixes()[i].utcMs, whole.Fixes()[i].utcMs) << how << " " << i;
            EXPECT_EQ(p.Fixes()[i].latitude, whole.Fixes()[i].latitude) << how << " " << i;
            EXPECT_EQ(p.Fixes()[i].longitude, whole.Fixes()[i].longitude) << how << " " << i;
        }
    };
    // A piece of 1 puts every boundary between two characters. std::min shortens the last piece;
    // with a piece of 7, for example, the tail is text.size() % 7 bytes when that is not zero.
    for (size_t piece : {1u, 2u, 3u, 7u, 64u}) {
        NmeaLogParser p;
        for (size_t at = 0; at < text.size(); at += piece) p.Feed(text.data() + at, std::min(piece, text.size() - at));
        p.Finish();
        same(p, "pieces of " + std::to_string(piece));
    }
    // With line ends stripped, sentences run straight into one another, so the parser must cut
    // them at the next "$" rather than at a newline.
    std::string runTogether;
    for (char c : text)
        if (c != '\r' && c != '\n') runTogether += c;
    NmeaLogParser p;
    p.Feed(runTogether.data(), runTogether.size());
    p.Finish();  // the last sentence ends with the text
    same(p, "without line ends");
}

TEST(NmeaLog, SkipsBrokenSentencesAndOverlongLines) {
    // good2 is one second after good, so the two give two distinct fixes.
    const std::string good = NmeaChecked("GPRMC,153012.000,A,5926.2,N,02445.2,E,1.0,90,020124,,");
    const std::string good2 = NmeaChecked("GPRMC,153013.000,A,5926.2,N,02445.3,E,1.0,90,020124,,");
    std::string bad = good;
    bad[10] = '9';  // the checksum no longer matches
    // The text holds a bad-checksum sentence, a long run of 'x', a "$" followed by 100000 digits
    // that must be dropped as an overlong line, then good, then "[12a]" before good2, then a
    // bracket holding 40 digits.
    const std::string text = bad + "\n" + std::string(100000, 'x') + "$" + std::string(100000, '1') + "\n" + good +
                             "\n[12a]" + good2 + "\n[" + std::string(40, '9') + "]" + "\0garbage\xff\n";
    NmeaLogParser p;
    p.Feed(text.data(), text.size());
    p.Finish();
    ASSERT_EQ(p.Fixes().size(), 2u);
    // 15:30:12 is (15·3600 + 30·60 + 12)·1000 = 55812000 ms, which is good's time, so the broken
    // sentence before it yielded nothing.
    EXPECT_EQ(p.Fixes()[0].timeOfDayMs, (15 * 3600 + 30 * 60 + 12) * 1000);
    EXPECT_FALSE(p.Fixes()[1].stampMs.has_value());  // "[12a]" is no stamp
    // Neither bracketed prefix counts as a stamp.
    EXPECT_FALSE(p.SawStamps());
}

// A huge text of sentences keeps at most kMaxFixes fixes and holds one sentence at a time.
TEST(NmeaLog, HugeTextStaysBounded) {
    const std::string sentence = NmeaChecked("GPGGA,000000.000,5926.2,N,02445.2,E,1,09,0.9,31.5,M,,M,,") + "\n";
    std::string block;
    NmeaLogParser p;
    // 24 blocks of 3600 sentences each give 86400 distinct seconds of one day. Each block is fed
    // in a single call.
    for (int hour = 0; hour < 24; ++hour) {
        block.clear();
        for (int second = 0; second < 3600; ++second) {
            char body[80];
            std::snprintf(body, sizeof body, "GPGGA,%02d%02d%02d.000,5926.2,N,02445.2,E,1,09,0.9,31.5,M,,M,,", hour,
                          second / 60, second % 60);
            block += NmeaChecked(body) + "\n";
        }
        p.Feed(block.data(), block.size());
    }
    p.Finish();
    EXPECT_EQ(p.Fixes().size(), 86400u);
    // block still holds hour 23. Its 3600 seconds repeated 20 times add 72000 fixes rather than
    // merging, for 158400 in all, and feeding continues after a Finish.
    for (int i = 0; i < 20; ++i) p.Feed(block.data(), block.size());  // the same seconds again and again
    p.Finish();
    EXPECT_LE(p.Fixes().size(), NmeaLogParser::kMaxFixes);
    EXPECT_EQ(p.Fixes().size(), 86400u + 20u * 3600u);
}

}  // namespace
