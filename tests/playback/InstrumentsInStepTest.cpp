// The main window's instruments against the playing time: a real CTarvoDlg with a scripted engine and
// the catalogue's own per-time update over recordings written for the test.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/WindowFrame.h"
#include "app/WindowTimers.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CPngStatic.h"
#include "controls/CVideoSlider.h"
#include "playback/PlaybackController.h"
#include "telemetry/LocalTime.h"
#include "tests/playback/FakePlayback.h"
#include "tests/support/FakeDialogs.h"
#include "tools/fixture/MovFixture.h"

using namespace ControlId;

namespace {

// Every recording lasts this many seconds: Drive writes one GPS sample per second and ten g-sensor
// samples per second from it, and SetUp gives the fake engine the matching length.
constexpr int kSeconds = 10;

// Seconds 0-1 fixed, 2-3 without fix, 4 fixed at an unusable latitude, 5-9 fixed again.
fixture::MovDesc Drive(int hour) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::Atoms;
    d.duration = kSeconds * 1000;
    // The hour differs per call (10 and 11 in SetUpTestSuite), so the two recordings carry
    // different start times.
    d.idit = "2014-07-30 " + std::to_string(hour) + ":00:00";
    for (int s = 0; s < kSeconds; ++s) {
        // With s from 0 to 9, fix is false only at 2 and 3; second 4 keeps its fix but takes the
        // latitude 20012.5 from the next line.
        const bool fix = s < 2 || s >= 4;
        const double lat = s == 4 ? 20012.5 : 3539.4 + s * 0.01;
        // Each sample's clock fields come from consecutive seconds after 1406714400; a failed
        // conversion falls back to default CalendarFields.
        d.gps.push_back(fixture::BlockSample(lat, 13945.1 + s * 0.01, 30 + s, 0, fix,
                                             LocalFieldsFromTime(1406714400 + s).value_or(CalendarFields{})));
    }
    // Ten g-sensor samples per second, 100 in all: x cycles through -4..4, y through 0..4, z stays
    // at 60.
    for (int i = 0; i < kSeconds * 10; ++i) d.gsensor.push_back({int8_t(i % 9 - 4), int8_t(i % 5), int8_t(60)});
    return d;
}

class InstrumentsInStep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_card = new QTemporaryDir;
        // Writes FILE0001.MOV and FILE0002.MOV once for the whole suite, from Drive(10) and
        // Drive(11).
        for (int i = 0; i < 2; ++i)
            fixture::WriteMov(s_card->filePath(QStringLiteral("FILE000%1.MOV").arg(i + 1)).toStdString(), Drive(10 + i));
    }
    static void TearDownTestSuite() {
        delete s_card;
        s_card = nullptr;
    }
    void SetUp() override {
        settings = std::make_unique<CTarvoSettings>(dir.path());
        ShellOptions options;
        // No engine library is loaded from this name; playback goes through the scripted
        // FakeEngine given as options.media.
        options.engine.library = "libnorvik-absent-engine.so.0";
        options.dialogs = &dialogs;
        options.screenSaver = &screenSaver;
        options.media = &engine;
        // A fixed 1600 by 1000 monitor makes full-screen and maximised sizes independent of the
        // real screen.
        options.nearestMonitor = [](const QRect&) { return QRect(0, 0, 1600, 1000); };
        window = std::make_unique<CTarvoDlg>(*settings, options);
        window->setGeometry(100, 100, 1000, 700);
        window->show();
        // Waiting for the slider reset first lets the start-up size changes settle before a
        // recording opens.
        ASSERT_TRUE(SliderResetDone());
        ASSERT_TRUE(window->Catalog().Load(s_card->path().toStdString() + "/"));
        ASSERT_EQ(window->Catalog().Entries().size(), 2u);
        // The length is set before opening, so every slider position is mapped against 10000 ms.
        engine.length = kSeconds * 1000;
        window->Playback().OpenEntryAndPlay(0);
    }
    void TearDown() override { window.reset(); }

    // The slider reset timer runs 200 ms after the last size change.
    bool SliderResetDone() {
        QTest::qWait(30);  // size changes may reach the window as posted events
        // False if the timer is still running after 5 s.
        return QTest::qWaitFor([this] { return !window->Timers().IsActive(TimerId::kSliderReset); }, 5000);
    }
    void Send(int code, intptr_t w = 0, intptr_t l = 0) {
        CWindowMessageEvent message(code, w, l);
        // sendEvent delivers the message synchronously, so its effects are visible when Send
        // returns.
        QCoreApplication::sendEvent(window.get(), &message);
    }
    // An engine event, handled as the window's thread handles the messages it leads to.
    void Engine(EngineEvent event) {
        engine.events->OnEngineEvent(event);
        // The event handler may post window messages; delivering them here makes the outcome
        // visible as soon as Engine returns.
        QCoreApplication::sendPostedEvents();
    }
    // A time report of the engine.
    void Report(int64_t ms) {
        // Set before the event so the handler, reading the engine's time, sees this value.
        engine.time = ms;
        Engine(EngineEvent::kTimeChanged);
    }
    // Uses the slider's own mapping, so expectations include the same offset the slider applies.
    int PositionOf(int64_t ms) { return Slider().State().PositionForTime(ms, engine.length); }
    CVideoSlider& Slider() { return *window->Controls().positionSlider; }
    CGSensorCtrl& Curve() { return *window->Controls().curve; }

    // The thumb's columns in the curve's coordinates (slider and curve share their left edge).
    QRect ThumbInCurve() {
        CVideoSlider& slider = Slider();
        // The thumb as the skin draws it for the current value, over the range 0 to 1000.
        const QRect thumb = SkinSlider::ThumbRect(slider.rect(), slider.ChannelRect(), slider.value(), 0, 1000);
        // Shifting by the x difference of the two widgets moves the rectangle into the curve's
        // coordinates.
        return thumb.translated(slider.x() - Curve().x(), 0);
    }
    // The cursor's columns as the curve paints them now (blue in the plot's middle row).
    std::vector<int> CursorColumns() {
        const QImage image = Curve().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int row = Curve().PlotRect().center().y();
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, row)) == GSensorLook::kCursor) columns.push_back(x);
        return columns;
    }
    void ExpectCursorUnderThumb(const char* when) {
        const std::vector<int> columns = CursorColumns();
        ASSERT_FALSE(columns.empty()) << when;
        const QRect thumb = ThumbInCurve();
        // Every cursor column must lie within the thumb's columns, edges included.
        for (int x : columns)
            EXPECT_TRUE(x >= thumb.left() && x <= thumb.right())
                << when << ": cursor column " << x << ", thumb " << thumb.left() << ".." << thumb.right();
    }

    static QTemporaryDir* s_card;
    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeInhibitor screenSaver;
    FakeEngine engine;
    std::unique_ptr<CTarvoSettings> settings;
    std::unique_ptr<CTarvoDlg> window;
};
QTemporaryDir* InstrumentsInStep::s_card = nullptr;

