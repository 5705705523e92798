/*
 * Serves the SAVE, DEL, LOCK and KML commands and acts as the host for CFileOperations. It answers
 * the operations' requests with boxes, the copy target dialog, playback calls, the status board
 * and list refreshes. File-system calls pass through ResponsiveFileSystemCalls over the given
 * calls. Each command first checks WindowBusy and returns when anything is running, and the file
 * operations hold the fileOperation flag for their whole run.
 */
#include "app/FileCommands.h"

#include <QTimer>
#include <QWidget>

#include "app/CTarvoSettings.h"
#include "app/CatalogueListing.h"
#include "app/FolderDialogs.h"
#include "app/KmlFolder.h"
#include "app/Languages.h"
#include "app/MainWindowControls.h"
#include "app/ResponsiveFileSystemCalls.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "app/WindowBusy.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/CStatusBoardStatic.h"
#include "map/core/KmlWriter.h"
#include "playback/PlaybackController.h"
#include "telemetry/TelemetryTrack.h"

using namespace fileops;

FileCommands::FileCommands(QWidget& window, CTarvoSettings& settings, IShellDialogs& dialogs,
                           CRecordingCatalog& catalog, PlaybackController& playback, MainWindowControls& controls,
                           CatalogueListing& listing, WindowBusy& busy, const FileSystemCalls* fileSystem)
    : m_window(window),
      m_settings(settings),
      m_dialogs(dialogs),
      m_catalog(catalog),
      m_playback(playback),
      m_board(*controls.statusBoard),
      m_listing(listing),
      m_busy(busy),
      m_calls(std::make_unique<ResponsiveFileSystemCalls>(fileSystem)),
      m_operations(std::make_unique<CFileOperations>(m_catalog, static_cast<IFileOperationsHost&>(*this),
                                                     m_calls.get())) {}

FileCommands::~FileCommands() = default;

bool FileCommands::Running() const { return m_busy.fileOperation; }

void FileCommands::Run(void (CFileOperations::*operation)()) {
    if (m_busy.Any()) return;
    m_busy.fileOperation = true;
    (m_operations.get()->*operation)();
    m_busy.fileOperation = false;
    // The close runs from the event loop through a zero-delay timer, after this call and its
    // callers have returned.
    if (m_closeWhenDone) {
        m_closeWhenDone = false;
        QTimer::singleShot(0, &m_window, [this] { m_window.close(); });
    }
}

void FileCommands::OnSaveAs() { Run(&CFileOperations::OnSaveAs); }
void FileCommands::OnDeleteFiles() { Run(&CFileOperations::OnDeleteFiles); }
void FileCommands::OnUnlockFiles() { Run(&CFileOperations::OnUnlockFiles); }

void FileCommands::OnKml() {
    if (m_busy.Any()) return;
    const auto box = [this](int textId, int captionId, const QString& path) {
        QString text = m_settings.LoadText(textId);
        if (!path.isEmpty()) text = FormatText(text, {path});
        m_dialogs.AskMessage(&m_window, m_settings.LoadText(captionId), text, false, false);
    };
    if (m_catalog.IsEmpty()) return box(TextId::kNoFiles, TextId::kOkCaption, {});
    QString folder;
    // Its result is not checked; the folder it leaves is used either way.
    GetKmlFolder(folder);
    // Before the first recording is opened, the first one listed is exported.
    int entry = m_catalog.GetCurrentEntry();
    // The catalogue is not empty here, so index 0 exists.
    if (entry < 0) entry = 0;
    const RecordingEntry& recording = m_catalog.Entries()[size_t(entry)];
    TelemetryTrack track;
    ReadTelemetryTrack(recording.Path(), recording.info, track);  // a recording without a track gives an empty one
    std::string path;
    const bool ok = ExportKml(folder.toStdString(), recording, track.gps, path);
    // The box names the path ExportKml reported; an empty path leaves the text unformatted.
    box(ok ? TextId::kKmlSaved : TextId::kKmlFailed, TextId::kKmlCaption, QString::fromStdString(path));
}

Answer FileCommands::ShowMessage(const UserMessage& message) {
    QString text = m_settings.LoadText(message.textId);
    // The argument fills the text only when present. OkCancel gives a two-button box and Warning
    // gives the warning icon, and a false answer reads as Cancel.
    if (!message.argument.empty()) text = FormatText(text, {QString::fromStdString(message.argument)});
    const QString caption = m_settings.LoadText(message.captionId);
    const bool ok = m_dialogs.AskMessage(&m_window, caption, text, message.buttons == Buttons::OkCancel,
                                         message.icon == Icon::Warning);
    return ok ? Answer::Ok : Answer::Cancel;
}

// The title id is ignored because the copy target dialog supplies its own texts; cancelling gives
// nullopt.
std::optional<std::string> FileCommands::BrowseForFolder(int) {
    const std::optional<QString> folder = RunCopyTargetDialog(m_dialogs, m_settings, &m_window);
    if (!folder) return std::nullopt;
    return folder->toStdString();
}

void FileCommands::StopPlayback() { m_playback.StopPlayback(); }

void FileCommands::HideVideo() { m_playback.HideVideo(); }

void FileCommands::ShowCopyProgress(int percent) {
    m_board.SetValue(percent);
    // For example, 42 shows as "42 %"; repaint paints at once rather than waiting for the event
    // loop.
    m_board.SetText(QString::asprintf("%d %c", percent, '%'));
    m_board.show();
    m_board.raise();
    m_board.repaint();
}

void FileCommands::HideCopyProgress() { m_board.hide(); }

std::vector<int> FileCommands::ChosenGroups() const { return m_listing.ChosenGroups(); }

void FileCommands::ListingChanged() {
    // The lists are refreshed first, then playback learns of the change.
    m_listing.ShowListing();
    m_playback.OnCatalogueChanged();
}
