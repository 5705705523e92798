// The hand-over from one recording to the next with the real engine, on a card of three recordings of
// one drive (needs an X display): the picture runs on, no stop in between, rate and mute carry over.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/ShellDialogs.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoStatic.h"
#include "playback/PlaybackController.h"
#include "tests/engine/EngineProbe.h"
#include "tests/playback/ClipDriveCard.h"
#include "tests/playback/FakePlayback.h"

namespace {

constexpr int kClipSeconds = 4;
constexpr int kClips = 3;

struct NoDialogs : IShellDialogs {
    int RunModal(QDialog&) override { return 0; }
    void ShowMessage(QWidget*, const QString&, const QString& text) override { messages << text; }
    std::optional<QString> PickFolder(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> PickSaveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    QStringList messages;
};

class Handover : public ::testing::Test {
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
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
        m_settings = std::make_unique<CTarvoSettings>(m_dir.path());
        ShellOptions options;
        options.engine.extraArguments = {"--aout=adummy", "--no-video-title-show"};
        options.dialogs = &m_dialogs;
        options.screenSaver = &m_screenSaver;
        m_window = std::make_unique<CTarvoDlg>(*m_settings, options);
        m_window->setGeometry(100, 100, 1000, 700);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_TRUE(m_window->Engine().IsLoaded());
    }
    // Loads the card and lets the delayed open start its first recording, as OPEN does.
    void OpenCard() {
        ASSERT_TRUE(m_window->Catalog().Load(s_card->path().toStdString() + "/"));
        ASSERT_EQ(m_window->Catalog().Entries().size(), size_t(kClips));
        m_window->Playback().RequestDelayedOpen(0, 5);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Time() > 300; }, 15000)) << "never played";
    }
    void TearDown() override {
        m_window.reset();
    }
    int64_t Time() { return m_window->Engine().GetTime(); }
    int Current() { return m_window->Catalog().GetCurrentEntry(); }
    // The share of the video surface's pixels on the screen that are lit.
    double LitShare() {
        QWidget* surface = m_window->Controls().videoSurface;
        const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, origin.x(), origin.y(), surface->width(), surface->height())
                                .toImage();
        if (shot.isNull()) return 0;
        int lit = 0;
        for (int y = 0; y < shot.height(); y += 6)
            for (int x = 0; x < shot.width(); x += 6) {
                const QColor c = shot.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) > 128) ++lit;
            }
        return lit / double(((shot.width() + 5) / 6) * ((shot.height() + 5) / 6));
    }

    static QTemporaryDir* s_card;
    QTemporaryDir m_dir;
    NoDialogs m_dialogs;
    FakeInhibitor m_screenSaver;
    std::unique_ptr<CTarvoSettings> m_settings;
    std::unique_ptr<CTarvoDlg> m_window;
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
