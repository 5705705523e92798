// The playback controller against a fake engine, a fake main window and fake telemetry displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "common/PositionSliderState.h"
#include "playback/PlaybackController.h"
#include "playback/SpeedTable.h"
#include "playback/VlcApi.h"
#include "playback/VlcMediaEngine.h"
#include "tests/playback/FakePlayback.h"

namespace {

// Fixture that wires one PlaybackController to a FakeEngine, FakeHost, FakeTelemetry,
// FakeInhibitor, CRecordingCatalog and PositionSliderState, with the host passed in two of the
// constructor's slots. Table tests that need a clean controller for each row build their own
// locals, because the fixture's members carry state from one row to the next.
class Controller : public ::testing::Test {
protected:
    // Every test starts with the slider's dead zone at 30, so thumb position 30 stands for time 0.
    // The expectations of 30, 515 and 1000 below depend on this.
    void SetUp() override { slider.PublishOffset(30); }
    // Starts playing entry of a catalogue of count recordings and forgets the calls so far.
    void Playing(int count, int entry = 0) {
        // The catalogue is filled before the open so entry exists. Clearing the logs afterwards
        // means each test compares engine.calls and marquees only against what its own actions
        // caused.
        FillCatalog(catalog, count);
        controller.OpenEntryAndPlay(entry);
        engine.calls.clear();
        engine.marquees.clear();
    }
    // Hands the posted messages to the controller, as the relay does on the user-interface thread.
    void Deliver() {
        // The vector is moved out first, so messages the controller posts while handling these
        // collect for the next Deliver and are not appended to the vector being walked. The clear
        // is still needed because a moved-from vector is only guaranteed valid, not empty.
        const std::vector<FakeHost::Posted> posted = std::move(host.posted);
        host.posted.clear();
        for (const FakeHost::Posted& m : posted) controller.OnMessage(m.code, m.w, m.l);
    }
    // The engine reports an event of the recording in front and the message comes back.
    void Report(EngineEvent event) {
        // OnEngineEvent only posts. Deliver completes the round trip that reaches the controller's
        // handlers.
        controller.OnEngineEvent(event);
        Deliver();
    }

