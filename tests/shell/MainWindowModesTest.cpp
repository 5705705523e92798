// Window modes on a fake monitor: presets, maximise, full screen, minimise, MAP and GSR.
#include <gtest/gtest.h>

#include <QTest>

#include "app/MainLayout.h"
#include "app/PanelLayout.h"
#include "app/WindowShape.h"
#include "app/PanelSwitches.h"
#include "app/WindowFrame.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "common/WindowMessages.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

// Some of the controls full screen hides; the help button only while it is shown.
std::vector<QWidget*> AroundTheVideo(CTarvoDlg& w, bool withHelp) {
    // Every control here is hidden in full screen; help is left to the caller because it only
    // comes back later.
    const MainWindowControls& c = w.Controls();
    std::vector<QWidget*> controls = {c.play, c.stop,  c.open,  c.close, c.groupList, c.fileList,
                                      c.curve, c.logo, c.speed, c.small};
    if (withHelp) controls.push_back(c.help);
    return controls;
}

class MainWindowModes : public ShellTest {
protected:
    void SendToggle(CTarvoDlg& w) {
        // sendEvent delivers the toggle at once; Settle then lets the resulting geometry changes
        // be processed.
        CWindowMessageEvent toggle(WindowMessage::kToggleFullScreen);
        QCoreApplication::sendEvent(&w, &toggle);
        Settle();
    }
};

TEST_F(MainWindowModes, PresetButtonsSizeTheWindowOnTheNearestMonitor) {
    CTarvoDlg& w = Window({1000, 700});
    // Small and medium are fixed rectangles, large fills kFakeMonitor; the client size must match
    // the whole rectangle, so the frame adds no border.
    const std::pair<CGdipButton*, QRect> presets[] = {{w.Controls().small, {500, 270, 800, 560}},
                                                      {w.Controls().medium, {300, 175, 1280, 800}},
                                                      {w.Controls().large, kFakeMonitor}};
    for (const auto& [button, expected] : presets) {
        button->click();
        Settle();
        EXPECT_EQ(w.geometry(), expected) << ControlIdOf(button);
        EXPECT_EQ(w.Frame().ClientSize(), expected.size()) << ControlIdOf(button);
    }
}

TEST_F(MainWindowModes, PresetLeavesTheMaximisedMode) {
    CTarvoDlg& w = Window();
    // The maximise button is expected to leave the maximised state on the first click; a preset
    // then clears it.
    w.Controls().maximise->click();
    ASSERT_TRUE(w.Frame().IsMaximised());
    w.Controls().small->click();
    EXPECT_FALSE(w.Frame().IsMaximised());
}

TEST_F(MainWindowModes, MaximiseTakesTheMonitorAndRestoreReturns) {
    CTarvoDlg& w = Window({900, 600});
    const QRect before = w.geometry();
    w.Controls().maximise->click();
    Settle();
    EXPECT_TRUE(w.Frame().IsMaximised());
    EXPECT_EQ(w.geometry(), kFakeMonitor);
    // The close button follows the new width: 32 pixels from the right edge and 2 from the top.
    EXPECT_EQ(w.Controls().close->geometry().topLeft(), QPoint(kFakeMonitor.width() - 32, 2));
    w.Controls().maximise->click();
    Settle();
    EXPECT_FALSE(w.Frame().IsMaximised());
    EXPECT_EQ(w.geometry(), before);
}

TEST_F(MainWindowModes, FullScreenNeedsListedRecordings) {
    CTarvoDlg& w = Window();
    // With nothing listed the toggle is ignored: same geometry, and PLAY stays visible.
    const QRect before = w.geometry();
    SendToggle(w);
    EXPECT_FALSE(w.Frame().IsFullScreen());
    EXPECT_EQ(w.geometry(), before);
    EXPECT_TRUE(w.Controls().play->isVisible());
}

