/*
 * Starts a watcher thread that waits up to the limit for the destructor's signal; if it never
 * comes, it prints what hung to stderr and aborts the whole process.
 */
#include "tests/support/HangGuard.h"

#include <cstdio>
#include <cstdlib>

HangGuard::HangGuard(std::string what, std::chrono::seconds limit) {
    m_watch = std::thread([this, what = std::move(what), limit] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_done.wait_for(lock, limit, [this] { return m_ended; })) return;
        std::fprintf(stderr, "hang: %s has not ended after %lld s\n", what.c_str(), static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::abort();
    });
}

HangGuard::~HangGuard() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
    }
    m_done.notify_all();
    m_watch.join();
}
