// clip-overlay.mp4 as a viewer sees it: a 720p drive exported with the instruments, decoded; at chosen
// pictures the speed and time boxes (the camera's clock and UTC) hold what the painter draws for the values
// expected at that picture's own time (and not what it draws for the next value up), "no fix" where the
// recording has none; the pictures and their times are the source span's, and away from the boxes the
// picture is a plain re-encode's. norvik-tool writes the same with --overlay, in the unit of --speed-unit.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "export/ClipExport.h"
#include "export/ClipSpan.h"
#include "export/OverlayEncode.h"
#include "overlay/InstrumentPainter.h"
#include "tests/export/ClipFixture.h"
#include "tests/export/DecodedVideo.h"
#include "tests/safety/CardSnapshot.h"
#include "tools/fixture/RealClip.h"
#include "tools/fixture/TelemetryEncoding.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

constexpr int kW = 1280, kH = 720, kRate = 25, kLength = 4;
const CalendarFields kStart{2026, 5, 16, 10, 30, 0};
constexpr int64_t kClockAheadOfUtcS = 7200;  // the telemetry's UTC runs two hours behind the camera's clock

// The UTC the telemetry tells at a time of the camera's clock: the fields written for it, read as UTC.
int64_t UtcMsAt(int64_t cameraMs) {
    const CalendarFields f = *LocalFieldsFromTime(cameraMs / 1000 - kClockAheadOfUtcS);
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    return int64_t(timegm(&tm)) * 1000 + cameraMs % 1000;
}

// Chunk k of recording r (5 per second): speed 30 + 3 (k + 20 r) km/h, moving north-east; recording 1
// has no fix for chunks 10..14 (2.0 s .. 2.8 s); a push across the car in recording 0's chunks 5..7.
int ChunkSpeed(int r, int k) { return 30 + 3 * (k + 20 * r); }

struct Card {
    std::string root;
    std::vector<RecordingEntry> entries;
    int64_t startMs = 0;
};

Card MakeCard(const std::string& root) {
    Card card;
    card.root = root;
    fs::create_directories(root + "DCIM/MOVIE");
    card.startMs = *LocalTimeFromFields(kStart) * 1000;
    for (int r = 0; r < 2; ++r) {
        fixture::RealClipDesc d;
        d.kind = fixture::Kind::MetaTrack;
        d.seconds = kLength;
        d.width = kW;
        d.height = kH;
        d.fps = kRate;
        d.roadScene = true;
        d.start = *LocalFieldsFromTime(card.startMs / 1000 + r * kLength);
        d.label = "Overlay Road";
        for (int k = 0; k < kLength * 5; ++k) {
            fixture::MetaFix fix;
            const int n = k + 20 * r;
            fix.latitude = 52.5 + 0.0001 * n;
            fix.longitude = 13.4 + 0.00015 * n;
            fix.speedKmh = ChunkSpeed(r, k);
            fix.headingHalf = 22;
            fix.gpsStatus = r == 1 && k >= 10 && k <= 14 ? 2 : 1;
            fix.utc = *LocalFieldsFromTime(card.startMs / 1000 + r * kLength + k / 5 - kClockAheadOfUtcS);
            const bool push = r == 0 && k >= 5 && k <= 7;
            d.chunks.push_back(fixture::MetaChunkAt(fix, int8_t(push ? 8 : k % 3), 0, 16));
        }
        char name[32];
        std::snprintf(name, sizeof name, "NORM%04d.MOV", r + 1);
        fixture::WriteRealClip(root + "DCIM/MOVIE/" + name, d);
    }
    CRecordingCatalog catalog;
    if (!catalog.Load(root) || catalog.Entries().size() != 2) throw std::runtime_error("the card does not scan");
    card.entries = catalog.Entries();
    return card;
}

// A picture of the clip and what its boxes should say.
struct Chosen {
    size_t index;
    bool fix;
    int speedKmh;  // as shown
};

// The clip runs from recording 0's key frame at 1 s; recording 1 begins at 3 s of the clip.
const Chosen kChosen[] = {
    {12, true, 52},    // 1.48 s into recording 0: 51 at 1.4 s, 54 at 1.6 s
    {62, true, 82},    // 3.48 s into recording 0: 81 at 3.4 s, 84 at 3.6 s
    {97, true, 103},   // 0.88 s into recording 1: 102 at 0.8 s, 105 at 1.0 s
    {135, false, 0},   // 2.4 s into recording 1: no fix
};

