#include "map/core/TrackPlotting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "catalogue/CRecordingCatalog.h"
#include "map/core/MapCommands.h"
#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/RecordingFile.h"

double g_lastIndex = 0;
double g_lastTimeMs = 0;
int g_lastShownIndex = 0;
double g_lastSentLatitude = 0;
double g_lastSentLongitude = 0;

namespace {

bool HasFix(const GpsSample& s) { return (s.fixFlags & kGpsFixValid) != 0; }

using MapPoint = std::pair<double, double>;  // latitude, longitude in degrees

// Where a sample goes on the map, in degrees: block-layout values are divided by 100 and converted.
// None without a fix, at 0°,0° (a receiver that has no position yet) or, for blocks, at 200 and above.
std::optional<MapPoint> SampleMapPoint(const GpsSample& s, bool blockLayout) {
    if (!HasFix(s) || (s.latitude == 0 && s.longitude == 0)) return std::nullopt;
    if (!blockLayout) return MapPoint{s.latitude, s.longitude};
    const double lat = s.latitude / 100;
    const double lon = s.longitude / 100;
    if (lat >= 200 || lon >= 200) return std::nullopt;
    return MapPoint{BlockCoordinateToDegrees(lat), BlockCoordinateToDegrees(lon)};
}

// A block of size bytes at offset lies inside a file of length bytes (no overflow on hostile values).
bool FitsInFile(uint64_t offset, uint64_t size, uint64_t length) {
    return size <= length && offset <= length - size;
}

bool ReadBlock(const RecordingFile& file, uint64_t offset, uint32_t size, std::vector<uint8_t>& out) {
    if (size == 0 || !FitsInFile(offset, size, file.GetLength())) return false;
    out.assign(size, 0);
    return file.ReadAt(offset, out.data(), size) == size;
}

}  // namespace

void CTrackPlotter::Attach(IGSensorFeedView* curve, IMapView* map, ISpeedReadoutView* speed) {
    m_curve = curve;
    m_map = map;
    m_speed = speed;
}

int CTrackPlotter::LoadTelemetry(int entry) {
    const auto& entries = m_catalog.Entries();
    if (entry < 0 || size_t(entry) >= entries.size()) return 0;
    switch (entries[size_t(entry)].info.layout) {
        case kLayoutBlocks:
            return LoadBlockTelemetry(entry);
        case kLayoutMetaTrack:
            return LoadMetaTrackTelemetry(entry);
        default:
            return 0;
    }
}

void CTrackPlotter::ClearMapLines() {
    if (!m_map) return;
    m_map->ExecuteScript(PathDrivedDeleteCommand());
    m_map->ExecuteScript(PathDeleteCommand());
}

// Empties the map's lines and the telemetry held for the previous recording.
void CTrackPlotter::ForgetTelemetry(int entry) {
    ClearMapLines();
    m_gpsBlock.clear();
    m_gsensorBlock.clear();
    m_gpsBlockSize = 0;
    m_gsensorBlockSize = 0;
    m_gpsSamples.clear();
    m_gsensorSamples.clear();
    m_currentEntry = entry;
}

int CTrackPlotter::LoadBlockTelemetry(int entry) {
    const RecordingEntry& e = m_catalog.Entries()[size_t(entry)];
    ForgetTelemetry(entry);

    RecordingFile file;
    if (!file.Open(e.Path())) return 0;
    if (m_curve) m_curve->ClearSamples();

    // A block that does not lie inside the file is not read and counts as empty.
    if (ReadBlock(file, e.info.gsensorOffset, e.info.gsensorSize, m_gsensorBlock)) {
        m_gsensorBlockSize = e.info.gsensorSize;
        if (m_curve) FeedCurve(e.info, GSensorSamplesFromBlock(m_gsensorBlock));
    } else {
        m_gsensorBlock.clear();
    }

    if (ReadBlock(file, e.info.gpsOffset, e.info.gpsSize, m_gpsBlock)) {
        m_gpsBlockSize = e.info.gpsSize;
        m_gpsRate = e.info.gpsAttr[0] != 0 ? e.info.gpsAttr[0] : 1.0;
        PlotFullTrack();
    } else {
        m_gpsBlock.clear();
    }
    file.Close();
    return 1;
}

