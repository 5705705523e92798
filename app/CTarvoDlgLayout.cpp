// Layout, visibility and the window modes of the main window.
#include "app/CTarvoDlg.h"

#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "common/TimerIds.h"
#include "controls/CGdipButton.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CVideoStaticBg.h"
#include "playback/IMediaEngine.h"
#include "map/CHtmlMapDlg.h"
#include "playback/PlaybackController.h"

using namespace ControlId;

namespace {
// A null widget is skipped, so callers can pass Control(id) or m_mapWindow without checking it
// first.
void Move(QWidget* widget, const QRect& rect) {
    if (!widget) return;
    widget->setGeometry(rect);
    widget->update();
}
}  // namespace

// In full screen only the video background is placed and every other control keeps its geometry.
// Otherwise the splitter sizes and the two switches go into ComputeMainLayout and each resulting
// rectangle is applied. The three splitter rectangles are kept for the mouse handlers' hit test.
void CTarvoDlg::LayoutControls(int cx, int cy) {
    if (m_fullScreen) {
        // The monitor rectangle is turned into window coordinates: with the monitor at (1920,0)
        // and the window placed at (1920,0), the background gets (0,0) and the monitor's size.
        Move(m_videoBackground, QRect(NearestMonitor().topLeft() - geometry().topLeft(), NearestMonitor().size()));
        FitVideoSurface();
        return;
    }
    LayoutInput in;
    in.client = QSize(cx, cy);
    in.rightColumnWidth = m_rightColumnWidth;
    in.mapHeight = m_mapHeight;
    in.listHeight = m_listHeight;
    in.mapEnabled = m_mapEnabled;
    in.gsensorEnabled = m_gsensorEnabled;
    in.gsensorHeight = m_curveHeight;
    const MainLayout l = ComputeMainLayout(in);

    Move(Control(kClose), l.close);
    Move(Control(kMaximise), l.maximise);
    Move(Control(kMinimise), l.minimise);
    Move(Control(kHelp), l.help);
    Move(Control(kLarge), l.large);
    Move(Control(kMedium), l.medium);
    Move(Control(kSmall), l.small);
    if (m_mapWindow) Move(m_mapWindow, l.mapWindow);
    Move(Control(kFileList), l.fileList);
    m_splitMapFile = l.splitMapFile;
    m_splitColumns = l.splitColumns;
    Move(m_videoBackground, l.videoBackground);
    // Runs after the background's new geometry is set, because FitVideoSurface fits inside that
    // geometry.
    FitVideoSurface();
    Move(Control(kStatusBoard), l.statusBoard);
    Move(Control(kPositionSlider), l.positionSlider);
    // A switched-off curve keeps its height, so that it comes back as it was.
    if (m_gsensorEnabled) Move(Control(kGSensorCurve), l.gsensorCurve);
    Move(Control(kGroupList), l.groupList);
    m_splitVideoList = l.splitVideoList;
    Move(Control(kOpen), l.open);
    Move(Control(kSnap), l.snap);
    Move(Control(kSave), l.save);
    Move(Control(kDelete), l.del);
    Move(Control(kNext), l.next);
    Move(Control(kStop), l.stop);
    Move(Control(kPlay), l.play);
    Move(Control(kFast), l.fast);
    Move(Control(kMute), l.mute);
    Move(Control(kVolumeSlider), l.volumeSlider);
    const int switches[] = {kLoop, kKml, kMapSwitch, kGSensorSwitch, kLock};
    // The order of switches must match the order of l.switches; both hold five entries.
    for (int k = 0; k < 5; ++k) Move(Control(switches[k]), l.switches[k]);
}

// Places the video surface inside the background through FitVideoRect, leaving the system edge
// when the background draws a client edge. Without a known picture size, FitVideoRect gets an
// empty optional. A visible standby surface is given the same rectangle, so both surfaces stay on
// top of each other.
void CTarvoDlg::FitVideoSurface() {
    std::optional<QSize> picture;
    int w = 0;
    int h = 0;
    if (m_catalog.GetCurrentPictureSize(w, h)) picture = QSize(w, h);
    const QSize edge = m_videoBackground->HasClientEdge() ? QSize(kSystemEdge, kSystemEdge) : QSize(0, 0);
    Move(m_videoSurface, FitVideoRect(m_videoBackground->geometry(), m_fullScreen, edge, picture));
    if (m_videoStandby->isVisible()) m_videoStandby->setGeometry(m_videoSurface->geometry());
}

void CTarvoDlg::ShowControls(bool show) {
    static constexpr int kAround[] = {kPlay, kStop, kNext, kFast, kDelete, kSave, kSnap, kOpen, kLoop, kFlip,
                                      kKml, kMapSwitch, kGSensorSwitch, kLock, kPositionSlider, kVolumeSlider,
                                      kGps, kClose, kMaximise, kMinimise, kHelp, kMute, kLogo, kGroupList,
                                      kFileList, kSpeed, kSmall, kMedium, kLarge};
    // The curve is shown only when controls are shown and the G-sensor switch is on.
    Control(kGSensorCurve)->setVisible(show && m_gsensorEnabled);
    for (int id : kAround) Control(id)->setVisible(show);
    // The status board is hidden in both cases; ShowCopyProgress shows it again.
    Control(kStatusBoard)->hide();
    if (!m_mapWindow) return;
    if (m_mapEnabled && show) {
        m_mapWindow->show();
    } else {
        // When off or hidden, the map window is not hidden but shrunk to one pixel at the origin.
        m_mapWindow->setGeometry(0, 0, 1, 1);
    }
}

