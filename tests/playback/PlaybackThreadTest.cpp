// The engine's events arrive on a thread of their own while the controller works on the main thread:
// the event side only posts messages, and the relay hands every one back to the controller on the main
// thread, in order.
// Meant to run under ThreadSanitizer as well as normally.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "catalogue/CRecordingCatalog.h"
#include "common/PositionSliderState.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "playback/EngineEventRelay.h"
#include "playback/PlaybackController.h"
#include "tests/playback/FakePlayback.h"

namespace {

// The engine's clock is read from its event thread, so it is kept in atomics as the real engine's is.
struct ThreadedEngine : FakeEngine {
    std::atomic<int64_t> clock{0};
    std::atomic<int64_t> duration{60000};
    int64_t GetTime() const override { return clock.load(); }
    int64_t GetLength() const override { return duration.load(); }
};

// Qt hands a posted event over under its own lock, which ThreadSanitizer cannot see inside the
// uninstrumented Qt library; this release/acquire pair states the same ordering where it can.
std::atomic<unsigned> g_handover{0};

// The relay the main window uses, recording what passes through it.
class RecordingRelay : public EngineEventRelay {
public:
    std::vector<int> codes;
    std::vector<int64_t> times;
    std::atomic<int> posts{0};

    void Post(int code, intptr_t w, intptr_t l) override {
        ++posts;
        g_handover.fetch_add(1, std::memory_order_release);
        EngineEventRelay::Post(code, w, l);
    }

protected:
    bool event(QEvent* e) override {
        (void)g_handover.load(std::memory_order_acquire);
        if (CWindowMessageEvent::IsWindowMessage(e)) {
            const auto& m = static_cast<const CWindowMessageEvent&>(*e);
            codes.push_back(m.Code());
            if (m.Code() == WindowMessage::kPlayTime) times.push_back(int64_t(m.WParam()));
        }
        return EngineEventRelay::event(e);
    }
};

// The controller on the main thread with an engine whose events come from a thread of its own.
struct ThreadedPlayback {
    explicit ThreadedPlayback(int recordings) {
        FillCatalog(catalog, recordings);
        relay.DeliverTo(&controller);
    }
    ThreadedEngine engine;
    CRecordingCatalog catalog;
    FakeTelemetry telemetry;  // every time has a fix
    FakeInhibitor inhibitor;
    RecordingRelay relay;
    FakeHost host;
    PositionSliderState slider;
    PlaybackController controller{engine, catalog, telemetry, host, inhibitor, relay, slider};
};

TEST(PlaybackThreads, EventsFromTheEngineThreadReachTheControllerInOrder) {
    ThreadedPlayback p(2);
    auto& [engine, catalog, telemetry, inhibitor, relay, host, slider, controller] = p;

    constexpr int kTimes = 400;
    std::atomic<bool> done{false};
    std::thread engineThread([&] {
        controller.OnEngineEvent(EngineEvent::kOpening);
        controller.OnEngineEvent(EngineEvent::kPlaying);
        for (int i = 1; i <= kTimes; ++i) {
            engine.clock = i * 40;
            controller.OnEngineEvent(EngineEvent::kTimeChanged);
            std::this_thread::sleep_for(std::chrono::microseconds(50));  // as the engine's clock ticks
        }
        controller.OnEngineEvent(EngineEvent::kPaused);
        controller.OnEngineEvent(EngineEvent::kStopped);
        controller.OnEngineEvent(EngineEvent::kError);
        done = true;
    });
    // Meanwhile the main thread works as the user interface does: commands, timers, its messages.
    QElapsedTimer clock;
    clock.start();
    for (int turn = 0; (!done || relay.codes.size() < size_t(relay.posts.load())) && clock.elapsed() < 20000;
         ++turn) {
        if (turn < 2000) {
            controller.OnVolumeMoved();
            controller.OnTimer(TimerId::kFullScreenEntered);
        }
        (void)controller.GpsColour();
        (void)controller.PendingSeekMs();
        QCoreApplication::processEvents();
    }
    engineThread.join();
    QCoreApplication::processEvents();

    // Opening, playing, every time, paused, stopped, error: each posted once and handled once.
    ASSERT_EQ(relay.codes.size(), size_t(kTimes + 5));
    EXPECT_EQ(relay.posts.load(), kTimes + 5);
    EXPECT_EQ(relay.codes.front(), PlaybackController::kGpsIndicatorChanged);
    EXPECT_EQ(relay.codes[1], WindowMessage::kPlayState);
    EXPECT_EQ(relay.codes.back(), WindowMessage::kEngineError);
    ASSERT_EQ(relay.times.size(), size_t(kTimes));
    for (int i = 0; i < kTimes; ++i) EXPECT_EQ(relay.times[size_t(i)], (i + 1) * 40) << i;
    EXPECT_EQ(telemetry.updates, relay.times);
    EXPECT_EQ(host.errorBoxes.size(), 1u);
    EXPECT_FALSE(host.playAlternate);  // the pause came last
    EXPECT_FALSE(controller.GpsColour());
    EXPECT_FALSE(controller.Guard().IsPending());
}

// A seek held on the main thread silences the engine thread's time reports until it is applied.
TEST(PlaybackThreads, APendingSeekHoldsBackTimeReportsFromTheEngineThread) {
    ThreadedPlayback p(1);
    auto& [engine, catalog, telemetry, inhibitor, relay, host, slider, controller] = p;

    host.slider = slider.Offset() + 500;
    controller.OnSeekMoved(false);
    ASSERT_NE(controller.PendingSeekMs(), 0);
    std::thread engineThread([&] {
        for (int i = 1; i <= 50; ++i) {
            engine.clock = i;
            controller.OnEngineEvent(EngineEvent::kTimeChanged);
        }
    });
    engineThread.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(relay.posts.load(), 0);
    EXPECT_TRUE(relay.times.empty());
}

// Time reports still queued when the engine stops are handled before the stop's message, which must
// leave the indicator grey however the two threads interleaved.
TEST(PlaybackThreads, AStopAfterQueuedTimeReportsLeavesTheGpsIndicatorGrey) {
    ThreadedPlayback p(1);
    auto& [engine, catalog, telemetry, inhibitor, relay, host, slider, controller] = p;
    for (EngineEvent type : {EngineEvent::kStopped, EngineEvent::kOpening}) {
        std::thread engineThread([&] {
            engine.clock = 5000;
            controller.OnEngineEvent(EngineEvent::kTimeChanged);
            controller.OnEngineEvent(type);
        });
        engineThread.join();  // both queued before the main thread looks
        QCoreApplication::processEvents();
        EXPECT_EQ(telemetry.updates.back(), 5000) << int(type);
        EXPECT_EQ(host.gpsColour, false) << int(type);
        EXPECT_FALSE(controller.GpsColour()) << int(type);
    }
}

}  // namespace
