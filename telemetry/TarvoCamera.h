// What the camera's two kinds of MOV recording share: the marker atom that tells them apart, and the
// G-sensor readings that both store the same way.
#pragma once

#include <vector>

#include "telemetry/TelemetrySamples.h"
#include "telemetry/TelemetryTrack.h"

struct FileProbe;

enum class TarvoKind { None, MetaTrack, Atoms };

// The first marker atom at the top level: "thm " or "free" the meta-track kind, "IDIT" or "skip" the
// atom kind; neither: none.
TarvoKind TarvoKindOf(const FileProbe& probe);

// The readings as the model's accelerometer samples in g, at the recording's G-sensor rate; none when the
// recording gives no rate (neither an attribute nor a duration).
void SetAccelFromReadings(const VideoInfo& info, const std::vector<GSensorSample>& readings,
                          TelemetryTrack& track);
