// clip-overlay.mp4 over real recordings, with a painter of known patches: every picture of the span
// re-encoded once, with its own timestamp and its own moment's telemetry; the picture matches the source
// and a plain re-encode away from the patch and shows the patch on it; the sound is copied; the manifest
// tells the two videos apart; faults and Cancel during the re-encode leave nothing behind.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "export/ClipExport.h"
#include "export/OverlayEncode.h"
#include "tests/export/ClipFixture.h"
#include "tests/export/DecodedVideo.h"
#include "tests/safety/CardSnapshot.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

// A half-covering red block in the top-left corner; remembers every moment it was asked to draw.
class BlockPainter : public IFramePainter {
public:
    static constexpr int kX = 16, kY = 16, kW = 64, kH = 48;
    static constexpr uint32_t kColour = 0xa0a00000;  // red at 160/255, premultiplied

    explicit BlockPainter(bool draws = true) : m_draws(draws) {}
    void Begin(int width, int height, const OverlaySpan& span) override {
        ++begun;
        size = {width, height};
        route = span.route.size();
    }
    std::vector<OverlayPatch> Paint(const OverlayMoment& moment) override {
        moments.push_back(moment);
        if (!m_draws) return {};
        return {{kX, kY, kW, kH, m_pixels.data(), kW}};
    }
    static bool Away(int x, int y, int margin) {
        return x < kX - margin || x >= kX + kW + margin || y < kY - margin || y >= kY + kH + margin;
    }

    int begun = 0;
    std::pair<int, int> size;
    size_t route = 0;
    std::vector<OverlayMoment> moments;

private:
    bool m_draws;
    std::vector<uint32_t> m_pixels = std::vector<uint32_t>(kW * kH, kColour);
};

// Telemetry with nothing but the time, for a plain re-encode of the same clip.
class FixedTelemetry : public IOverlayTelemetry {
public:
    OverlayMoment At(int64_t clipUs) const override {
        OverlayMoment m;
        m.clipUs = clipUs;
        return m;
    }
    const OverlaySpan& Span() const override { return m_span; }

private:
    OverlaySpan m_span;
};

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class OverlayClip : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("overlay-clip");
        s_card = BuildFixtureCard(s_root + "card/");
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }
    void SetUp() override {
        m_before = TakeCardSnapshot(s_card.root);
        m_out = TemporaryFolder("overlay-clip-out");
    }
    void TearDown() override { fs::remove_all(m_out); }

    // 2.6 s .. 5.5 s of the atom drive: from the key frame at 2 s of its first recording into its second.
    int64_t From() const { return s_card.atomsStartMs + 2600; }
    int64_t To() const { return s_card.atomsStartMs + 5500; }
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    }
    void ExpectCardAsItWas() const { EXPECT_TRUE(CardDifferences(m_before, TakeCardSnapshot(s_card.root)).empty()); }

    static inline std::string s_root;
    static inline FixtureCard s_card;
    CardSnapshot m_before;
    std::string m_out;
};

