/*
 * Fakes for the playback controller's engine and host, plus a helper that fills a catalogue
 * without files. Each engine call is stored as a text line in calls. When log is set, the line
 * also goes to a shared list that the host fills too, so a test can check the order of calls
 * across both fakes. The engine changes playing, paused, prepared and time only while loaded is
 * set, and prepareFails and preparedGivenUp make its preparation fail on demand.
 */
#include "tests/playback/FakePlayback.h"

#include <cstdio>

// The shared log lets a test see engine and host calls interleaved in the order they happened.
void FakeEngine::Record(const std::string& call) {
    calls.push_back(call);
    if (log) log->push_back(call);
}
int FakeEngine::OpenFile(const std::string& path) {
    Record("OpenFile " + path);
    // Opening succeeds (1) only when loaded is set.
    return loaded ? 1 : 0;
}
void FakeEngine::Play() {
    Record("Play");
    if (loaded) playing = true, paused = false;
}
void FakeEngine::Pause() {
    Record("Pause");
    if (loaded) playing = false, paused = true;
}
void FakeEngine::Stop() {
    Record("Stop");
    if (loaded) playing = false, paused = false;
}
// Only records the call. Tests set time themselves to stand for where the engine is.
void FakeEngine::SetTime(int64_t ms) { Record("SetTime " + std::to_string(ms)); }
void FakeEngine::SetRate(float r) {
    char text[32];
    // One decimal place is kept, so 1.6f is recorded as "SetRate 1.6".
    std::snprintf(text, sizeof text, "SetRate %.1f", double(r));
    Record(text);
    rate = r;
}
void FakeEngine::SetVolume(int v) {
    Record("SetVolume " + std::to_string(v));
    volume = v;
}
void FakeEngine::SetMute(bool on) { Record(on ? "SetMute 1" : "SetMute 0"); }
int FakeEngine::TakeSnapshot(const std::string& path) {
    Record("TakeSnapshot " + path);
    return 1;
}
// Marquees go to their own list, not to calls.
int FakeEngine::SetMarquee(const std::string& text, int size, bool enable) {
    marquees.push_back({text, size, enable});
    return 1;
}
int FakeEngine::PrepareNext(const std::string& path) {
    Record("PrepareNext " + path);
    // On failure the earlier preparation stays in prepared.
    if (!loaded || prepareFails) return 0;
    prepared = path;
    return 1;
}
bool FakeEngine::PlayPrepared() {
    // Recorded even when nothing is prepared, with an empty path after the name.
    Record("PlayPrepared " + prepared);
    if (prepared.empty()) return false;
    // preparedGivenUp makes one call drop the preparation and fail. The flag then clears, so a
    // later preparation can play.
    if (preparedGivenUp) {
        prepared.clear();
        preparedGivenUp = false;
        return false;
    }
    prepared.clear();
    // A successful hand-over starts the new recording at time 0 and playing.
    time = 0;
    playing = true, paused = false;
    return true;
}
void FakeEngine::DropPrepared() {
    Record("DropPrepared " + prepared);
    prepared.clear();
}
int FakeEngine::Count(const std::string& call) const {
    int n = 0;
    // Counts exact matches only, so "SetTime 1" does not count "SetTime 1000".
    for (const std::string& c : calls) n += c == call;
    return n;
}

void FakeHost::FitVideoSurface() {
    if (log) log->push_back("Fit");
}
void FakeHost::SwapVideoSurfaces() {
    ++surfaceSwaps;
    if (log) log->push_back("SwapSurfaces");
}
std::optional<std::string> FakeHost::AskSnapshotPath() {
    ++snapshotDialogs;
    if (log) log->push_back("Dialog");
    return snapshotAnswer;
}
void FakeHost::Sleep(int ms) {
    sleeps.push_back(ms);
    if (log) log->push_back("Sleep " + std::to_string(ms));
}

void FillCatalog(CRecordingCatalog& catalog, int count, int height, bool oneGroup) {
    ScanOutcome scan;
    scan.sourceExists = true;
    for (int i = 0; i < count; ++i) {
        RecordingEntry entry;
        char name[32];
        std::snprintf(name, sizeof name, "FILE%04d.MOV", i + 1);
        entry.fileName = name;
        entry.rootFolder = "/card/";
        entry.info.width = 1280;
        entry.info.height = uint16_t(height);
        entry.info.durationMs = 60000;
        // Groups break where recordings are not continuous.
        entry.info.startTime = 1700000000 + (oneGroup ? 60 : 3600) * i;
        scan.entries.push_back(entry);
    }
    // The catalogue takes over the built scan as if it came from a card.
    catalog.AdoptScan(std::move(scan));
}
