// The order of events around the main window's timers, in place of stopwatches: what the window shows
// right after each tick of a timer.
#pragma once

#include <QMetaObject>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class CTarvoDlg;

// The delayed-open timer's ticks from now on, each with the ticks the open had left after it and the
// recording open then.
class DelayedOpenTicks {
public:
    explicit DelayedOpenTicks(CTarvoDlg& window);
    ~DelayedOpenTicks();
    struct Tick {
        int ticksLeft;
        std::string opened;  // the playing path, empty before the open
    };
    const std::vector<Tick>& Ticks() const { return m_ticks; }
    // Nothing was open before the tick that ran the count down from `ticks` to 0, and that tick opened
    // the recording: the open waited exactly its ticks of the timer.
    ::testing::AssertionResult OpenedAfter(int ticks) const;

private:
    QMetaObject::Connection m_connection;
    std::vector<Tick> m_ticks;
};

// The seek timer's ticks from now on, each with the seek still pending after it.
class SeekTicks {
public:
    explicit SeekTicks(CTarvoDlg& window);
    ~SeekTicks();
    const std::vector<int64_t>& PendingAfter() const { return m_pending; }
    // The first tick applied the pending seek: nothing was pending after it.
    ::testing::AssertionResult AppliedAtTheFirstTick() const;

private:
    QMetaObject::Connection m_connection;
    std::vector<int64_t> m_pending;
};
