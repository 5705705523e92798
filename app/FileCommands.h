// SAVE, DEL, LOCK and KML: the commands on the listed recordings' files. SAVE, DEL and LOCK ask and
// report through the window's boxes in the current language; SAVE shows its progress on the status
// board and copies beside a window that keeps painting, which closes only once the copy is done.
#pragma once

#include <QObject>
#include <memory>

#include "catalogue/FileOperations.h"

class CRecordingCatalog;
class CatalogueListing;
class CStatusBoardStatic;
class CTarvoSettings;
class IShellDialogs;
class PlaybackController;
class QWidget;
class ResponsiveFileSystemCalls;
struct MainWindowControls;
struct WindowBusy;

class FileCommands : public QObject, private fileops::IFileOperationsHost {
public:
    // fileSystem: the calls SAVE, DEL and LOCK make; null: the real file system.
    FileCommands(QWidget& window, CTarvoSettings& settings, IShellDialogs& dialogs, CRecordingCatalog& catalog,
                 PlaybackController& playback, MainWindowControls& controls, CatalogueListing& listing,
                 WindowBusy& busy, const fileops::FileSystemCalls* fileSystem);
    ~FileCommands() override;

    void OnSaveAs();
    void OnDeleteFiles();
    void OnUnlockFiles();
    void OnKml();
    bool Running() const;
    // The window is closed once the running operation has ended.
    void CloseWhenDone() { m_closeWhenDone = true; }

private:
    void Run(void (fileops::CFileOperations::*operation)());

    fileops::Answer ShowMessage(const fileops::UserMessage& message) override;
    std::optional<std::string> BrowseForFolder(int titleTextId) override;
    void StopPlayback() override;
    void HideVideo() override;
    void ShowCopyProgress(int percent) override;
    void HideCopyProgress() override;
    std::vector<int> ChosenGroups() const override;
    void ListingChanged() override;

    QWidget& m_window;
    CTarvoSettings& m_settings;
    IShellDialogs& m_dialogs;
    CRecordingCatalog& m_catalog;
    PlaybackController& m_playback;
    CStatusBoardStatic& m_board;
    CatalogueListing& m_listing;
    WindowBusy& m_busy;
    std::unique_ptr<ResponsiveFileSystemCalls> m_calls;
    std::unique_ptr<fileops::CFileOperations> m_operations;
    bool m_closeWhenDone = false;
};