class OverlayVideo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("overlay-video");
        s_card = MakeCard(s_root + "card/");
        s_out = s_root + "clips/";
        InstrumentPainter painter(SpeedUnit::Kmh);
        s_export = ExportClip(s_card.entries, s_card.startMs + 1300, s_card.startMs + 6600, s_out, {}, &painter);
        s_layout = painter.Layout();
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }

    // The source picture with the painter's time and speed boxes for the moment drawn over it.
    static DecodedPicture Expected(const DecodedPicture& source, const OverlayMoment& moment, SpeedUnit unit) {
        InstrumentPainter painter(unit);
        OverlaySpan span;
        span.utcKnown = true;
        painter.Begin(source.width, source.height, span);
        DecodedPicture expected = source;
        PlanarPicture planar = expected.Planar();
        for (const OverlayPatch& patch : painter.Paint(moment)) {
            const QRect r(patch.x, patch.y, patch.width, patch.height);
            if (r == painter.Layout().time || r == painter.Layout().speed) BlendPatch(planar, patch);
        }
        return expected;
    }
    // shiftMs moves the camera's clock and UTC, utcShiftMs UTC alone.
    static OverlayMoment Moment(const DecodedPicture& p, bool fix, double speedKmh, int64_t shiftMs = 0,
                                int64_t utcShiftMs = 0) {
        OverlayMoment m;
        m.clipUs = p.ptsUs;
        m.cameraMs = s_card.startMs + 1000 + p.ptsUs / 1000 + shiftMs;
        m.utcMs = UtcMsAt(m.cameraMs) + utcShiftMs;
        m.fix = fix;
        m.speedKmh = speedKmh;
        return m;
    }
    static std::function<bool(int, int)> Inside(const QRect& r) {
        return [r](int x, int y) { return r.contains(x, y); };
    }

    static inline std::string s_root, s_out;
    static inline Card s_card;
    static inline ClipExportResult s_export;
    static inline OverlayLayout s_layout;
};

TEST_F(OverlayVideo, PicturesAndTimesAreTheSpansAndAwayFromTheBoxesAPlainReEncodes) {
    ASSERT_EQ(s_export.outcome, ClipOutcome::Written) << s_export.error;
    const std::string clip = s_export.folder + "/clip.mp4", overlay = s_export.folder + "/clip-overlay.mp4";
    const std::vector<int64_t> times = PictureTimes(clip);
    ASSERT_EQ(times.size(), size_t(kRate * 3 + kRate * 26 / 10));  // 1.0 s .. 3.96 s, then 0 .. 2.56 s
    EXPECT_EQ(PictureTimes(overlay), times);

    // The boxes lie inside the picture and apart; beyond them (and a macroblock around them) the picture
    // is what the encoder makes of the clip without them.
    const QRect boxes[] = {s_layout.time, s_layout.speed, s_layout.gMeter, s_layout.position};
    for (const QRect& b : boxes) {
        EXPECT_TRUE(QRect(0, 0, kW, kH).contains(b)) << b.x() << "," << b.y();
        for (const QRect& other : boxes)
            if (&other != &b) {
                EXPECT_FALSE(b.intersects(other));
            }
    }
    const auto away = [&](int x, int y) {
        for (const QRect& b : boxes)
            if (b.adjusted(-16, -16, 16, 16).contains(x, y)) return false;
        return true;
    };
    const std::string plain = s_root + "plain.mp4";
    struct NoPainter : IFramePainter {
        void Begin(int, int, const OverlaySpan&) override {}
        std::vector<OverlayPatch> Paint(const OverlayMoment&) override { return {}; }
    } none;
    struct NoTelemetry : IOverlayTelemetry {
        OverlayMoment At(int64_t) const override { return {}; }
        const OverlaySpan& Span() const override { return span; }
        OverlaySpan span;
    } telemetry;
    ASSERT_TRUE(EncodeWithOverlay(clip, plain, telemetry, none).ok);
    VideoReader drawn(overlay), reencoded(plain);
    DecodedPicture d, p;
    double worst = 99;
    size_t n = 0;
    while (drawn.Next(d) && reencoded.Next(p)) {
        worst = std::min(worst, LumaPsnr(p, d, away));
        EXPECT_LT(LumaPsnr(p, d, Inside(s_layout.speed)), 30) << "no speed box at " << d.ptsUs;
        ++n;
    }
    EXPECT_EQ(n, times.size());
    EXPECT_GE(worst, 35);
}

