// The controller over a drive of real fixture recordings: N and P across recordings, the drive line
// sent to the map, the map's point choice and the curve's seek.
#include <gtest/gtest.h>

#include "common/PositionSliderState.h"
#include "common/TimerIds.h"
#include "playback/PlaybackController.h"
#include "tests/core/TestFiles.h"
#include "tests/playback/FakePlayback.h"

using namespace testfiles;

namespace {

// 45 s, ten G samples a second with gravity on z, one fix a second; harsh stretches at the seconds.
fixture::MovDesc Recording(const char* idit, std::vector<int> eventSeconds) {
    fixture::MovDesc d;
    d.duration = 45000;
    d.idit = idit;
    for (int i = 0; i < 45; ++i)
        d.gps.push_back(fixture::BlockSample(3541.0 + i * 0.01, 13944.0, 40, 0, true, {2014, 7, 30, 10, 0, i}));
    d.gsensor.assign(450, GSensorSample{0, 0, 64});
    for (int s : eventSeconds)
        for (int k = 0; k < 3; ++k) d.gsensor[size_t(s * 10 + k)].x = 40;
    d.gpsAttr[0] = 1;
    d.gsensorAttr[0] = 10;
    d.gsensorAttr[1] = 2;
    return d;
}

struct MarkList : IFileEventMarksView {
    std::map<int, bool> marks;
    void SetEventMark(int row, bool on) override { marks[row] = on; }
};

struct MarkCurve : IEventMarksView {
    std::vector<GEvent> events;
    void SetEventMarks(const std::vector<GEvent>& e) override { events = e; }
};

// The drive lines the map was sent: each the text of its parts, from its drive_begin on.
struct ScriptMap : IMapView {
    std::vector<std::string> lines;
    void ExecuteScript(const std::string& s) override {
        if (s.rfind("drive_begin(", 0) == 0) lines.emplace_back();
        if (s.rfind("drive_add(", 0) == 0 && !lines.empty()) lines.back() += s;
    }
    void SendPosition(double, double, bool) override {}
};

class DriveSeek : public ::testing::Test {
protected:
    void SetUp() override {
        slider.PublishOffset(30);
        dir.Write("DCIM/FILE0001.MOV", Build(Recording("2014-07-30 10:00:00", {10})));
        dir.Write("DCIM/FILE0002.MOV", Build(Recording("2014-07-30 10:00:45", {})));
        dir.Write("DCIM/FILE0003.MOV", Build(Recording("2014-07-30 10:01:30", {1, 30})));
        dir.Write("DCIM/FILE0009.MOV", Build(Recording("2014-07-30 12:00:00", {5})));
        ASSERT_TRUE(catalog.Load(dir.Path()));
        controller.AttachDriveViews({&curve, &list, &map});
        engine.length = 45000;
        controller.OpenEntryAndPlay(0);
        engine.calls.clear();
    }
    // The first time report of a recording opened for a seek.
    void FirstReport() { controller.OnPlayTime(0, 30); }

