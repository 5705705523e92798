// The per-time telemetry update as the main window calls it: the track plotter over the catalogue,
// feeding the G-sensor curve, the map and the speed read-out.
#pragma once

#include "map/core/TrackPlotting.h"
#include "playback/PlaybackHost.h"

class CatalogueTelemetrySync : public ITelemetrySync {
public:
    explicit CatalogueTelemetrySync(const CRecordingCatalog& catalog) : m_plotter(catalog) {}
    // Any view may be null.
    void Attach(IGSensorFeedView* curve, IMapView* map, ISpeedReadoutView* speed) { m_plotter.Attach(curve, map, speed); }
    void LoadTelemetry(int entry) override { m_plotter.LoadTelemetry(entry); }
    // The indicator shows the fix at the sample of the time, whatever the update drew or skipped.
    int UpdateAtTime(int64_t ms, bool gsensorEnabled, bool mapEnabled) override {
        m_plotter.UpdateAtTime(ms, gsensorEnabled, mapEnabled);
        return m_plotter.HasFixAt(ms) ? 1 : 0;
    }
    void RebuildDrivenTrack(uint32_t ms) override { m_plotter.RebuildDrivenTrack(ms); }
    void ShowMapAt(int64_t ms) override { m_plotter.ShowMapAt(ms); }
    const CTrackPlotter& Plotter() const { return m_plotter; }

private:
    CTrackPlotter m_plotter;
};