TEST_F(OverlayVideo, SpeedAndTimeBoxesShowTheValuesOfTheirOwnPicture) {
    ASSERT_EQ(s_export.outcome, ClipOutcome::Written) << s_export.error;
    VideoReader source(s_export.folder + "/clip.mp4"), drawn(s_export.folder + "/clip-overlay.mp4");
    DecodedPicture s, d;
    size_t index = 0;
    for (const Chosen& c : kChosen) {
        while (index <= c.index) {
            ASSERT_TRUE(source.Next(s) && drawn.Next(d));
            ++index;
        }
        SCOPED_TRACE("picture " + std::to_string(c.index) + " at " + std::to_string(d.ptsUs) + " us");
        const DecodedPicture expected = Expected(s, Moment(s, c.fix, c.speedKmh), SpeedUnit::Kmh);
        const double speed = LumaPsnr(expected, d, Inside(s_layout.speed));
        const double time = LumaPsnr(expected, d, Inside(s_layout.time));
        EXPECT_GE(speed, 30);
        EXPECT_GE(time, 30);
        // The next value up, a tenth of a second later, the fix the other way: each visibly different.
        const double otherSpeed = LumaPsnr(Expected(s, Moment(s, true, c.fix ? c.speedKmh + 1 : 0), SpeedUnit::Kmh), d,
                                           Inside(s_layout.speed));
        const double otherFix = LumaPsnr(Expected(s, Moment(s, !c.fix, c.speedKmh), SpeedUnit::Kmh), d,
                                         Inside(s_layout.speed));
        const double laterTime = LumaPsnr(Expected(s, Moment(s, c.fix, c.speedKmh, 100), SpeedUnit::Kmh), d,
                                          Inside(s_layout.time));
        // UTC a day, an hour, 11 min and 11.1 s off: every figure of the UTC line different.
        const double otherUtc = LumaPsnr(Expected(s, Moment(s, c.fix, c.speedKmh, 0, 90671100), SpeedUnit::Kmh), d,
                                         Inside(s_layout.time));
        EXPECT_LT(otherSpeed, speed - 6);
        EXPECT_LT(otherFix, speed - 6);
        EXPECT_LT(laterTime, time - 6);
        EXPECT_LT(otherUtc, time - 6);
    }
}

TEST_F(OverlayVideo, ToolWritesTheOverlayInTheUnitAsked) {
    const std::string out = s_root + "tool/";
    fs::create_directories(out);
    const auto tool = [&](const std::vector<std::string>& args, std::string* printed = nullptr) {
        std::string command = Quoted(NORVIK_TOOL_PATH) + " clip " + Quoted(s_card.root);
        for (const std::string& a : args) command += " " + Quoted(a);
        int status = -1;
        const std::string text = cliptest::Run(command, &status);
        if (printed) *printed = text;
        return status;
    };
    const std::string from = LocalTimeText(s_card.startMs + 1000), to = LocalTimeText(s_card.startMs + 3000);
    // Usage: a unit without the overlay, or one it does not know.
    EXPECT_EQ(tool({"--from", from, "--to", to, "--out", out, "--speed-unit", "mph"}), 2);
    EXPECT_EQ(tool({"--from", from, "--to", to, "--out", out, "--overlay", "--speed-unit", "knots"}), 2);
    EXPECT_TRUE(fs::is_empty(out));

    std::string printed;
    ASSERT_EQ(tool({"--from", from, "--to", to, "--out", out, "--overlay", "--speed-unit", "mph"}, &printed), 0);
    const std::string folder = printed.substr(0, printed.find('\n'));
    ASSERT_TRUE(fs::is_regular_file(folder + "/clip-overlay.mp4")) << printed;
    // Picture 12 again: 52.2 km/h, that is 32 mph.
    VideoReader source(folder + "/clip.mp4"), drawn(folder + "/clip-overlay.mp4");
    DecodedPicture s, d;
    for (int i = 0; i <= 12; ++i) ASSERT_TRUE(source.Next(s) && drawn.Next(d));
    const double mph = LumaPsnr(Expected(s, Moment(s, true, 52.2), SpeedUnit::Mph), d, Inside(s_layout.speed));
    const double kmh = LumaPsnr(Expected(s, Moment(s, true, 52.2), SpeedUnit::Kmh), d, Inside(s_layout.speed));
    EXPECT_GE(mph, 30);
    EXPECT_LT(kmh, mph - 6);
}

}  // namespace
