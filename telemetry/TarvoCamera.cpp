/*
 * Tells the camera's two MOV kinds apart by the probe's top-level boxes, and turns stored G-sensor
 * readings into the model's accelerometer samples.
 */
#include "telemetry/TarvoCamera.h"

#include "telemetry/RecordingReader.h"

TarvoKind TarvoKindOf(const FileProbe& probe) {
    // The first marker in file order decides, so a "free" box before a "skip" box gives the
    // meta-track kind.
    for (const AtomHeader& h : probe.topLevel) {
        if (h.Is("thm ") || h.Is("free")) return TarvoKind::MetaTrack;
        if (h.Is("IDIT") || h.Is("skip")) return TarvoKind::Atoms;
    }
    return TarvoKind::None;
}

void SetAccelFromReadings(const VideoInfo& info, const std::vector<GSensorSample>& readings,
                          TelemetryTrack& track) {
    track.accel.clear();
    track.accelRangeG = GSensorFullScale(info);
    const double perMs = GSensorRatePerMs(info, readings.size());
    track.accelRateHz = perMs > 0 ? perMs * 1000 : 0;
    // With no positive rate (a NaN also fails this test), the accelerometer list stays empty and
    // its rate is 0.
    if (!(perMs > 0)) return;
    const int scale = GSensorFullScale(info);
    track.accel.reserve(readings.size());
    for (size_t i = 0; i < readings.size(); ++i) {
        const GSensorSample& r = readings[i];
        // Each time in ms is the index divided by the rate per ms: at 0.05 per ms (50 Hz), reading
        // 10 lies at 200 ms.
        track.accel.push_back({double(i) / perMs, GSensorReadingG(r.x, scale), GSensorReadingG(r.y, scale),
                               GSensorReadingG(r.z, scale)});
    }
}
