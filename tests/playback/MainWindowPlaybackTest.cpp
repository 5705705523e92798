// The main window's playback wiring without the engine: messages, commands and timers reach the
// controller, and nothing moves or breaks; with a scripted engine, its events reach the window's
// controls on the window's thread.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "app/CTarvoDlg.h"
#include "app/ApplicationNames.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/Languages.h"
#include "app/TextIds.h"
#include "app/WindowTimers.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "controls/CGdipButton.h"
#include "controls/CMySliderControl.h"
#include "controls/CVideoSlider.h"
#include "playback/PlaybackController.h"
#include "tests/playback/FakePlayback.h"
#include "tests/support/FakeDialogs.h"

namespace {

class WindowWithoutEngine : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_unique<CTarvoSettings>(dir.path());
        dialogs.nextSave = QStringLiteral("/nonexistent/shot.png");
        ShellOptions options;
        options.engine.library = "libnorvik-absent-engine.so.0";
        options.dialogs = &dialogs;
        options.screenSaver = &screenSaver;
        options.telemetry = &telemetry;
        options.media = media;
        window = std::make_unique<CTarvoDlg>(*settings, options);
        window->setGeometry(100, 100, 1000, 700);
        window->show();
        // The slider reset timer, restarted by every size change of the start-up.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Timers().IsActive(TimerId::kSliderReset); }, 5000));
        startTexts = dialogs.Texts();
        dialogs.messages.clear();
        FillCatalog(window->Catalog(), 2);
    }
    void TearDown() override { window.reset(); }
    void Send(int code, intptr_t w = 0, intptr_t l = 0) {
        CWindowMessageEvent message(code, w, l);
        QCoreApplication::sendEvent(window.get(), &message);
    }
    QAbstractSlider& Slider() { return *window->Controls().positionSlider; }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    QStringList startTexts;  // the boxes of the start-up
    FakeInhibitor screenSaver;
    FakeTelemetry telemetry;
    FakeEngine* media = nullptr;  // null: libVLC, which is missing
    std::unique_ptr<CTarvoSettings> settings;
    std::unique_ptr<CTarvoDlg> window;
};

class WindowWithScriptedEngine : public WindowWithoutEngine {
protected:
    void SetUp() override {
        media = &engine;
        WindowWithoutEngine::SetUp();
    }
    // The engine reports from a thread of its own, as libVLC does.
    void Report(EngineEvent event) {
        std::thread([&] { engine.events->OnEngineEvent(event); }).join();
    }
    FakeEngine engine;
};

TEST_F(WindowWithoutEngine, TheSlidersStandInTheirPlaces) {
    ASSERT_NE(window->Controls().positionSlider, nullptr);
    auto* volume = window->Controls().volumeSlider;
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->value(), 50);
    const auto* slider = window->Controls().positionSlider;
    EXPECT_EQ(slider->State().Offset(), PositionSliderState::DeadZone(Slider().width()));
    EXPECT_EQ(Slider().value(), slider->State().Offset());
}

TEST_F(WindowWithoutEngine, EveryCommandIsHarmlessAndTheSliderStaysStill) {
    const int start = Slider().value();
    const MainWindowControls& c = window->Controls();
    for (CGdipButton* button : {c.play, c.fast, c.next, c.mute, c.loop, c.snap, c.stop, c.play}) button->click();
    Slider().setValue(600);
    Send(WindowMessage::kSeekMoved);
    EXPECT_EQ(window->Playback().PendingSeekMs(), 0);  // the missing engine has no length
    QTest::qWait(600);                                 // a tick of the seek timer
    Slider().setValue(start);
    Send(WindowMessage::kOpenFile, 1);
    QTest::qWait(300);
    EXPECT_EQ(Slider().value(), start);
    EXPECT_TRUE(telemetry.updates.empty());
    EXPECT_EQ(dialogs.saveSuffixes.size(), 1);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

// The engine's events go to the controller through its relay and show on the window's controls.
TEST_F(WindowWithScriptedEngine, EngineEventsReachTheControlsThroughTheRelay) {
    ASSERT_NE(engine.events, nullptr);
    Report(EngineEvent::kPlaying);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(window->Controls().play->IsAlternate());
    Report(EngineEvent::kPaused);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window->Controls().play->IsAlternate());

    engine.time = 30000;
    engine.length = 60000;
    Report(EngineEvent::kTimeChanged);
    QCoreApplication::sendPostedEvents();
    const auto* slider = window->Controls().positionSlider;
    EXPECT_EQ(Slider().value(), slider->State().PositionForTime(30000, 60000));
    EXPECT_EQ(telemetry.updates, (std::vector<int64_t>{30000}));

    Report(EngineEvent::kError);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialogs.Texts(), QStringList{LoadSystemText(TextId::kEngineError)});
    EXPECT_EQ(dialogs.Captions(), QStringList{ProgramName()});
}

// The window hears only what the controller shows: the engine's messages are not its own.
TEST_F(WindowWithScriptedEngine, TheWindowLeavesEngineMessagesAlone) {
    CWindowMessageEvent stray(WindowMessage::kPlayTime, 30000, 515);
    QCoreApplication::sendEvent(window.get(), &stray);
    EXPECT_NE(Slider().value(), 515);
    EXPECT_TRUE(telemetry.updates.empty());
}

// Nothing reports a time without an engine, so nothing may wait for one: each list request opens.
TEST_F(WindowWithoutEngine, ListRequestsOpenAtOnceAndTheMissingEngineIsToldOnce) {
    EXPECT_EQ(startTexts, QStringList{settings->LoadText(TextId::kEngineMissing)});
    Send(WindowMessage::kOpenFile, 1);
    EXPECT_EQ(window->Catalog().GetCurrentEntry(), 1);
    EXPECT_EQ(telemetry.loaded, std::vector<int>{1});
    EXPECT_FALSE(window->Playback().Guard().IsPending());
    QTest::qWait(1600);  // the double-click debounce
    Send(WindowMessage::kOpenGroup, 0);
    EXPECT_EQ(window->Catalog().GetCurrentEntry(), 0);
    QTest::qWait(1600);
    Send(WindowMessage::kOpenFile, 1);
    EXPECT_EQ(window->Catalog().GetCurrentEntry(), 1);
    EXPECT_EQ(telemetry.loaded, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

TEST_F(WindowWithScriptedEngine, ATimeReportOfTheEngineThreadMovesTheSliderOnTheWindowsThread) {
    engine.time = 1000;
    Report(EngineEvent::kTimeChanged);
    const int position = window->Controls().positionSlider
                             ->State()
                             .PositionForTime(1000, engine.length);
    ASSERT_NE(Slider().value(), position);
    EXPECT_TRUE(telemetry.updates.empty());  // nothing touched the window on the engine's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(Slider().value(), position);
    EXPECT_EQ(telemetry.updates, (std::vector<int64_t>{1000}));
}

}  // namespace