    FakeEngine engine;
    FakeHost host;
    FakeTelemetry telemetry;
    FakeInhibitor inhibitor;
    CRecordingCatalog catalog;
    // The same PositionSliderState is shared with every local controller the table tests build, so
    // an offset published here applies to them too.
    PositionSliderState slider;
    // The controller is declared last, so every object it is given is constructed before it and
    // destroyed after it.
    PlaybackController controller{engine, catalog, telemetry, host, inhibitor, host, slider};
};

using Calls = std::vector<std::string>;

// Each row resets to 1.0 X and then presses twenty times, more than the table has rows on either
// side, so the last SetRate is the table's end. Every press still draws one enabled marquee, even
// when the rate can no longer move, and none of them reads 1.0 X.
TEST_F(Controller, FastAndSlowPressedTwentyTimesStopAtTheTableEnds) {
    Playing(1);
    struct Case {
        bool fast;
        const char* lastRate;
        const char* lastLabel;
    };
    for (const Case& c : {Case{true, "SetRate 4.0", "4.0 X"}, Case{false, "SetRate 0.3", "0.3 X"}}) {
        // ResetRate between rows makes the SLOW row start from 1.0 X instead of the 4.0 X the FAST
        // row left behind.
        controller.ResetRate();
        engine.calls.clear();
        engine.marquees.clear();
        for (int i = 0; i < 20; ++i) c.fast ? controller.OnFast() : controller.OnSlow();
        EXPECT_EQ(engine.calls.back(), c.lastRate);
        ASSERT_EQ(engine.marquees.size(), 20u);
        EXPECT_EQ(engine.marquees.back().text, c.lastLabel);
        for (const auto& m : engine.marquees) {
            EXPECT_NE(m.text, "1.0 X");
            EXPECT_TRUE(m.enable);
        }
    }
}

// Starting from kNormalRateIndex (one FAST gives 8, so it is 7), FAST moves to row 8 at 1.2 X and
// two SLOWs move to row 6 at 0.9 X. Each press moves exactly one row.
TEST_F(Controller, EachStepMovesOneRowOfTheTable) {
    Playing(1);
    controller.OnFast();
    EXPECT_EQ(controller.RateIndex(), 8);
    EXPECT_EQ(engine.calls.back(), "SetRate 1.2");
    controller.OnSlow();
    controller.OnSlow();
    EXPECT_EQ(controller.RateIndex(), 6);
    EXPECT_EQ(engine.calls.back(), "SetRate 0.9");
    EXPECT_EQ(engine.Count("OpenFile /card/FILE0002.MOV"), 0);  // NEXT lowers the rate, opens nothing
}

// The label size is height / 10 in integers: 720 gives 72, 1080 gives 108, 359 gives 35 and 1
// gives 0. A height of 0 falls back to 48, and the label text stays 1.0 X, disabled.
TEST_F(Controller, SpeedLabelIsATenthOfThePictureHeight) {
    struct Case {
        int height;
        int size;
    } cases[] = {{720, 72}, {1080, 108}, {0, 48}, {1, 0}, {359, 35}};
    for (const Case& c : cases) {
        CRecordingCatalog own;
        FillCatalog(own, 1, c.height);
        // Each row gets its own catalogue and controller. SelectEntry runs after construction, so
        // the height is read from whichever entry is current when UpdateSpeedOverlay is called.
        PlaybackController local(engine, own, telemetry, host, inhibitor, host, slider);
        own.SelectEntry(0);
        engine.marquees.clear();
        local.UpdateSpeedOverlay();
        ASSERT_EQ(engine.marquees.size(), 1u);
        EXPECT_EQ(engine.marquees[0].size, c.size) << c.height;
        EXPECT_EQ(engine.marquees[0].text, "1.0 X");
        EXPECT_FALSE(engine.marquees[0].enable);  // shown only away from 1.0 X
    }
    // The fixture's catalogue has no entry here, so there is no height to read and the same 48 as
    // for height 0 is used.
    engine.marquees.clear();
    controller.UpdateSpeedOverlay();  // empty catalogue
    EXPECT_EQ(engine.marquees.at(0).size, 48);
}

// STOP logs Stop then SetRate 1.0 but draws no marquee. It puts the thumb back at the dead-zone
// offset, sets the curve cursor to 0 and marks it stopped, and hides the video.
TEST_F(Controller, StopResetsTheRateWithoutRefreshingTheLabel) {
    Playing(2);
    controller.OnFast();
    controller.OnFast();
    // The thumb is moved away from 30 first so its return to the offset can be seen.
    host.slider = 500;
    engine.marquees.clear();
    controller.OnStop();
    EXPECT_EQ(engine.calls, (Calls{"SetRate 1.2", "SetRate 1.4", "Stop", "SetRate 1.0"}));
    EXPECT_TRUE(engine.marquees.empty());
    EXPECT_EQ(controller.RateIndex(), kNormalRateIndex);
    EXPECT_EQ(host.slider, 30);
    EXPECT_EQ(host.curvePositions.back(), 0u);
    EXPECT_EQ(host.curveStopped, true);
    EXPECT_FALSE(host.videoShown);
    EXPECT_TRUE(controller.VideoHidden());
    // PLAY afterwards plays the same recording at 1.0 X and refreshes the label.
    controller.OnPlay();
    // After STOP the same recording gets a plain Play, with no reopen, and the 1.0 X label, the
    // video and the running curve all come back.
    EXPECT_EQ(engine.calls.back(), "Play");
    ASSERT_FALSE(engine.marquees.empty());
    EXPECT_EQ(engine.marquees.back().text, "1.0 X");
    EXPECT_TRUE(host.videoShown);
    EXPECT_EQ(host.curveStopped, false);
}

// PLAY follows the engine's state: the first press pauses a playing recording and the second
// resumes it. Resuming also starts the speed-label timer again.
TEST_F(Controller, PlayPausesWhilePlayingAndResumesWhilePaused) {
    Playing(1);
    controller.OnPlay();
    EXPECT_EQ(engine.calls, (Calls{"Pause"}));
    controller.OnPlay();
    EXPECT_EQ(engine.calls, (Calls{"Pause", "Play"}));
    EXPECT_TRUE(host.timers[TimerId::kSpeedOverlay]);
}

// With an empty catalogue, PLAY makes no engine call. It only returns the play button to its
// normal picture and keeps the video hidden.
TEST_F(Controller, PlayWithoutRecordingsOnlyResetsItsButton) {
    host.playAlternate = true;
    controller.OnPlay();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_FALSE(host.playAlternate);
    EXPECT_FALSE(host.videoShown);
}

// Opening entry 1, which is FILE0002, checks all the side effects together. The catalogue selects
// it, the lists are told once with scrolling, telemetry loads entry 1, the engine opens and then
// plays, the host fits the view once, and the label timer starts with 10 ticks.
TEST_F(Controller, OpenEntryAndPlayInOrder) {
    FillCatalog(catalog, 3);
    std::vector<std::string> log;
    // host.log records host actions in order, so Fit can be checked apart from the engine calls.
    host.log = &log;
    controller.OpenEntryAndPlay(1);
    EXPECT_EQ(catalog.GetCurrentEntry(), 1);
    EXPECT_EQ(host.currentShown, std::vector<bool>{true});
    EXPECT_EQ(telemetry.loaded, (std::vector<int>{1}));
    EXPECT_EQ(engine.calls, (Calls{"OpenFile /card/FILE0002.MOV", "Play"}));
    EXPECT_EQ(log, (Calls{"Fit"}));
    EXPECT_EQ(controller.CurrentPath(), "/card/FILE0002.MOV");
    EXPECT_TRUE(host.videoShown);
    EXPECT_TRUE(host.timers[TimerId::kSpeedOverlay]);
    EXPECT_EQ(controller.MarqueeTicks(), 10);
    EXPECT_FALSE(host.playAlternate);  // the engine's Playing report switches the picture
}

// The loop ticks the label timer until the host reports it stopped, capped at 50 so a timer that
// never stops fails the count instead of looping forever. Eleven ticks are expected, each drawing
// one marquee.
TEST_F(Controller, SpeedLabelTimerRepeatsElevenTimesThenStops) {
    Playing(1);
    controller.OnFast();
    controller.OnPlay();  // pause
    controller.OnPlay();  // resume: restarts the label timer with ten repeats
    engine.marquees.clear();
    int ticks = 0;
    while (host.timers[TimerId::kSpeedOverlay] && ticks < 50) {
        controller.OnTimer(TimerId::kSpeedOverlay);
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(engine.marquees.size(), 11u);
}

// Every end leaves the thumb at the start: of the next recording that plays, or of the one shown paused.
TEST_F(Controller, EndOfMediaTable) {
    // autoPlay is the loop switch, which is on by default and turned off by one OnLoop. count and
    // current choose the catalogue and the ending entry. calls is what the engine must receive,
    // currentAfter is the entry selected afterwards, and pausedAtStart tells a paused result from
    // a next recording that plays.
    struct Case {
        const char* name;
        bool autoPlay;
        int count;
        int current;
        Calls calls;
        int currentAfter;
        bool pausedAtStart;
    } cases[] = {
        {"auto, middle", true, 3, 1, {"OpenFile /card/FILE0003.MOV", "Play"}, 2, false},
        {"auto, last", true, 3, 2, {"Stop", "OpenFile /card/FILE0001.MOV", "Play", "Pause"}, 0, true},
        {"auto, only one", true, 1, 0, {"Stop", "OpenFile /card/FILE0001.MOV", "Play", "Pause"}, 0, true},
        {"off, middle", false, 3, 1, {"Stop", "Play", "Pause"}, 1, true},
        {"off, last", false, 3, 2, {"Stop", "Play", "Pause"}, 2, true},
    };
    // With auto-play, a middle entry opens the next file directly. The last or only entry stops,
    // wraps to FILE0001 and is left paused. With loop off, the same entry is stopped, played and
    // paused. Fresh objects in each row keep rate, guard and prepared state from leaking between
    // rows.
    for (const Case& c : cases) {
        FakeEngine e;
        FakeHost h;
        FakeTelemetry t;
        CRecordingCatalog cat;
        FillCatalog(cat, c.count);
        PlaybackController pc(e, cat, t, h, inhibitor, h, slider);
        if (!c.autoPlay) pc.OnLoop();
        pc.OpenEntryAndPlay(c.current);
        // A time report marks the recording as one that played, so its end is a normal end and not
        // one counted as unplayable.
        pc.OnPlayTime(1000, 40);  // it played
        e.calls.clear();
        // The thumb is moved off 30 and the sleeps are cleared, so the reset to 30 and the single
        // 50 ms sleep can be attributed to the end.
        h.slider = 700;
        h.sleeps.clear();
        pc.OnEndOfMedia();
        EXPECT_EQ(e.calls, c.calls) << c.name;
        EXPECT_EQ(cat.GetCurrentEntry(), c.currentAfter) << c.name;
        EXPECT_EQ(h.slider, 30) << c.name;
        if (c.pausedAtStart) {
            EXPECT_EQ(h.sleeps, (std::vector<int>{50})) << c.name;
        }
        EXPECT_EQ(e.playing, !c.pausedAtStart) << c.name;  // paused at the start, or playing the next
    }
}

// With nothing in the catalogue, the end only stops the engine; no open, play or pause follows.
TEST_F(Controller, EndOfMediaOnAnEmptyCatalogueOnlyStops) {
    controller.OnEndOfMedia();
    EXPECT_EQ(engine.calls, (Calls{"Stop"}));
}

// The next recording is prepared once the current one is within the lead of its end (more at higher
// rates), and only when auto-play is on and the list has a next entry.
TEST_F(Controller, NextRecordingIsPreparedNearTheEndOnlyWhenAutoPlayHasANextEntry) {
    // timeMs is the play time reported for a 60 s recording. fastPresses raises the rate, loopOff
    // turns auto-play off, and prepareFails makes the engine refuse. prepared is the path the
    // engine was asked to prepare, empty when none was. At 1.0 X, 57000 (3 s left) prepares and
    // 55000 (5 s left) does not. After five FAST presses, 55000 does prepare.
    struct Case {
        const char* name;
        int count, current;
        int64_t timeMs;
        int fastPresses;  // FAST steps from 1.0 X
        bool loopOff, prepareFails;
        std::string prepared;
    } cases[] = {
        {"3 s before the end", 3, 0, 57000, 0, false, false, "/card/FILE0002.MOV"},
        {"5 s before the end", 3, 0, 55000, 0, false, false, ""},
        {"5 s before the end at 2 X", 3, 1, 55000, 5, false, false, "/card/FILE0003.MOV"},
        {"last entry", 3, 2, 59000, 0, false, false, ""},
        {"loop off", 3, 0, 59000, 0, true, false, ""},
        {"engine cannot prepare", 3, 0, 59000, 0, false, true, ""},
    };
    for (const Case& c : cases) {
        FakeEngine e;
        FakeHost h;
        FakeTelemetry t;
        CRecordingCatalog cat;
        FillCatalog(cat, c.count);
        PlaybackController pc(e, cat, t, h, inhibitor, h, slider);
        if (c.loopOff) pc.OnLoop();
        // The failure is set before the open, so every prepare attempt in the row fails.
        e.prepareFails = c.prepareFails;
        pc.OpenEntryAndPlay(c.current);
        for (int i = 0; i < c.fastPresses; ++i) pc.OnFast();
        pc.OnPlayTime(c.timeMs, 900);
        EXPECT_EQ(e.prepared, c.prepared) << c.name;
        // The standby surface is shown exactly when a recording was prepared.
        EXPECT_EQ(h.standbyShown, !c.prepared.empty()) << c.name;
        pc.OnPlayTime(c.timeMs + 250, 905);  // prepared once, not at every report
        // Only rows that prepared check that the second report, 250 ms later, added no further
        // PrepareNext.
        if (!c.prepared.empty()) {
            EXPECT_EQ(std::count_if(e.calls.begin(), e.calls.end(),
                                    [](const std::string& s) { return s.rfind("PrepareNext ", 0) == 0; }),
                      1)
                << c.name;
        }
    }
}

// At 1.2 X, 2 s before the end, FILE0002 is prepared. The end event followed by the end-of-media
// message then hands over with a single PlayPrepared, with no Stop and no OpenFile.
TEST_F(Controller, EndHandsOverToThePreparedRecordingWithItsTelemetryAndNoStop) {
    Playing(3, 0);
    controller.OnFast();
    controller.OnPlayTime(58000, 900);
    ASSERT_EQ(engine.prepared, "/card/FILE0002.MOV");
    std::vector<std::string> order;
    // Engine and host write to one log, so the order across both can be checked: PlayPrepared,
    // then SwapSurfaces, then Fit.
    engine.log = host.log = &order;
    engine.calls.clear();
    engine.marquees.clear();
    host.gpsColour = true;
    // The end event is seen at tick 200000 and handled at 200012. The hand-over record pairs the
    // file name with that 12 ms gap.
    host.tick = 200000;
    controller.OnEngineEvent(EngineEvent::kEndReached);
    host.tick = 200012;
    controller.OnEndOfMedia();
    EXPECT_EQ(engine.calls, (Calls{"PlayPrepared /card/FILE0002.MOV"}));
    EXPECT_EQ(order, (Calls{"PlayPrepared /card/FILE0002.MOV", "SwapSurfaces", "Fit"}));
    EXPECT_EQ(catalog.GetCurrentEntry(), 1);
    EXPECT_EQ(telemetry.loaded.back(), 1);
    EXPECT_EQ(controller.CurrentPath(), "/card/FILE0002.MOV");
    EXPECT_EQ(host.surfaceSwaps, 1);
    EXPECT_FALSE(host.standbyShown);
    EXPECT_EQ(host.gpsColour, false);  // greyed as an opening greys it
    EXPECT_EQ(controller.RateIndex(), kNormalRateIndex + 1);  // the rate goes on
    EXPECT_TRUE(host.timers[TimerId::kSpeedOverlay]);
    ASSERT_EQ(engine.marquees.size(), 1u);
    // The label is redrawn at the rate that carried over, 1.2 X.
    EXPECT_EQ(engine.marquees.back().text, "1.2 X");
    EXPECT_EQ(host.handovers, (std::vector<std::pair<std::string, int>>{{"FILE0002.MOV", 12}}));
    // The next time report shows the new recording's telemetry and prepares the one after it.
    telemetry.updates.clear();
    // 300 ms into FILE0002 reaches the telemetry that now belongs to entry 1.
    controller.OnPlayTime(300, 40);
    EXPECT_EQ(telemetry.updates, (std::vector<int64_t>{300}));
    // Near the new end, FILE0003 is prepared, so hand-overs chain from one recording to the next.
    controller.OnPlayTime(58000, 900);
    EXPECT_EQ(engine.prepared, "/card/FILE0003.MOV");
}

// The engine could not prepare the next recording: the end opens it in the playing player instead.
TEST_F(Controller, WithoutAPreparedRecordingTheEndOpensTheNextAndTimesItsFirstReport) {
    // prepareFails is set before opening, so nothing is ever prepared, and the end falls back to
    // OpenFile and Play on the playing player.
    engine.prepareFails = true;
    Playing(3, 0);
    controller.OnPlayTime(59000, 900);
    engine.calls.clear();
    host.tick = 300000;
    controller.OnEngineEvent(EngineEvent::kEndReached);
    controller.OnEndOfMedia();
    EXPECT_EQ(engine.calls, (Calls{"OpenFile /card/FILE0002.MOV", "Play"}));
    EXPECT_TRUE(host.handovers.empty());
    // The hand-over time runs from the end at 300000 to the first time report at 300140, which is
    // 140 ms. It is recorded only once; the next report adds nothing.
    host.tick = 300140;
    controller.OnPlayTime(250, 40);
    EXPECT_EQ(host.handovers, (std::vector<std::pair<std::string, int>>{{"FILE0002.MOV", 140}}));
    controller.OnPlayTime(500, 45);
    EXPECT_EQ(host.handovers.size(), 1u);
}

// Whatever leaves the prepared recording behind gives it up: its player stops and its surface hides.
TEST_F(Controller, PreparedRecordingIsDroppedByLoopOffStopAndOtherOpens) {
    // Each row's action must issue exactly one DropPrepared for FILE0002, empty the prepared path
    // and hide standby. StopPlayback is the call used before saving or deleting.
    struct Case {
        const char* name;
        std::function<void(PlaybackController&)> act;
    } cases[] = {
        {"loop off", [](PlaybackController& pc) { pc.OnLoop(); }},
        {"stop", [](PlaybackController& pc) { pc.OnStop(); }},
        {"open from the list", [](PlaybackController& pc) { pc.OpenEntryAndPlay(2); }},
        {"open a folder", [](PlaybackController& pc) { pc.PrepareForOpen(); }},
        {"save or delete", [](PlaybackController& pc) { pc.StopPlayback(); }},
    };
    for (const Case& c : cases) {
        FakeEngine e;
        FakeHost h;
        FakeTelemetry t;
        CRecordingCatalog cat;
        FillCatalog(cat, 3);
        PlaybackController pc(e, cat, t, h, inhibitor, h, slider);
        pc.OpenEntryAndPlay(0);
        // 59000 of 60000 lies within the lead at 1.0 X, so FILE0002 is prepared before each
        // action.
        pc.OnPlayTime(59000, 900);
        ASSERT_FALSE(e.prepared.empty()) << c.name;
        c.act(pc);
        EXPECT_EQ(e.Count("DropPrepared /card/FILE0002.MOV"), 1) << c.name;
        EXPECT_TRUE(e.prepared.empty()) << c.name;
        EXPECT_FALSE(h.standbyShown) << c.name;
    }
}

// Loop off at the end still stops and shows the same recording paused at its start.
TEST_F(Controller, LoopSwitchedOffBeforeTheEndStopsThereEvenWithARecordingPrepared) {
    // Turning loop off after preparing makes the end take the loop-off path on entry 0, and the
    // surfaces are never swapped to the prepared recording.
    Playing(3, 0);
    controller.OnPlayTime(59000, 900);
    ASSERT_FALSE(engine.prepared.empty());
    controller.OnLoop();
    engine.calls.clear();
    controller.OnEndOfMedia();
    EXPECT_EQ(engine.calls, (Calls{"Stop", "Play", "Pause"}));
    EXPECT_EQ(catalog.GetCurrentEntry(), 0);
    EXPECT_EQ(host.surfaceSwaps, 0);
}

// group chooses OnOpenGroup over OnOpenFile, tick is the host time in ms, pendingBefore is whether
// an open already waits for the engine, and opened is the files the engine was told to open.
// Requests are refused under 1500 ms apart: 11500 − 10000 = 1500 is accepted, 11499 is not, and
// groups follow the same rule. A pending open, index −1 and index 9 past three entries are
// refused. Group 1 opens FILE0002, and a first request at tick 5 is accepted.
TEST_F(Controller, ListOpenRequestsTable) {
    struct Request {
        bool group;
        int index;
        uint32_t tick;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        bool pendingBefore;
        std::vector<std::string> opened;
    } cases[] = {
        {"two files 1.5 s apart", {{false, 0, 10000}, {false, 1, 11500}}, false,
         {"/card/FILE0001.MOV", "/card/FILE0002.MOV"}},
        {"two files within 1.5 s", {{false, 0, 10000}, {false, 1, 11499}}, false, {"/card/FILE0001.MOV"}},
        {"two groups within 1.5 s", {{true, 0, 10000}, {true, 1, 10100}}, false, {"/card/FILE0001.MOV"}},
        {"file while an open is pending", {{false, 1, 10000}}, true, {}},
        {"group while an open is pending", {{true, 1, 10000}}, true, {}},
        {"file -1", {{false, -1, 10000}}, false, {}},
        {"group -1", {{true, -1, 10000}}, false, {}},
        {"file out of range", {{false, 9, 10000}}, false, {}},
        {"group 1 opens its first file", {{true, 1, 10000}}, false, {"/card/FILE0002.MOV"}},
        {"first request right after start", {{false, 1, 5}}, false, {"/card/FILE0002.MOV"}},
    };
    for (const Case& c : cases) {
        FakeEngine e;
        FakeHost h;
        FakeTelemetry t;
        CRecordingCatalog cat;
        FillCatalog(cat, 3, 720, false);
        PlaybackController pc(e, cat, t, h, inhibitor, h, slider);
        // The open guard is set or cleared directly, to stand for an open that is waiting or one
        // the engine has answered.
        const auto setPending = [&pc](bool pending) { pending ? pc.BeginOpenGuard() : pc.EndOpenGuard(); };
        setPending(c.pendingBefore);
        for (const Request& r : c.requests) {
            h.tick = r.tick;
            r.group ? pc.OnOpenGroup(r.index) : pc.OnOpenFile(r.index);
            setPending(c.pendingBefore);  // the first time report of the opened recording
        }
        std::vector<std::string> opened;
        // OpenFile paths are collected in call order; substr(9) drops the nine-character "OpenFile
        // " prefix.
        for (const std::string& call : e.calls)
            if (call.rfind("OpenFile ", 0) == 0) opened.push_back(call.substr(9));
        EXPECT_EQ(opened, c.opened) << c.name;
        if (!c.opened.empty()) {
            // Every accepted open starts the kOpenGuard timer and makes the host sleep 200 ms.
            EXPECT_NE(std::find(h.started.begin(), h.started.end(), TimerId::kOpenGuard), h.started.end()) << c.name;
            EXPECT_NE(std::find(h.sleeps.begin(), h.sleeps.end(), 200), h.sleeps.end()) << c.name;
        }
    }
}

// The lists hear of every change of the current recording: a group's row without scrolling, the
// recording opened scrolled into view; a refused request tells them nothing.
TEST_F(Controller, ListOpensShowTheCurrentRecordingInTheLists) {
    FillCatalog(catalog, 3, 720, false);
    // A group open tells the lists twice: first false, then true.
    controller.OnOpenGroup(1);
    EXPECT_EQ(catalog.GetCurrentEntry(), 1);
    EXPECT_EQ(host.currentShown, (std::vector<bool>{false, true}));

    host.currentShown.clear();
    // Before each further request the guard is ended and the tick moved 2 s on, past the 1.5 s
    // window, so only the index decides.
    controller.EndOpenGuard();
    host.tick += 2000;
    controller.OnOpenFile(2);
    EXPECT_EQ(catalog.GetCurrentEntry(), 2);
    EXPECT_EQ(host.currentShown, (std::vector<bool>{true, true}));

    host.currentShown.clear();
    controller.EndOpenGuard();
    host.tick += 2000;
    // Index 9 is out of range, so the request is refused, the lists get no call and entry 2 stays
    // current.
    controller.OnOpenFile(9);
    EXPECT_TRUE(host.currentShown.empty());
    EXPECT_EQ(catalog.GetCurrentEntry(), 2);
}

// An accepted open stays pending until the engine's kTimeChanged event. An OnOpenFile 5 s later,
// past the 1.5 s window, is still refused while it is pending. The kOpenGuard timer also ends a
// pending open and then stops itself.
TEST_F(Controller, AcceptedOpenSetsThePendingFlagUntilTheFirstTimeReportOrTheGuard) {
    FillCatalog(catalog, 2);
    controller.OnOpenFile(1);
    EXPECT_TRUE(controller.Guard().IsPending());
    host.tick += 5000;
    controller.OnOpenFile(0);  // ignored: still waiting for the engine
    EXPECT_EQ(engine.Count("OpenFile /card/FILE0001.MOV"), 0);
    controller.OnEngineEvent(EngineEvent::kTimeChanged);
    EXPECT_FALSE(controller.Guard().IsPending());
    controller.BeginOpenGuard();
    controller.OnTimer(TimerId::kOpenGuard);
    EXPECT_FALSE(controller.Guard().IsPending());
    EXPECT_FALSE(host.timers[TimerId::kOpenGuard]);
}

// The engine volume is the slider position times 2, so 0..100 becomes 0..200. Mute on and then off
// issues SetMute 1 and then SetMute 0, and leaves the slider at 100, the last position set.
TEST_F(Controller, VolumeIsTwiceTheSliderAndMuteLeavesIt) {
    for (int position : {0, 37, 50, 100}) {
        host.volumeSlider = position;
        controller.OnVolumeMoved();
        EXPECT_EQ(engine.volume, 2 * position);
    }
    controller.OnMute(true);
    controller.OnMute(false);
    EXPECT_EQ(engine.calls.back(), "SetMute 0");
    EXPECT_EQ(engine.calls[engine.calls.size() - 2], "SetMute 1");
    EXPECT_EQ(host.volumeSlider, 100);
}

// With the dead zone at 30 and the top at 1000 the span is 970 units, and 60000 / 970 truncates to
// 61 ms per unit. Slider 515 is 485 units, giving 29585 ms; slider 1000 gives 61 × 970 = 59170. At
// or left of 30 the target is 1, not 0, because 0 means no seek is pending. A 900 ms length gives
// 0 ms per unit and so no seek.
TEST_F(Controller, SeekTargetTable) {
    struct Case {
        const char* name;
        int64_t length;
        bool loaded;
        int slider;
        int64_t target;
    } cases[] = {
        {"middle of 60 s", 60000, true, 30 + 485, 61 * 485},
        {"right end", 60000, true, 1000, 61 * 970},
        {"start of the dead zone means the start", 60000, true, 30, 1},
        {"left of the dead zone", 60000, true, 0, 1},
        {"length below the span computes to 0", 900, true, 500, 0},
        {"engine missing", -1, false, 500, 0},
    };
    for (const Case& c : cases) {
        engine.length = c.length;
        engine.loaded = c.loaded;
        host.slider = c.slider;
        controller.OnSeekMoved(false);
        EXPECT_EQ(controller.PendingSeekMs(), c.target) << c.name;
        engine.calls.clear();
        // A non-zero target gives one SetTime and a telemetry rebuild at that time. The pending
        // value is cleared either way.
        controller.OnTimer(TimerId::kApplySeek);
        if (c.target == 0) {
            EXPECT_TRUE(engine.calls.empty()) << c.name;
        } else {
            EXPECT_EQ(engine.calls, (Calls{"SetTime " + std::to_string(c.target)})) << c.name;
            EXPECT_EQ(telemetry.rebuilds.back(), uint32_t(c.target)) << c.name;
        }
        EXPECT_EQ(controller.PendingSeekMs(), 0) << c.name;
    }
}

// Seventeen moves from 100 to 900 leave only the last one pending: 900 − 30 = 870 units, times 61.
// The first tick sends it and the second finds nothing to send.
TEST_F(Controller, ManySliderMovesGiveOneSeekPerTick) {
    Playing(1);
    for (int p = 100; p <= 900; p += 50) {
        host.slider = p;
        controller.OnSeekMoved(true);
    }
    controller.OnTimer(TimerId::kApplySeek);
    controller.OnTimer(TimerId::kApplySeek);
    EXPECT_EQ(engine.calls, (Calls{"SetTime " + std::to_string(61 * 870)}));
}

// A drag move previews the target: telemetry updates at 61 × 485, the slider state forces the
// curve cursor, and the non-zero telemetry answer shows as a coloured GPS indicator.
TEST_F(Controller, SeekPreviewShowsTheTargetAndForcesTheCurveCursor) {
    Playing(1);
    host.slider = 30 + 485;
    telemetry.answer = 1;
    controller.OnSeekMoved(true);
    EXPECT_EQ(telemetry.updates, (std::vector<int64_t>{61 * 485}));
    EXPECT_TRUE(slider.cursorForced);
    EXPECT_EQ(host.gpsColour, true);
}

// While a seek is pending, the engine's time event is dropped before posting, and a kPlayTime
// already queued moves neither the slider nor telemetry.
TEST_F(Controller, TimeReportsWhileASeekIsPendingOrDuringADragMoveNothing) {
    Playing(1);
    engine.time = 20000;
    host.slider = 800;
    controller.OnSeekMoved(false);
    controller.OnEngineEvent(EngineEvent::kTimeChanged);
    EXPECT_TRUE(host.posted.empty());  // dropped on the engine thread
    controller.OnPlayTime(20000, 353);  // posted before the drag began
    EXPECT_EQ(host.slider, 800);
    EXPECT_TRUE(telemetry.updates.empty());

    // Applying the seek clears the pending value, leaving the drag flag as the only block.
    controller.OnTimer(TimerId::kApplySeek);
    host.dragging = true;  // button down, not moved yet
    controller.OnPlayTime(20000, 353);
    EXPECT_EQ(host.slider, 800);
    EXPECT_TRUE(telemetry.updates.empty());
    host.dragging = false;
    // Once the report gets through, answer 0 turns the GPS indicator grey.
    telemetry.answer = 0;
    controller.OnPlayTime(20000, 353);
    EXPECT_EQ(host.slider, 353);
    EXPECT_EQ(telemetry.updates, (std::vector<int64_t>{20000}));
    EXPECT_EQ(host.gpsColour, false);
}

// For both PLAY and STOP, a pending drag target is thrown away, so the next kApplySeek tick sends
// nothing to the engine.
TEST_F(Controller, PlayOrStopDuringADragDiscardsThePendingSeek) {
    for (bool play : {true, false}) {
        Playing(1);
        host.slider = 600;
        controller.OnSeekMoved(true);
        ASSERT_NE(controller.PendingSeekMs(), 0);
        play ? controller.OnPlay() : controller.OnStop();
        EXPECT_EQ(controller.PendingSeekMs(), 0);
        engine.calls.clear();
        controller.OnTimer(TimerId::kApplySeek);
        EXPECT_TRUE(engine.calls.empty());
    }
}

// Each event posts exactly one message. w is 3 for playing, 4 for paused and 1 for end and error.
// Opening, paused and end clear a pending seek. Playing, stopped, error and prepared error keep
// it. Opening and stopped both post kGpsIndicatorChanged.
TEST_F(Controller, EngineEventsPostMessagesOnly) {
    struct Case {
        EngineEvent event;
        int code;
        intptr_t w;
        bool clearsSeek;
    } cases[] = {
        {EngineEvent::kOpening, PlaybackController::kGpsIndicatorChanged, 0, true},
        {EngineEvent::kPlaying, WindowMessage::kPlayState, 3, false},
        {EngineEvent::kPaused, WindowMessage::kPlayState, 4, true},
        {EngineEvent::kStopped, PlaybackController::kGpsIndicatorChanged, 0, false},
        {EngineEvent::kEndReached, WindowMessage::kEndOfMedia, 1, true},
        {EngineEvent::kError, WindowMessage::kEngineError, 1, false},
        {EngineEvent::kPreparedError, PlaybackController::kPreparedFailed, 0, false},
    };
    Playing(1);
    for (const Case& c : cases) {
        const int type = int(c.event);
        host.posted.clear();
        host.slider = 600;
        // A new pending seek is made in every row, so clearsSeek is checked against each event on
        // its own.
        controller.OnSeekMoved(false);
        engine.calls.clear();
        controller.OnEngineEvent(c.event);
        EXPECT_TRUE(engine.calls.empty()) << type;  // never drives the engine
        ASSERT_EQ(host.posted.size(), 1u) << type;
        EXPECT_EQ(host.posted[0].code, c.code) << type;
        EXPECT_EQ(host.posted[0].w, c.w) << type;
        EXPECT_EQ(controller.PendingSeekMs() == 0, c.clearsSeek) << type;
    }
}

// Of the twelve libVLC event types the binding attaches, seven reach the program as the engine's own, and
// the binding's own report of the standby player's error.
TEST(VlcEvents, LibVlcEventTypesTranslateToTheEnginesOwn) {
    // Rows holding nullopt are attached types that Translate drops. kStandbyEncounteredError is
    // CVlcPlayer's own code and maps to kPreparedError.
    struct Case {
        int vlcType;
        std::optional<EngineEvent> event;
    } cases[] = {
        {vlc::kMediaPlayerOpening, EngineEvent::kOpening},
        {vlc::kMediaPlayerPlaying, EngineEvent::kPlaying},
        {vlc::kMediaPlayerPaused, EngineEvent::kPaused},
        {vlc::kMediaPlayerStopped, EngineEvent::kStopped},
        {vlc::kMediaPlayerEndReached, EngineEvent::kEndReached},
        {vlc::kMediaPlayerEncounteredError, EngineEvent::kError},
        {vlc::kMediaPlayerTimeChanged, EngineEvent::kTimeChanged},
        {vlc::kMediaPlayerBuffering, std::nullopt},
        {vlc::kMediaPlayerPositionChanged, std::nullopt},
        {vlc::kMediaPlayerSeekableChanged, std::nullopt},
        {vlc::kMediaPlayerMediaChanged, std::nullopt},
        {vlc::kMediaStateChanged, std::nullopt},
        {vlc::kMediaPlayerLengthChanged, std::nullopt},
        {CVlcPlayer::kStandbyEncounteredError, EngineEvent::kPreparedError},
    };
    // After the rows are checked, the reverse is checked as well: each type in kAttachedEvents
    // must have a row, so no attached type goes untested.
    for (const Case& c : cases) EXPECT_EQ(VlcMediaEngine::Translate(c.vlcType), c.event) << c.vlcType;
    // Every type the binding attaches is in the table.
    for (int type : CVlcPlayer::kAttachedEvents)
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [type](const Case& c) { return c.vlcType == type; }))
            << type;
}

