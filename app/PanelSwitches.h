// MAP and GSR: the map and the G-sensor curve switched on and off, remembered in the settings; the
// layout makes room for what shows and the per-time update follows what shows.
#pragma once

class CTarvoSettings;
class PanelLayout;
class PlaybackController;
class WindowFrame;
struct MainWindowControls;

class PanelSwitches {
public:
    // Takes the switches' state from the settings.
    PanelSwitches(PanelLayout& layout, WindowFrame& frame, MainWindowControls& controls, CTarvoSettings& settings,
                  PlaybackController& playback);

    // Ignored in full screen. Switched on, the map shows the recording's track and the playing position.
    void OnMapSwitch();
    // Switched on, the curve's cursor goes to the time shown at once.
    void OnGSensorSwitch();

private:
    // The map window shown and working, or hidden with its browser stopped.
    void ShowMap(bool on);

    PanelLayout& m_layout;
    WindowFrame& m_frame;
    MainWindowControls& m_controls;
    CTarvoSettings& m_settings;
    PlaybackController& m_playback;
};
