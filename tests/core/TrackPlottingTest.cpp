// The per-time map and instrument update against recording fakes of the map, the curve and the speed
// read-out, on small recordings of both layouts written to scratch files.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "map/core/MapCommands.h"
#include "map/core/TrackPlotting.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/TelemetryEncoding.h"

namespace {

using Log = std::vector<std::string>;

// Appends every script and every position command, in call order, to a log shared with the
// fixture, so a test compares the exact sequence of map commands; positions go through
// PositionCommand so that expectations can build the same text.
class LogMap : public IMapView {
public:
    explicit LogMap(Log& log) : m_log(log) {}
    void ExecuteScript(const std::string& script) override { m_log.push_back(script); }
    void SendPosition(double latitude, double longitude, bool alreadyDegrees) override {
        m_log.push_back(PositionCommand(latitude, longitude, alreadyDegrees));
    }

private:
    // Refers to the fixture's log, which is declared before map and is therefore constructed
    // before it and destroyed after it.
    Log& m_log;
};

// Records each curve call as a short text in calls, with fractional arguments formatted to six
// decimals by FormatFixed6, so both the order and the values can be compared.
class LogCurve : public IGSensorFeedView {
public:
    void ClearSamples() override { calls.push_back("clear"); }
    void SetPosition(uint32_t ms) override { calls.push_back("position " + std::to_string(ms)); }
    void Repaint() override { calls.push_back("repaint"); }
    void SetScale(int fullScale, double range) override {
        calls.push_back("scale " + std::to_string(fullScale) + " " + FormatFixed6(range));
    }
    void AddSample(int8_t x, int8_t y, int8_t z) override {
        calls.push_back("add " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
    }
    void UpdateDuration() override { calls.push_back("duration"); }
    void SetSampleRate(double perMs) override { calls.push_back("rate " + FormatFixed6(perMs)); }
    void SetPixelsPerMs(double ppm) override { calls.push_back("ppm " + FormatFixed6(ppm)); }
    void SetSpanMode(int mode) override { calls.push_back("span " + std::to_string(mode)); }
    void SetStopped(bool stopped) override { calls.push_back(stopped ? "stopped" : "running"); }
    Log calls;
};

class LogSpeed : public ISpeedReadoutView {
public:
    // Writes "speed N" for a valid reading and "blank N" otherwise, keeping the number in both
    // cases.
    void SetSpeed(bool valid, int kmh) override {
        calls.push_back((valid ? "speed " : "blank ") + std::to_string(kmh));
    }
    Log calls;
};

// fix defaults to true and speed to 50 km/h, so most cases list only the coordinates.
struct Fix {
    double lat, lon;  // block layout: ddmm.mmmm; meta-track layout: decimal degrees
    bool fix = true;
    int speed = 50;
};

// Value-initialised calendar fields, given to every block sample.
const CalendarFields kNoTime{};

class TrackPlotting : public ::testing::Test {
protected:
    // A fresh plotter: its last-shown state starts from zero.
    void SetUp() override {
        // Replacing owned destroys the previous plotter. The catalog, the scratch folder and the
        // file counter survive, so looped tests that call SetUp again get a fresh plotter and new
        // file names.
        owned = std::make_unique<CTrackPlotter>(catalog);
        plotter = owned.get();
        plotter->Attach(&curve, &map, &speed);
    }