// kPlayTime carries the time in w and the thumb in l, computed as 30 + time × 970 / length,
// truncated. 30000 of 60000 gives 515; 59999 gives 969.98, so 999; the full length gives 1000. A
// zero length gives 30 instead of dividing by zero.
TEST_F(Controller, TimeReportHandsTheSliderPositionOver) {
    struct Case {
        int64_t time, length;
        intptr_t position;
    } cases[] = {{0, 60000, 30}, {30000, 60000, 515}, {60000, 60000, 1000}, {59999, 60000, 999}, {500, 0, 30}};
    for (const Case& c : cases) {
        host.posted.clear();
        engine.time = c.time;
        engine.length = c.length;
        controller.OnEngineEvent(EngineEvent::kTimeChanged);
        ASSERT_EQ(host.posted.size(), 1u);
        EXPECT_EQ(host.posted[0].code, WindowMessage::kPlayTime);
        EXPECT_EQ(host.posted[0].w, c.time);
        EXPECT_EQ(host.posted[0].l, c.position) << c.time << "/" << c.length;
    }
}

// kOpening clears the controller's own GPS flag at once but leaves the window alone. Only
// OnGpsIndicatorChanged, the handler of the posted message, greys the host's indicator.
TEST_F(Controller, OpeningGreysTheGpsIndicatorThroughAPostedMessage) {
    Playing(1);
    controller.OnPlayTime(1000, 40);
    EXPECT_EQ(host.gpsColour, true);
    controller.OnEngineEvent(EngineEvent::kOpening);
    EXPECT_FALSE(controller.GpsColour());
    EXPECT_EQ(host.gpsColour, true);  // the window is only touched on its own thread
    controller.OnGpsIndicatorChanged();
    EXPECT_EQ(host.gpsColour, false);
}

