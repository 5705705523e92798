// Every control of the main window, made by the window and parented to it, each under its own typed
// name; the features of the window are handed the ones they work with.
#pragma once

#include <QString>

class CGSensorCtrl;
class CGdipButton;
class CHtmlMapDlg;
class CMySliderControl;
class CPngStatic;
class CSpeedLabelStatic;
class CStatusBoardStatic;
class CTarvoFileListCtrl;
class CTarvoGroupListCtrl;
class CTarvoSettings;
class CVideoSlider;
class CVideoStatic;
class CVideoStaticBg;
class PositionSliderState;
class QWidget;

struct MainWindowControls {
    // Made bottom of the z-order first; window's messages (full screen, seeks, opens) go to window.
    static MainWindowControls Create(QWidget* window, CTarvoSettings& settings, PositionSliderState& slider);

    // The control of a dialog id (the tooltip table's key), or null for an id the window has no control of.
    QWidget* WithId(int controlId) const;

    // The window's own buttons.
    CGdipButton *close = nullptr, *maximise = nullptr, *minimise = nullptr, *help = nullptr;
    CGdipButton *small = nullptr, *medium = nullptr, *large = nullptr;
    // Playback.
    CGdipButton *play = nullptr, *stop = nullptr, *fast = nullptr, *next = nullptr;
    CGdipButton *loop = nullptr, *mute = nullptr, *snap = nullptr;
    CVideoSlider* positionSlider = nullptr;
    CMySliderControl* volumeSlider = nullptr;
    // The recordings' files.
    CGdipButton *open = nullptr, *save = nullptr, *del = nullptr, *lock = nullptr, *kml = nullptr;
    // Switches of the map and the curve; FLIP, which is never enabled.
    CGdipButton *mapSwitch = nullptr, *gsensorSwitch = nullptr, *flip = nullptr;
    // The picture: its background, the surface in front and the standby one beneath it, into which the
    // next recording is prepared (the two trade places at a hand-over).
    CVideoStaticBg* videoBackground = nullptr;
    CVideoStatic* videoSurface = nullptr;
    CVideoStatic* videoStandby = nullptr;
    // Instruments.
    CGSensorCtrl* curve = nullptr;
    CSpeedLabelStatic* speed = nullptr;
    CPngStatic* gps = nullptr;
    CStatusBoardStatic* statusBoard = nullptr;
    // Decoration.
    CPngStatic *logo = nullptr, *banner = nullptr;
    // Lists.
    CTarvoGroupListCtrl* groupList = nullptr;
    CTarvoFileListCtrl* fileList = nullptr;
    // The map window; null when the browser could not be made, and then mapArea is its placeholder.
    CHtmlMapDlg* map = nullptr;
    QWidget* mapArea = nullptr;
};