    // A block-layout recording: the G block then the GPS block in an otherwise empty file.
    RecordingEntry BlockEntry(const std::vector<Fix>& fixes, const std::vector<GSensorSample>& g = {},
                              uint8_t gpsRate = 0) {
        // Sixteen leading zero bytes keep both blocks off offset 0.
        std::vector<uint8_t> bytes(16, 0);
        RecordingEntry e;
        e.rootFolder = dir.Path() + "/";
        e.fileName = "BLCK" + std::to_string(++files) + ".MOV";
        e.info.layout = kLayoutBlocks;
        e.info.durationMs = 60000;
        e.info.gpsAttr[0] = gpsRate;
        // These two bytes show up in the curve test as "rate 0.010000" per ms and "scale 4".
        e.info.gsensorAttr[0] = 10;
        e.info.gsensorAttr[1] = 4;
        e.info.gsensorOffset = bytes.size();
        // Each G sample is three signed bytes, x y z, stored as unsigned.
        e.info.gsensorSize = uint32_t(g.size() * 3);
        for (const auto& s : g) bytes.insert(bytes.end(), {uint8_t(s.x), uint8_t(s.y), uint8_t(s.z)});
        // The GPS block follows directly after the G block.
        e.info.gpsOffset = bytes.size();
        e.info.gpsSize = uint32_t(fixes.size() * GpsSample::kSize);
        for (const Fix& f : fixes) {
            uint8_t record[GpsSample::kSize];
            // Block samples carry the position in ddmm.mmmm together with the speed and the fix
            // flag.
            fixture::BlockSample(f.lat, f.lon, f.speed, 0, f.fix, kNoTime).ToBytes(record);
            bytes.insert(bytes.end(), record, record + sizeof record);
        }
        // The file is written after the offsets are known, so they point into these bytes.
        dir.Write(e.fileName, bytes);
        return e;
    }

    // A meta-track recording of the camera's kind, one chunk per fix.
    RecordingEntry MetaEntry(const std::vector<Fix>& fixes, uint8_t gpsRate = 0) {
        fixture::MovDesc desc;
        desc.kind = fixture::Kind::MetaTrack;
        for (const Fix& f : fixes) {
            fixture::MetaFix m;
            m.latitude = f.lat;
            m.longitude = f.lon;
            m.speedKmh = f.speed;
            m.gpsStatus = f.fix ? 1 : 2;
            // Every chunk also carries the G sample 1, 2, 3, which the curve test sees as "add 1 2
            // 3" once per fix.
            desc.chunks.push_back(fixture::MetaChunkAt(m, 1, 2, 3));
        }
        RecordingEntry e;
        e.rootFolder = dir.Path() + "/";
        e.fileName = "META" + std::to_string(++files) + ".MOV";
        const fixture::BuiltMov built = fixture::WriteMov(e.rootFolder + e.fileName, desc);
        e.info.layout = kLayoutMetaTrack;
        e.info.durationMs = 60000;
        e.info.gpsAttr[0] = gpsRate;
        // Chunk i is paired with its offset in the written file; with no fixes the list stays
        // empty.
        for (size_t i = 0; i < built.chunkOffsets.size(); ++i)
            e.info.metaChunks.push_back({int32_t(i), built.chunkOffsets[i]});
        return e;
    }

    // Replaces the catalogue with these entries through a scan outcome marked as existing; a
    // failed ASSERT here returns from this helper only, not from the test.
    void Adopt(std::vector<RecordingEntry> entries) {
        ScanOutcome outcome;
        outcome.sourceExists = true;
        outcome.entries = std::move(entries);
        ASSERT_TRUE(catalog.AdoptScan(std::move(outcome)));
    }
    // One recording, loaded; the log starts empty afterwards.
    void LoadOnly(RecordingEntry e) {
        Adopt({std::move(e)});
        ASSERT_EQ(plotter->LoadTelemetry(0), 1);
        // The logs are cleared so that the test sees only what follows the load.
        log.clear();
        speed.calls.clear();
        curve.calls.clear();
    }