TEST_F(MainWindowModes, FullScreenEntryAndExit) {
    CTarvoDlg& w = Window({900, 600});
    // Full screen requires a listed recording.
    ListOneRecording(w);
    const QRect before = w.geometry();
    SendToggle(w);
    ASSERT_TRUE(w.Frame().IsFullScreen());
    EXPECT_EQ(w.geometry(), kFakeMonitor);
    // The mask in full screen is the whole monitor rectangle.
    EXPECT_EQ(w.mask(), QRegion(0, 0, kFakeMonitor.width(), kFakeMonitor.height()));
    EXPECT_EQ(w.Controls().videoBackground->geometry(), QRect(QPoint(0, 0), kFakeMonitor.size()));
    // The picture is placed inside the background, 50 pixels below its top.
    EXPECT_EQ(w.Controls().videoSurface->geometry(), QRect(0, 50, 1600, 900));
    EXPECT_FALSE(w.Controls().videoBackground->HasClientEdge());
    for (QWidget* control : AroundTheVideo(w, true)) EXPECT_FALSE(control->isVisible()) << ControlIdOf(control);
    // The map is parked as a 1 × 1 square in the corner rather than hidden.
    EXPECT_EQ(w.Controls().mapArea->geometry(), QRect(0, 0, 1, 1));
    // SavedRect keeps the geometry from before full screen, and leaving full screen restores it.
    EXPECT_EQ(w.Frame().SavedRect(), before);

    SendToggle(w);
    EXPECT_FALSE(w.Frame().IsFullScreen());
    EXPECT_EQ(w.geometry(), before);
    // The mask returns to the normal region for the restored size.
    EXPECT_EQ(w.mask(), MainWindowRegion(before.size(), false));
    EXPECT_TRUE(w.Controls().videoBackground->HasClientEdge());
    for (QWidget* control : AroundTheVideo(w, false)) EXPECT_TRUE(control->isVisible()) << ControlIdOf(control);
    // The help button appears once full screen has been left; FLIP shows but stays disabled.
    EXPECT_TRUE(w.Controls().help->isVisible());
    EXPECT_TRUE(w.Controls().flip->isVisible());
    EXPECT_FALSE(w.Controls().flip->isEnabled());
    EXPECT_FALSE(w.Controls().statusBoard->isVisible());
    EXPECT_EQ(w.Controls().mapArea->geometry(), QRect(625, 48, 270, 257));  // 240 × 240 of 800 × 560
}

TEST_F(MainWindowModes, DoubleClickOnTheVideoBackgroundTogglesFullScreen) {
    CTarvoDlg& w = Window();
    ListOneRecording(w);
    QWidget* background = w.Controls().videoBackground;
    QTest::mouseDClick(background, Qt::LeftButton, {}, background->rect().center());
    Settle();
    EXPECT_TRUE(w.Frame().IsFullScreen());
}

// In full screen the top band is picture: whatever lies under the mouse there is the video background
// or the surface on it (the map's parked 1 × 1 square at the very corner aside), before and after
// a round trip through the normal window.
TEST_F(MainWindowModes, NothingCoversTheTopOfThePictureInFullScreen) {
    CTarvoDlg& w = Window();
    // A picture with the monitor's shape, so the surface must start at y 0.
    ListOneRecording(w, {1600, 1000});  // the monitor's shape: the picture reaches the top edge
    const MainWindowControls& c = w.Controls();
    for (int round = 0; round < 2; ++round) {
        QTest::mouseDClick(c.videoBackground, Qt::LeftButton, {}, c.videoBackground->rect().center());
        Settle();
        ASSERT_TRUE(w.Frame().IsFullScreen());
        ASSERT_EQ(c.videoSurface->geometry().top(), 0);
        // Samples every second pixel of the top 48 rows between x 2 and 238; a hit inside the
        // surface or the background also counts.
        for (int y = 0; y < 48; y += 2)
            for (int x = 2; x < 240; x += 2) {
                const QWidget* hit = w.childAt(x, y);
                ASSERT_TRUE(hit == c.videoSurface || hit == c.videoBackground ||
                            c.videoSurface->isAncestorOf(hit) || c.videoBackground->isAncestorOf(hit))
                    << "(" << x << ", " << y << ") is covered by control " << ControlIdOf(hit) << " "
                    << (hit ? hit->metaObject()->className() : "none");
            }
        // The second double click leaves full screen, and the next round checks that the same
        // holds after that round trip.
        QTest::mouseDClick(c.videoBackground, Qt::LeftButton, {}, c.videoBackground->rect().center());
        Settle();
        ASSERT_FALSE(w.Frame().IsFullScreen());
    }
    EXPECT_TRUE(c.banner->isVisible());
}

