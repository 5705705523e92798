// The main window with the real engine on a small card of real recordings (needs an X display).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "app/ApplicationNames.h"
#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/Languages.h"
#include "app/TextIds.h"
#include "app/WindowFrame.h"
#include "app/WindowTimers.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "playback/PlaybackController.h"
#include "tests/engine/EngineProbe.h"
#include "tests/playback/ClipDriveCard.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RealEngineTest.h"

namespace {

// Length of each written clip in seconds; the time thresholds below derive from it, e.g. 6 * 1000
// * 7 / 10 = 4200 ms in the drag test.
constexpr int kClipSeconds = 6;
constexpr int kClips = 2;

// Every test gets a fresh main window from SetUp, while the clip card is written once per suite
// and shared, so no test may change the card itself.
class RealEngine : public RealEngineTest {
protected:
    // Writes kClips recordings of kClipSeconds at 320x240 into one temporary folder; the snapshot
    // test relies on that picture size.
    static void SetUpTestSuite() {
        s_card = new QTemporaryDir;
        WriteClipDrive(*s_card, kClips, kClipSeconds, 320, 240, "CLIP ");
    }
    static void TearDownTestSuite() {
        delete s_card;
        s_card = nullptr;
    }
    // The window is opened only when the base has not marked the test as skipped.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RealEngineTest::SetUp());
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
    }
    // The folder path gets a trailing slash, and PlayFolder is told to expect kClips recordings.
    void OpenCard() { ASSERT_NO_FATAL_FAILURE(PlayFolder(s_card->path().toStdString() + "/", kClips)); }

    static QTemporaryDir* s_card;
};
QTemporaryDir* RealEngine::s_card = nullptr;

TEST_F(RealEngine, FirstRecordingPlaysAndTimeReportsMoveTheSlider) {
    OpenCard();
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);
    // Offset is the slider's dead zone, so the thumb must move more than 100 units past where
    // playback starts.
    const int offset = Slider().State().Offset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Slider().value() > offset + 100; }, 10000)) << Slider().value();
    EXPECT_TRUE(m_window->Controls().play->IsAlternate());  // the engine's Playing report
    EXPECT_TRUE(m_window->Controls().videoSurface->isVisible());
}

TEST_F(RealEngine, DragSeeksAndTheEndStartsTheNextRecording) {
    OpenCard();
    CVideoSlider& slider = Slider();
    const QRect channel = slider.ChannelRect();
    // The target sits three quarters along the channel; pressing 20 pixels to its left and then
    // moving makes this a drag rather than a click.
    const int x = channel.left() + channel.width() * 3 / 4;
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x - 20, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), slider.mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x, 10));
    // Read straight after the release, before the engine applies the seek; the 4200 ms bound
    // leaves room for the dead zone below the three-quarter point.
    const int64_t target = m_window->Playback().PendingSeekMs();
    EXPECT_GT(target, kClipSeconds * 1000 * 7 / 10);
    // Allows 200 ms of slack around the seek target; once the time reaches it, the pending seek
    // must have been cleared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Time() >= target - 200; }, 5000)) << Time();
    EXPECT_EQ(m_window->Playback().PendingSeekMs(), 0);
    // The seek lands near the end of the first clip, so its end must move the catalog on to entry
    // 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->Catalog().GetCurrentEntry() == 1; }, 15000));
    // A time between 300 and 3000 ms shows that the second recording has started from its
    // beginning rather than carrying on from the seek.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Time() > 300 && Time() < 3000; }, 10000));
    EXPECT_NE(m_window->Playback().CurrentPath().find("FILE0002.MOV"), std::string::npos);
}

TEST_F(RealEngine, WithoutAutoPlayTheEndLeavesTheRecordingPausedAtItsStart) {
    OpenCard();
    // Clicking loop here turns auto play off, as the assertion on the next line confirms.
    m_window->Controls().loop->click();
    ASSERT_FALSE(m_window->Playback().AutoPlayNext());
    // Jumps to 800 ms before the end, 5200 ms for a 6-second clip, so the end arrives quickly.
    m_window->Engine().SetTime(kClipSeconds * 1000 - 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->Engine().IsPlaying(); }, 10000));
    // Waits for the end to settle, then samples the time twice, 700 ms apart, to prove the clock
    // has stopped.
    QTest::qWait(1000);
    const int64_t shown = Time();
    QTest::qWait(700);
    EXPECT_EQ(Time(), shown);  // paused, not playing on
    EXPECT_GE(shown, 0);
    EXPECT_LT(shown, 1000);
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);
    // The thumb is back at the dead zone, which is the start of the recording.
    EXPECT_EQ(Slider().value(), Slider().State().Offset());
    EXPECT_FALSE(m_window->Controls().play->IsAlternate());
}

// The rate is the one libVLC's player plays at, read from libVLC itself; the clock runs on at it.
TEST_F(RealEngine, FastRaisesTheRateTheEnginePlaysAt) {
    OpenCard();
    EngineProbe probe;
    ASSERT_TRUE(probe.IsValid());
    vlc::MediaPlayer* const player = m_window->Engine().GetPlayer();
    EXPECT_FLOAT_EQ(probe.Rate(player), 1.0f);
    // Three clicks take the rate index to 10, which the engine reports as 1.6.
    for (int i = 0; i < 3; ++i) m_window->Controls().fast->click();  // 1.6 X
    ASSERT_EQ(m_window->Playback().RateIndex(), 10);
    EXPECT_FLOAT_EQ(probe.Rate(player), 1.6f);
    const int64_t at = Time();
    // The clock must move more than 500 ms within 5 s while running at the raised rate.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Time() > at + 500; }, 5000)) << Time();
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);
}