    TimeZone zone{"UTC0"};
    ScratchDir dir;
    FakeEngine engine;
    FakeHost host;
    FakeTelemetry telemetry;
    FakeInhibitor inhibitor;
    CRecordingCatalog catalog;
    MarkList list;
    MarkCurve curve;
    ScriptMap map;
    PositionSliderState slider;
    PlaybackController controller{engine, catalog, telemetry, host, inhibitor, host, slider};
};

using Calls = std::vector<std::string>;

TEST_F(DriveSeek, OpeningTheDriveMarksItsRecordingsAndDrawsItsLine) {
    EXPECT_EQ(list.marks, (std::map<int, bool>{{0, true}, {2, true}}));
    ASSERT_EQ(curve.events.size(), 1u);
    EXPECT_DOUBLE_EQ(curve.events[0].startMs, 10000);
    ASSERT_EQ(map.lines.size(), 1u);
    EXPECT_EQ(
        map.lines[0].rfind(
            "drive_add(" + std::to_string(controller.Drive().DriveId()) + ",[[35.683333,139.733333,0],", 0),
        0u)
        << map.lines[0].substr(0, 80);
    // Another recording of the same drive reads nothing again; another drive moves the marks.
    controller.OpenEntryAndPlay(2);
    EXPECT_EQ(map.lines.size(), 1u);
    EXPECT_EQ(curve.events.size(), 2u);
    controller.OpenEntryAndPlay(3);
    EXPECT_EQ(list.marks, (std::map<int, bool>{{0, false}, {2, false}, {3, true}}));
    EXPECT_EQ(map.lines.size(), 2u);
}

TEST_F(DriveSeek, NextAndPreviousJumpAcrossRecordingsTwoSecondsBeforeTheEvent) {
    engine.time = 3000;
    controller.OnNextEvent();  // in the recording playing: the pending-seek rule
    EXPECT_EQ(controller.PendingSeekMs(), 8000);
    EXPECT_TRUE(engine.calls.empty());
    controller.OnTimer(TimerId::kApplySeek);
    EXPECT_EQ(engine.calls, Calls({"SetTime 8000"}));
    engine.calls.clear();
    engine.time = 8200;

    controller.OnNextEvent();  // standing on the first: the next is in the third recording, at its start
    EXPECT_EQ(engine.Count("OpenFile " + dir.Path() + "/DCIM/FILE0003.MOV"), 1);
    EXPECT_EQ(controller.SeekAfterOpenMs(), 1);
    FirstReport();
    EXPECT_EQ(engine.calls.back(), "SetTime 1");
    EXPECT_TRUE(engine.playing);  // it was playing, it plays on
    engine.time = 1500;

    controller.OnNextEvent();
    EXPECT_EQ(controller.PendingSeekMs(), 28000);
    controller.OnTimer(TimerId::kApplySeek);
    engine.time = 28000;
    engine.calls.clear();
    controller.OnNextEvent();  // none after the last
    EXPECT_EQ(controller.PendingSeekMs(), 0);
    EXPECT_TRUE(engine.calls.empty());

    controller.OnPreviousEvent();
    EXPECT_EQ(controller.PendingSeekMs(), 1);
    controller.OnTimer(TimerId::kApplySeek);
    engine.time = 1;
    controller.OnPreviousEvent();  // back into the first recording
    EXPECT_EQ(engine.Count("OpenFile " + dir.Path() + "/DCIM/FILE0001.MOV"), 1);
    EXPECT_EQ(controller.SeekAfterOpenMs(), 8000);
}

TEST_F(DriveSeek, AReportBeforeTheOpenedRecordingPlaysLeavesTheSeekWaiting) {
    engine.time = 20000;
    controller.OnNextEvent();
    engine.playing = false;  // still opening
    controller.OnPlayTime(20000, 400);
    EXPECT_EQ(engine.Count("SetTime 1"), 0);
    EXPECT_EQ(controller.SeekAfterOpenMs(), 1);
    engine.playing = true;
    FirstReport();
    EXPECT_EQ(engine.Count("SetTime 1"), 1);
    EXPECT_EQ(controller.SeekAfterOpenMs(), 0);
}

TEST_F(DriveSeek, APausedRecordingStaysPausedAfterAJumpIntoAnother) {
    controller.OnPlay();  // pause
    ASSERT_FALSE(engine.playing);
    engine.calls.clear();
    engine.time = 20000;
    controller.OnNextEvent();
    FirstReport();
    EXPECT_EQ(engine.calls.back(), "Pause");
    EXPECT_EQ(engine.Count("SetTime 1"), 1);
    EXPECT_FALSE(engine.playing);
}

TEST_F(DriveSeek, TheMapsChoiceOpensTheRecordingOfThePointAndSeeksToItsTime) {
    const double id = controller.Drive().DriveId();
    // Point 50: the second recording's sample 5 (every recording has 45 fixed samples).
    EXPECT_TRUE(controller.OnDrivePointChosen(id, 50));
    EXPECT_EQ(engine.Count("OpenFile " + dir.Path() + "/DCIM/FILE0002.MOV"), 1);
    FirstReport();
    EXPECT_EQ(engine.calls.back(), "SetTime 5000");
    engine.calls.clear();
    EXPECT_TRUE(controller.OnDrivePointChosen(id, 52));  // same recording: the pending-seek rule
    EXPECT_EQ(controller.PendingSeekMs(), 7000);
    EXPECT_FALSE(controller.OnDrivePointChosen(id, 135));
    EXPECT_FALSE(controller.OnDrivePointChosen(id + 1, 3));
    EXPECT_FALSE(controller.OnDrivePointChosen(id, 2.5));
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(DriveSeek, TheCurvesSeekMovesTheSliderAndLeavesAPendingSeek) {
    controller.OnCurveSeek(22500);
    EXPECT_EQ(host.slider, 30 + 485);
    EXPECT_EQ(controller.PendingSeekMs(), 485 * (45000 / 970));
    EXPECT_EQ(telemetry.updates.back(), controller.PendingSeekMs());  // previewed at once
    EXPECT_TRUE(slider.cursorForced);
    controller.OnCurveSeek(0);
    EXPECT_EQ(controller.PendingSeekMs(), 1);
}

}  // namespace

TEST_F(DriveSeek, AHandOverIntoTheNextDriveMovesItsMarksAndLineAsAnOpenDoes) {
    controller.OpenEntryAndPlay(2);  // the last recording of the first drive
    ASSERT_EQ(map.lines.size(), 1u);
    host.slider = 700;
    controller.OnPlayTime(43500, 950);  // near the end: the next drive's first recording is prepared
    ASSERT_EQ(engine.prepared, dir.Path() + "/DCIM/FILE0009.MOV");
    controller.OnEngineEvent(EngineEvent::kEndReached);
    controller.OnEndOfMedia();
    ASSERT_EQ(engine.Count("PlayPrepared " + dir.Path() + "/DCIM/FILE0009.MOV"), 1);
    EXPECT_EQ(catalog.GetCurrentEntry(), 3);
    EXPECT_EQ(list.marks, (std::map<int, bool>{{0, false}, {2, false}, {3, true}}));
    ASSERT_EQ(map.lines.size(), 2u);
    EXPECT_EQ(map.lines[1].rfind("drive_add(" + std::to_string(controller.Drive().DriveId()) + ",", 0), 0u);
    ASSERT_EQ(curve.events.size(), 1u);
    EXPECT_DOUBLE_EQ(curve.events[0].startMs, 5000);
    EXPECT_EQ(host.slider, slider.Offset());  // the thumb starts the new recording at 0
}