void CTarvoDlg::PlaceWindow(const QRect& rect) {
    setGeometry(rect);
    show();
    raise();
}

// Does nothing with an empty catalogue. Entering stores the window's position and client size in
// m_savedRect, hides the controls, drops the background's client edge and covers the monitor.
// Leaving reverses these steps and goes back to m_savedRect. ApplyRegion and a repaint follow
// either way.
void CTarvoDlg::ToggleFullScreen() {
    if (m_catalog.IsEmpty()) return;
    // Only what plays is paused for the change and resumed after it; a stopped player stays stopped.
    const bool wasPlaying = m_media->IsLoaded() && m_media->IsPlaying();
    if (wasPlaying) m_media->Pause();
    if (!m_fullScreen) {
        // Saved before the window moves. OnMaximiseRestore uses the same m_savedRect.
        m_savedRect = QRect(geometry().topLeft(), QSize(m_clientCx, m_clientCy));
        const QRect monitor = NearestMonitor();
        m_fullScreen = true;
        // Full screen ends the maximised state, so leaving full screen returns to the saved
        // rectangle and not to the maximised one.
        m_maximized = false;
        ShowControls(false);
        m_videoBackground->SetClientEdge(false);
        PlaceWindow(FullScreenRect(monitor, QSize(m_clientCx, m_clientCy)));
        LayoutControls(m_clientCx, m_clientCy);
        Control(kPlay)->setFocus();
        StartTimer(TimerId::kFullScreenEntered);
        m_videoSurface->update();
    } else {
        m_fullScreen = false;
        m_videoBackground->SetClientEdge(true);
        ShowControls(true);
        PlaceWindow(m_savedRect);
        LayoutControls(m_clientCx, m_clientCy);
    }
    ApplyRegion();
    update();
    if (wasPlaying) m_media->Play();
}

// Switches between the nearest monitor's rectangle and m_savedRect, then shows the map window
// again.
void CTarvoDlg::OnMaximiseRestore() {
    if (m_maximized) {
        PlaceWindow(m_savedRect);
        m_maximized = false;
    } else {
        m_savedRect = QRect(geometry().topLeft(), QSize(m_clientCx, m_clientCy));
        PlaceWindow(NearestMonitor());
        m_maximized = true;
    }
    ReshowMapWindow();
}

void CTarvoDlg::ReshowMapWindow() {
    if (!m_mapEnabled || !m_mapWindow) return;
    m_mapWindow->hide();
    m_mapWindow->show();
}

void CTarvoDlg::OnMinimise() {
    showMinimized();
    m_minimizedByButton = true;
}

void CTarvoDlg::OnPreset(PresetSize preset) {
    // Clearing the maximised state means the next maximise saves this preset geometry as the
    // rectangle to return to.
    setGeometry(PresetRect(preset, NearestMonitor()));
    m_maximized = false;
}

void CTarvoDlg::OnMapSwitch() {
    // Ignored in full screen. The flag flips before LayoutControls, so the layout already uses the
    // new value.
    if (m_fullScreen) return;
    m_mapEnabled = !m_mapEnabled;
    LayoutControls(m_clientCx, m_clientCy);
    if (m_mapWindow) {
        m_mapWindow->setVisible(m_mapEnabled);
        m_mapWindow->setEnabled(m_mapEnabled);
    }
    if (auto* map = qobject_cast<CHtmlMapDlg*>(m_mapWindow)) map->SetMapEnabled(m_mapEnabled);
    m_playback->SetTelemetryEnabled(m_gsensorEnabled, m_mapEnabled);
    // Switched on, the map shows the recording's track and the playing position at once.
    if (m_mapEnabled) m_playback->ShowMapAtPlayingTime();
    // The new state is stored in the settings after the map and playback have been updated.
    m_settings.WriteMapEnabled(m_mapEnabled);
}

void CTarvoDlg::OnSpeedUnitClick() {
    auto* speed = static_cast<CSpeedLabelStatic*>(Control(kSpeed));
    // Switches between km/h and mph and stores the unit that results.
    speed->SetUnit(speed->Unit() == SpeedUnit::Kmh ? SpeedUnit::Mph : SpeedUnit::Kmh);
    m_settings.WriteSpeedUnit(speed->Unit());
}

void CTarvoDlg::OnGSensorSwitch() {
    m_gsensorEnabled = !m_gsensorEnabled;
    // The curve becomes visible only outside full screen. Unlike the map switch, this switch also
    // works in full screen, where it changes the flag, playback and settings.
    Control(kGSensorCurve)->setVisible(m_gsensorEnabled && !m_fullScreen);
    LayoutControls(m_clientCx, m_clientCy);
    m_playback->SetTelemetryEnabled(m_gsensorEnabled, m_mapEnabled);
    if (m_gsensorEnabled) m_playback->OnCurveShown();
    m_settings.WriteGSensorEnabled(m_gsensorEnabled);
}
