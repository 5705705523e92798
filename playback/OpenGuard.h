// An open in progress that list open requests wait for: begun by a list open or by OPEN, ended by the
// engine's first time report (on the engine's thread), an engine error or the guard's timer.
#pragma once

#include <atomic>

class OpenGuard {
public:
    bool IsPending() const { return m_openPending.load() != 0; }
    void Begin() { m_openPending = 1; }
    void End() { m_openPending = 0; }

private:
    std::atomic<int> m_openPending{0};
};