    // Declared first, so it is destroyed last, after the plotter and the catalogue are gone.
    testfiles::ScratchDir dir;
    int files = 0;
    Log log;
    LogMap map{log};
    LogCurve curve;
    LogSpeed speed;
    CRecordingCatalog catalog;
    std::unique_ptr<CTrackPlotter> owned;
    // The raw pointer the tests call through; owned keeps the plotter alive.
    CTrackPlotter* plotter = nullptr;
};

TEST_F(TrackPlotting, SampleIndexMultipliesByTheRateForBothLayouts) {
    struct Case {
        bool meta;
        uint8_t rateAttr;
        double timeMs;
        int index;
    } cases[] = {
        {false, 1, 12999, 12}, {true, 1, 12999, 12}, {true, 0, 1000, 5},  // meta-track default rate 5
        {false, 0, 12999, 12},                                            // block default rate 1
        {false, 2, 4000, 8},   {true, 2, 4000, 8},   {true, 5, 199, 0},
        {false, 5, 1000, 5},   {false, 5, 2999, 14}, {false, 5, 199, 0},  // rate 5: five samples a second
    };
    // The index is time times samples per second divided by 1000, rounded down: rate 5 at 2999 ms
    // gives 14.995, so 14; at 199 ms it gives 0.995, so 0. A rate byte of 0 falls back to 5 for
    // meta tracks and 1 for blocks.
    for (const Case& c : cases) {
        const std::vector<Fix> one{{3538.4201, 13944.9422}};
        // Block fixes are in ddmm.mmmm and meta fixes in degrees; each case writes a new file.
        RecordingEntry e = c.meta ? MetaEntry({{35.6, 139.7}}, c.rateAttr) : BlockEntry(one, {}, c.rateAttr);
        Adopt({e});
        ASSERT_EQ(plotter->LoadTelemetry(0), 1);
        EXPECT_EQ(plotter->SampleIndexForTime(c.timeMs), c.index)
            << (c.meta ? "meta" : "block") << " rate byte " << int(c.rateAttr) << " t " << c.timeMs;
    }
}

TEST_F(TrackPlotting, BlockLoadEmptiesBothLinesAndPlotsEveryUsableFixInFileOrder) {
    Adopt({BlockEntry({{3538.4201, 13944.9422},
                       {3538.5000, 13945.0000, false},  // no fix: not plotted
                       {20000.0, 13945.0000},           // latitude / 100 reaches 200: not plotted
                       {3538.4201, 13944.9422},         // the same position again is sent again
                       {-3538.4201, 13944.9422}})});
    EXPECT_EQ(plotter->LoadTelemetry(0), 1);
    // Block positions are converted to degrees: 3538.4201 becomes 35 + 38.4201/60 = 35.640335. The
    // sign survives, and the map centres on the first usable fix.
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "path_delete()", "path_plot(35.640335,139.749037)",
                        "path_plot(35.640335,139.749037)", "path_plot(-35.640335,139.749037)",
                        "movpos(35.640335, 139.749037)"}));
    // A rate byte of 0 gives 1 sample a second for blocks.
    EXPECT_EQ(plotter->GpsRate(), 1.0);
}

TEST_F(TrackPlotting, CurveIsFedInItsOrderForBothLayouts) {
    Adopt({BlockEntry({{3538.4201, 13944.9422}}, {{1, -2, 3}, {-128, 127, 0}})});
    ASSERT_EQ(plotter->LoadTelemetry(0), 1);
    EXPECT_EQ(curve.calls, (Log{"clear", "scale 4 2.000000", "clear", "add 1 -2 3", "add -128 127 0",
                                "duration", "rate 0.010000", "ppm 0.010000", "span 2"}));
    EXPECT_EQ(plotter->Track().accel.size(), 2u);

    // Meta track: no attribute rate, so samples over the duration (3 / 60000 ms).
    curve.calls.clear();
    RecordingEntry meta = MetaEntry({{35.1, 139.1}, {35.2, 139.2}, {35.3, 139.3}});
    meta.info.gsensorAttr[0] = 0;
    Adopt({meta});
    ASSERT_EQ(plotter->LoadTelemetry(0), 1);
    // A full-scale byte of 0 is the sensor's 8 g.
    EXPECT_EQ(curve.calls, (Log{"clear", "scale 8 2.000000", "clear", "add 1 2 3", "add 1 2 3", "add 1 2 3",
                                "duration", "rate 0.000050", "ppm 0.010000", "span 2"}));
    EXPECT_EQ(plotter->Track().accel.size(), 3u);
}

TEST_F(TrackPlotting, MetaTrackPlotsEveryFixedSampleAndCentresOnTheFirst) {
    Adopt({MetaEntry({{35.640335, 139.749037},
                      {35.640335, 139.750000},  // due east: same latitude
                      {35.650000, 139.750000},  // due north: same longitude
                      {35.660000, 139.760000, false},
                      {35.670000, 139.770000}})});
    ASSERT_EQ(plotter->LoadTelemetry(0), 1);
    // Meta coordinates go out as stored; the unfixed fourth sample is skipped.
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "path_delete()", "path_plot(35.640335,139.749037)",
                        "path_plot(35.640335,139.750000)", "path_plot(35.650000,139.750000)",
                        "path_plot(35.670000,139.770000)", "movpos(35.640335, 139.749037)"}));
    // A rate byte of 0 gives 5 samples a second for meta tracks.
    EXPECT_EQ(plotter->GpsRate(), 5.0);
}

