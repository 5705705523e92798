/*
 * Keeps the map and G-sensor switches. The constructor loads both from the settings into
 * PanelLayout and hides whatever is off. Each handler flips the layout's flag, has WindowFrame lay
 * out again, shows or hides the control, tells PlaybackController which telemetry to follow and
 * writes the new state back.
 */
#include "app/PanelSwitches.h"

#include "app/CTarvoSettings.h"
#include "app/MainWindowControls.h"
#include "app/PanelLayout.h"
#include "app/WindowFrame.h"
#include "controls/CGSensorCtrl.h"
#include "map/CHtmlMapDlg.h"
#include "playback/PlaybackController.h"

PanelSwitches::PanelSwitches(PanelLayout& layout, WindowFrame& frame, MainWindowControls& controls,
                             CTarvoSettings& settings, PlaybackController& playback)
    : m_layout(layout), m_frame(frame), m_controls(controls), m_settings(settings), m_playback(playback) {
    m_layout.SetMapEnabled(m_settings.ReadMapEnabled());
    m_layout.SetGSensorEnabled(m_settings.ReadGSensorEnabled());
    // Place leaves a switched-off curve where it is, so it is hidden here.
    if (!m_layout.GSensorEnabled()) m_controls.curve->hide();
    if (!m_layout.MapEnabled() && m_controls.mapArea) {
        m_controls.mapArea->hide();
        m_controls.mapArea->setEnabled(false);
    }
    // The browser starts only once the map is switched on.
    if (m_controls.map) m_controls.map->SetMapEnabled(m_layout.MapEnabled());
    // Both flags are passed, so the per-time update follows only what shows.
    m_playback.SetTelemetryEnabled(m_layout.GSensorEnabled(), m_layout.MapEnabled());
}

void PanelSwitches::ShowMap(bool on) {
    if (m_controls.mapArea) {
        m_controls.mapArea->setVisible(on);
        m_controls.mapArea->setEnabled(on);
    }
    if (m_controls.map) m_controls.map->SetMapEnabled(on);
}

void PanelSwitches::OnMapSwitch() {
    // Only the map switch is refused in full screen; the curve switch still works there but keeps
    // the curve hidden.
    if (m_frame.IsFullScreen()) return;
    const bool on = !m_layout.MapEnabled();
    m_layout.SetMapEnabled(on);
    m_frame.Relayout();
    ShowMap(on);
    m_playback.SetTelemetryEnabled(m_layout.GSensorEnabled(), on);
    if (on) m_playback.ShowMapAtPlayingTime();
    m_settings.WriteMapEnabled(on);
}

void PanelSwitches::OnGSensorSwitch() {
    const bool on = !m_layout.GSensorEnabled();
    m_layout.SetGSensorEnabled(on);
    m_controls.curve->setVisible(on && !m_frame.IsFullScreen());
    m_frame.Relayout();
    m_playback.SetTelemetryEnabled(on, m_layout.MapEnabled());
    if (on) m_playback.OnCurveShown();
    m_settings.WriteGSensorEnabled(on);
}
