// Helpers for the track-file tests: samples, temporary folders, running the XML tools.
#pragma once

#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/TelemetryTrack.h"

namespace maptest {

// A sample of the model, position in decimal degrees, at time 0.
GpsPoint Fix(double lat, double lon, int32_t alt, int16_t speed = 0, bool fixed = true);
// The samples at rate a second from time 0, as a reader times them.
std::vector<GpsPoint> AtRate(std::vector<GpsPoint> samples, double rate);

// A fresh empty folder below /tmp, removed by the destructor.
class TempFolder {
public:
    explicit TempFolder(const std::string& leaf = "");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }  // ends without "/"
private:
    std::string m_base;
    std::string m_path;
};

std::string ReadFile(const std::string& path);

// Runs a shell command; output collects its standard output. Returns the exit status.
int Run(const std::string& command, std::string& output);
std::string Quote(const std::string& s);  // for the shell

// Number of track points gpsbabel reads from a file of the given format ("kml", "gpx").
int GpsbabelTrackPoints(const std::string& format, const std::string& path, std::string& diagnostics);

}  // namespace maptest