TEST_F(TrackPlotting, MetaTrackWithoutChunksPlotsNothingAndDoesNotCentre) {
    Adopt({MetaEntry({})});
    EXPECT_EQ(plotter->LoadTelemetry(0), 1);
    // Both lines are still emptied, but without chunks there is nothing to plot or to centre on.
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "path_delete()"}));
    EXPECT_EQ(curve.calls, (Log{"clear"}));
    EXPECT_EQ(plotter->UpdateAtTime(1000, true, true), 0);
    // An update with no samples reports 0 and blanks the speed.
    EXPECT_EQ(speed.calls, (Log{"blank 0"}));
}

TEST_F(TrackPlotting, UnreadableRecordingLoadsNothingAndLeavesTheCurve) {
    RecordingEntry e = BlockEntry({{3538.4201, 13944.9422}}, {{1, 1, 1}});
    e.fileName = "GONE0001.MOV";
    Adopt({e});
    // The catalogue entry names a file that was never written, so the load fails, yet both lines
    // are emptied and the curve is not touched.
    EXPECT_EQ(plotter->LoadTelemetry(0), 0);
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "path_delete()"}));
    EXPECT_TRUE(curve.calls.empty());
    EXPECT_TRUE(plotter->Track().gps.empty());
    EXPECT_EQ(plotter->UpdateAtTime(1000, true, true), 0);  // no telemetry counts as loaded
    // Indexes outside the one-entry catalogue load nothing.
    EXPECT_EQ(plotter->LoadTelemetry(1), 0);
    EXPECT_EQ(plotter->LoadTelemetry(-1), 0);
}

TEST_F(TrackPlotting, BlockOutsideTheFileCountsAsEmpty) {
    RecordingEntry e = BlockEntry({{3538.4201, 13944.9422}}, {{1, 1, 1}});
    // gpsSize now exceeds the file by one byte, so the GPS block cannot be read.
    e.info.gpsSize += 1;                  // one byte past the end
    e.info.gsensorOffset = ~uint64_t{0};  // the end of the block would wrap around
    Adopt({e});
    // Blocks that fall outside the file count as empty, yet the load still succeeds.
    EXPECT_EQ(plotter->LoadTelemetry(0), 1);
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "path_delete()"}));
    EXPECT_EQ(curve.calls, (Log{"clear"}));
    EXPECT_TRUE(plotter->Track().gps.empty());
    EXPECT_TRUE(plotter->Track().accel.empty());
}

// Fix i sits at 3538+i, 13944+i with speed 40+i, so fix 0 is 35.633333, 139.733333 in degrees and
// is sent to PositionCommand as 35.38, 139.44 without conversion.
std::vector<Fix> BlockRun(int n) {
    std::vector<Fix> out;
    for (int i = 0; i < n; ++i) out.push_back({3538.0 + i, 13944.0 + i, true, 40 + i});
    return out;
}

