// The main window after start-up: controls, their first states, the engine warning, keys, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "app/ControlIds.h"
#include "app/MainLayout.h"
#include "app/PanelLayout.h"
#include "app/WindowShape.h"
#include "app/TextIds.h"
#include "app/WindowFrame.h"
#include "app/WindowTimers.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CMySliderControl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "controls/SkinImages.h"
#include "tests/shell/ShellTestSupport.h"

using namespace ControlId;

namespace {

class MainWindowStart : public ShellTest {};

// Checks the start-up state with the window built by Window() and its default options. In the
// other tests in this document, those defaults leave the engine unloaded.
TEST_F(MainWindowStart, ShowsTheStartStatesOfTheControls) {
    CTarvoDlg& w = Window();
    EXPECT_FALSE(w.Controls().help->isVisible());
    EXPECT_FALSE(w.Controls().flip->isVisible());
    EXPECT_FALSE(w.Controls().flip->isEnabled());
    EXPECT_FALSE(w.Controls().banner->isEnabled());
    EXPECT_FALSE(w.Controls().banner->HasImage());
    // The logo sits at a fixed 40 × 40 square, 8 pixels from the left and 4 from the top.
    EXPECT_EQ(w.Controls().logo->geometry(), QRect(8, 4, 40, 40));
    EXPECT_TRUE(w.Controls().logo->IsColour());
    EXPECT_FALSE(w.Controls().gps->IsColour());
    EXPECT_FALSE(w.Controls().statusBoard->isVisible());
    EXPECT_FALSE(w.Controls().videoSurface->isVisible());
    EXPECT_TRUE(w.Controls().videoBackground->isVisible());
    EXPECT_TRUE(w.Controls().curve->isVisible());
    EXPECT_TRUE(w.Controls().mapArea->isVisible());
    EXPECT_TRUE(w.windowIcon().availableSizes().contains(QSize(128, 128)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velidor"));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    // Both the seek-apply timer and the delayed-open timer are already running when the window has
    // just been built, before any recording is listed.
    EXPECT_TRUE(w.Timers().IsActive(TimerId::kApplySeek));
    EXPECT_TRUE(w.Timers().IsActive(TimerId::kDelayedOpen));
    const MainWindowControls& c = w.Controls();
    // Twenty buttons are checked. ControlIdOf is streamed into each failure message so that a
    // failing button can be told apart from the others.
    for (CGdipButton* button : {c.play, c.stop, c.next, c.fast, c.open, c.snap, c.save, c.del, c.loop, c.kml,
                                c.mapSwitch, c.gsensorSwitch, c.lock, c.close, c.maximise, c.minimise, c.mute,
                                c.small, c.medium, c.large})
        EXPECT_TRUE(button->isVisible()) << ControlIdOf(button);
}

TEST_F(MainWindowStart, ButtonsCarryTheirSkinImagesAndToggleModes) {
    CTarvoDlg& w = Window();
    const MainWindowControls& c = w.Controls();
    // Each row pairs a button with whether it should toggle. Only play, loop and mute are expected
    // to switch state on a click.
    struct Row {
        CGdipButton* button;
        bool toggling;
    } rows[] = {{c.play, true}, {c.loop, true}, {c.mute, true}, {c.stop, false}, {c.open, false}, {c.close, false}};
    for (const Row& r : rows) {
        const int id = ControlIdOf(r.button);
        // A null standard image would mean the skin image was not loaded for that button.
        EXPECT_FALSE(r.button->m_pStdImage->IsNull()) << id;
        EXPECT_EQ(r.button->m_bToggle, r.toggling) << id;
    }
}

TEST_F(MainWindowStart, EveryControlStandsWhereTheLayoutPutsIt) {
    // The smallest size, 800 × 560, is the base that the proportional right column and map height
    // below are scaled from.
    for (QSize size : {QSize(800, 560), QSize(1280, 800), QSize(1920, 1080)}) {
        CTarvoDlg& w = Window(size);
        // Every expected rectangle below is derived from this size, so the loop stops here if the
        // frame did not take it.
        ASSERT_EQ(w.Frame().ClientSize(), size);
        LayoutInput in;
        in.client = size;
        // The right column and the map keep the share of the smallest window's 240 × 240.
        in.rightColumnWidth = 240 * size.width() / 800;
        // Integer division truncates the result. At 1280 × 800 this gives a column of 240·1280/800
        // = 384 and a map of 240·800/560 = 342 (342.86 truncated). At 1920 × 1080 it gives 576 and
        // 462.
        in.mapHeight = 240 * size.height() / 560;
        // The curve's real height is fed in, so the computed layout depends on the control's own
        // height rather than a fixed value.
        in.gsensorHeight = w.Controls().curve->height();
        const MainLayout l = ComputeMainLayout(in);
        const MainWindowControls& c = w.Controls();
        const std::pair<QWidget*, QRect> placed[] = {
            {c.close, l.close},         {c.maximise, l.maximise}, {c.minimise, l.minimise},
            {c.help, l.help},           {c.large, l.large},       {c.medium, l.medium},
            {c.small, l.small},         {c.fileList, l.fileList}, {c.videoBackground, l.videoBackground},
            {c.statusBoard, l.statusBoard}, {c.positionSlider, l.positionSlider},
            {c.curve, l.gsensorCurve},  {c.groupList, l.groupList}, {c.open, l.open},
            {c.snap, l.snap},           {c.save, l.save},         {c.del, l.del},
            {c.next, l.next},           {c.stop, l.stop},         {c.play, l.play},
            {c.fast, l.fast},           {c.mute, l.mute},         {c.volumeSlider, l.volumeSlider},
            {c.loop, l.switches[0]},    {c.kml, l.switches[1]},   {c.mapSwitch, l.switches[2]},
            {c.gsensorSwitch, l.switches[3]}, {c.lock, l.switches[4]},
        };
        // The failure message names the control and the window width, so a mismatch can be traced
        // to one control at one of the three sizes.
        for (const auto& [control, rect] : placed)
            EXPECT_EQ(control->geometry(), rect) << ControlIdOf(control) << " at " << size.width();
        EXPECT_EQ(w.Controls().mapArea->geometry(), l.mapWindow);
        // The video surface sits inside the video background, inset by 2 pixels on every side.
        EXPECT_EQ(w.Controls().videoSurface->geometry(), l.videoBackground.adjusted(2, 2, -2, -2));
        EXPECT_EQ(w.Layout().SplitColumns(), l.splitColumns);
        EXPECT_EQ(w.Layout().SplitVideoList(), l.splitVideoList);
        EXPECT_EQ(w.mask(), MainWindowRegion(size, false));
    }
}

TEST_F(MainWindowStart, MissingEngineIsReportedOnceAndTheWindowStillWorks) {
    WriteIni("[UI]\nLANGID=ENG\n");
    CTarvoDlg& w = Window();
    ASSERT_FALSE(w.Engine().IsLoaded());
    // The default options give no engine, so exactly one warning is expected during construction.
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].caption, Settings().LoadText(TextId::kWarning));
    EXPECT_EQ(m_dialogs.messages[0].text, Settings().LoadText(TextId::kEngineMissing));
    EXPECT_FALSE(m_dialogs.messages[0].text.isEmpty());
    // Resizing and pressing the large-window button must not raise the engine warning again.
    w.resize(1280, 800);
    w.Controls().large->click();
    Settle();
    EXPECT_EQ(m_dialogs.messages.size(), 1u);
    // The large button makes the window fill kFakeMonitor, the rectangle the test support gives as
    // the monitor.
    EXPECT_EQ(w.geometry(), kFakeMonitor);
}

TEST_F(MainWindowStart, LoadedEngineGivesNoWarningAndStartsAtNormalRateAndVolume) {
    ShellOptions options;
    // These arguments pick the engine's dummy audio and video outputs, so loading it needs no
    // sound device or video output.
    options.engine.extraArguments = {"--aout=adummy", "--vout=dummy"};
    options.dialogs = &m_dialogs;
    CTarvoDlg w(Settings(), options);
    ASSERT_TRUE(w.Engine().IsLoaded()) << "libVLC is part of the package list";
    EXPECT_TRUE(m_dialogs.messages.empty());
    // A freshly loaded engine starts at volume 100 and rate 1.0.
    EXPECT_EQ(w.Engine().GetVolume(), 100);
    EXPECT_FLOAT_EQ(w.Engine().GetRate(), 1.0f);
}

// A broken installation without the map pages: one warning in the user's language once the window is
// up, a plain map area with no browser in it, and no second word when the map is switched again.
TEST_F(MainWindowStart, WithoutItsMapPagesTheStartSaysSoOnceInTheUsersLanguage) {
    WriteIni("[UI]\nLANGID=GER\n");
    ShellOptions options;
    options.engine.extraArguments = {"--aout=adummy", "--vout=dummy"};
    options.dialogs = &m_dialogs;
    options.nearestMonitor = [](const QRect&) { return kFakeMonitor; };
    // The folder exists but holds no map pages, which is the broken installation this test
    // describes.
    options.mapPageFolder = MakeFolder("share/velidor/res");  // there, but empty
    CTarvoDlg w(Settings(), options);
    w.show();
    // The warning only arrives after the window is shown, so the test waits for it for up to 10
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialogs.messages.empty(); }, 10000));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].caption, Settings().LoadText(TextId::kWarning));
    EXPECT_EQ(m_dialogs.messages[0].text, Settings().LoadText(TextId::kMapPagesMissing));
    // Besides matching the text table, the message must begin with the German wording, showing
    // that the LANGID=GER setting took effect.
    EXPECT_TRUE(m_dialogs.messages[0].text.startsWith(QStringLiteral("Die Karte wurde nicht gefunden.")))
        << m_dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(w.Controls().mapArea->isVisible());
    EXPECT_TRUE(w.Controls().mapArea->findChildren<QWidget*>().isEmpty());  // no browser
    // The map area is grabbed from the window and every pixel is compared with SkinBackColor. Any
    // pixel of another colour is counted, so a count of zero means a plain background.
    const QImage area = w.grab(w.Controls().mapArea->geometry()).toImage();
    int other = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) other += QColor(area.pixel(x, y)) != SkinBackColor;
    EXPECT_EQ(other, 0);
    // Two clicks turn the map off and back on. The 200 ms wait afterwards gives a second warning
    // time to appear.
    for (int i = 0; i < 2; ++i) {
        w.Controls().mapSwitch->click();
        Settle();
    }
    EXPECT_TRUE(w.Layout().MapEnabled());
    QTest::qWait(200);
    EXPECT_EQ(m_dialogs.messages.size(), 1u);
}

