/*
 * Holds one group's usable GPS positions and G events in flat lists tagged with entry indices.
 * Load reads each recording's track once per group and listing. Clear advances the drive id, which
 * PointFromPage checks so that a page's answer about an older drive is refused. Next and Previous
 * scan the events with Before, which compares the entry index first and the time second.
 */
#include "catalogue/DriveTelemetry.h"

#include <algorithm>
#include <cmath>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/TelemetryTrack.h"

namespace {

// Moments closer than this are the same: time reports come every 250-500 ms and playing goes on.
constexpr double kSameMomentMs = 1000;

bool Before(int entryA, double msA, int entryB, double msB) { return entryA < entryB || (entryA == entryB && msA < msB); }

}  // namespace

bool DriveTelemetry::Load(const CRecordingCatalog& catalog, int group) {
    const auto& groups = catalog.Groups();
    const auto& entries = catalog.Entries();
    if (group < 0 || size_t(group) >= groups.size()) {
        Clear();
        return true;
    }
    const RecordingGroup& g = groups[size_t(group)];
    // The key changes with the first entry's path, the catalogue size or the group size, so the
    // same group index is read again after the listing changes.
    const std::string listing = entries[size_t(g.firstEntry)].Path() + "|" + std::to_string(entries.size()) + "|" +
                                std::to_string(g.entryCount);
    if (group == m_group && listing == m_listing) return false;
    Clear();
    m_group = group;
    m_listing = listing;
    for (int i = g.firstEntry; i < g.firstEntry + g.entryCount; ++i) {
        const RecordingEntry& e = entries[size_t(i)];
        TelemetryTrack track;
        if (!ReadTelemetryTrack(e.Path(), e.info, track)) continue;
        for (const GpsPoint& p : track.gps)
            if (IsUsablePosition(p)) m_points.push_back({i, p.timeMs, p.latitude, p.longitude});
        for (const GEvent& event : RecordingEvents(track)) m_events.push_back({i, event});
    }
    return true;
}

void DriveTelemetry::Clear() {
    m_listing.clear();
    m_group = -1;
    // Every Load passes through here, so each loaded drive gets a new id.
    ++m_driveId;
    m_points.clear();
    m_events.clear();
}

std::vector<GEvent> DriveTelemetry::EventsOf(int entry) const {
    std::vector<GEvent> out;
    for (const DriveEvent& e : m_events)
        if (e.entry == entry) out.push_back(e.event);
    return out;
}

bool DriveTelemetry::HasEvent(int entry) const {
    for (const DriveEvent& e : m_events)
        if (e.entry == entry) return true;
    return false;
}

double DriveTelemetry::LandingMs(const GEvent& event) { return std::max(0.0, event.startMs - kEventLeadMs); }

std::optional<DriveEvent> DriveTelemetry::Next(int entry, double timeMs) const {
    for (const DriveEvent& e : m_events)
        if (Before(entry, timeMs + kSameMomentMs, e.entry, LandingMs(e.event))) return e;
    return std::nullopt;
}

std::optional<DriveEvent> DriveTelemetry::Previous(int entry, double timeMs) const {
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
        if (Before(it->entry, LandingMs(it->event), entry, timeMs - kSameMomentMs)) return *it;
    return std::nullopt;
}

std::optional<DrivePoint> DriveTelemetry::PointFromPage(double driveId, double index) const {
    // Non-finite values are refused before any comparison or conversion; the next line also
    // refuses a fractional index.
    if (!std::isfinite(driveId) || !std::isfinite(index) || driveId != double(m_driveId)) return std::nullopt;
    if (index < 0 || index >= double(m_points.size()) || index != std::trunc(index)) return std::nullopt;
    return m_points[size_t(index)];
}