TEST_F(TrackPlotting, FirstReportAtZeroEmptiesTheDrivenLineAndShowsTheFirstSample) {
    LoadOnly(BlockEntry(BlockRun(5)));
    // The first update from the zero state empties the driven line before placing the marker on
    // sample 0.
    EXPECT_EQ(plotter->UpdateAtTime(0, true, true), 1);
    EXPECT_EQ(log, (Log{"pathdrived_delete()", PositionCommand(35.38, 139.44, false)}));
    EXPECT_EQ(speed.calls, (Log{"speed 40"}));
    log.clear();
    speed.calls.clear();
    EXPECT_EQ(plotter->UpdateAtTime(1000, true, true), 1);
    EXPECT_EQ(log, (Log{PositionCommand(35.39, 139.45, false)}));
    EXPECT_EQ(speed.calls, (Log{"speed 41"}));
    // The same index again changes nothing.
    log.clear();
    EXPECT_EQ(plotter->UpdateAtTime(1500, true, true), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TrackPlotting, JumpOfMoreThanThreeSecondsRedrawsTheDrivenLineAndShowsTheTarget) {
    struct Case {
        int64_t next;
        Log expected;
    } cases[] = {
        {4000, {PositionCommand(35.42, 139.48, false)}},  // exactly 3000 ms later: index 4 shown
        {4001,
         {"pathdrived_delete()", "pathdrived_plot(35.633333,139.733333)", "pathdrived_plot(35.650000,139.750000)",
          "pathdrived_plot(35.666667,139.766667)", "pathdrived_plot(35.683333,139.783333)",
          PositionCommand(35.42, 139.48, false)}},
    };
    // From index 1, a target of 4000 ms is exactly 3000 ms ahead and moves the marker only; 4001
    // ms redraws samples 0 to 3, which precede the target index 4, before placing the marker.
    for (const Case& c : cases) {
        // SetUp is called again so that no last-shown state carries over between cases.
        SetUp();
        LoadOnly(BlockEntry(BlockRun(10)));
        ASSERT_EQ(plotter->UpdateAtTime(0, false, true), 1);
        ASSERT_EQ(plotter->UpdateAtTime(1000, false, true), 1);
        log.clear();
        EXPECT_EQ(plotter->UpdateAtTime(c.next, false, true), 1);
        EXPECT_EQ(log, c.expected) << c.next;
    }
}

TEST_F(TrackPlotting, BackwardIndexEmptiesTheDrivenLineWithTheMapSwitchedOff) {
    LoadOnly(BlockEntry(BlockRun(10)));
    plotter->UpdateAtTime(0, false, true);
    plotter->UpdateAtTime(3000, false, true);
    log.clear();
    // The third argument switches the map off here: going back from index 3 to 2 only empties the
    // driven line, and the state still follows the new time.
    EXPECT_EQ(plotter->UpdateAtTime(2000, false, false), 1);
    EXPECT_EQ(log, (Log{"pathdrived_delete()"}));
    EXPECT_EQ(plotter->State().lastIndex, 2);
    EXPECT_EQ(plotter->State().lastTimeMs, 2000);
}

TEST_F(TrackPlotting, SampleWithoutFixBlanksTheSpeedAndSendsNothing) {
    LoadOnly(BlockEntry({{3538.0, 13944.0}, {3539.0, 13945.0, false}, {3540.0, 13946.0}}));
    plotter->UpdateAtTime(0, false, true);
    log.clear();
    speed.calls.clear();
    EXPECT_EQ(plotter->UpdateAtTime(1000, false, true), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(speed.calls, (Log{"blank 0"}));
    // The index counts as shown even though nothing reached the map.
    EXPECT_EQ(plotter->State().lastShownIndex, 1);
}

TEST_F(TrackPlotting, BlockLatitudeOfTwentyThousandIsNeverShown) {
    LoadOnly(BlockEntry({{3538.0, 13944.0}, {20000.0, 13945.0}, {20000.0, 13945.0, false}}));
    plotter->UpdateAtTime(0, false, true);
    log.clear();
    // 20000 gives a latitude of 200 degrees, which is rejected; the update reports 0.
    EXPECT_EQ(plotter->UpdateAtTime(1000, false, true), 0);  // a fix, but no usable position
    EXPECT_EQ(plotter->UpdateAtTime(2000, false, true), 1);  // no fix
    EXPECT_TRUE(log.empty());
    // 3500 ms is index 3, past the three samples.
    EXPECT_EQ(plotter->UpdateAtTime(3500, false, true), 0);  // past the last sample
}

// Due east the latitude stays, due north the longitude: the marker moves on every changed sample and
// stays for a repeated one.
TEST_F(TrackPlotting, MarkerMovesWhenEitherCoordinateChanges) {
    struct Case {
        const char* name;
        bool meta;
        std::vector<Fix> fixes;
        Log markers;
    } cases[] = {
        {"meta east", true, {{35.1, 139.1}, {35.1, 139.2}, {35.1, 139.3}, {35.1, 139.3}},
         {"movpos(35.100000, 139.100000)", "movpos(35.100000, 139.200000)", "movpos(35.100000, 139.300000)"}},
        {"meta north", true, {{35.1, 139.1}, {35.2, 139.1}, {35.3, 139.1}, {35.3, 139.1}},
         {"movpos(35.100000, 139.100000)", "movpos(35.200000, 139.100000)", "movpos(35.300000, 139.100000)"}},
        {"block east", false, {{3506.0, 13906.0}, {3506.0, 13912.0}, {3506.0, 13918.0}, {3506.0, 13918.0}},
         {"movpos(35.100000, 139.100000)", "movpos(35.100000, 139.200000)", "movpos(35.100000, 139.300000)"}},
        {"block north", false, {{3506.0, 13906.0}, {3512.0, 13906.0}, {3518.0, 13906.0}, {3518.0, 13906.0}},
         {"movpos(35.100000, 139.100000)", "movpos(35.200000, 139.100000)", "movpos(35.300000, 139.100000)"}},
    };
    for (const Case& c : cases) {
        SetUp();
        // Block fixes of 3506.0 and 13912.0 are 35.1 and 139.2 in degrees. Block recordings use
        // the default of 1 sample a second and meta recordings use a rate byte of 1, so both cover
        // one sample per second.
        LoadOnly(c.meta ? MetaEntry(c.fixes, 1) : BlockEntry(c.fixes));
        // Steps of 500 ms visit each index twice; the repeated fourth sample moves no marker.
        for (int64_t t = 0; t <= 3000; t += 500) plotter->UpdateAtTime(t, false, true);
        Log markers;
        for (const std::string& line : log)
            if (line.rfind("movpos", 0) == 0) markers.push_back(line);
        EXPECT_EQ(markers, c.markers) << c.name;
        // Both lines keep every sample: the full track as loaded, the driven line when redrawn.
        Adopt({c.meta ? MetaEntry(c.fixes, 1) : BlockEntry(c.fixes)});
        log.clear();
        ASSERT_EQ(plotter->LoadTelemetry(0), 1);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("path_plot", 0) == 0; }), 4)
            << c.name;
        log.clear();
        plotter->RebuildDrivenTrack(60000);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("pathdrived_plot", 0) == 0; }),
                  4)
            << c.name;
    }
}

