// Read-only access to a recording: opened without write access, never written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FolderNames;

class RecordingFile {
public:
    RecordingFile() = default;
    ~RecordingFile() { Close(); }
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    bool Open(const std::string& path);  // read-only; false when the file cannot be opened
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // The path it was opened with ("" when closed): readers find files beside a recording by it.
    const std::string& Path() const { return m_path; }
    // The listing of the recording's folder when the caller read it already (kept by the caller, for as
    // long as the file is open): files beside the recording are then looked up there. Null otherwise.
    void SetFolderNames(const FolderNames* names) { m_folderNames = names; }
    const FolderNames* FolderListing() const { return m_folderNames; }

    uint64_t GetLength() const { return m_length; }
    // The file's mode bits as it was opened (type and permissions, as stat gives them).
    uint32_t Mode() const { return m_mode; }
    uint64_t GetPosition() const { return m_position; }
    void Seek(uint64_t position) { m_position = position; }

    // Reads up to n bytes at the position and moves the position by n. Bytes past the end of the file
    // (or that could not be read) are zero-filled; returns the number of bytes really read.
    size_t Read(void* buffer, size_t n);
    // Reads at an absolute offset without moving the position.
    size_t ReadAt(uint64_t offset, void* buffer, size_t n) const;

    // Keeps bytes [offset, offset + length) of the file in memory, read at once, and serves the reads
    // that lie wholly inside them from there until the file is closed or another part is held (the movie
    // box, which every reader walks). False, and nothing held, when they cannot all be read.
    bool Hold(uint64_t offset, uint64_t length) const;
    // The n bytes at offset where they are held or lie in a window already read, else null: a look that
    // costs no read and no copy. Valid until the next read.
    const uint8_t* Peek(uint64_t offset, size_t n) const;

    // What reading has cost since the file was opened: reads made from the file and the bytes they
    // brought (the window's read-ahead included).
    uint64_t FileReads() const { return m_fileReads; }
    uint64_t FileBytesRead() const { return m_fileBytesRead; }

private:
    // The readers ask for many small pieces that lie close together (atom headers, small atoms); they are
    // served from a window of the file read ahead of the first of them. A few windows are kept, so that
    // readers going back and forth between the head and the movie box read each only once; the one used
    // least recently is replaced.
    static constexpr size_t kWindowSize = 4096;
    static constexpr size_t kWindows = 6;
    struct Window {
        uint64_t start = 0;
        size_t length = 0;  // 0: nothing held
        uint64_t lastUse = 0;
        uint8_t bytes[kWindowSize];
    };
    size_t ReadFromFile(uint64_t offset, uint8_t* out, size_t want) const;
    const Window& WindowFor(uint64_t offset, size_t want) const;

    mutable std::vector<uint8_t> m_held;
    mutable uint64_t m_heldStart = 0;
    int m_fd = -1;
    std::string m_path;
    const FolderNames* m_folderNames = nullptr;
    uint64_t m_length = 0;
    uint64_t m_position = 0;
    uint32_t m_mode = 0;
    mutable Window m_windows[kWindows];
    mutable uint64_t m_uses = 0;
    mutable uint64_t m_fileReads = 0;
    mutable uint64_t m_fileBytesRead = 0;
};
