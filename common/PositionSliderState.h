// The position slider as the rest of the window reads it. The slider publishes its dead zone as it
// lays out (positions Offset()..kMax stand for playing times 0..length) and the centre of its thumb as
// it moves; the G-sensor curve draws its cursor there while a seek is previewed. The engine's thread
// reads the dead zone for the slider position of a time report.
#pragma once

#include <atomic>
#include <cstdint>

class PositionSliderState {
public:
    static constexpr int kMax = 1000;
    static constexpr int kDeadZoneNumerator = 17760;

    // Slider units in the dead zone for a slider width in pixels.
    static constexpr int DeadZone(int width) { return width > 0 ? kDeadZoneNumerator / width : 0; }

    void PublishWidth(int width) { PublishOffset(DeadZone(width)); }
    void PublishOffset(int offset) {
        m_sliderOffset = offset;
        m_sliderScale = kMax - offset;
    }
    int Offset() const { return m_sliderOffset.load(); }
    int Scale() const { return m_sliderScale.load(); }

    // The slider position of a playing time for a recording length (the dead zone's end for length 0).
    int PositionForTime(int64_t timeMs, int64_t lengthMs) const {
        const int p = lengthMs != 0 ? int(double(timeMs) / double(lengthMs) * Scale()) : 0;
        return p + Offset();
    }

    // x of the thumb's centre in the slider, as the curve's cursor takes it over.
    int cursorX = 0;
    // Set when the telemetry is previewed at a seek target: the curve draws its cursor at cursorX on
    // its next paint and clears it.
    bool cursorForced = false;

private:
    std::atomic<int> m_sliderOffset{0};
    std::atomic<int> m_sliderScale{kMax};
};