TEST_F(TrackPlotting, CurveFollowsTheTimeOnlyWhenSwitchedOnAndLoaded) {
    LoadOnly(BlockEntry(BlockRun(3), {{1, 1, 1}}));
    plotter->UpdateAtTime(0, true, true);
    plotter->UpdateAtTime(1200, false, true);
    plotter->UpdateAtTime(1300, true, true);
    // The 1200 ms call has the curve switched off and leaves no entry; each other update marks the
    // curve running and sets its position.
    EXPECT_EQ(curve.calls, (Log{"running", "position 0", "running", "position 1300"}));
    curve.calls.clear();
    LoadOnly(BlockEntry(BlockRun(3)));  // no G data
    plotter->UpdateAtTime(2000, true, true);
    // A recording without G data leaves the curve alone even when it is switched on.
    EXPECT_TRUE(curve.calls.empty());
}

TEST_F(TrackPlotting, SeekRedrawsTheDrivenLineUpToTheSampleBeforeTheTarget) {
    LoadOnly(BlockEntry({{3538.0, 13944.0},
                         {3539.0, 13945.0, false},
                         {20000.0, 13946.0},
                         {3541.0, 13947.0},
                         {3542.0, 13948.0}}));
    // 4999 ms is index 4. Samples 0 to 3 are considered: 1 has no fix and 2 has latitude 200, so
    // only 0 and 3 are drawn (41/60 gives 35.683333).
    EXPECT_EQ(plotter->RebuildDrivenTrack(4999), 1);
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "pathdrived_plot(35.633333,139.733333)",
                        "pathdrived_plot(35.683333,139.783333)"}));
    log.clear();
    EXPECT_EQ(plotter->RebuildDrivenTrack(999999), 1);  // past the last sample: the whole line
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "pathdrived_plot(35.633333,139.733333)",
                        "pathdrived_plot(35.683333,139.783333)", "pathdrived_plot(35.700000,139.800000)"}));
}

