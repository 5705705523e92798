// The main window with the real engine on the demo card, opened as OPEN does: the catalogue loads the
// card and the delayed open starts its earliest recording (needs an X display).
#include <gtest/gtest.h>

#include <QTest>

#include "app/CTarvoDlg.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "playback/PlaybackController.h"
#include "tests/demo/DemoCardSetup.h"
#include "tests/engine/EngineProbe.h"
#include "tests/engine/ImageProbe.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RealEngineTest.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTicks.h"

namespace {

// Each test starts with the window open on the demo card but nothing playing. Tests that need the
// card already playing call OpenCard first.
class DemoCardPlayback : public RealEngineTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RealEngineTest::SetUp());
        // When the base set-up skips the test, m_card stays null and no window is opened.
        if (IsSkipped()) return;
        const BuiltCard& card = DemoCardUnderTest();
        // At least two recordings are needed, because the end-of-recording test expects entry 1 to
        // follow.
        ASSERT_GE(card.card.recordings.size(), 2u);
        m_card = &card;
        // Away from the screen's origin, where an engine that makes a window of its own would put it.
        ASSERT_NO_FATAL_FAILURE(OpenWindow({800, 300, 1000, 700}));
    }
    void OpenCard() { ASSERT_NO_FATAL_FAILURE(PlayFolder(m_card->folder, m_card->card.recordings.size())); }
    // The folder and the recording's relative path are joined as plain text, the same form the
    // catalogue's entry paths are compared in.
    std::string EarliestRecording() const { return m_card->folder + m_card->card.recordings.front().path; }

    const BuiltCard* m_card = nullptr;
};

TEST_F(DemoCardPlayback, TheEarliestRecordingPlaysAfterTheDelayedOpenAndMovesTheSlider) {
    ASSERT_TRUE(m_window->Catalog().Load(m_card->folder));
    ASSERT_EQ(m_window->Catalog().Entries().size(), m_card->card.recordings.size());
    EXPECT_EQ(m_window->Catalog().GetEntryPath(0), EarliestRecording());
    // Built before the request, so it sees every tick the delayed open counts down.
    const DelayedOpenTicks ticks(*m_window);
    m_window->Playback().RequestDelayedOpen(0, kDelayedOpenTicks);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_window->Playback().CurrentPath().empty(); }, 10000));
    // The open must not have happened before all kDelayedOpenTicks ticks passed.
    EXPECT_TRUE(ticks.OpenedAfter(kDelayedOpenTicks));
    EXPECT_EQ(m_window->Playback().CurrentPath(), EarliestRecording());
    // A clock past 300 ms shows the recording really plays, not just that it opened.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Time() > 300; }, 15000)) << "never played";
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);
    EXPECT_TRUE(m_window->Controls().videoSurface->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_window->Controls().play->IsAlternate(); }, 5000));

    // The slider's value includes its offset. The thumb must first pass offset + 100 and then move
    // 50 more, so it keeps moving rather than jumping once.
    const int offset = Slider().State().Offset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Slider().value() > offset + 100; }, 10000)) << Slider().value();
    const int earlier = Slider().value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Slider().value() > earlier + 50; }, 5000)) << Slider().value();
    // Any message box the window raised during the open is listed on failure.
    EXPECT_TRUE(m_dialogs.boxes.isEmpty()) << m_dialogs.boxes.join('\n').toStdString();
}

TEST_F(DemoCardPlayback, ThePictureAppearsInTheWindowsVideoSurface) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    double lit = 0;
    // lit is assigned inside the wait, so a failure prints the last share measured, not zero.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (lit = LitShareOnScreen(m_window->Controls().videoSurface)) > 0.5; }, 5000))
        << lit;
}