// State 3 shows the alternate play picture and 4 the normal one. Any other value, here 5, leaves
// the button untouched, as playButtonResets shows.
TEST_F(Controller, PlayStateSetsThePlayPicture) {
    controller.OnPlayState(3);
    EXPECT_TRUE(host.playAlternate);
    controller.OnPlayState(4);
    EXPECT_FALSE(host.playAlternate);
    const int resets = host.playButtonResets;
    controller.OnPlayState(5);
    EXPECT_EQ(host.playButtonResets, resets);
}

// The engine's player stands still after an error: nothing may look as if it played on.
TEST_F(Controller, EngineErrorOfAnOpenedRecordingStopsAndShowsOneBoxPerEvent) {
    // Each error call stops, resets the rate to 1.0 and then shows a box, once per call, and its w
    // becomes the box's flag. The player stays stopped, the video hidden and entry 0 current, with
    // no notice.
    Playing(2);
    controller.OnPlayState(PlaybackController::kPlayingState);
    std::vector<std::string> order;
    engine.log = host.log = &order;
    controller.OnEngineError(1);
    controller.OnEngineError(1);
    controller.OnEngineError(0);
    EXPECT_EQ(host.errorBoxes, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(order, (Calls{"Stop", "SetRate 1.0", "EngineErrorBox", "Stop", "SetRate 1.0", "EngineErrorBox", "Stop",
                            "SetRate 1.0", "EngineErrorBox"}));
    EXPECT_FALSE(host.playAlternate);
    EXPECT_FALSE(host.videoShown);
    EXPECT_FALSE(engine.IsPlaying());
    EXPECT_EQ(catalog.GetCurrentEntry(), 0);  // nothing else opened
    EXPECT_TRUE(host.notices.empty());
}

// While playing, the engine pauses before the dialog and plays again after it, whether or not a
// file was chosen. While paused, neither call is made. A chosen path goes to TakeSnapshot; a
// cancelled dialog takes none.
TEST_F(Controller, SnapshotTable) {
    struct Case {
        const char* name;
        bool playing;
        std::optional<std::string> answer;
        Calls calls;
    } cases[] = {
        {"while playing", true, "/tmp/a.png", {"Pause", "Dialog", "TakeSnapshot /tmp/a.png", "Play"}},
        {"while paused", false, "/tmp/a.jpg", {"Dialog", "TakeSnapshot /tmp/a.jpg"}},
        {"cancelled while playing", true, std::nullopt, {"Pause", "Dialog", "Play"}},
    };
    // The fixture's controller is reused across rows, so only engine.playing and the dialog's
    // answer change from row to row.
    FillCatalog(catalog, 1);
    for (const Case& c : cases) {
        std::vector<std::string> log;
        host.log = &log;
        engine.log = &log;
        engine.playing = c.playing;
        host.snapshotAnswer = c.answer;
        controller.OnSnap();
        const Calls& merged = log;
        EXPECT_EQ(merged, c.calls) << c.name;
    }
}

// With no recordings, OnSnap shows the no-files box and never opens the snapshot dialog.
TEST_F(Controller, SnapshotWithoutRecordingsShowsNoFiles) {
    controller.OnSnap();
    EXPECT_EQ(host.noFilesBoxes, 1);
    EXPECT_EQ(host.snapshotDialogs, 0);
}

// RequestDelayedOpen(entry, ticks): after four of five ticks nothing has opened, and ten more
// ticks open entry 0 just once. An entry of −1, or a tick count of −1, opens nothing, so the
// engine still holds only those two calls.
TEST_F(Controller, DelayedOpenCountsDownAndOpensOnce) {
    FillCatalog(catalog, 2);
    controller.RequestDelayedOpen(0, 5);
    for (int i = 0; i < 4; ++i) controller.OnTimer(TimerId::kDelayedOpen);
    EXPECT_TRUE(engine.calls.empty());
    for (int i = 0; i < 10; ++i) controller.OnTimer(TimerId::kDelayedOpen);
    EXPECT_EQ(engine.calls, (Calls{"OpenFile /card/FILE0001.MOV", "Play"}));
    controller.RequestDelayedOpen(-1, 1);
    controller.OnTimer(TimerId::kDelayedOpen);
    controller.RequestDelayedOpen(1, -1);
    controller.OnTimer(TimerId::kDelayedOpen);
    EXPECT_EQ(engine.calls.size(), 2u);
}

// The thumb goes to the offset published at reset time, 17 here rather than the fixture's 30.
// OnTimer returns false for an id it does not handle, here 104.
TEST_F(Controller, SliderResetTimerPutsTheSliderAtTheDeadZone) {
    host.slider = 640;
    slider.PublishOffset(17);
    controller.OnTimer(TimerId::kSliderReset);
    EXPECT_EQ(host.slider, 17);
    EXPECT_FALSE(controller.OnTimer(104));
}

// Each step sets host.fullScreen and then acts, and the inhibitor must follow. kFullScreenEntered
// inhibits only in full screen while playing. A pause, whether from the engine or from PLAY,
// releases it. A playing report inhibits again in full screen but not in a window. Leaving full
// screen and STOP both release it.
TEST_F(Controller, ScreenStaysOnOnlyWhilePlayingInFullScreen) {
    Playing(1);
    struct Step {
        const char* name;
        bool fullScreen;
        void (*action)(PlaybackController&);
        bool inhibited;
    } steps[] = {
        {"timer in a window", false, [](PlaybackController& c) { c.OnTimer(TimerId::kFullScreenEntered); }, false},
        {"timer in full screen", true, [](PlaybackController& c) { c.OnTimer(TimerId::kFullScreenEntered); }, true},
        {"engine paused", true, [](PlaybackController& c) { c.OnPlayState(4); }, false},
        {"engine playing again", true, [](PlaybackController& c) { c.OnPlayState(3); }, true},
        {"PLAY pauses", true, [](PlaybackController& c) { c.OnPlay(); }, false},
        {"timer while paused", true, [](PlaybackController& c) { c.OnTimer(TimerId::kFullScreenEntered); }, false},
        {"PLAY resumes, engine reports", true, [](PlaybackController& c) { c.OnPlay(), c.OnPlayState(3); }, true},
        {"leave full screen", false, [](PlaybackController& c) { c.OnFullScreenChanged(false); }, false},
        {"playing in a window", false, [](PlaybackController& c) { c.OnPlayState(3); }, false},
        {"timer again", true, [](PlaybackController& c) { c.OnTimer(TimerId::kFullScreenEntered); }, true},
        {"STOP", true, [](PlaybackController& c) { c.OnStop(); }, false},
    };
    for (const Step& s : steps) {
        host.fullScreen = s.fullScreen;
        s.action(controller);
        EXPECT_EQ(inhibitor.inhibited, s.inhibited) << s.name;
    }
}

// With engine.loaded false, every command must leave no pending seek, no SetTime 0, no telemetry
// update, nothing posted, and a hidden video after STOP.
TEST_F(Controller, EngineMissingMakesEveryCommandHarmless) {
    engine.loaded = false;
    FillCatalog(catalog, 2);
    controller.OnPlay();
    controller.OnFast();
    host.slider = 500;
    controller.OnSeekMoved(true);
    controller.OnTimer(TimerId::kApplySeek);
    controller.OnSnap();
    controller.OnStop();
    EXPECT_EQ(controller.PendingSeekMs(), 0);
    EXPECT_EQ(engine.Count("SetTime 0"), 0);
    EXPECT_TRUE(telemetry.updates.empty());
    EXPECT_TRUE(host.posted.empty());
    EXPECT_TRUE(host.videoShown == false);  // STOP hid it again
}

}  // namespace