// The meta track at rate 1 is rebuilt past its end; only the unfixed third sample is left out.
TEST_F(TrackPlotting, MetaTrackSeekKeepsEveryFixedSample) {
    LoadOnly(MetaEntry({{35.1, 139.1}, {35.1, 139.2}, {35.2, 139.3, false}, {35.4, 139.4}}, 1));
    EXPECT_EQ(plotter->RebuildDrivenTrack(60000), 1);
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "pathdrived_plot(35.100000,139.100000)",
                        "pathdrived_plot(35.100000,139.200000)", "pathdrived_plot(35.400000,139.400000)"}));
}

TEST_F(TrackPlotting, EmptyCatalogueRebuildsNothing) {
    EXPECT_EQ(plotter->RebuildDrivenTrack(1000), 0);
    // An empty catalogue still blanks the speed on update.
    EXPECT_EQ(plotter->UpdateAtTime(1000, true, true), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(speed.calls, (Log{"blank 0"}));
}

TEST_F(TrackPlotting, WithoutAMapTheInstrumentsStillFollow) {
    LoadOnly(BlockEntry(BlockRun(3)));
    // Attaching again replaces all three views; the null map only silences map output.
    plotter->Attach(&curve, nullptr, &speed);
    plotter->UpdateAtTime(0, false, true);
    // 2000 ms is index 2, so the speed jumps from 40 to 42.
    EXPECT_EQ(plotter->UpdateAtTime(2000, false, true), 1);
    EXPECT_EQ(speed.calls, (Log{"speed 40", "speed 42"}));
    EXPECT_EQ(plotter->RebuildDrivenTrack(2000), 1);
    EXPECT_TRUE(log.empty());
}

// Samples without a fix (the receiver's zero position) before the first fix never reach the map: the
// map centres on the first fixed sample, and a recording without any fix only empties both lines.
TEST_F(TrackPlotting, SamplesWithoutAFixNeverReachTheMap) {
    struct Case {
        const char* name;
        bool meta;
        std::vector<Fix> fixes;
        Log load;
    } cases[] = {
        {"meta zero first", true, {{0, 0, false}, {0, 0, false}, {35.1, 139.1}, {35.2, 139.2}},
         {"pathdrived_delete()", "path_delete()", "path_plot(35.100000,139.100000)", "path_plot(35.200000,139.200000)",
          "movpos(35.100000, 139.100000)"}},
        {"meta zero with a fix flag", true, {{0, 0}, {35.1, 139.1}},
         {"pathdrived_delete()", "path_delete()", "path_plot(35.100000,139.100000)", "movpos(35.100000, 139.100000)"}},
        {"block zero first", false, {{0, 0, false}, {3506.0, 13906.0}},
         {"pathdrived_delete()", "path_delete()", "path_plot(35.100000,139.100000)", "movpos(35.100000, 139.100000)"}},
        {"meta never fixed", true, {{0, 0, false}, {0, 0, false}}, {"pathdrived_delete()", "path_delete()"}},
        {"block never fixed", false, {{0, 0, false}, {0, 0, false}}, {"pathdrived_delete()", "path_delete()"}},
    };
    for (const Case& c : cases) {
        SetUp();
        log.clear();
        Adopt({c.meta ? MetaEntry(c.fixes, 1) : BlockEntry(c.fixes)});
        ASSERT_EQ(plotter->LoadTelemetry(0), 1) << c.name;
        EXPECT_EQ(log, c.load) << c.name;
        // Playing through the unfixed start sends no marker and draws nothing at 0°,0°.
        log.clear();
        // Four updates a second for as many seconds as there are samples, followed by a full
        // rebuild.
        for (int64_t t = 0; t < 1000 * int64_t(c.fixes.size()); t += 250)
            plotter->UpdateAtTime(t, false, true);
        plotter->RebuildDrivenTrack(60000);
        // No command may carry a zero latitude as its first coordinate.
        for (const std::string& line : log) EXPECT_EQ(line.find("(0.000000"), std::string::npos) << c.name << line;
    }
}

// A seek while paused, 10 s ahead: speed, marker and driven line show the target at once.
TEST_F(TrackPlotting, SeekPreviewShowsTheTargetAtOnce) {
    LoadOnly(BlockEntry(BlockRun(20)));
    ASSERT_EQ(plotter->UpdateAtTime(0, true, true), 1);
    ASSERT_EQ(plotter->UpdateAtTime(1000, true, true), 1);
    log.clear();
    speed.calls.clear();
    // From index 1 to 11 is a jump of 10 s, so the driven line is redrawn from sample 0 through
    // 10, and the marker is placed at 3549, 13955 as 35.49, 139.55.
    EXPECT_EQ(plotter->UpdateAtTime(11000, true, true), 1);
    EXPECT_EQ(speed.calls, (Log{"speed 51"}));
    ASSERT_EQ(log.size(), 13u);  // the line emptied, samples 0..10 drawn, the marker at sample 11
    EXPECT_EQ(log.front(), "pathdrived_delete()");
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("pathdrived_plot", 0) == 0; }), 11);
    EXPECT_EQ(log.back(), PositionCommand(35.49, 139.55, false));
    // Back by 8 s: the line shrinks to the target.
    log.clear();
    // Back to index 3 gives 5 commands: the emptying, samples 0 to 2 and the marker at 35.41,
    // 139.47.
    EXPECT_EQ(plotter->UpdateAtTime(3000, true, true), 1);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log.back(), PositionCommand(35.41, 139.47, false));
}