// The seek timer ticks every 500 ms: the seek is applied at its first tick after the release.
TEST_F(DemoCardPlayback, ADragOfThePositionSliderSeeksAtTheSeekTimersNextTick) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    const SeekTicks ticks(*m_window);
    CVideoSlider& slider = Slider();
    const QRect channel = slider.ChannelRect();
    // The release point is three quarters along the channel, and the press starts 20 px to its
    // left so a real drag happens.
    const int x = channel.left() + channel.width() * 3 / 4;
    const int y = slider.height() / 2;
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x - 20, y));
    // The move event is built by hand so it carries the held left button, which makes the slider
    // treat it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), slider.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x, y));
    // Read right after the release, before the seek timer applies it. For a 60000 ms length the
    // target must lie between 36000 and 54000.
    const int64_t target = m_window->Playback().PendingSeekMs();
    const int64_t length = m_window->Engine().GetLength();
    ASSERT_GT(length, 0);
    EXPECT_GT(target, length * 6 / 10);
    EXPECT_LT(target, length * 9 / 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.PendingAfter().empty(); }, 5000));
    // The seek must have been applied at the first timer tick after the release, not a later one.
    EXPECT_TRUE(ticks.AppliedAtTheFirstTick());
    // 200 ms of slack allows for the engine landing just before the target.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Time() >= target - 200; }, 5000)) << Time() << " " << target;
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);
}

// The rate is the one libVLC's player plays at, read from libVLC itself; the clock runs on at it.
TEST_F(DemoCardPlayback, FastRaisesTheRateTheEnginePlaysAt) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    EngineProbe probe;
    ASSERT_TRUE(probe.IsValid());
    vlc::MediaPlayer* const player = m_window->Engine().GetPlayer();
    // The rate is read from the player itself, not from the controller.
    EXPECT_FLOAT_EQ(probe.Rate(player), 1.0f);
    for (int i = 0; i < 3; ++i) m_window->Controls().fast->click();  // 1.6 X
    // Three clicks from normal speed must reach rate index 10, which the engine has to play at
    // 1.6.
    ASSERT_EQ(m_window->Playback().RateIndex(), 10);
    EXPECT_FLOAT_EQ(probe.Rate(player), 1.6f);
    const int64_t at = Time();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Time() > at + 500; }, 5000)) << Time();
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);  // still the same recording
}

TEST_F(DemoCardPlayback, TheEndOfARecordingStartsTheNextOfTheList) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    ASSERT_TRUE(m_window->Playback().AutoPlayNext());
    const int64_t length = m_window->Engine().GetLength();
    ASSERT_GT(length, 1000);
    // The seek lands 800 ms before the end so the end comes quickly. Length above 1000 keeps the
    // target positive.
    m_window->Engine().SetTime(length - 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->Catalog().GetCurrentEntry() == 1; }, 15000));
    EXPECT_EQ(m_window->Playback().CurrentPath(), m_window->Catalog().GetEntryPath(1));
    EXPECT_EQ(m_window->Catalog().GetEntryPath(1), m_card->folder + m_card->card.recordings[1].path);
    // It plays from its start, not paused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Time() > 300 && Time() < 3000; }, 10000)) << Time();
    const int64_t shown = Time();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Time() > shown + 300; }, 5000)) << Time();
    EXPECT_TRUE(m_dialogs.boxes.isEmpty()) << m_dialogs.boxes.join('\n').toStdString();
}

TEST_F(DemoCardPlayback, SnapWritesAPngAndAJpegOfThePictureSize) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    int width = 0, height = 0;
    // The saved images must match this size exactly.
    ASSERT_TRUE(m_window->Catalog().GetCurrentPictureSize(width, height));
    ASSERT_GT(width, 0);
    const struct {
        const char* name;
        ImageKind kind;
    } cases[] = {{"shot.png", ImageKind::kPng}, {"shot.jpg", ImageKind::kJpeg}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath(QString::fromLatin1(c.name));
        // The next save dialog answers with this path, and its suffix decides the image format.
        m_dialogs.nextSave = path;
        m_window->Controls().snap->click();
        const ImageInfo image = ProbeImage(path.toStdString());
        EXPECT_EQ(image.kind, c.kind);
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        EXPECT_TRUE(m_window->Engine().IsPlaying());  // resumed after the dialog
    }
    // One save dialog was shown for each case.
    EXPECT_EQ(m_dialogs.saveSuffixes.size(), 2);
}

TEST_F(DemoCardPlayback, ClosingWhilePlayingDoesNotHang) {
    ASSERT_NO_FATAL_FAILURE(OpenCard());
    ASSERT_TRUE(m_window->Engine().IsPlaying());
    {
        // The guard covers both the close and the destruction of the window.
        const HangGuard guard("closing the playing window");
        EXPECT_TRUE(m_window->close());
        EXPECT_FALSE(m_window->Engine().IsPlaying());
        // Destroys the window and its engine inside the guarded scope.
        m_window.reset();
    }
    QTest::qWait(100);  // events the engine posted before it went
}

}  // namespace