int CTrackPlotter::LoadMetaTrackTelemetry(int entry) {
    const RecordingEntry& e = m_catalog.Entries()[size_t(entry)];
    ForgetTelemetry(entry);

    RecordingFile file;
    ReadMetaTrackSamples(file, e.Path(), e.info.metaChunks, m_gpsSamples, m_gsensorSamples);

    if (m_curve) {
        if (!m_gsensorSamples.empty()) {
            m_gsensorBlockSize = uint32_t(m_gsensorSamples.size());
            FeedCurve(e.info, m_gsensorSamples);
        } else {
            m_curve->ClearSamples();
        }
    }

    if (!e.info.metaChunks.empty() && !m_gpsSamples.empty()) {
        m_gpsRate = e.info.gpsAttr[0] != 0 ? e.info.gpsAttr[0] : 5.0;
        PlotFullTrack();
    }
    return 1;
}

std::optional<std::pair<double, double>> CTrackPlotter::MapPointAt(size_t i) const {
    return SampleMapPoint(GpsAt(i), Layout() == kLayoutBlocks);
}

// Every sample with a position joins the full track; the map centres on the first of them.
void CTrackPlotter::PlotFullTrack() {
    if (!m_map) return;
    std::optional<MapPoint> first;
    for (size_t i = 0; i < GpsCount(); ++i) {
        const auto point = MapPointAt(i);
        if (!point) continue;
        if (!first) first = point;
        m_map->ExecuteScript(PathPlotCommand(point->first, point->second));
    }
    if (first) m_map->SendPosition(first->first, first->second, true);
}

int CTrackPlotter::ShowMapAt(int64_t timeMs) {
    if (!m_map || m_currentEntry < 0) return 0;
    ClearMapLines();
    PlotFullTrack();
    if (GpsCount() == 0) return 1;
    RebuildDrivenTrack(uint32_t(std::max<int64_t>(timeMs, 0)));
    const int idx = SampleIndexForTime(double(timeMs));
    g_lastIndex = idx;
    g_lastTimeMs = double(timeMs);
    if (idx < 0 || size_t(idx) >= GpsCount()) return 1;
    g_lastShownIndex = idx;
    if (const auto point = MapPointAt(size_t(idx))) SendMarker(*point);
    return 1;
}

void CTrackPlotter::SendMarker(const std::pair<double, double>& point) {
    m_map->SendPosition(point.first, point.second, true);
    g_lastSentLatitude = point.first;
    g_lastSentLongitude = point.second;
}

void CTrackPlotter::FeedCurve(const VideoInfo& info, const std::vector<GSensorSample>& samples) {
    m_curve->ClearSamples();
    m_curve->SetScale(info.gsensorAttr[1], 2.0);
    m_curve->ClearSamples();
    for (const GSensorSample& s : samples) m_curve->AddSample(s.x, s.y, s.z);
    m_curve->UpdateDuration();
    m_curve->SetSampleRate(GSensorRatePerMs(info, samples.size()));
    m_curve->SetPixelsPerMs(0.01);
    m_curve->SetSpanMode(2);
}

int CTrackPlotter::Layout() const {
    const auto& entries = m_catalog.Entries();
    if (m_currentEntry < 0 || size_t(m_currentEntry) >= entries.size()) return -1;
    return entries[size_t(m_currentEntry)].info.layout;
}