// Any pixel whose channels differ: the greyed picture has none.
bool HasColourPixels(QWidget* widget) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // A difference above 24 between red and green or green and blue counts as colour;
            // greyed pixels stay within that.
            if (std::abs(c.red() - c.green()) > 24 || std::abs(c.green() - c.blue()) > 24) return true;
        }
    return false;
}

// Traced against Drive: 1200 falls in second 1 (fix), 3900 in second 3 (no fix), 4100 in second 4
// (bad latitude), 2500 steps back into a gap, and 12000 lies past the 10 s recording; all of these
// except 1200 expect grey.
TEST_F(InstrumentsInStep, GpsIndicatorIsInColourExactlyWhileTheSampleHasAFix) {
    const struct {
        int64_t ms;
        bool colour;
    } reports[] = {{0, true},     {500, true},   {1200, true}, {2000, false}, {3900, false}, {4100, false},
                   {5000, true},  {6250, true},  {2500, false}, {9990, true}, {12000, false}};
    auto* gps = window->Controls().gps;
    ASSERT_NE(gps, nullptr);
    for (const auto& r : reports) {
        Report(r.ms);
        EXPECT_EQ(gps->IsColour(), r.colour) << r.ms;
        EXPECT_EQ(HasColourPixels(gps), r.colour) << r.ms;
    }
    // The seek preview shows the fix at the target the same way.
    for (const auto& [target, colour] : {std::pair{3000, false}, std::pair{7000, true}}) {
        // Moving the slider and sending kSeekMoved gives a preview of the target time without any
        // time report from the engine.
        Slider().setValue(PositionOf(target) + 1);
        Send(WindowMessage::kSeekMoved);
        EXPECT_EQ(gps->IsColour(), colour) << target;
    }
}

TEST_F(InstrumentsInStep, CursorStandsUnderTheThumbAtEveryReport) {
    // Times across fixed, unfixed and last seconds of the recording.
    for (int64_t ms : {250, 1750, 4000, 6600, 9750}) {
        Report(ms);
        ExpectCursorUnderThumb(("report " + std::to_string(ms)).c_str());
    }
}

TEST_F(InstrumentsInStep, CursorAndThumbStartTheNextRecordingTogether) {
    Report(9750);
    ExpectCursorUnderThumb("end of the first recording");
    // The engine's time is zeroed first, so the second recording starts from 0 ms.
    engine.time = 0;
    Engine(EngineEvent::kEndReached);  // auto-play opens the second recording
    ASSERT_EQ(window->Catalog().GetCurrentEntry(), 1);
    // The offset is the slider's position for time zero.
    EXPECT_EQ(Slider().value(), Slider().State().Offset());
    ExpectCursorUnderThumb("change of recording");
    Report(300);
    ExpectCursorUnderThumb("first report of the next recording");
}