TEST_F(OverlayClip, EveryPictureOnceWithItsOwnTimeAndTelemetry) {
    BlockPainter painter;
    const ClipExportResult r = ExportClip(s_card.entries, From(), To(), m_out, {}, &painter);
    ASSERT_EQ(r.outcome, ClipOutcome::Written) << r.error;
    const std::string clip = r.folder + "/clip.mp4", overlay = r.folder + "/clip-overlay.mp4";

    // The same pictures at the same times, and the painter asked once for each of them, in order.
    const std::vector<int64_t> times = PictureTimes(clip);
    ASSERT_EQ(times.size(), size_t(kFps) * 2 + 38u);  // 2.0 s .. 3.96 s, then 0 .. 1.48 s
    EXPECT_EQ(PictureTimes(overlay), times);
    EXPECT_EQ(painter.begun, 1);
    EXPECT_EQ(painter.size, std::make_pair(kWidth, kHeight));
    EXPECT_EQ(painter.route, 4u);  // the fixes at 2, 3, 4 and 5 s of the drive
    ASSERT_EQ(painter.moments.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) ASSERT_EQ(painter.moments[i].clipUs, times[i]) << i;

    // Each picture's telemetry at its own time: the atom drive's speeds are 40 + k at k s of each of its
    // recordings. The clip (from 2 s of the first) passes 42 and 43 at its seconds 0 and 1; the first
    // recording's last sample holds until its pictures end at 2 s, as the read-out shows it; the second
    // recording's 40, 41, 42 follow at 2, 3 and 4 s.
    const auto speedAt = [](double t) { return t <= 1 ? 42 + t : t <= 2 ? 43.0 : 40 + (t - 2); };
    for (size_t i = 0; i < times.size(); i += 7) {
        const OverlayMoment& m = painter.moments[i];
        const double t = double(times[i]) / 1e6;
        EXPECT_EQ(m.cameraMs, s_card.atomsStartMs + 2000 + times[i] / 1000) << t;
        ASSERT_TRUE(m.fix) << t;
        EXPECT_NEAR(m.speedKmh, speedAt(t), 1e-6) << t;
    }

    // The codec, size and rate; the sound's packets as they were.
    const nlohmann::json probe = ProbeStreams(overlay);
    EXPECT_EQ(probe.at("streams").at(0).at("codec_name"), "h264");
    EXPECT_EQ(probe.at("streams").at(0).at("width"), kWidth);
    EXPECT_EQ(probe.at("streams").at(0).at("height"), kHeight);
    EXPECT_EQ(probe.at("streams").at(0).at("r_frame_rate"), std::to_string(kFps) + "/1");
    const auto sound = ProbePackets(overlay, "a"), sourceSound = ProbePackets(clip, "a");
    ASSERT_FALSE(sound.empty());
    ASSERT_EQ(sound.size(), sourceSound.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        EXPECT_EQ(sound[i].hash, sourceSound[i].hash) << i;
        EXPECT_NEAR(sound[i].pts, sourceSound[i].pts, 1e-6) << i;
    }
    int decoded = -1;
    cliptest::Run("ffmpeg -nostdin -v error -xerror -i " + Quoted(overlay) + " -f null -", &decoded);
    EXPECT_EQ(decoded, 0);

    // A plain re-encode of the same clip by the same encoder, for the picture away from the block.
    const std::string plain = m_out + "plain.mp4";
    BlockPainter none(false);
    const FixedTelemetry telemetry;
    ASSERT_TRUE(EncodeWithOverlay(clip, plain, telemetry, none).ok);
    VideoReader source(clip), drawn(overlay), reencoded(plain);
    DecodedPicture s, d, p;
    double worstAway = 99, worstAwayPlain = 99, worstBlock = 99;
    while (source.Next(s) && drawn.Next(d) && reencoded.Next(p)) {
        worstAway = std::min(worstAway, LumaPsnr(s, d, [](int x, int y) { return BlockPainter::Away(x, y, 16); }));
        worstAwayPlain = std::min(worstAwayPlain, LumaPsnr(p, d, [](int x, int y) { return BlockPainter::Away(x, y, 16); }));
        // The block over the source, as the blend puts it there, against the block in the file.
        DecodedPicture expected = s;
        PlanarPicture planar = expected.Planar();
        const std::vector<uint32_t> red(BlockPainter::kW * BlockPainter::kH, BlockPainter::kColour);
        BlendPatch(planar, {BlockPainter::kX, BlockPainter::kY, BlockPainter::kW, BlockPainter::kH, red.data(),
                            BlockPainter::kW});
        const auto inBlock = [](int x, int y) { return !BlockPainter::Away(x, y, -2); };
        worstBlock = std::min(worstBlock, LumaPsnr(expected, d, inBlock));
        EXPECT_LT(LumaPsnr(s, d, inBlock), 25) << "the block is missing at " << d.ptsUs;
    }
    EXPECT_GE(worstAway, 35);
    EXPECT_GE(worstAwayPlain, 35);
    EXPECT_GE(worstBlock, 35);

    // The manifest lists both videos with sha256sum's fingerprints and says which one is re-encoded.
    const auto manifest = nlohmann::json::parse(ReadAll(r.folder + "/manifest.json"));
    std::vector<std::string> names;
    for (const auto& f : manifest.at("files")) {
        names.push_back(f.at("name"));
        EXPECT_EQ(f.at("sha256"), Sha256sum(r.folder + "/" + f.at("name").get<std::string>()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"clip.mp4", "clip-overlay.mp4", "track.gpx", "track.kml",
                                               "telemetry.csv"}));
    EXPECT_EQ(manifest.at("files")[0].at("video"), "unaltered");
    EXPECT_EQ(manifest.at("files")[1].at("video"), "re-encoded");
    EXPECT_FALSE(manifest.at("files")[2].contains("video"));
    ExpectCardAsItWas();
}

