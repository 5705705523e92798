/*
 * Carries out copy, delete and unlock for the chosen groups through FileSystemCalls, which is the
 * real file system unless another is passed in. It asks the host for confirmations, folders and
 * progress. Each action first marks the chosen groups in the catalogue. Delete and unlock then
 * edit a copy of the entries and hand it to Rebuild, which adopts it as a fresh scan and tells the
 * host the listing changed. A copy is written to a hidden temporary name beside the target,
 * checked against the source's size and synced, and only then renamed into place.
 */
#include "catalogue/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "catalogue/FileAttributes.h"

namespace fileops {

namespace {

// Owns one descriptor; Close gives it up so the destructor does not close it twice, and returns
// close's result so a failed close can fail the copy.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    bool Close() {
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

// Loops over partial writes and retries on EINTR; any other error fails the whole write.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Built once, on first use.
const FileSystemCalls& RealFileSystem() {
    static const FileSystemCalls calls;
    return calls;
}

}  // namespace

uint32_t FileSystemCalls::GetAttributes(const std::string& path) const { return fileattr::Get(path); }

bool FileSystemCalls::SetAttributes(const std::string& path, uint32_t attributes) const {
    return fileattr::Set(path, attributes);
}

bool FileSystemCalls::RemoveFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

bool FileSystemCalls::IsDirectory(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileSystemCalls::Exists(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool FileSystemCalls::MakeDirectory(const std::string& path) const {
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool FileSystemCalls::SameFile(const std::string& a, const std::string& b) const {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

ssize_t FileSystemCalls::ReadSource(int fd, void* buffer, size_t size) const { return ::read(fd, buffer, size); }

// Reads through ReadSource, so a replacement can feed the stream; copied counts the bytes written,
// and a read of 0 ends the stream.
bool FileSystemCalls::Stream(int in, int out, uint64_t& copied) const {
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ReadSource(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!WriteAll(out, buffer.data(), size_t(n))) return false;
        copied += uint64_t(n);
    }
}

bool FileSystemCalls::CopyFile(const std::string& source, const std::string& destination) const {
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0) return false;
    struct stat before {};
    if (::fstat(in.fd, &before) != 0) return false;
    // O_EXCL fails when the name already exists, so this never writes over a file; the 0600 mode
    // holds until fchmod gives the source's mode.
    Fd out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.fd < 0) return false;
    uint64_t copied = 0;
    if (!Stream(in.fd, out.fd, copied)) return false;
    // A source that lost bytes while it was read (a card pulled, a file cut) gives a short copy.
    struct stat after {};
    if (::fstat(in.fd, &after) != 0) return false;
    // For example, 1000 bytes at open but 800 copied makes the copy fail.
    if (copied < uint64_t(before.st_size) || copied < uint64_t(after.st_size)) return false;
    // Synced before CopyOne renames it into place.
    if (::fsync(out.fd) != 0) return false;
    // What the camera set: the permission bits (read-only stays read-only) and the file times.
    const struct timespec times[2] = {after.st_atim, after.st_mtim};
    if (::futimens(out.fd, times) != 0) return false;
    // A FAT target takes only the write bits: there the read-only attribute carries the protection.
    const bool modeKept = ::fchmod(out.fd, after.st_mode & 07777) == 0;
    if (!out.Close()) return false;
    // A mode that could not be set still counts as success when the source was writable, or when
    // read-only can be set through the attributes.
    return modeKept || (after.st_mode & S_IWUSR) || fileattr::SetReadOnly(destination, true);
}

bool FileSystemCalls::Rename(const std::string& from, const std::string& to) const {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Exactly one slash joins the parts: "a" and "/b/c" give "a/b/c"; an empty folder returns relative
// unchanged.
std::string JoinPath(const std::string& folder, const std::string& relative) {
    if (folder.empty()) return relative;
    std::string out = folder;
    if (out.back() != '/') out += '/';
    size_t skip = 0;
    while (skip < relative.size() && relative[skip] == '/') ++skip;
    return out + relative.substr(skip);
}

// "/x/clip.mp4" gives "/x/.clip.mp4.copying": the dot hides it, and it stays in the same folder as
// the target it is renamed to.
std::string TemporaryCopyName(const std::string& destination) {
    const size_t slash = destination.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return destination.substr(0, nameStart) + "." + destination.substr(nameStart) + ".copying";
}

CFileOperations::CFileOperations(CRecordingCatalog& catalog, IFileOperationsHost& host,
                                 const FileSystemCalls* fs)
    : m_catalog(catalog),
      m_host(host),
      m_fs(fs ? *fs : RealFileSystem()) {}

// The empty case is shown as a message and counts as handled, so the calling action returns early.
bool CFileOperations::CatalogueEmpty() {
    if (!m_catalog.IsEmpty()) return false;
    m_host.ShowMessage({kTextEmptyList, kTextOk});
    return true;
}

bool CFileOperations::MarkChosenGroups() { return m_catalog.MarkGroups(m_host.ChosenGroups()); }

void CFileOperations::OnSaveAs() {
    if (CatalogueEmpty()) return;
    m_host.StopPlayback();
    // A cancelled browse copies nothing, but the video is still hidden below.
    if (const std::optional<std::string> folder = m_host.BrowseForFolder(kTextSelectFolder)) {
        if (m_fs.IsDirectory(*folder)) {
            if (!CopyMarked(*folder)) m_host.ShowMessage({kTextNothingMarked, kTextConfirmSelection});
        } else {
            m_host.ShowMessage({kTextNoFolder, kTextWarning, Buttons::Ok, Icon::Warning});
        }
    }
    m_host.HideVideo();
}

void CFileOperations::OnDeleteFiles() {
    if (CatalogueEmpty()) return;
    // Checked before playback stops or the user is asked, so choosing a protected recording
    // changes nothing.
    if (HasProtectedInMarked()) {
        m_host.ShowMessage({kTextEventNotDeletable, kTextDeleteFiles});
        return;
    }
    m_host.StopPlayback();
    m_host.HideVideo();
    if (m_host.ShowMessage({kTextSureToDelete, kTextDeleteFiles, Buttons::OkCancel}) != Answer::Ok) return;
    if (!DeleteMarked()) m_host.ShowMessage({kTextNothingMarked, kTextConfirmSelection});
}

void CFileOperations::OnUnlockFiles() {
    if (CatalogueEmpty()) return;
    if (!UnlockMarked()) m_host.ShowMessage({kTextNothingMarked, kTextConfirmSelection});
}

void CFileOperations::CreateLevels(const std::string& folder) {
    // Creates each prefix ending in "/", starting at index 1 so a leading "/" is not one: "/t/a/b"
    // gives "/t/", "/t/a/", then "/t/a/b". Failures here are ignored, and a folder still missing
    // then fails the copy that follows.
    for (size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1))
        if (!m_fs.Exists(folder.substr(0, end + 1))) m_fs.MakeDirectory(folder.substr(0, end + 1));
    if (!folder.empty() && folder.back() != '/' && !m_fs.Exists(folder)) m_fs.MakeDirectory(folder);
}

CFileOperations::CopyResult CFileOperations::CopyOne(const std::string& source, const std::string& destination) {
    // The recording's own file: copying would only destroy it.
    if (m_fs.SameFile(source, destination)) return CopyResult::Copied;
    if (m_fs.Exists(destination)) {
        const UserMessage ask{kTextAlreadyExists, kTextConfirmOverwrite, Buttons::OkCancel, Icon::None,
                              destination};
        // Declining keeps the existing file, and the recording's companions are skipped as well.
        if (m_host.ShowMessage(ask) != Answer::Ok) return CopyResult::Skipped;
    }
    // Written under another name first, so an interrupted copy never stands under the recording's name.
    const std::string temporary = TemporaryCopyName(destination);
    // A leftover temporary from an interrupted copy would make the real CopyFile's exclusive open
    // fail.
    if (m_fs.Exists(temporary)) m_fs.RemoveFile(temporary);
    if (m_fs.CopyFile(source, temporary) && m_fs.Rename(temporary, destination)) return CopyResult::Copied;
    // Removes whatever CopyFile or Rename left behind.
    m_fs.RemoveFile(temporary);
    return CopyResult::Failed;
}

bool CFileOperations::CopyMarked(const std::string& target) {
    // Returns false when nothing is chosen; the caller then reports that nothing is marked.
    if (!MarkChosenGroups()) return false;
    const std::vector<RecordingGroup>& groups = m_catalog.Groups();
    const std::vector<RecordingEntry>& entries = m_catalog.Entries();
    int total = 0;
    for (const RecordingGroup& g : groups)
        if (g.marked) total += g.entryCount;
    m_host.ShowCopyProgress(0);
    int done = 0;
    bool askOnFailure = true;  // the first failure asks; after "go on" the rest are copied without asking
    for (const RecordingGroup& g : groups) {
        if (!g.marked) continue;
        for (int i = g.firstEntry; i < g.firstEntry + g.entryCount; ++i) {
            const RecordingEntry& e = entries[size_t(i)];
            const std::string folder = JoinPath(target, e.subFolder);
            if (!m_fs.IsDirectory(folder)) CreateLevels(folder);
            // The recording, then the files beside it that hold its telemetry, next to its copy.
            std::string failed;
            CopyResult copied = CopyOne(e.Path(), JoinPath(folder, e.fileName));
            if (copied == CopyResult::Failed) failed = e.Path();
            // Companions follow unless the recording was skipped; they are still tried after a
            // failure, but only the first failed path is reported.
            for (size_t c = 0; c < e.companions.size() && copied != CopyResult::Skipped; ++c)
                if (CopyOne(e.CompanionPath(c), JoinPath(folder, e.companions[c])) == CopyResult::Failed &&
                    failed.empty())
                    failed = e.CompanionPath(c);
            if (!failed.empty() && askOnFailure) {
                askOnFailure = false;
                // The board still shows how far the copy got while the question is up.
                if (done + 1 == total) {
                    // On the last file there is nothing left to go on with, so only a warning is
                    // shown.
                    m_host.ShowMessage({kTextCopyFailed, kTextWarning, Buttons::Ok, Icon::Warning, failed});
                } else if (m_host.ShowMessage({kTextCopyFailedGoOn, kTextWarning, Buttons::OkCancel, Icon::Warning,
                                               failed}) != Answer::Ok) {
                    // Refusing to go on stops the copy but still returns true, because something
                    // was marked.
                    m_host.HideCopyProgress();
                    return true;
                }
            }
            ++done;
            // With 3 files the progress reads 33, 66, then 100.
            m_host.ShowCopyProgress(total > 0 ? std::min(100, done * 100 / total) : 100);
        }
    }
    m_host.HideCopyProgress();
    return true;
}

bool CFileOperations::HasProtectedInMarked() {
    if (!MarkChosenGroups()) return false;
    const std::vector<RecordingEntry>& entries = m_catalog.Entries();
    // Whatever its kind: a recording is protected exactly when the lists show its padlock.
    for (const RecordingGroup& g : m_catalog.Groups()) {
        if (!g.marked) continue;
        for (int i = g.firstEntry; i < g.firstEntry + g.entryCount; ++i)
            if (entries[size_t(i)].lockFlags != 0) return true;
    }
    return false;
}

bool CFileOperations::DeleteMarked() {
    if (!MarkChosenGroups()) return false;
    // The edits go to a copy; the groups still index the original order, which erasing from last
    // to first keeps valid.
    std::vector<RecordingEntry> remaining = m_catalog.Entries();
    const std::vector<RecordingGroup>& groups = m_catalog.Groups();
    bool deletedAny = false;
    // Last to first, so an erased entry never shifts one still to be visited.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if (!g->marked) continue;
        for (int i = g->firstEntry + g->entryCount - 1; i >= g->firstEntry; --i) {
            const RecordingEntry& e = remaining[size_t(i)];
            if (e.lockFlags != 0) continue;  // protected: only LOCK frees it, files beside it included
            // A recording that cannot be removed keeps its entry and its companions.
            if (!RemoveOne(e.Path())) continue;
            // The files beside it go with it; without the recording they belong to nothing.
            for (size_t c = 0; c < e.companions.size(); ++c) RemoveOne(e.CompanionPath(c));
            remaining.erase(remaining.begin() + i);
            deletedAny = true;
        }
    }
    // Only an actual deletion rebuilds; the result is true even when every marked recording was
    // protected or could not be removed.
    if (deletedAny) Rebuild(std::move(remaining));
    return true;
}

// Read-only is cleared before the removal; if the removal fails and the flag was set and cleared
// here, it is put back.
bool CFileOperations::RemoveOne(const std::string& path) {
    const uint32_t attributes = m_fs.GetAttributes(path);
    const bool written =
        attributes != fileattr::kInvalid && m_fs.SetAttributes(path, attributes & ~fileattr::kReadOnly);
    const bool unprotected = written && (attributes & fileattr::kReadOnly);
    if (m_fs.RemoveFile(path)) return true;
    if (unprotected) m_fs.SetAttributes(path, attributes);  // the file stays, so does its protection
    return false;
}

bool CFileOperations::UnlockMarked() {
    if (!MarkChosenGroups()) return false;
    std::vector<RecordingEntry> entries = m_catalog.Entries();
    // True only when the attribute write went through.
    const auto clearReadOnly = [this](const std::string& path) {
        const uint32_t attributes = m_fs.GetAttributes(path);
        return attributes != fileattr::kInvalid &&
               m_fs.SetAttributes(path, attributes & ~fileattr::kReadOnly);
    };
    for (const RecordingGroup& g : m_catalog.Groups()) {
        if (!g.marked) continue;
        for (int i = g.firstEntry; i < g.firstEntry + g.entryCount; ++i) {
            RecordingEntry& e = entries[size_t(i)];
            // Each flag is dropped only if clearing read-only succeeded, so the lists never lose a
            // padlock the file still has; both flags refer to the same file, so the second call
            // repeats the clear.
            for (const int flag : {kLockManual, kLockGSensor})
                if ((e.lockFlags & flag) && clearReadOnly(e.Path())) e.lockFlags &= ~flag;
        }
    }
    // Regrouping the unchanged order gives the same groups, with lock flags taken from their recordings.
    Rebuild(std::move(entries));
    return true;
}

// An empty list clears the catalogue instead of adopting an empty scan; otherwise the entries are
// adopted as a scan tagged with the current scan counter.
void CFileOperations::Rebuild(std::vector<RecordingEntry>&& entries) {
    if (entries.empty()) {
        m_catalog.ClearCatalog();
    } else {
        ScanOutcome outcome;
        outcome.sourceExists = true;
        outcome.scanned = m_catalog.ScanCounter();
        outcome.entries = std::move(entries);
        m_catalog.AdoptScan(std::move(outcome));
    }
    m_host.ListingChanged();
}

}  // namespace fileops
