// The hand-over from one recording to the next with the real engine, on a card of three recordings of
// one drive (needs an X display): the picture runs on, no stop in between, rate and mute carry over.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/CTarvoDlg.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoStatic.h"
#include "playback/PlaybackController.h"
#include "tests/engine/EngineProbe.h"
#include "tests/playback/ClipDriveCard.h"
#include "tests/support/RealEngineTest.h"
#include "tests/support/ScreenPixels.h"

namespace {

constexpr int kClipSeconds = 4;
constexpr int kClips = 3;

class Handover : public RealEngineTest {
protected:
    static void SetUpTestSuite() {
        s_card = new QTemporaryDir;
        WriteClipDrive(*s_card, kClips, kClipSeconds, 640, 360, "TRIP PART ");
    }
    static void TearDownTestSuite() {
        delete s_card;
        s_card = nullptr;
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RealEngineTest::SetUp());
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
    }
    void OpenCard() { ASSERT_NO_FATAL_FAILURE(PlayFolder(s_card->path().toStdString() + "/", kClips)); }
    int Current() { return m_window->Catalog().GetCurrentEntry(); }
    // The share of the front video surface's pixels on the screen that are lit; every sixth, as it is
    // sampled every 25 ms.
    double LitShare() { return LitShareOnScreen(m_window->Controls().videoSurface, 6); }

    static QTemporaryDir* s_card;
};
QTemporaryDir* Handover::s_card = nullptr;

TEST_F(Handover, TheEndHandsOverToThePreparedPlayerWithoutABlackPictureKeepingRateAndMute) {
    // The volume and mute each player's audio output is given land in its tap.
    EngineProbe probe;
    ASSERT_TRUE(probe.IsValid());
    AudioTap taps[2];
    vlc::MediaPlayer* const first = m_window->Engine().GetPlayer();
    vlc::MediaPlayer* const second = m_window->Engine().GetStandbyPlayer();
    probe.TapAudio(first, taps[0]);
    probe.TapAudio(second, taps[1]);
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    m_window->Controls().fast->click();  // 1.2 X
    m_window->Controls().mute->click();
    ASSERT_TRUE(m_window->Controls().mute->IsAlternate());
    struct Sample {
        int entry;
        vlc::MediaPlayer* player;
        double lit;
        bool playing;
    };
    std::vector<Sample> samples;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        samples.push_back({Current(), m_window->Engine().GetPlayer(), LitShare(), m_window->Engine().IsPlaying() != 0});
    });
    sampler.start(25);
    const bool reached = QTest::qWaitFor([&] { return Current() == 2 && Time() > 600; }, 20000);
    sampler.stop();
    ASSERT_TRUE(reached) << "entry " << Current();

    // Each hand-over brings the other player to the front: the engine never stopped and reopened one.
    std::vector<int> entries;
    std::vector<vlc::MediaPlayer*> players;
    for (const Sample& s : samples)
        if (entries.empty() || entries.back() != s.entry) {
            entries.push_back(s.entry);
            players.push_back(s.player);
        }
    ASSERT_EQ(entries, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(players, (std::vector<vlc::MediaPlayer*>{first, second, first}));
    for (const Sample& s : samples) {
        EXPECT_GT(s.lit, 0.3) << "a dark picture on the screen in entry " << s.entry;
        EXPECT_TRUE(s.playing) << "entry " << s.entry;
    }
    EXPECT_NE(m_window->Playback().CurrentPath().find("FILE0003.MOV"), std::string::npos);
    EXPECT_EQ(m_window->Playback().RateIndex(), 8);

    EXPECT_FLOAT_EQ(probe.Rate(second), 1.2f);
    EXPECT_FLOAT_EQ(probe.Rate(first), 1.2f);
    EXPECT_EQ(taps[1].mute.load(), 1);
    EXPECT_EQ(taps[0].mute.load(), 1);
    EXPECT_FLOAT_EQ(taps[1].volume.load(), taps[0].volume.load());
    EXPECT_TRUE(m_window->Controls().play->IsAlternate());
}

TEST_F(Handover, LoopSwitchedOffAfterTheNextWasPreparedStillStopsAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->Engine().PreparedPath().empty(); }, 10000));
    m_window->Controls().loop->click();
    EXPECT_TRUE(m_window->Engine().PreparedPath().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->Engine().IsPlaying(); }, 10000));
    QTest::qWait(800);
    const int64_t shown = Time();
    QTest::qWait(600);
    EXPECT_EQ(Time(), shown);  // paused at the start of the same recording
    EXPECT_LT(shown, 1000);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(m_window->Controls().videoSurface->isVisible(), true);
}

}  // namespace
