/*
 * Links the file-operations logic to the main window. The host turns requests for messages, a
 * folder choice, stopping playback, refreshing the listing and copy progress into calls on the
 * window's settings, dialogs, lists, playback and status board. ResponsiveFileSystemCalls passes
 * every file-system call unchanged to an inner implementation except CopyFile. CopyFile copies on
 * a worker thread while a local event loop keeps the window's events flowing.
 */
#include "app/CTarvoFileOpsHost.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/FolderDialogs.h"
#include "app/Languages.h"
#include "app/ShellDialogs.h"
#include "controls/CStatusBoardStatic.h"
#include "playback/PlaybackController.h"

using namespace fileops;

namespace {
// Interval in milliseconds at which CopyFile checks whether the worker has finished.
constexpr int kCopyPollMs = 15;
}

// Loads the text and caption by ID and fills in the argument when it is not empty. OkCancel and
// Warning become the two dialog flags. A declined dialog maps to Cancel.
Answer CTarvoFileOpsHost::ShowMessage(const UserMessage& message) {
    QString text = m_window.m_settings.LoadText(message.textId);
    if (!message.argument.empty()) text = FormatText(text, {QString::fromStdString(message.argument)});
    const QString caption = m_window.m_settings.LoadText(message.captionId);
    const bool ok = m_window.m_dialogs->AskMessage(&m_window, caption, text, message.buttons == Buttons::OkCancel,
                                                   message.icon == Icon::Warning);
    return ok ? Answer::Ok : Answer::Cancel;
}

// The int argument is ignored; the copy-target dialog is always used.
std::optional<std::string> CTarvoFileOpsHost::BrowseForFolder(int) {
    const std::optional<QString> folder = RunCopyTargetDialog(*m_window.m_dialogs, m_window.m_settings, &m_window);
    if (!folder) return std::nullopt;
    return folder->toStdString();
}

void CTarvoFileOpsHost::StopPlayback() { m_window.m_playback->StopPlayback(); }

void CTarvoFileOpsHost::HideVideo() { m_window.m_playback->HideVideo(); }

std::vector<int> CTarvoFileOpsHost::ChosenGroups() const { return m_window.m_lists.ChosenGroups(); }

void CTarvoFileOpsHost::ListingChanged() { m_window.ShowListing(); }

void CTarvoFileOpsHost::ShowCopyProgress(int percent) {
    auto* board = qobject_cast<CStatusBoardStatic*>(m_window.Control(ControlId::kStatusBoard));
    if (!board) return;
    board->SetValue(percent);
    // For example, 42 gives "42 %". repaint draws at once instead of waiting for a later paint
    // event.
    board->SetText(QString::asprintf("%d %c", percent, '%'));
    board->show();
    board->raise();
    board->repaint();
}

void CTarvoFileOpsHost::HideCopyProgress() {
    if (QWidget* board = m_window.Control(ControlId::kStatusBoard)) board->hide();
}

uint32_t ResponsiveFileSystemCalls::GetAttributes(const std::string& path) const { return Inner().GetAttributes(path); }
bool ResponsiveFileSystemCalls::SetAttributes(const std::string& path, uint32_t attributes) const {
    return Inner().SetAttributes(path, attributes);
}
bool ResponsiveFileSystemCalls::RemoveFile(const std::string& path) const { return Inner().RemoveFile(path); }
bool ResponsiveFileSystemCalls::IsDirectory(const std::string& path) const { return Inner().IsDirectory(path); }
bool ResponsiveFileSystemCalls::Exists(const std::string& path) const { return Inner().Exists(path); }
bool ResponsiveFileSystemCalls::MakeDirectory(const std::string& path) const { return Inner().MakeDirectory(path); }
bool ResponsiveFileSystemCalls::SameFile(const std::string& a, const std::string& b) const { return Inner().SameFile(a, b); }
bool ResponsiveFileSystemCalls::Rename(const std::string& from, const std::string& to) const {
    return Inner().Rename(from, to);
}

// The worker writes ok and then sets done with release ordering. The acquire loads in the timer
// and before exec make ok visible here. While the loop waits, the window's events, including
// clicks, are still handled.
bool ResponsiveFileSystemCalls::CopyFile(const std::string& source, const std::string& destination) const {
    std::atomic<bool> done{false};
    bool ok = false;
    std::thread worker([&] {
        ok = Inner().CopyFile(source, destination);
        done.store(true, std::memory_order_release);
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done.load(std::memory_order_acquire)) loop.quit();
    });
    poll.start(kCopyPollMs);
    // Checked before exec, so a copy that has already finished does not wait for a timer tick.
    if (!done.load(std::memory_order_acquire)) loop.exec();
    // Joined only after the loop exits, so ok is read once the worker has ended.
    worker.join();
    return ok;
}