TEST_F(MainWindowModes, MapSwitchIsIgnoredInFullScreen) {
    CTarvoDlg& w = Window();
    ListOneRecording(w);
    SendToggle(w);
    ASSERT_TRUE(w.Frame().IsFullScreen());
    // Called directly, bypassing the button; in full screen the map stays enabled and nothing is
    // written to the ini.
    w.Switches().OnMapSwitch();
    EXPECT_TRUE(w.Layout().MapEnabled());
    EXPECT_FALSE(ReadIni().contains("MAP_ENABLE"));
}

TEST_F(MainWindowModes, MapSwitchWritesItsSettingAtOnce) {
    CTarvoDlg& w = Window();
    // The click writes MAP_ENABLE=0 at once. The map is hidden and disabled, and the file list
    // moves up to y 48, growing from 203 to 448 pixels.
    w.Controls().mapSwitch->click();
    EXPECT_FALSE(w.Layout().MapEnabled());
    EXPECT_TRUE(ReadIni().contains("MAP_ENABLE=0"));
    EXPECT_FALSE(w.Controls().mapArea->isVisible());
    EXPECT_FALSE(w.Controls().mapArea->isEnabled());
    EXPECT_EQ(w.Controls().fileList->geometry(), QRect(555, 48, 240, 448));
    w.Controls().mapSwitch->click();
    EXPECT_TRUE(ReadIni().contains("MAP_ENABLE=1"));
    EXPECT_TRUE(w.Controls().mapArea->isVisible());
    EXPECT_EQ(w.Controls().fileList->geometry(), QRect(555, 293, 240, 203));
}

TEST_F(MainWindowModes, GSensorSwitchGivesTheCurveHeightToTheVideoAndBack) {
    CTarvoDlg& w = Window();
    // Kept so the curve's position after switching back can be compared with it.
    const QRect curve = w.Controls().curve->geometry();
    w.Controls().gsensorSwitch->click();
    EXPECT_TRUE(ReadIni().contains("GSNR_ENABLE=0"));
    EXPECT_FALSE(w.Controls().curve->isVisible());
    // Without the curve the video background is 293 high instead of 222, so it gains 71 pixels.
    EXPECT_EQ(w.Controls().videoBackground->geometry(), QRect(5, 48, 545, 293));
    w.Controls().gsensorSwitch->click();
    EXPECT_TRUE(ReadIni().contains("GSNR_ENABLE=1"));
    EXPECT_TRUE(w.Controls().curve->isVisible());
    EXPECT_EQ(w.Controls().curve->geometry(), curve);
    EXPECT_EQ(w.Controls().videoBackground->geometry(), QRect(5, 48, 545, 222));
}

TEST_F(MainWindowModes, RestoreAfterMinimiseShowsTheVideoAgain) {
    CTarvoDlg& w = Window();
    // Nothing is listed, so the surface starts hidden; restoring after the minimise button must
    // show it anyway.
    ASSERT_FALSE(w.Controls().videoSurface->isVisible());
    w.Controls().minimise->click();
    Settle();
    EXPECT_TRUE(w.Frame().IsMinimisedByButton());
    // Restores the window as the window system would.
    w.showNormal();
    Settle();
    EXPECT_FALSE(w.Frame().IsMinimisedByButton());
    EXPECT_TRUE(w.Controls().videoSurface->isVisible());
}

}  // namespace
