/*
 * Helpers shared by the track-file tests: sample builders, a scratch folder under /tmp, a shell
 * runner that captures standard output, shell quoting, and a count of track points that passes a
 * quoted path to the runner and reads gpsbabel's output.
 */
#include "TrackFileTools.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace maptest {

GpsPoint Fix(double lat, double lon, int32_t alt, int16_t speed, bool fixed) {
    GpsPoint p;
    p.latitude = lat;
    p.longitude = lon;
    p.altitudeM = alt;
    p.speedKmh = speed;
    p.fix = fixed;
    return p;
}

std::vector<GpsPoint> AtRate(std::vector<GpsPoint> samples, double rate) {
    // Each sample's time comes from its index alone, so any times already in the input are
    // overwritten.
    for (size_t i = 0; i < samples.size(); ++i) samples[i].timeMs = EvenSampleTimeMs(i, rate);
    return samples;
}

TempFolder::TempFolder(const std::string& leaf) {
    char pattern[] = "/tmp/norvik-map-XXXXXX";
    // mkdtemp rewrites the X's in place. On failure the base stays empty, no leaf is made and
    // Path() returns an empty string.
    m_base = mkdtemp(pattern) ? pattern : "";
    m_path = m_base;
    if (!leaf.empty() && !m_base.empty()) {
        m_path = m_base + "/" + leaf;
        std::filesystem::create_directories(m_path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!m_base.empty()) std::filesystem::remove_all(m_base, ec);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Run(const std::string& command, std::string& output) {
    output.clear();
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = pclose(p);
    // A child that ends by a signal also gives -1, the same value as a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    // Each single quote becomes '\'' inside the quoted text, so a'b turns into 'a'\''b'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

int GpsbabelTrackPoints(const std::string& format, const std::string& path, std::string& diagnostics) {
    std::string out;
    const int rc = Run("gpsbabel -t -i " + format + " -f " + Quote(path) + " -o unicsv -F - 2>&1", out);
    diagnostics = out;
    if (rc != 0) return -1;
    int lines = 0;
    for (char c : out) lines += c == '\n';
    // Output "name\nA\nB\n" holds three newlines, which gives 2 points.
    return lines > 0 ? lines - 1 : 0;  // the first line names the columns
}

}  // namespace maptest