TEST_F(RealEngine, SnapWritesAPngAndAJpegOfThePictureSize) {
    OpenCard();
    // Each pass sets the path the save dialog will return; the image format is then checked from
    // the file that was written.
    for (const char* name : {"shot.png", "shot.jpg"}) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        m_dialogs.nextSave = path;
        m_window->Controls().snap->click();
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(name).endsWith("png") ? QByteArray("png") : QByteArray("jpeg")) << name;
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(320, 240)) << name;
        // Playback resumes after the dialog.
        EXPECT_TRUE(m_window->Engine().IsPlaying()) << name;
    }
    // Only the first save dialog is checked for the suffix and filter list it was offered.
    EXPECT_EQ(m_dialogs.saveSuffixes.value(0), QStringLiteral("JPG"));
    EXPECT_EQ(m_dialogs.saveFilters.value(0), QStringLiteral("Jpeg File(*.jpg);;Png File(*.png)"));
}

TEST_F(RealEngine, AnEngineErrorShowsOneBox) {
    OpenCard();
    // The copy lets the catalog list FILE0009.MOV, and removing it before the open leaves an entry
    // whose file is gone.
    QTemporaryDir other;
    const QString missing = other.filePath(QStringLiteral("FILE0009.MOV"));
    QFile::copy(s_card->filePath(QStringLiteral("FILE0001.MOV")), missing);
    ASSERT_TRUE(m_window->Catalog().Load(other.path().toStdString() + "/"));
    QFile::remove(missing);
    m_window->Playback().OpenEntryAndPlay(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialogs.messages.empty(); }, 10000));
    // Waits a further 500 ms so that any second box would be caught before counting.
    QTest::qWait(500);
    EXPECT_EQ(m_dialogs.Texts(), QStringList{LoadSystemText(TextId::kEngineError)});
    EXPECT_EQ(m_dialogs.Captions(), QStringList{ProgramName()});
}

// The picture paused at some time: a size change brings the thumb back to that time, not the start.
TEST_F(RealEngine, PausedThumbStaysAtThePictureThroughASizeChange) {
    OpenCard();
    // Past 1500 ms the paused thumb sits clearly away from the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Time() > 1500; }, 10000));
    m_window->Controls().play->click();  // pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->Controls().play->IsAlternate(); }, 5000));
    QTest::qWait(500);  // the last reports of the playing engine
    const int64_t shown = Time();
    m_window->setGeometry(100, 100, 1200, 760);
    // Gives the resize time to start the slider reset timer before waiting for that timer to stop.
    QTest::qWait(30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->Timers().IsActive(TimerId::kSliderReset); }, 5000));
    EXPECT_EQ(Time(), shown);
    // The thumb must land within one unit of the position that the paused time maps to at the new
    // size.
    const int expected = Slider().State().PositionForTime(shown, m_window->Engine().GetLength());
    EXPECT_NEAR(Slider().value(), expected, 1);
    EXPECT_GT(Slider().value(), Slider().State().Offset() + 100);
}

// STOP, then full screen in and out: nothing plays behind the full screen, and nothing plays after it.
TEST_F(RealEngine, StoppedPlayerStaysStoppedThroughFullScreen) {
    OpenCard();
    m_window->Controls().stop->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->Engine().IsPlaying(); }, 5000));
    QTest::qWait(300);
    // The first toggle enters full screen and the second leaves it.
    for (int i = 0; i < 2; ++i) {
        CWindowMessageEvent toggle(WindowMessage::kToggleFullScreen);
        QCoreApplication::sendEvent(m_window.get(), &toggle);
        QTest::qWait(1500);
        EXPECT_FALSE(m_window->Engine().IsPlaying()) << i;
        // A time at or below zero means no playback clock has started.
        EXPECT_LE(Time(), 0) << i;  // no clock runs
    }
    EXPECT_FALSE(m_window->Frame().IsFullScreen());
    EXPECT_EQ(m_window->Catalog().GetCurrentEntry(), 0);
    EXPECT_FALSE(m_window->Controls().play->IsAlternate());
}

TEST_F(RealEngine, ClosingDuringPlaybackOrAPendingOpenNeitherCrashesNorHangs) {
    OpenCard();
    // The guard lives to the end of the test, so it covers both window teardowns.
    const HangGuard guard("closing the window");
    // Tears the window down while the first recording is playing.
    m_window->close();
    m_window.reset();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(m_window->Catalog().Load(s_card->path().toStdString() + "/"));
    // Sent synchronously, so the open guard is already pending when it is checked on the next
    // line.
    CWindowMessageEvent open(WindowMessage::kOpenFile, 1);
    QCoreApplication::sendEvent(m_window.get(), &open);
    EXPECT_TRUE(m_window->Playback().Guard().IsPending());
    m_window.reset();  // with the open still pending
    // Lets any queued events run after the window is gone.
    QTest::qWait(100);
}

}  // namespace