size_t CTrackPlotter::GpsCount() const {
    if (m_catalog.IsEmpty()) return 0;
    switch (Layout()) {
        case kLayoutBlocks:
            return std::min<size_t>(m_gpsBlockSize, m_gpsBlock.size()) / GpsSample::kSize;
        case kLayoutMetaTrack:
            return m_gpsSamples.size();
        default:
            return 0;
    }
}

GpsSample CTrackPlotter::GpsAt(size_t i) const {
    if (Layout() == kLayoutBlocks) return GpsSample::FromBytes(m_gpsBlock.data() + i * GpsSample::kSize);
    return m_gpsSamples[i];
}

int CTrackPlotter::SampleIndexForTime(double timeMs) const {
    if (!(m_gpsRate > 0)) return 0;
    if (Layout() != kLayoutBlocks && Layout() != kLayoutMetaTrack) return 0;
    const double idx = std::trunc(timeMs * m_gpsRate / 1000);
    if (!(idx < double(INT_MAX))) return INT_MAX;
    if (!(idx > double(INT_MIN))) return INT_MIN;
    return int(idx);
}

bool CTrackPlotter::HasFixAt(int64_t timeMs) const {
    const int idx = SampleIndexForTime(double(timeMs));
    return idx >= 0 && size_t(idx) < GpsCount() && HasUsableFix(GpsAt(size_t(idx)), Layout());
}

int CTrackPlotter::UpdateAtTime(int64_t timeMs, bool updateGSensor, bool updateMap) {
    const size_t count = GpsCount();
    if (updateGSensor && m_curve && m_gsensorBlockSize != 0) {
        m_curve->SetStopped(false);
        m_curve->SetPosition(uint32_t(uint64_t(timeMs)));
    }
    if (count == 0) {
        if (m_speed) m_speed->SetSpeed(false, 0);
        return 0;
    }
    const double t = double(timeMs);
    const int idx = SampleIndexForTime(t);
    const bool jump = idx < g_lastIndex || timeMs == 0 || t - g_lastTimeMs > kJumpThresholdMs;
    g_lastIndex = idx;
    g_lastTimeMs = t;
    if (jump) {
        // A start, a seek or a step back: the driven line is drawn again up to the time, and the
        // time's sample is shown at once.
        if (m_map && updateMap)
            RebuildDrivenTrack(uint32_t(std::max<int64_t>(timeMs, 0)));
        else if (m_map)
            m_map->ExecuteScript(PathDrivedDeleteCommand());
        g_lastShownIndex = -1;
        g_lastSentLatitude = g_lastSentLongitude = std::nan("");
    }
    if (idx < 0 || size_t(idx) >= count) return 0;

    const GpsSample s = GpsAt(size_t(idx));
    if (!HasFix(s) && m_speed) m_speed->SetSpeed(false, 0);
    if (idx != 0 && idx == g_lastShownIndex) return 1;
    g_lastShownIndex = idx;
    if (!HasFix(s)) return 1;
    if (m_speed) m_speed->SetSpeed(true, s.speedKmh);
    if (!updateMap || !m_map) return 1;

    const auto point = MapPointAt(size_t(idx));
    if (!point) return 0;  // a fix without a usable position
    // The marker moves when either coordinate changed.
    if (point->first == g_lastSentLatitude && point->second == g_lastSentLongitude) return 1;
    SendMarker(*point);
    return 1;
}

int CTrackPlotter::RebuildDrivenTrack(uint32_t timeMs) {
    if (m_gpsRate == 0) m_gpsRate = 1;
    if (m_catalog.IsEmpty()) return 0;
    const int idx = SampleIndexForTime(double(timeMs));
    if (!m_map) return 1;
    m_map->ExecuteScript(PathDrivedDeleteCommand());
    const size_t end = std::min(size_t(std::max(idx, 0)), GpsCount());
    for (size_t i = 0; i < end; ++i)
        if (const auto point = MapPointAt(i)) m_map->ExecuteScript(PathDrivedPlotCommand(point->first, point->second));
    return 1;
}
