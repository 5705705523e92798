// The telemetry of the whole drive (the current group): every recording's fixed positions for the
// drive line on the map and every recording's G-force events. Read when a drive is opened and kept
// until the drive changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "telemetry/GEvents.h"

class CRecordingCatalog;

struct DrivePoint {
    int entry = 0;      // the recording holding the sample
    double timeMs = 0;  // its time in that recording
    double latitude = 0, longitude = 0;  // decimal degrees
};

struct DriveEvent {
    int entry = 0;
    GEvent event;
};

class DriveTelemetry {
public:
    // A key N or P lands this long before the event.
    static constexpr double kEventLeadMs = 2000;

    // Reads every recording of group; false (nothing read) when that drive of that listing is held already.
    bool Load(const CRecordingCatalog& catalog, int group);
    void Clear();

    // Counts up with every load, so a page's answer about an older drive is recognised.
    int DriveId() const { return m_driveId; }
    int Group() const { return m_group; }
    const std::vector<DrivePoint>& Points() const { return m_points; }
    const std::vector<DriveEvent>& Events() const { return m_events; }
    std::vector<GEvent> EventsOf(int entry) const;
    bool HasEvent(int entry) const;

    // Where a jump to the event lands: kEventLeadMs before it, not before the recording's start.
    static double LandingMs(const GEvent& event);
    // The event whose landing comes after the moment, or the last one whose landing comes before it,
    // in drive order; a moment within a second of a landing stands on it.
    std::optional<DriveEvent> Next(int entry, double timeMs) const;
    std::optional<DriveEvent> Previous(int entry, double timeMs) const;

    // The point a page names: a whole number inside the list, for the drive id held; else none.
    std::optional<DrivePoint> PointFromPage(double driveId, double index) const;

private:
    std::string m_listing;  // which listing the drive belongs to
    int m_group = -1;
    int m_driveId = 0;
    std::vector<DrivePoint> m_points;
    std::vector<DriveEvent> m_events;
};
