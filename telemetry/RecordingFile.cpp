/*
 * Read-only access to one regular file with two kinds of cached bytes: one held range set by Hold,
 * and a few windows of kWindowSize bytes, the least recently used reloaded first. ReadAt serves a
 * read from the held range when it covers it whole, else through a window, or straight from the
 * file when longer than a window, and zero-fills what the file cannot give. Open and Close reset
 * both caches.
 */
#include "telemetry/RecordingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

bool RecordingFile::Open(const std::string& path) {
    Close();
    int fd;
    do {
        // Interrupted opens are retried.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st {};
    // Anything but a regular file, such as a folder or device, is refused and its descriptor
    // closed.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_length = uint64_t(st.st_size);
    m_mode = uint32_t(st.st_mode);
    m_position = 0;
    for (Window& w : m_windows) w.length = 0;
    m_held.clear();
    m_fileReads = m_fileBytesRead = 0;
    return true;
}

void RecordingFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_path.clear();
    m_folderNames = nullptr;
    m_length = 0;
    m_mode = 0;
    m_position = 0;
    for (Window& w : m_windows) w.length = 0;
    m_held.clear();
    m_held.shrink_to_fit();
}

bool RecordingFile::Hold(uint64_t offset, uint64_t length) const {
    // A new hold replaces the previous one, also when it fails.
    m_held.clear();
    // Comparing length with what remains after offset keeps offset + length from overflowing.
    if (m_fd < 0 || offset > m_length || length > m_length - offset) return false;
    m_held.resize(size_t(length));
    m_heldStart = offset;
    // Bytes a window holds already cost no second read.
    for (const Window& w : m_windows) {
        if (w.length > 0 && offset >= w.start && offset + length <= w.start + w.length) {
            std::memcpy(m_held.data(), w.bytes + (offset - w.start), m_held.size());
            return true;
        }
    }
    // A short read leaves nothing held.
    if (ReadFromFile(offset, m_held.data(), m_held.size()) == m_held.size()) return true;
    m_held.clear();
    return false;
}

const uint8_t* RecordingFile::Peek(uint64_t offset, size_t n) const {
    // Returns a pointer only into bytes already held or in a window; it never reads the file.
    if (offset >= m_heldStart && offset - m_heldStart <= m_held.size() && n <= m_held.size() - (offset - m_heldStart))
        return m_held.data() + (offset - m_heldStart);
    for (const Window& w : m_windows)
        if (w.length > 0 && offset >= w.start && offset - w.start <= w.length && n <= w.length - (offset - w.start))
            return w.bytes + (offset - w.start);
    return nullptr;
}

size_t RecordingFile::ReadFromFile(uint64_t offset, uint8_t* out, size_t want) const {
    size_t got = 0;
    while (got < want) {
        const ssize_t r = ::pread(m_fd, out + got, want - got, off_t(offset + got));
        ++m_fileReads;
        // Interrupted reads are retried; end of file or an error stops the loop with what was read
        // so far.
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += size_t(r);
        m_fileBytesRead += uint64_t(r);
    }
    return got;
}

const RecordingFile::Window& RecordingFile::WindowFor(uint64_t offset, size_t want) const {
    Window* oldest = &m_windows[0];
    for (Window& w : m_windows) {
        if (w.length > 0 && offset >= w.start && offset + want <= w.start + w.length) {
            w.lastUse = ++m_uses;
            return w;
        }
        // Empty windows are taken first; among filled ones, the least recently used.
        if (w.length == 0 || (oldest->length > 0 && w.lastUse < oldest->lastUse)) oldest = &w;
    }
    oldest->start = offset;
    // The window is filled from offset up to kWindowSize bytes or the file's end, whichever is
    // nearer.
    oldest->length = ReadFromFile(offset, oldest->bytes, size_t(std::min<uint64_t>(kWindowSize, m_length - offset)));
    oldest->lastUse = ++m_uses;
    return *oldest;
}

size_t RecordingFile::ReadAt(uint64_t offset, void* buffer, size_t n) const {
    if (n == 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    if (offset >= m_heldStart && offset - m_heldStart < m_held.size() && n <= m_held.size() - (offset - m_heldStart)) {
        std::memcpy(out, m_held.data() + (offset - m_heldStart), n);
        return n;
    }
    size_t got = 0;
    if (m_fd >= 0 && offset < m_length) {
        const size_t want = size_t(std::min<uint64_t>(n, m_length - offset));
        // Reads longer than a window go straight to the file and leave the windows as they are.
        if (want > kWindowSize) {
            got = ReadFromFile(offset, out, want);
        } else {
            const Window& w = WindowFor(offset, want);
            if (offset < w.start + w.length) {  // the window starts at or before offset
                got = size_t(std::min<uint64_t>(want, w.start + w.length - offset));
                std::memcpy(out, w.bytes + (offset - w.start), got);
            }
        }
    }
    // Example: on a 100-byte file, ReadAt(90, buf, 20) copies 10 bytes, zeroes the other 10 and
    // returns 10.
    std::memset(out + got, 0, n - got);
    return got;
}

size_t RecordingFile::Read(void* buffer, size_t n) {
    const size_t got = ReadAt(m_position, buffer, n);
    // The position moves by n even when fewer bytes were read.
    m_position += n;
    return got;
}
