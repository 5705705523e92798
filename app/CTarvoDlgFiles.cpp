// SAVE, DEL, LOCK and KML: the commands that act on the listed recordings' files.
#include <QTimer>

#include "app/CTarvoDlg.h"
#include "app/CTarvoFileOpsHost.h"
#include "app/CTarvoSettings.h"
#include "app/KmlFolder.h"
#include "app/Languages.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "map/core/KmlWriter.h"
#include "telemetry/TelemetryTrack.h"

// Builds the host before the operations object, which receives it by reference; the copy wrapper
// around the configured file system stays owned here in m_copyCalls and is handed over as a raw
// pointer.
void CTarvoDlg::CreateFileOperations() {
    m_fileOpsHost = std::make_unique<CTarvoFileOpsHost>(*this);
    m_copyCalls = std::make_unique<ResponsiveFileSystemCalls>(m_options.fileSystem);
    m_fileOps = std::make_unique<fileops::CFileOperations>(m_catalog, *m_fileOpsHost, m_copyCalls.get());
}

// Calls one member of CFileOperations through a pointer to member, with m_fileOperationRunning set
// while it runs. If m_closeAfterFileOperation was set by then, the flag is cleared and close() is
// queued with a zero-delay timer, so the window closes only after this call has returned to the
// event loop.
void CTarvoDlg::RunFileOperation(void (fileops::CFileOperations::*operation)()) {
    if (IsBusy()) return;
    m_fileOperationRunning = true;
    (m_fileOps.get()->*operation)();
    m_fileOperationRunning = false;
    if (m_closeAfterFileOperation) {
        m_closeAfterFileOperation = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void CTarvoDlg::OnSaveAs() { RunFileOperation(&fileops::CFileOperations::OnSaveAs); }
void CTarvoDlg::OnDeleteFiles() { RunFileOperation(&fileops::CFileOperations::OnDeleteFiles); }
void CTarvoDlg::OnUnlockFiles() { RunFileOperation(&fileops::CFileOperations::OnUnlockFiles); }

// Exports one recording's GPS points as KML into the folder GetKmlFolder gives and reports the
// result in a message box. The box lambda puts the path into the text only when a path is given.
void CTarvoDlg::OnKml() {
    if (IsBusy()) return;
    const auto box = [this](int textId, int captionId, const QString& path) {
        QString text = m_settings.LoadText(textId);
        if (!path.isEmpty()) text = FormatText(text, {path});
        m_dialogs->AskMessage(this, m_settings.LoadText(captionId), text, false, false);
    };
    // With an empty catalogue, only the no-files message is shown and nothing is exported.
    if (m_catalog.IsEmpty()) return box(TextId::kNoFiles, TextId::kOkCaption, {});
    QString folder;
    GetKmlFolder(folder);
    // Before the first recording is opened, the first one listed is exported.
    int entry = m_catalog.GetCurrentEntry();
    if (entry < 0) entry = 0;
    const RecordingEntry& recording = m_catalog.Entries()[size_t(entry)];
    TelemetryTrack track;
    ReadTelemetryTrack(recording.Path(), recording.info, track);  // a recording without a track gives an empty one
    std::string path;
    // ExportKml fills path, which goes into the message on success and on failure alike.
    const bool ok = ExportKml(folder.toStdString(), recording, track.gps, path);
    box(ok ? TextId::kKmlSaved : TextId::kKmlFailed, TextId::kKmlCaption, QString::fromStdString(path));
}
