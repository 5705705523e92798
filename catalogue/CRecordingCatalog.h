// The main window's model of the listed recordings: entries sorted by start time, their groups of
// continuous recording, one row per recording, the current recording and its telemetry.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/FolderWalk.h"
#include "telemetry/FolderNames.h"
#include "telemetry/TelemetrySamples.h"

constexpr int kLockGSensor = 0x01;  // "G" padlock
constexpr int kLockManual = 0x02;   // "M" padlock

struct RecordingEntry {
    int32_t groupStart = 0;  // 1 when this recording starts a group; never reset to 0
    int32_t lockFlags = 0;
    std::string fileName;
    std::string rootFolder;  // the chosen folder, ending in "/"
    std::string subFolder;   // below rootFolder, each level ending in "/"; empty directly in it
    VideoInfo info;
    // Files beside the recording (names in its folder) that hold its telemetry; they go with it.
    std::vector<std::string> companions;

    std::string Path() const { return rootFolder + subFolder + fileName; }
    std::string CompanionPath(size_t i) const { return rootFolder + subFolder + companions[i]; }
    std::string ShownFolder() const { return rootFolder + subFolder; }
};

struct RecordingGroup {
    int32_t groupIndex = 0;
    int32_t firstEntry = 0;
    int32_t entryCount = 0;
    uint64_t totalDurationMs = 0;
    uint64_t totalSize = 0;
    uint8_t lockFlags = 0;
    int32_t marked = 0;
};

struct FileRow {
    int32_t groupIndex = 0;
    int32_t indexInGroup = 0;
    int32_t entryIndex = 0;
    uint64_t fileSize = 0;
    uint32_t durationMs = 0;
};

// What a scan knows of the folder it visits, from the walk's listing: its files, by which files beside
// a recording are looked up, and whether it lies on a FAT card (else the attributes follow the mode).
struct ScannedFolder {
    FolderNames files;
    bool onFat = false;
};

// One file reported by the folder walk, examined; empty when it is not a recording to list. Without the
// folder the file system is asked.
std::optional<RecordingEntry> AddScannedFile(const std::string& root, const std::string& subFolder,
                                             const std::string& fileName, const ScannedFolder* folder = nullptr);

// The result of scanning one folder tree; made on any thread, adopted by the catalogue on its own.
struct ScanOutcome {
    bool sourceExists = false;
    bool stopped = false;
    int scanned = 0;  // files the walk reported
    std::vector<RecordingEntry> entries;
};

struct ScanHooks {
    std::function<void(int filesHandled)> progress;  // before each file, with the files handled so far
    const std::atomic<bool>* cancel = nullptr;       // set to stop the scan
    const FolderSource* source = nullptr;            // the real file system when null
};

ScanOutcome ScanFolder(const std::string& root, const ScanHooks& hooks = {});

// The catalogue is a model: the window reads it and tells the lists when it changed.
class CRecordingCatalog {
public:
    void ClearCatalog();
    bool Load(const std::string& folder);
    // Takes over a finished scan: sort and group. False when the source was missing.
    bool AdoptScan(ScanOutcome&& outcome);
    void BuildGroups();

    bool SelectEntry(int i);
    bool SelectGroup(int g);
    int GetCurrentEntry();
    // The current entry as selected, -1 before the first selection; not clamped.
    int CurrentEntry() const { return m_currentEntry; }
    bool GetCurrentPictureSize(int& width, int& height);
    std::string GetEntryPath(int i) const;
    std::string GetCurrentPath() const;
    // Marks the groups the user chose (rows selected or checked in the group list); true when any is.
    bool MarkGroups(const std::vector<int>& chosenGroups);

    const std::vector<RecordingEntry>& Entries() const { return m_entries; }
    const std::vector<RecordingGroup>& Groups() const { return m_groups; }
    const std::vector<FileRow>& Rows() const { return m_rows; }
    bool IsEmpty() const { return m_entries.empty(); }
    int CurrentGroup() const { return m_currentGroup; }
    int ScanCounter() const { return m_scanCounter; }

private:
    void SortEntries();
    int GroupOfEntry(int i) const;

    std::vector<RecordingEntry> m_entries;
    std::vector<RecordingGroup> m_groups;
    std::vector<FileRow> m_rows;
    int m_currentEntry = -1;
    int m_currentGroup = 0;
    int m_scanCounter = 0;
};
