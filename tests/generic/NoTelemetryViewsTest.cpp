// The plotter tells the curve and the speed read-out when a recording has no telemetry at all, and
// again when the next one has some.
#include <gtest/gtest.h>

#include "catalogue/CRecordingCatalog.h"
#include "map/core/TrackPlotting.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/PlainVideo.h"

using namespace testfiles;

namespace {

// Records every SetNoTelemetry value in call order and counts AddSample calls. All other calls are
// ignored.
class Curve : public IGSensorFeedView {
public:
    void ClearSamples() override {}
    void SetPosition(uint32_t) override {}
    void Repaint() override {}
    void SetScale(int, double) override {}
    void AddSample(int8_t, int8_t, int8_t) override { ++samples; }
    void UpdateDuration() override {}
    void SetSampleRate(double) override {}
    void SetPixelsPerMs(double) override {}
    void SetSpanMode(int) override {}
    void SetStopped(bool) override {}
    void SetNoTelemetry(bool none) override { said.push_back(none); }
    std::vector<bool> said;
    int samples = 0;
};

// Records every SetNoTelemetry value in call order. Speed values are ignored.
class Speed : public ISpeedReadoutView {
public:
    void SetSpeed(bool, int) override {}
    void SetNoTelemetry(bool none) override { said.push_back(none); }
    std::vector<bool> said;
};

}  // namespace

TEST(NoTelemetryViews, TheCurveAndTheReadoutAreToldPerRecording) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    dir.Write("20240102_153012_NF.mp4", fixture::PlainVideoFile({}));
    fixture::MovDesc meta;
    meta.kind = fixture::Kind::MetaTrack;
    meta.creationTime1904 = fixture::To1904(UtcSeconds(2024, 1, 2, 16, 0, 0));
    meta.chunks.resize(3);
    dir.Write("NORM0001.MOV", Build(meta));
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Entries().size(), 2u);
    // Entries are in time order, so the plain video (15:30:12 by its name) comes before the
    // meta-track drive at 16:00. Index 0 is the recording without telemetry.
    ASSERT_EQ(catalog.Entries()[0].info.layout, 6);
    Curve curve;
    Speed speed;
    CTrackPlotter plotter(catalog);
    // The middle view is passed as null; this test needs only the curve and the speed read-out.
    plotter.Attach(&curve, nullptr, &speed);
    // Loading 0, then 1, then 0 again means each switch must send the flag anew, giving true,
    // false, true.
    ASSERT_EQ(plotter.LoadTelemetry(0), 1);
    ASSERT_EQ(plotter.LoadTelemetry(1), 1);
    ASSERT_EQ(plotter.LoadTelemetry(0), 1);
    EXPECT_EQ(curve.said, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(speed.said, (std::vector<bool>{true, false, true}));
    // The three meta-track chunks give three samples; the plain video adds none.
    EXPECT_EQ(curve.samples, 3);  // the meta-track recording's readings only
}