// The map switched on during playback: the whole track, the driven part and the marker at once.
TEST_F(TrackPlotting, ShowMapAtDrawsTrackDrivenPartAndMarker) {
    LoadOnly(MetaEntry({{0, 0, false}, {35.1, 139.1}, {35.2, 139.2}, {35.3, 139.3}}, 1));
    // 2500 ms at rate 1 is index 2. The output is first the full load (the zero sample is skipped
    // and the map centres on 35.1), then a driven line holding the fixed sample before index 2,
    // then the marker at sample 2.
    EXPECT_EQ(plotter->ShowMapAt(2500), 1);
    EXPECT_EQ(log, (Log{"pathdrived_delete()", "path_delete()", "path_plot(35.100000,139.100000)",
                        "path_plot(35.200000,139.200000)", "path_plot(35.300000,139.300000)",
                        "movpos(35.100000, 139.100000)", "pathdrived_delete()", "pathdrived_plot(35.100000,139.100000)",
                        "movpos(35.200000, 139.200000)"}));
    // Playback goes on from there without a jump.
    log.clear();
    EXPECT_EQ(plotter->UpdateAtTime(3000, false, true), 1);
    EXPECT_EQ(log, (Log{"movpos(35.300000, 139.300000)"}));
    plotter->Attach(nullptr, nullptr, nullptr);
    // With no views attached, nothing can be shown and 0 is returned.
    EXPECT_EQ(plotter->ShowMapAt(0), 0);
}

}  // namespace

namespace {

// What the GPS indicator shows: the sample at the time has its fix flag and (blocks) a usable position,
// whatever the per-time update drew or skipped for that time.
TEST_F(TrackPlotting, FixAtTheTimeIsTheSamplesOwnUsableFix) {
    LoadOnly(BlockEntry({{3538.4201, 13944.9422, true},
                         {3538.4301, 13944.9522, false},
                         {20000.5, 13944.9622, true},
                         {3538.4501, 20001.0, true},
                         {3538.4601, 13944.9822, true}}));
    // Index 2 has latitude 200.005 and index 3 has longitude 200.01, so both are rejected despite
    // their fix flags; 5000 ms lies past the five samples, and negative times have no sample.
    const std::pair<int64_t, bool> block[] = {{0, true},     {999, true},    {1000, false}, {2500, false},
                                              {3999, false}, {4000, true},   {4999, true},  {5000, false},
                                              {-1000, false}};
    for (const auto& [ms, fix] : block) {
        plotter->UpdateAtTime(ms, false, true);
        EXPECT_EQ(plotter->HasFixAt(ms), fix) << "block " << ms;
    }
    LoadOnly(MetaEntry({{35.6, 139.7, true}, {35.61, 139.71, false}, {35.62, 139.72, true}}, 1));
    const std::pair<int64_t, bool> meta[] = {{0, true}, {1500, false}, {2000, true}, {3000, false}};
    // These checks make no update calls, so the answer depends only on the recording and the time.
    for (const auto& [ms, fix] : meta) EXPECT_EQ(plotter->HasFixAt(ms), fix) << "meta " << ms;
}

}  // namespace
