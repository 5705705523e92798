// The program's only top-level window: a frameless skinned window that owns the catalogue, the media
// engine and every control, and is made of features that each own their controls' commands and state:
// the frame and its modes, the panel layout and its switches, the video surfaces, the folder opener,
// the file commands, the clip marks, the instruments relay and the playback commands. The window itself
// only hands its events to them.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/MainWindowControls.h"
#include "app/WindowBusy.h"
#include "catalogue/CRecordingCatalog.h"
#include "common/PositionSliderState.h"
#include "playback/CVlcPlayer.h"

class CKeldaToolTipCtrl;
class CatalogueListing;
class CTarvoSettings;
class CWindowMessageEvent;
class ClipMarks;
class FileCommands;
class FolderOpener;
class IMediaEngine;
class IScreenSaverInhibitor;
class IShellDialogs;
class ITelemetrySync;
class InstrumentsRelay;
class PanelLayout;
class PanelSwitches;
class PlaybackCommands;
class PlaybackController;
class QMenu;
class VideoSurfaces;
class VlcMediaEngine;
class WindowFrame;
class WindowTimers;
namespace fileops {
class FileSystemCalls;
}

struct ShellOptions {
    VlcEngineOptions engine;
    IShellDialogs* dialogs = nullptr;                          // null: the real dialogs
    std::function<QRect(const QRect& window)> nearestMonitor;  // null: the screen nearest to the window
    IScreenSaverInhibitor* screenSaver = nullptr;              // null: the session bus's screen saver
    ITelemetrySync* telemetry = nullptr;                       // null: the catalogue's per-time update
    IMediaEngine* media = nullptr;                             // null: libVLC through the engine binding
    const FolderSource* folderSource = nullptr;                // null: OPEN scans the real file system
    const fileops::FileSystemCalls* fileSystem = nullptr;      // null: SAVE, DEL and LOCK act on real files (copies still run beside the window)
    std::optional<QString> mapPageFolder;                      // none: where the program finds its map pages
};

class CTarvoDlg : public QWidget {
    Q_OBJECT
public:
    CTarvoDlg(CTarvoSettings& settings, ShellOptions options = {}, QWidget* parent = nullptr);
    ~CTarvoDlg() override;

    // The features.
    const MainWindowControls& Controls() const { return m_controls; }
    WindowFrame& Frame() { return *m_frame; }
    PanelLayout& Layout() { return *m_layout; }
    PanelSwitches& Switches() { return *m_switches; }
    WindowTimers& Timers() { return *m_timers; }
    FolderOpener& Opener() { return *m_opener; }
    FileCommands& Files() { return *m_files; }
    ClipMarks& Clips() { return *m_clipMarks; }
    InstrumentsRelay& Instruments() { return *m_instruments; }
    PlaybackController& Playback();

    CRecordingCatalog& Catalog() { return m_catalog; }
    // The engine the window drives.
    IMediaEngine& Media() { return *m_media; }
    // The libVLC binding behind it, for what only libVLC has (its players, pictures shown).
    CVlcPlayer& Engine();
    CKeldaToolTipCtrl* ToolTips() const { return m_toolTips; }
    // A folder scan or a file operation runs: the commands on recordings and playback do nothing.
    bool IsBusy() const { return m_busy.Any(); }
    // Opens folder as OPEN does after its dialog, without remembering the folder.
    void OpenFolder(const QString& folder);
    void OpenAboutBox();
    // The menu of the top band; empty when the About text is empty.
    std::unique_ptr<QMenu> BuildTopBandMenu();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void StartEngine();
    void ConnectCommands();
    void OnWindowMessage(const CWindowMessageEvent& message);

    CTarvoSettings& m_settings;
    ShellOptions m_options;
    std::unique_ptr<IShellDialogs> m_ownDialogs;
    IShellDialogs& m_dialogs;
    CRecordingCatalog m_catalog;
    PositionSliderState m_sliderState;
    WindowBusy m_busy;
    std::unique_ptr<VlcMediaEngine> m_vlc;
    IMediaEngine* m_media;  // what playback and the window modes drive
    MainWindowControls m_controls;
    std::unique_ptr<CatalogueListing> m_listing;
    // The features, made in this order and destroyed in the reverse one.
    std::unique_ptr<WindowTimers> m_timers;
    std::unique_ptr<VideoSurfaces> m_video;
    std::unique_ptr<PanelLayout> m_layout;
    std::unique_ptr<WindowFrame> m_frame;
    std::unique_ptr<ClipMarks> m_clipMarks;
    std::unique_ptr<InstrumentsRelay> m_instruments;
    std::unique_ptr<PlaybackCommands> m_playback;
    std::unique_ptr<PanelSwitches> m_switches;
    std::unique_ptr<FolderOpener> m_opener;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<BusyInputFilter> m_busyFilter;
    CKeldaToolTipCtrl* m_toolTips = nullptr;
    bool m_painted = false;
};