TEST_F(OverlayClip, CancelDuringTheReEncodeLeavesNothingBehind) {
    BlockPainter painter;
    double last = 0;
    const ClipExportResult r = ExportClip(s_card.entries, From(), To(), m_out, [&](double done) {
        last = done;
        return done < 0.5;
    }, &painter);
    EXPECT_EQ(r.outcome, ClipOutcome::Cancelled);
    EXPECT_FALSE(painter.moments.empty());  // it was re-encoding
    EXPECT_LT(painter.moments.size(), size_t(kFps) * 3);
    EXPECT_GE(last, 0.5);
    EXPECT_TRUE(Names(m_out).empty()) << ::testing::PrintToString(Names(m_out));
    ExpectCardAsItWas();
}

// The disk holds the copied clip but fills up with the re-encoded one.
TEST_F(OverlayClip, FullDiskDuringTheReEncodeLeavesNothingBehind) {
    const ClipExportResult plain = ExportClip(s_card.entries, From(), To(), m_out + "plain");
    ASSERT_EQ(plain.outcome, ClipOutcome::Written) << plain.error;
    uint64_t room = 64 * 1024;  // the folder, the track files and the partial writes beside the clip
    for (const auto& e : fs::directory_iterator(plain.folder)) room += fs::file_size(e.path());
    const std::string mount = m_out + "small";
    fs::create_directory(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, ("size=" + std::to_string((room + 4095) / 1024) + "k").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs";
    BlockPainter painter;
    const ClipExportResult r = ExportClip(s_card.entries, From(), To(), mount, {}, &painter);
    const std::vector<std::string> left = Names(mount);
    ::umount2(mount.c_str(), MNT_DETACH);
    EXPECT_EQ(r.outcome, ClipOutcome::Failed);
    EXPECT_NE(r.error.find("clip-overlay.mp4"), std::string::npos) << r.error;
    EXPECT_FALSE(painter.moments.empty());
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    ExpectCardAsItWas();
}

// The card is pulled while the clip is being re-encoded: the recordings no longer are what was read.
TEST_F(OverlayClip, RecordingRemovedDuringTheReEncodeIsReported) {
    const std::string copy = m_out + "card/";
    fs::copy(s_card.root, copy, fs::copy_options::recursive);
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(copy));
    const std::string second = catalog.Entries()[1].Path();
    const std::string out = m_out + "clips";
    BlockPainter painter;
    bool removed = false;
    const ClipExportResult r = ExportClip(catalog.Entries(), From(), To(), out, [&](double) {
        if (!painter.moments.empty() && !removed) removed = fs::remove(second);
        return true;
    }, &painter);
    EXPECT_TRUE(removed);
    EXPECT_EQ(r.outcome, ClipOutcome::Failed);
    EXPECT_NE(r.error.find(second), std::string::npos) << r.error;
    EXPECT_TRUE(Names(out).empty());
    ExpectCardAsItWas();
}

}  // namespace
