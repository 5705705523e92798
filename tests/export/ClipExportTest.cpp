// The clip folder over real recordings of both kinds: the video is the sources' packets from the key
// frame at or before the start to the end, joined with rising timestamps; the tracks read back in
// gpsbabel; the manifest's fingerprints are those of sha256sum; the card is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "export/ClipExport.h"
#include "export/ClipSpan.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

struct SpanCase {
    const char* name;
    bool meta;     // which drive
    double fromS;  // seconds after the drive's first recording starts
    double toS;
};

const SpanCase kSpans[] = {
    {"AtomsInsideOne", false, 1.5, 3.2},   {"AtomsAcrossTwo", false, 2.6, 5.5},
    {"AtomsAcrossThree", false, 3.3, 9.0}, {"MetaInsideOne", true, 5.2, 7.9},
    {"MetaAcrossTwo", true, 6.5, 10.0},
};

class ClipFolder : public ::testing::TestWithParam<SpanCase> {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("clip-card");
        s_card = BuildFixtureCard(s_root + "card/");
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }

    static inline std::string s_root;
    static inline FixtureCard s_card;
};

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_P(ClipFolder, HoldsTheSpanWholeWithItsTrackAndFingerprints) {
    const SpanCase& c = GetParam();
    const int64_t driveStart = c.meta ? s_card.metaStartMs : s_card.atomsStartMs;
    const int64_t fromMs = driveStart + int64_t(c.fromS * 1000), toMs = driveStart + int64_t(c.toS * 1000);
    const std::string card = s_card.root;
    const CardSnapshot before = TakeCardSnapshot(card);
    const std::string out = TemporaryFolder("clip-out");

    const ClipExportResult r = ExportClip(s_card.entries, fromMs, toMs, out);
    ASSERT_EQ(r.outcome, ClipOutcome::Written) << r.error;
    const size_t first = c.meta ? 3 : 0;
    const int firstRec = int(c.fromS) / kSeconds, lastRec = int(c.toS - 0.001) / kSeconds;
    EXPECT_EQ(r.folder, out + ClipFolderName(s_card.entries[first + size_t(firstRec)], fromMs));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{fs::path(r.folder).filename()});
    const std::string clip = r.folder + "/clip.mp4";

    // The sources' packets: from the key frame at or before the start in the first, up to the end mark
    // in the last, everything between.
    std::vector<std::string> expected;
    double clipStartS = 0;
    for (int i = firstRec; i <= lastRec; ++i) {
        const auto packets = ProbePackets(s_card.entries[first + size_t(i)].Path(), "v");
        ASSERT_FALSE(packets.empty()) << s_card.entries[first + size_t(i)].Path();
        size_t begin = 0, end = packets.size();
        if (i == firstRec) {
            for (size_t k = 0; k < packets.size(); ++k)
                if (packets[k].key && packets[k].pts <= c.fromS - i * kSeconds + 1e-6) begin = k;
            clipStartS = i * kSeconds + packets[begin].pts;
        }
        if (i == lastRec)
            for (size_t k = 0; k < packets.size(); ++k)
                if (packets[k].dts >= c.toS - i * kSeconds - 1e-6) {
                    end = k;
                    break;
                }
        for (size_t k = begin; k < end; ++k) expected.push_back(packets[k].hash);
    }
    const auto video = ProbePackets(clip, "v");
    std::vector<std::string> got;
    for (const auto& p : video) got.push_back(p.hash);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(!video.empty() && video.front().key);

    // Timestamps rise without a gap, across the joins too; the sound rises as well.
    for (size_t k = 1; k < video.size(); ++k) {
        EXPECT_GT(video[k].dts, video[k - 1].dts) << "video packet " << k;
        EXPECT_LE(video[k].dts - video[k - 1].dts, 1.5 / kFps) << "video packet " << k;
    }
    const auto audio = ProbePackets(clip, "a");
    ASSERT_FALSE(audio.empty());
    for (size_t k = 1; k < audio.size(); ++k)
        EXPECT_GT(audio[k].dts, audio[k - 1].dts) << "audio packet " << k;

    // The source's codec, size and rate; between the span and the span plus one key-frame interval.
    const nlohmann::json probe = ProbeStreams(clip);
    const auto& v = probe.at("streams").at(0);
    EXPECT_EQ(v.at("codec_name"), "h264");
    EXPECT_EQ(v.at("width"), kWidth);
    EXPECT_EQ(v.at("height"), kHeight);
    EXPECT_EQ(v.at("r_frame_rate"), std::to_string(kFps) + "/1");
    EXPECT_EQ(probe.at("streams").at(1).at("codec_name"), "aac");
    const double duration = std::stod(probe.at("format").at("duration").get<std::string>());
    const double span = c.toS - c.fromS;
    EXPECT_GE(duration, span - 1.0 / kFps);
    EXPECT_LE(duration, span + 1.0 + 1.0 / kFps);
    // Every frame and sound packet decodes, across the joins too.
    int decoded = -1;
    cliptest::Run("ffmpeg -nostdin -v error -xerror -i " + Quoted(clip) + " -f null -", &decoded);
    EXPECT_EQ(decoded, 0);
    // The index comes first (faststart).
    const std::string head = ReadAll(clip).substr(0, 64);
    EXPECT_LT(head.find("moov"), head.find("mdat") == std::string::npos ? head.size() : head.find("mdat"));

    // Tracks: the fixes from the clip's first picture to the end mark.
    const auto inClip = [&](int rate) {
        int n = 0;
        for (int i = firstRec; i <= lastRec; ++i)
            for (int k = 0; k < kSeconds * rate; ++k) {
                const double t = i * kSeconds + double(k) / rate;
                if (t >= clipStartS - 1e-6 && t <= c.toS + 1e-6) ++n;
            }
        return n;
    };
    const int fixes = inClip(c.meta ? 5 : 1);
    EXPECT_EQ(GpsbabelPoints(r.folder + "/track.gpx", "gpx"), fixes);
    EXPECT_EQ(GpsbabelPoints(r.folder + "/track.kml", "kml"), fixes);
    const std::string kml = ReadAll(r.folder + "/track.kml");
    const std::string named = "<description>GPS Path of Car DV \"DCIM/MOVIE/" +
                              s_card.entries[first + size_t(firstRec)].fileName + "\" 2026/05/16 ";
    EXPECT_NE(kml.find(named), std::string::npos) << kml.substr(0, 800);
    const std::string gpx = ReadAll(r.folder + "/track.gpx");
    EXPECT_NE(gpx.find("<time>"), std::string::npos);

    // telemetry.csv: a header, one row per GPS fix and per G reading in the same window, in time order.
    std::istringstream csv(ReadAll(r.folder + "/telemetry.csv"));
    std::string line, lastTime;
    std::getline(csv, line);
    EXPECT_EQ(line.substr(0, 28), "utc_time,local_time,recordin");
    int gpsRows = 0, gRows = 0;
    while (std::getline(csv, line)) {
        const std::string time = line.substr(0, line.find(','));
        EXPECT_LE(lastTime, time);
        lastTime = time;
        (line.ends_with(",,,") ? gpsRows : gRows)++;
    }
    EXPECT_EQ(gpsRows, fixes);
    EXPECT_EQ(gRows, inClip(c.meta ? 5 : 10));

    // The manifest: the span, the sources and the files, with sha256sum's fingerprints.
    const auto manifest = nlohmann::json::parse(ReadAll(r.folder + "/manifest.json"));
    EXPECT_EQ(manifest.at("program").at("name"), "Velidor");
    EXPECT_EQ(manifest.at("span").at("from").at("local"), LocalTimeText(fromMs));
    EXPECT_EQ(manifest.at("span").at("to").at("local"), LocalTimeText(toMs));
    ASSERT_EQ(manifest.at("sources").size(), size_t(lastRec - firstRec + 1));
    for (size_t i = 0; i < manifest.at("sources").size(); ++i) {
        const auto& s = manifest.at("sources")[i];
        const RecordingEntry& e = s_card.entries[first + size_t(firstRec) + i];
        EXPECT_EQ(s.at("path"), "DCIM/MOVIE/" + e.fileName);
        EXPECT_EQ(s.at("size"), fs::file_size(e.Path()));
        EXPECT_EQ(s.at("sha256"), Sha256sum(e.Path()));
    }
    std::vector<std::string> listed;
    for (const auto& f : manifest.at("files")) {
        listed.push_back(f.at("name"));
        EXPECT_EQ(f.at("sha256"), Sha256sum(r.folder + "/" + f.at("name").get<std::string>()))
            << f.at("name");
        EXPECT_EQ(f.at("size"), fs::file_size(r.folder + "/" + f.at("name").get<std::string>()))
            << f.at("name");
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"clip.mp4", "track.gpx", "track.kml", "telemetry.csv"}));

    EXPECT_TRUE(CardDifferences(before, TakeCardSnapshot(card)).empty());
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(Spans, ClipFolder, ::testing::ValuesIn(kSpans),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