TEST_F(InstrumentsInStep, CursorFollowsASeekPreview) {
    Report(2000);
    Slider().setValue(800);
    Send(WindowMessage::kSeekMoved);
    ExpectCursorUnderThumb("seek preview");
}

TEST_F(InstrumentsInStep, SwitchingTheCurveOnWhilePlayingShowsThePlayingTimeAtOnce) {
    window->Controls().gsensorSwitch->click();
    ASSERT_FALSE(Curve().isVisible());
    Report(3000);
    Report(6500);  // reports while the curve is off leave it alone
    window->Controls().gsensorSwitch->click();
    ASSERT_TRUE(Curve().isVisible());
    // The curve kept the latest reported time while hidden, 6500 ms, and shows it on being
    // switched on.
    EXPECT_EQ(Curve().PositionMs(), 6500);
    ExpectCursorUnderThumb("curve switched on");
}

TEST_F(InstrumentsInStep, SizeChangesKeepTheThumbAtThePausedTime) {
    Report(4200);
    // A click while playing pauses.
    window->Controls().play->click();  // pause
    ASSERT_TRUE(engine.paused);
    const auto expectAtTime = [this](const char* after) {
        ASSERT_TRUE(SliderResetDone()) << after;
        EXPECT_EQ(Slider().value(), PositionOf(4200)) << after;
        // Above the offset proves the thumb was not reset to the start by the size change.
        EXPECT_GT(Slider().value(), Slider().State().Offset()) << after;
        ExpectCursorUnderThumb(after);
    };
    // Each step changes the window's size and restarts the slider reset timer, which expectAtTime
    // waits out before checking.
    window->Controls().medium->click();
    expectAtTime("preset M");
    window->resize(1300, 800);
    expectAtTime("resize");
    window->Controls().maximise->click();
    expectAtTime("maximise");
    window->Controls().maximise->click();
    expectAtTime("restore");
}

TEST_F(InstrumentsInStep, FullScreenRoundTripKeepsThePlayingThumbAndResumes) {
    Report(5000);
    Send(WindowMessage::kToggleFullScreen);
    ASSERT_TRUE(window->Frame().IsFullScreen());
    ASSERT_TRUE(SliderResetDone());
    EXPECT_EQ(Slider().value(), PositionOf(5000));
    Send(WindowMessage::kToggleFullScreen);
    ASSERT_FALSE(window->Frame().IsFullScreen());
    ASSERT_TRUE(SliderResetDone());
    EXPECT_EQ(Slider().value(), PositionOf(5000));
    // The scripted engine is playing again after the round trip.
    EXPECT_TRUE(engine.playing);  // paused for the change and resumed
}

TEST_F(InstrumentsInStep, StoppedPlayerStaysStoppedThroughFullScreen) {
    Report(3000);
    window->Controls().stop->click();
    ASSERT_FALSE(engine.playing);
    // Cleared so the counts below cover only the full-screen round trip.
    engine.calls.clear();
    Send(WindowMessage::kToggleFullScreen);
    ASSERT_TRUE(window->Frame().IsFullScreen());
    ASSERT_TRUE(SliderResetDone());
    Send(WindowMessage::kToggleFullScreen);
    ASSERT_FALSE(window->Frame().IsFullScreen());
    ASSERT_TRUE(SliderResetDone());
    EXPECT_EQ(engine.Count("Play"), 0);
    EXPECT_EQ(engine.Count("Pause"), 0);
    EXPECT_FALSE(engine.playing);
    // The stopped player's thumb stays at the time-zero position.
    EXPECT_EQ(Slider().value(), Slider().State().Offset());
    EXPECT_EQ(window->Catalog().GetCurrentEntry(), 0);
}

// An engine error frees the lists at once: the recording it could not play never reports a time.
TEST_F(InstrumentsInStep, EngineErrorEndsTheOpeningGuard) {
    // Requests entry 1; the opening guard and timer 106 stay active until the engine reports a
    // time.
    Send(WindowMessage::kOpenFile, 1);
    ASSERT_TRUE(window->Playback().Guard().IsPending());
    ASSERT_TRUE(window->Timers().IsActive(106));
    // An error ends both the guard and timer 106 with no time report.
    Engine(EngineEvent::kError);
    EXPECT_FALSE(window->Playback().Guard().IsPending());
    EXPECT_FALSE(window->Timers().IsActive(106));
    QTest::qWait(1600);  // the double-click debounce
    // Entry 0 opens at once, as no guard is pending any more.
    Send(WindowMessage::kOpenFile, 0);
    EXPECT_EQ(window->Catalog().GetCurrentEntry(), 0);
}

}  // namespace