TEST_F(MainWindowStart, ToolTipsCarryTheTextsOfTheLanguage) {
    for (const char* lang : {"ENG", "GER", "JPN"}) {
        WriteIni(QByteArray("[UI]\nLANGID=") + lang + "\n");
        // The window is dropped before the settings it was built on. Window() then rebuilds both
        // from the newly written language.
        m_window.reset();
        m_settings.reset();
        CTarvoDlg& w = Window();
        CKeldaToolTipCtrl* tips = w.ToolTips();
        ASSERT_NE(tips, nullptr);
        // Twenty-three tools are registered whatever the language.
        EXPECT_EQ(tips->m_toolWindows.size(), 23u) << lang;
        const MainWindowControls& c = w.Controls();
        const std::pair<QWidget*, int> tools[] = {
            {c.next, TextId::kTipSlower},         {c.play, TextId::kTipPlay},        {c.help, TextId::kTipAbout},
            {c.volumeSlider, TextId::kTipVolume}, {c.speed, TextId::kTipSpeedUnit}, {c.small, TextId::kTipSmallWindow}};
        for (const auto& [tool, text] : tools) {
            const int id = ControlIdOf(tool);
            // ShowTip takes a global point, so each control's centre is mapped from widget
            // coordinates to the screen.
            ASSERT_TRUE(tips->ShowTip(tool, tool->mapToGlobal(tool->rect().center()))) << id;
            EXPECT_EQ(tips->CurrentText(), Settings().LoadText(text)) << lang << " " << id;
            EXPECT_FALSE(tips->CurrentText().isEmpty()) << lang << " " << id;
        }
        tips->HideTip();
    }
    // The settings follow the last ini written in the loop, which was JPN.
    EXPECT_EQ(Settings().LanguageCode(), QStringLiteral("JPN"));
}

