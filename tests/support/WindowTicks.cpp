/*
 * Records the playback state on each Ticked signal of the window's delayed-open or apply-seek
 * timer, through a connection held for the recorder's lifetime. The lambdas hold the window by
 * reference, so a recorder must go before its window.
 */
#include "tests/support/WindowTicks.h"

#include "app/CTarvoDlg.h"
#include "app/WindowTimers.h"
#include "common/TimerIds.h"
#include "playback/PlaybackController.h"

DelayedOpenTicks::DelayedOpenTicks(CTarvoDlg& window) {
    m_connection = QObject::connect(&window.Timers(), &WindowTimers::Ticked, [this, &window](int id) {
        if (id == TimerId::kDelayedOpen)
            m_ticks.push_back({window.Playback().DelayedOpenTicks(), window.Playback().CurrentPath()});
    });
}

DelayedOpenTicks::~DelayedOpenTicks() { QObject::disconnect(m_connection); }

::testing::AssertionResult DelayedOpenTicks::OpenedAfter(int ticks) const {
    size_t opening = 0;
    while (opening < m_ticks.size() && m_ticks[opening].opened.empty()) ++opening;
    if (opening == m_ticks.size()) return ::testing::AssertionFailure() << "no tick opened a recording";
    if (m_ticks[opening].ticksLeft != 0)
        return ::testing::AssertionFailure() << "opened at a tick that left " << m_ticks[opening].ticksLeft;
    // The ticks before it counted down ticks - 1 .. 1 with nothing open.
    for (int left = 1; left < ticks; ++left) {
        // Too few earlier ticks fail first, so the index never goes below zero.
        if (opening < size_t(left) || m_ticks[opening - size_t(left)].ticksLeft != left)
            return ::testing::AssertionFailure() << "the tick " << left << " before the open did not leave " << left;
    }
    return ::testing::AssertionSuccess();
}

SeekTicks::SeekTicks(CTarvoDlg& window) {
    m_connection = QObject::connect(&window.Timers(), &WindowTimers::Ticked, [this, &window](int id) {
        if (id == TimerId::kApplySeek) m_pending.push_back(window.Playback().PendingSeekMs());
    });
}

SeekTicks::~SeekTicks() { QObject::disconnect(m_connection); }

::testing::AssertionResult SeekTicks::AppliedAtTheFirstTick() const {
    if (m_pending.empty()) return ::testing::AssertionFailure() << "the seek timer never ticked";
    if (m_pending.front() != 0)
        return ::testing::AssertionFailure() << "still pending after the first tick: " << m_pending.front();
    return ::testing::AssertionSuccess();
}
