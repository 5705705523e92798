// Tests of the main window with the real engine under an X server (skipped without one): the window
// on a settings folder of its own, its dialogs answered by FakeDialogs, its screen saver a stand-in
// that only counts; a card listed and its first recording started as OPEN starts it.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "tests/playback/FakePlayback.h"
#include "tests/support/FakeDialogs.h"

class CVideoSlider;

// The engine's arguments of every real-engine test: no sound card, no title over the picture.
ShellOptions RealEngineOptions(IShellDialogs& dialogs, IScreenSaverInhibitor* screenSaver = nullptr);

class RealEngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window on the screen at geometry, with its engine loaded.
    void OpenWindow(QRect geometry = {100, 100, 1000, 700});
    // Lists folder (recordings of it expected) and lets the delayed open start the first recording, as
    // OPEN does; fails unless it plays.
    void PlayFolder(const std::string& folder, size_t recordings);

    int64_t Time() { return m_window->Engine().GetTime(); }
    CVideoSlider& Slider() { return *m_window->Controls().positionSlider; }

    static constexpr int kDelayedOpenTicks = 5;  // of the 100 ms delayed-open timer, as OPEN asks for

    QTemporaryDir m_dir;
    FakeDialogs m_dialogs;
    FakeInhibitor m_screenSaver;
    std::unique_ptr<CTarvoSettings> m_settings;
    std::unique_ptr<CTarvoDlg> m_window;
};