TEST_F(MainWindowStart, StartsAtTheStoredPosition) {
    // Inside the offscreen platform's 800 x 600 screen.
    WriteIni("[WINPOS]\nLEFT=0\nTOP=20\nRIGHT=800\nBOTTOM=590\n");
    ShellOptions options;
    options.engine.library = kMissingEngine;
    options.dialogs = &m_dialogs;
    CTarvoDlg w(Settings(), options);
    // The stored edges give width RIGHT−LEFT = 800 and height BOTTOM−TOP = 570, placed at (0, 20).
    EXPECT_EQ(w.geometry(), QRect(0, 20, 800, 570));
    EXPECT_EQ(w.Frame().ClientSize(), QSize(800, 570));
}

TEST_F(MainWindowStart, EscapeNeverClosesAndEnterPressesPlay) {
    CTarvoDlg& w = Window();
    CGdipButton* play = w.Controls().play;
    int clicks = 0;
    QObject::connect(play, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(&w, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(w.isVisible());
    // Closing stores WINPOS, as the close tests below show. Its absence here confirms Escape did
    // not run the close path.
    EXPECT_FALSE(ReadIni().contains("WINPOS"));
    // Return and the keypad's Enter both click play. With no recording listed, play stays out of
    // its alternate state.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(play->IsAlternate()) << "with nothing listed PLAY only resets its button";
    QTest::keyClick(&w, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(play->IsAlternate());
}

TEST_F(MainWindowStart, EnterStillPressesPlayInFullScreen) {
    CTarvoDlg& w = Window();
    ListOneRecording(w);
    CWindowMessageEvent toggle(WindowMessage::kToggleFullScreen);
    QCoreApplication::sendEvent(&w, &toggle);
    ASSERT_TRUE(w.Frame().IsFullScreen());
    // In full screen the play button is hidden, yet Return still clicks it. With a recording
    // listed, play then switches to its alternate state.
    ASSERT_FALSE(w.Controls().play->isVisible());
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.Controls().play->IsAlternate());
}

TEST_F(MainWindowStart, CloseButtonStoresTheWindowPosition) {
    CTarvoDlg& w = Window({900, 600});
    const QRect frame = w.geometry();
    w.Controls().close->click();
    Settle();
    EXPECT_FALSE(w.isVisible());
    const QByteArray ini = ReadIni();
    EXPECT_TRUE(ini.contains("LEFT=" + QByteArray::number(frame.left()))) << ini.constData();
    // RIGHT and BOTTOM are stored as left + width and top + height, so for the 900 × 600 window
    // they are the far edges.
    EXPECT_TRUE(ini.contains("RIGHT=" + QByteArray::number(frame.left() + 900))) << ini.constData();
    EXPECT_TRUE(ini.contains("BOTTOM=" + QByteArray::number(frame.top() + 600))) << ini.constData();
}

TEST_F(MainWindowStart, ClosingTheWindowEndsTheEventLoopWithStatusZero) {
    CTarvoDlg& w = Window();
    // The zero-delay shot fires only once exec() below is running, so the close happens inside the
    // event loop.
    QTimer::singleShot(0, &w, [&w] { w.Controls().close->click(); });
    QTimer guard;  // only keeps a broken close from hanging the run
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(30000);
    // Exit status 0 comes from the close ending the loop. A hang instead ends through the guard
    // with 99.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadIni().contains("[WINPOS]"));
}

TEST_F(MainWindowStart, EverySizeChangeRestartsTheSliderResetTimer) {
    CTarvoDlg& w = Window();
    // Once the start-up run of the timer is over, a resize must start it again.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.Timers().IsActive(TimerId::kSliderReset); }, 10000));
    // 1000 × 700 differs from the start size, so this is a real size change.
    w.resize(1000, 700);
    Settle();
    EXPECT_TRUE(w.Timers().IsActive(TimerId::kSliderReset));
}

TEST_F(MainWindowStart, SwitchedOffCurveAndMapStayOffAtStart) {
    WriteIni("[UI]\nMAP_ENABLE=0\nGSNR_ENABLE=0\n");
    CTarvoDlg& w = Window();
    EXPECT_FALSE(w.Controls().curve->isVisible());
    EXPECT_FALSE(w.Controls().mapArea->isVisible());
    // With map and curve off, the file list spans 240 × 448 at x 555. The video background ends at
    // 5 + 545 = 550, leaving a 5-pixel gap before the list.
    EXPECT_EQ(w.Controls().fileList->geometry(), QRect(555, 48, 240, 448));
    EXPECT_EQ(w.Controls().videoBackground->geometry(), QRect(5, 48, 545, 293));
}

}  // namespace
