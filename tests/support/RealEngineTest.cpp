/*
 * Gives real-engine tests their window: SetUp skips without the xcb platform and makes settings in
 * a temporary folder, OpenWindow builds and shows the window over them, and PlayFolder lists a
 * folder and waits for playback. OpenWindow must come before PlayFolder, which uses m_window.
 */
#include "tests/support/RealEngineTest.h"

#include <QGuiApplication>
#include <QTest>

#include "controls/CVideoSlider.h"
#include "playback/PlaybackController.h"

ShellOptions RealEngineOptions(IShellDialogs& dialogs, IScreenSaverInhibitor* screenSaver) {
    ShellOptions options;
    options.engine.extraArguments = {"--aout=adummy", "--no-video-title-show"};
    options.dialogs = &dialogs;
    options.screenSaver = screenSaver;
    return options;
}

void RealEngineTest::SetUp() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(m_dir.isValid());
    m_settings = std::make_unique<CTarvoSettings>(m_dir.path());
}

void RealEngineTest::TearDown() { m_window.reset(); }

void RealEngineTest::OpenWindow(QRect geometry) {
    m_window = std::make_unique<CTarvoDlg>(*m_settings, RealEngineOptions(m_dialogs, &m_screenSaver));
    m_window->setGeometry(geometry);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    ASSERT_TRUE(m_window->Engine().IsLoaded());
}

void RealEngineTest::PlayFolder(const std::string& folder, size_t recordings) {
    ASSERT_TRUE(m_window->Catalog().Load(folder));
    ASSERT_EQ(m_window->Catalog().Entries().size(), recordings);
    m_window->Playback().RequestDelayedOpen(0, kDelayedOpenTicks);
    // Waits up to 15 s for Time() to pass 300, so the recording has really played, not merely
    // opened.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Time() > 300; }, 15000)) << "never played";
}
