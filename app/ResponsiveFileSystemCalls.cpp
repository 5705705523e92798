/*
 * Forwards every call to the inner FileSystemCalls, or to its own real one when none was given.
 * CopyFile alone differs: the copy runs on a worker thread while a local QEventLoop keeps handling
 * the window's events. The loop quits once a 15 ms poll sees that the copy is done.
 */
#include "app/ResponsiveFileSystemCalls.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {
constexpr int kCopyPollMs = 15;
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

bool ResponsiveFileSystemCalls::CopyFile(const std::string& source, const std::string& destination) const {
    std::atomic<bool> done{false};
    bool ok = false;
    std::thread worker([&] {
        ok = Inner().CopyFile(source, destination);
        // The release pairs with the acquire loads in the poll.
        done.store(true, std::memory_order_release);
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done.load(std::memory_order_acquire)) loop.quit();
    });
    poll.start(kCopyPollMs);
    // Skips the loop when the copy has already ended; a copy that ends just after this check is
    // caught by the next tick.
    if (!done.load(std::memory_order_acquire)) loop.exec();
    // The worker refers to locals by reference, so it must finish before they go out of scope.
    worker.join();
    return ok;
}
