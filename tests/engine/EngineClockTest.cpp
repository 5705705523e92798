// Playback rate, seeking, volume and mute against the engine's own clock and state, read from libVLC.
#include <gtest/gtest.h>

#include <cmath>

#include "playback/CVlcPlayer.h"
#include "tests/engine/EngineProbe.h"
#include "tests/engine/EventRecorder.h"
#include "tests/engine/TestClips.h"
#include "tests/engine/TestEngine.h"

using namespace std::chrono_literals;

namespace {

class EngineClock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(player.IsLoaded(), 1);
        events.Attach(player);
        ASSERT_EQ(player.OpenFile(ClipPath(ClipKind::kLong)), 1);
        player.Play();
        // The clock is steady once reports are coming.
        ASSERT_TRUE(events.WaitUntil([](const auto& all) {
            int n = 0;
            for (const RecordedEvent& e : all) n += e.type == vlc::kMediaPlayerTimeChanged;
            return n >= 2;
        }));
    }

    EventRecorder events;  // outlives the player that calls it
    CVlcPlayer player{HeadlessOptions()};
};

}  // namespace

// The rate is the one libVLC's player runs its clock at, read from libVLC; the clock goes on at it. How
// fast the clock runs against the wall is a performance figure, not a test's.
TEST_F(EngineClock, RateFourIsTheRateTheEnginesClockRunsAt) {
    EngineProbe probe;
    ASSERT_TRUE(probe.IsValid());
    EXPECT_EQ(probe.Rate(player.GetPlayer()), 1.0f);
    player.SetRate(4.0f);
    EXPECT_EQ(player.GetRate(), 4.0f);
    EXPECT_EQ(probe.Rate(player.GetPlayer()), 4.0f);
    const int64_t at = player.GetTime();
    EXPECT_TRUE(PollUntil([&] { return player.GetTime() > at + 2000; }, 10000ms)) << player.GetTime();
}

TEST_F(EngineClock, SetTimeMovesTheClock) {
    player.SetTime(12000);
    ASSERT_TRUE(PollUntil([&] { return player.GetTime() >= 12000; }, 5000ms))
        << "time after seek: " << player.GetTime();
    EXPECT_LT(player.GetTime(), 15000);

    player.SetTime(2000);
    ASSERT_TRUE(PollUntil([&] { return player.GetTime() < 5000; }, 5000ms))
        << "time after seek back: " << player.GetTime();
    EXPECT_GE(player.GetTime(), 2000);
}

TEST(EngineAudio, VolumeAndMuteReachTheAudioOutput) {
    AudioTap tap;  // outlives the player that calls into it
    CVlcPlayer player(HeadlessOptions());
    EngineProbe probe;
    ASSERT_TRUE(probe.IsValid());
    probe.TapAudio(player.GetPlayer(), tap);
    ASSERT_EQ(player.OpenFile(ClipPath(ClipKind::kLong)), 1);
    player.Play();
    ASSERT_TRUE(PollUntil([&] { return tap.volume.load() >= 0; })) << "no audio output";

    struct Case {
        int asked;
        int stored;
    };
    for (const Case c : {Case{150, 150}, Case{0, 0}, Case{100, 100}, Case{-20, 0}, Case{350, 200}}) {
        player.SetVolume(c.asked);
        EXPECT_EQ(player.GetVolume(), c.stored) << "asked " << c.asked;
        EXPECT_TRUE(PollUntil([&] { return std::abs(tap.volume.load() - c.stored / 100.0f) < 0.01f; }, 3000ms))
            << "asked " << c.asked << ", output has " << tap.volume.load();
    }
    player.SetMute(true);
    EXPECT_TRUE(PollUntil([&] { return tap.mute.load() == 1; }, 3000ms));
    player.SetMute(false);
    EXPECT_TRUE(PollUntil([&] { return tap.mute.load() == 0; }, 3000ms));
}
