// OPEN: the folder dialog, the scan of the chosen folder on its own thread while the window stays
// usable (its count of files handled shown on the video surface), and the delayed start of the
// earliest recording; a folder named on the command line takes the same way.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class CRecordingCatalog;
class CatalogueListing;
class CTarvoSettings;
class FolderScanTask;
class IMediaEngine;
class IShellDialogs;
class PlaybackController;
class QTimer;
class VideoSurfaces;
class QWidget;
class FolderSource;
struct WindowBusy;

class FolderOpener : public QObject {
public:
    // source: where folders are listed; null: the real file system. window owns the dialog.
    FolderOpener(QWidget& window, CTarvoSettings& settings, IShellDialogs& dialogs, CRecordingCatalog& catalog,
                 CatalogueListing& listing, PlaybackController& playback, IMediaEngine& media, VideoSurfaces& video,
                 WindowBusy& busy, const FolderSource* source);
    ~FolderOpener() override;

    void OnOpen();
    // Opens folder as OPEN does after its dialog, without remembering the folder.
    void OpenFolder(const QString& folder);
    // Ends a scan in progress without listing anything (the window closes).
    void StopScan();
    bool IsScanning() const { return m_scan != nullptr; }
    const QString& SourcePath() const { return m_sourcePath; }

protected:
    // The scan's thread posts its end here.
    bool event(QEvent* event) override;

private:
    bool PrepareOpen();
    void BeginOpen(const QString& folder);
    void OnScanFinished();

    QWidget& m_window;
    CTarvoSettings& m_settings;
    IShellDialogs& m_dialogs;
    CRecordingCatalog& m_catalog;
    CatalogueListing& m_listing;
    PlaybackController& m_playback;
    IMediaEngine& m_media;
    VideoSurfaces& m_video;
    WindowBusy& m_busy;
    const FolderSource* m_source;
    QString m_sourcePath;
    std::unique_ptr<FolderScanTask> m_scan;
    QTimer* m_scanCounter = nullptr;
    bool m_videoShownForScan = false;
};