namespace {

// After a size change (timer 107) the thumb stands for the time shown, not at the start.
TEST_F(Controller, SliderResetKeepsTheTimeShown) {
    // A pending seek wins over the engine time. Otherwise, playing at 30000 gives 30 + 485, and
    // paused at 4200 gives 4200 × 970 / 60000 = 67.9, truncated to 67. Stopped, at time 0, or with
    // no engine, the thumb goes to 30.
    struct Case {
        const char* name;
        bool loaded, playing, paused;
        int64_t time, pending;
        int expected;
    } cases[] = {
        {"playing", true, true, false, 30000, 0, 30 + 485},
        {"paused", true, false, true, 4200, 0, 30 + 67},
        {"pending seek", true, true, false, 30000, 12000, 30 + 192},  // the target: 61 ms × 195 units
        {"stopped", true, false, false, 30000, 0, 30},
        {"at the start", true, true, false, 0, 0, 30},
        {"no engine", false, false, false, 30000, 0, 30},
    };
    for (const Case& c : cases) {
        FakeEngine e;
        FakeHost h;
        FakeTelemetry t;
        CRecordingCatalog cat;
        FillCatalog(cat, 1);
        PlaybackController pc(e, cat, t, h, inhibitor, h, slider);
        e.loaded = c.loaded;
        e.playing = c.playing;
        e.paused = c.paused;
        e.time = c.time;
        if (c.pending != 0) {
            // PositionForTime(12000, 60000) is 30 + 194 = 224, so the slider is set to 225. That
            // is 195 units, a target of 11895 ms, which reads back as 30 + 192.
            h.slider = slider.PositionForTime(c.pending, e.length) + 1;
            pc.OnSeekMoved(false);
        }
        h.slider = 700;
        // kSliderReset is handled, so OnTimer reports true.
        EXPECT_TRUE(pc.OnTimer(TimerId::kSliderReset));
        EXPECT_EQ(h.slider, c.expected) << c.name;
    }
}

// Without an engine nothing ends the guard, so a list open sets none; an engine error ends one.
TEST_F(Controller, OpeningGuardOnlyWaitsForAnEngineThatCanReport) {
    engine.loaded = false;
    FillCatalog(catalog, 3);
    // With no engine loaded, entry 2 still becomes current, but no guard and no timer are set.
    controller.OnOpenFile(2);
    EXPECT_EQ(catalog.GetCurrentEntry(), 2);
    EXPECT_FALSE(controller.Guard().IsPending());
    EXPECT_FALSE(host.timers[TimerId::kOpenGuard]);

    engine.loaded = true;
    // Once the engine is loaded, the tick moves 2 s on so the 1.5 s window does not refuse the
    // open.
    host.tick += 2000;
    controller.OnOpenFile(1);
    EXPECT_TRUE(controller.Guard().IsPending());
    EXPECT_TRUE(host.timers[TimerId::kOpenGuard]);
    // The error clears the pending open, stops its timer and shows one box, so the group open that
    // follows is accepted.
    controller.OnEngineError(1);
    EXPECT_FALSE(controller.Guard().IsPending());
    EXPECT_FALSE(host.timers[TimerId::kOpenGuard]);
    EXPECT_EQ(host.errorBoxes, std::vector<bool>{true});
    host.tick += 2000;
    controller.OnOpenGroup(0);
    EXPECT_EQ(catalog.GetCurrentEntry(), 0);
}

// The prepared recording the engine gives up (its file gone, say) is dropped at once, not prepared
// again, and passed over unopened at the end, with its name said before the one after it opens.
TEST_F(Controller, APreparedRecordingTheEngineGivesUpIsPassedOverAtTheEndAndNamed) {
    // FILE0002 is prepared at 58 s. The prepared error, delivered through the message round trip,
    // drops it and hides standby.
    Playing(4, 0);
    controller.OnPlayTime(58000, 900);
    ASSERT_EQ(engine.prepared, "/card/FILE0002.MOV");
    Report(EngineEvent::kPreparedError);
    EXPECT_TRUE(engine.prepared.empty());
    EXPECT_FALSE(host.standbyShown);
    controller.OnPlayTime(58500, 905);
    controller.OnPlayTime(59000, 910);
    // Two later reports near the end do not prepare FILE0002 again.
    EXPECT_EQ(engine.Count("PrepareNext /card/FILE0002.MOV"), 1);
    std::vector<std::string> order;
    engine.log = host.log = &order;
    Report(EngineEvent::kEndReached);
    // At the end the skip notice comes first, then FILE0003 opens, the view fits, and it plays.
    EXPECT_EQ(order, (Calls{"skipped FILE0002.MOV", "OpenFile /card/FILE0003.MOV", "Fit", "Play"}));
    EXPECT_EQ(catalog.GetCurrentEntry(), 2);
    // One recording in the current run has been passed over, and no error box is shown.
    EXPECT_EQ(controller.UnplayableInRow(), 1);
    EXPECT_TRUE(host.errorBoxes.empty());
    controller.OnPlayTime(250, 35);  // it plays: the run is over
    EXPECT_EQ(controller.UnplayableInRow(), 0);
    // A report of a failure of the prepared player with nothing prepared is late: nothing happens.
    engine.calls.clear();
    // With nothing prepared, the late report leads to no engine call.
    Report(EngineEvent::kPreparedError);
    EXPECT_TRUE(engine.calls.empty());
}

// The engine gave the prepared recording up too late to report it before the end: the hand-over is
// refused and the one after it opens, without the lists ever showing the refused one.
TEST_F(Controller, AHandOverTheEngineRefusesPassesOnToTheNextRecording) {
    Playing(4, 0);
    controller.OnPlayTime(58000, 900);
    ASSERT_EQ(engine.prepared, "/card/FILE0002.MOV");
    // preparedGivenUp makes PlayPrepared fail. The order shows the attempt, then the notice, then
    // the open of FILE0003, with no surface swap and telemetry loaded for entry 2.
    engine.preparedGivenUp = true;
    host.currentShown.clear();
    std::vector<std::string> order;
    engine.log = host.log = &order;
    Report(EngineEvent::kEndReached);
    EXPECT_EQ(order, (Calls{"PlayPrepared /card/FILE0002.MOV", "skipped FILE0002.MOV", "OpenFile /card/FILE0003.MOV",
                            "Fit", "Play"}));
    EXPECT_EQ(host.surfaceSwaps, 0);
    EXPECT_FALSE(host.standbyShown);
    EXPECT_EQ(catalog.GetCurrentEntry(), 2);
    EXPECT_EQ(host.currentShown.size(), 1u);  // the lists moved once, to the third recording
    EXPECT_EQ(telemetry.loaded.back(), 2);
}

// A recording reached by playing on that the engine cannot play is passed over as one that ended;
// its error and an end it may report after it count once.
TEST_F(Controller, AnErrorOfARecordingReachedByPlayingOnPassesItOverOnce) {
    Playing(4, 0);
    controller.OnPlayTime(58000, 900);
    // The end hands over properly to FILE0002, so the failure that follows belongs to a recording
    // reached by playing on.
    Report(EngineEvent::kEndReached);
    ASSERT_EQ(catalog.GetCurrentEntry(), 1);
    ASSERT_EQ(host.surfaceSwaps, 1);  // handed over
    std::vector<std::string> order;
    engine.log = host.log = &order;
    // Both events are raised before Deliver, so both posted messages reach the controller
    // together, and they still give one skip and one open.
    controller.OnEngineEvent(EngineEvent::kError);
    controller.OnEngineEvent(EngineEvent::kEndReached);
    Deliver();
    EXPECT_EQ(order, (Calls{"skipped FILE0002.MOV", "OpenFile /card/FILE0003.MOV", "Fit", "Play"}));
    EXPECT_TRUE(host.errorBoxes.empty());
    EXPECT_EQ(catalog.GetCurrentEntry(), 2);
    EXPECT_EQ(controller.UnplayableInRow(), 1);
}

// An end or error the engine reported of a recording the user has left since belongs to it, not to
// the one opened in its place.
TEST_F(Controller, ReportsOfARecordingLeftSinceAreDropped) {
    // In each pass the event is posted while entry 0 plays, and the user then opens entry 2 before
    // delivery. Delivery then calls nothing on the engine and shows no box or notice. The
    // fixture's controller serves both passes, and the catalogue is refilled each time.
    for (EngineEvent event : {EngineEvent::kEndReached, EngineEvent::kError}) {
        FillCatalog(catalog, 3);
        controller.OpenEntryAndPlay(0);
        controller.OnPlayTime(1000, 40);
        controller.OnEngineEvent(event);
        controller.OpenEntryAndPlay(2);  // the user's open came first
        engine.calls.clear();
        Deliver();
        EXPECT_TRUE(engine.calls.empty()) << int(event);
        EXPECT_EQ(catalog.GetCurrentEntry(), 2) << int(event);
        EXPECT_TRUE(host.errorBoxes.empty()) << int(event);
        EXPECT_TRUE(host.notices.empty()) << int(event);
    }
}

// Recordings played on one after another, each of them playing ('p': reports a time, then its end),
// ending without a time ('x': it could not be decoded) or failing ('e'); the user opened the first. A
// run of three that cannot be played stops playback with one message; one that plays ends a run.
TEST_F(Controller, RecordingsThatCannotBePlayedArePassedOverUntilThreeInARow) {
    // Each letter describes one entry. For "pxxxpp", FILE0002 and FILE0003 are skipped and
    // FILE0004, the third in a row, gives "run 3" instead of a skip, stopping at entry 3. For
    // "xxxp", the user-opened first entry counts too, stopping at entry 2. For "ppx", the failing
    // last entry has nothing after it, so the engine's box shows instead.
    struct Case {
        const char* recordings;
        std::vector<std::string> notices;
        int stoppedAt;  // entry current when playback stopped; -1: still playing the last
        int errorBoxes;
    } cases[] = {
        {"pxxxpp", {"skipped FILE0002.MOV", "skipped FILE0003.MOV", "run 3"}, 3, 0},
        {"pexep", {"skipped FILE0002.MOV", "skipped FILE0003.MOV", "run 3"}, 3, 0},
        {"pxxpxxp", {"skipped FILE0002.MOV", "skipped FILE0003.MOV", "skipped FILE0005.MOV", "skipped FILE0006.MOV"}, -1, 0},
        {"xxxp", {"skipped FILE0001.MOV", "skipped FILE0002.MOV", "run 3"}, 2, 0},  // the opened one counts
        {"ppx", {}, 2, 1},  // nothing left after it: the engine's box
        {"ppe", {}, 2, 1},
    };
    for (const Case& c : cases) {
        FakeEngine e;
        FakeHost h;
        FakeTelemetry t;
        CRecordingCatalog cat;
        const int count = int(std::string(c.recordings).size());
        FillCatalog(cat, count);
        PlaybackController pc(e, cat, t, h, inhibitor, h, slider);
        pc.OpenEntryAndPlay(0);
        pc.OnPlayState(PlaybackController::kPlayingState);
        const auto deliver = [&] {
            const std::vector<FakeHost::Posted> posted = std::move(h.posted);
            h.posted.clear();
            for (const FakeHost::Posted& m : posted) pc.OnMessage(m.code, m.w, m.l);
        };
        // The loop is bounded by twice the entry count and runs only while the engine plays, so a
        // controller that stopped ends it. A 'p' entry reports a time before its end, and the last
        // one keeps playing.
        for (int step = 0; step < 2 * count && e.IsPlaying(); ++step) {
            const int entry = cat.GetCurrentEntry();
            const char kind = c.recordings[entry];
            if (kind == 'p') {
                e.time = 1000;
                pc.OnEngineEvent(EngineEvent::kTimeChanged);
                if (entry == count - 1) {  // the last plays on
                    deliver();
                    break;
                }
            }
            pc.OnEngineEvent(kind == 'e' ? EngineEvent::kError : EngineEvent::kEndReached);
            deliver();
        }
        EXPECT_EQ(h.notices, c.notices) << c.recordings;
        EXPECT_EQ(int(h.errorBoxes.size()), c.errorBoxes) << c.recordings;
        if (c.stoppedAt >= 0) {
            EXPECT_FALSE(e.IsPlaying()) << c.recordings;
            EXPECT_FALSE(h.playAlternate) << c.recordings;  // PLAY shows it stopped
            EXPECT_FALSE(h.videoShown) << c.recordings;
            EXPECT_EQ(cat.GetCurrentEntry(), c.stoppedAt) << c.recordings;
            // The entry after the stopping point was never opened, so playback stopped there and
            // did not move on.
            EXPECT_EQ(e.Count("OpenFile " + cat.GetEntryPath(c.stoppedAt + 1)), 0) << c.recordings;
            // PLAY afterwards tries the recording shown again, as opened by the user.
            pc.OnPlay();
            EXPECT_EQ(e.calls.back(), "Play") << c.recordings;
            pc.OnEngineEvent(EngineEvent::kError);
            deliver();
            // An error of the retried recording now shows the engine's box, one more than before,
            // and is not skipped.
            EXPECT_EQ(int(h.errorBoxes.size()), c.errorBoxes + 1) << c.recordings;
        } else {
            // The run of the last entry ended with it playing, so the counter is back to 0.
            EXPECT_TRUE(e.IsPlaying()) << c.recordings;
            EXPECT_EQ(cat.GetCurrentEntry(), count - 1) << c.recordings;
            EXPECT_EQ(pc.UnplayableInRow(), 0) << c.recordings;
        }
    }
}

}  // namespace
