/*
 * Turns a folder walk into the catalogue's sorted, grouped list of recordings. ScanFolder walks
 * the tree, builds a ScannedFolder once per listing and hands each file to AddScannedFile, which
 * filters it by name, opens it, reads its facts and works out its padlocks. The result is a
 * ScanOutcome, kept apart from any catalogue until AdoptScan takes it over. SortEntries then
 * orders the entries and BuildGroups cuts them into groups and rows; grouping compares each entry
 * only with the one before it, so it needs the sorted order. The selection and path getters index
 * into the vectors these steps fill.
 */
#include "catalogue/CRecordingCatalog.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "catalogue/ChapterNames.h"
#include "catalogue/FileAttributes.h"
#include "catalogue/NameFilter.h"
#include "catalogue/ProtectionMarks.h"
#include "catalogue/RepeatedHour.h"
#include "catalogue/ResolutionName.h"
#include "telemetry/CTarvoVideoParser.h"
#include "telemetry/ReaderRegistry.h"

namespace {

// Not read-only means unlocked. Read-only without the archive bit sets both padlocks; with it, the
// name decides: read-only, archive set, "EVSW0001.MOV" gives kLockManual, "EVGS0001.MOV" gives
// kLockGSensor.
int LockFlagsFromAttributes(uint32_t attributes, const std::string& fileName) {
    if (!(attributes & fileattr::kReadOnly)) return 0;
    if (!(attributes & fileattr::kArchive)) return kLockGSensor | kLockManual;
    return fileName.starts_with("EVGS") ? kLockGSensor : kLockManual;
}

// Only these two name prefixes lock; any other name gives 0.
int LockFlagsFromEventName(const std::string& fileName) {
    if (fileName.starts_with("EVGS")) return kLockGSensor;
    if (fileName.starts_with("EVSW")) return kLockManual;
    return 0;
}

// The end is truncated to whole seconds and allows 2 s either way: start 1000 with 59999 ms ends
// at 1059, so a next start of 1057 to 1061 continues.
bool Continues(const RecordingEntry& previous, const RecordingEntry& next) {
    const int64_t end = previous.info.startTime + previous.info.durationMs / 1000;
    return end - 2 <= next.info.startTime && next.info.startTime <= end + 2;
}

// A video's chapters in one folder: the same video name there, whatever their times say.
std::optional<std::string> VideoOf(const RecordingEntry& e) {
    // The folder and video name are joined with "\n", so chapters with the same video name in
    // different folders never count as one video.
    const auto c = ChapterOf(e.fileName);
    if (!c) return std::nullopt;
    return e.rootFolder + e.subFolder + "\n" + c->video;
}

// True for two chapters of one video with a rising chapter number; the numbers need not be
// adjacent and the times are not consulted.
bool NextChapter(const RecordingEntry& previous, const RecordingEntry& next) {
    const auto a = VideoOf(previous), b = VideoOf(next);
    return a && b && *a == *b && ChapterOf(previous.fileName)->chapter < ChapterOf(next.fileName)->chapter;
}

}  // namespace

// Empty when the name filter or the reader rejects the name, the file will not open or its facts
// cannot be read; no partial entry is returned.
std::optional<RecordingEntry> AddScannedFile(const std::string& root, const std::string& subFolder,
                                             const std::string& fileName, const ScannedFolder* folder) {
    if (!PassesNameFilter(fileName)) return std::nullopt;
    if (!IsExaminedByMovReader(fileName)) return std::nullopt;
    RecordingEntry entry;
    entry.fileName = fileName;
    entry.rootFolder = root;
    entry.subFolder = subFolder;
    const std::string path = entry.Path();
    RecordingFacts facts;
    facts.listFound = false;
    {
        // The attributes and the facts are read while this one open file lives; the scope ends it
        // before the start pass and the companion matching run.
        RecordingFile file;
        if (!file.Open(path)) return std::nullopt;
        // Off a FAT card the attributes follow the mode the open file already has.
        const uint32_t attributes =
            folder && !folder->onFat ? fileattr::FromMode(file.Mode(), path) : fileattr::Get(path);
        entry.lockFlags = LockFlagsFromAttributes(attributes, fileName);
        if (folder) file.SetFolderNames(&folder->files);
        if (ReadRecordingFacts(file, facts) != 0) return std::nullopt;
    }
    entry.info = std::move(facts.info);
    const std::string shown = entry.ShownFolder();
    // Keeps only companions directly inside the recording's folder, as names relative to it: with
    // "/c/A/", "/c/A/x.gps" becomes "x.gps" and "/c/A/sub/x.gps" is dropped.
    for (const std::string& companion : facts.companions)
        if (companion.size() > shown.size() && companion.starts_with(shown) &&
            companion.find('/', shown.size()) == std::string::npos)
            entry.companions.push_back(companion.substr(shown.size()));
    // The start time from the facts is replaced by the start pass's value, which is the one
    // sorting and grouping then use.
    entry.info.startTime = StartPassOfRecording(path, entry.info);
    // The first camera's two kinds keep their own marks; every other family's recordings are also
    // protected by the marks of their names and folders.
    if (entry.info.layout == kLayoutMetaTrack)
        entry.lockFlags = LockFlagsFromEventName(fileName);
    else if (entry.info.layout != kLayoutBlocks)
        entry.lockFlags |= LockFlagsFromMarks(subFolder, fileName);
    return entry;
}

// Cancellation is checked before every item, folders included; returning false ends the walk,
// reported as Stopped.
ScanOutcome ScanFolder(const std::string& root, const ScanHooks& hooks) {
    static const FolderSource kFileSystem;
    ScanOutcome out;
    // The folder being visited, from the walk's own listing, made once per listing.
    ScannedFolder folder;
    // A new listing is detected by its address together with its subfolder, since an address alone
    // may recur for a later folder's listing.
    const std::vector<FolderItem>* filesOf = nullptr;
    std::string filesSubFolder;
    const WalkResult result = WalkFolder(
        root,
        ListingWalkCallback([&](const std::string& walkRoot, const std::string& subFolder, const FolderItem& item,
                                const std::vector<FolderItem>& listing) {
            if (hooks.cancel && hooks.cancel->load(std::memory_order_relaxed)) return false;
            if (item.isDirectory) return true;
            if (filesOf != &listing || filesSubFolder != subFolder) {
                std::vector<std::string> names;
                names.reserve(listing.size());
                for (const FolderItem& i : listing)
                    if (!i.isDirectory && !i.isLinkToFolder) names.push_back(i.name);
                folder.files = FolderNames(std::move(names));
                folder.onFat = fileattr::OnFatVolume(walkRoot + subFolder);
                filesOf = &listing;
                filesSubFolder = subFolder;
            }
            if (auto entry = AddScannedFile(walkRoot, subFolder, item.name, &folder))
                out.entries.push_back(std::move(*entry));
            // Progress is reported before the count rises, so the first call gets 0; scanned
            // counts every file the walk reported, listed or not.
            if (hooks.progress) hooks.progress(out.scanned);
            ++out.scanned;
            return true;
        }),
        hooks.source ? *hooks.source : kFileSystem);
    // An empty folder still exists; only a missing source makes the load fail.
    out.sourceExists = result != WalkResult::MissingSource;
    out.stopped = result == WalkResult::Stopped;
    return out;
}

void CRecordingCatalog::ClearCatalog() {
    m_entries.clear();
    m_groups.clear();
    m_rows.clear();
    m_currentEntry = -1;
}

bool CRecordingCatalog::Load(const std::string& folder) {
    ClearCatalog();
    m_scanCounter = 0;
    // ClearCatalog runs first, so a failed load leaves no old entries, groups or rows behind.
    return AdoptScan(ScanFolder(folder));
}

bool CRecordingCatalog::AdoptScan(ScanOutcome&& outcome) {
    // The scanned count is kept even when the source is missing and the entries are dropped.
    m_scanCounter = outcome.scanned;
    m_entries = std::move(outcome.entries);
    if (!outcome.sourceExists) {
        m_entries.clear();
        return false;
    }
    if (!m_entries.empty()) {
        SortEntries();
        BuildGroups();
    }
    return true;
}

void CRecordingCatalog::SortEntries() {
    // By start time; the chapters of one video together, in chapter order, where its first chapter
    // starts. Recordings with equal keys keep the walk's order.
    struct Key {
        int64_t start;
        size_t video;  // walk position of the video's first chapter, or of the recording itself
        int chapter;
    };
    // Maps each video key to the walk index of its lowest-numbered chapter.
    std::map<std::string, size_t> firstChapter;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const auto video = VideoOf(m_entries[i]);
        if (!video) continue;
        const auto [it, added] = firstChapter.emplace(*video, i);
        if (!added && ChapterOf(m_entries[i].fileName)->chapter < ChapterOf(m_entries[it->second].fileName)->chapter)
            it->second = i;
    }
    std::vector<Key> keys(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const auto video = VideoOf(m_entries[i]);
        const size_t first = video ? firstChapter.at(*video) : i;
        // Example: chapter 2 at index 0 starting at 500 and chapter 1 at index 3 starting at 100
        // both get start 100 and video 3, with chapters 2 and 1, so they sort together where
        // chapter 1 begins.
        keys[i] = {m_entries[first].info.startTime, first, video ? ChapterOf(m_entries[i].fileName)->chapter : 0};
    }
    std::vector<size_t> order(m_entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices with stable_sort keeps the walk order for equal keys and moves each entry
    // only once afterwards.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tie(keys[a].start, keys[a].video, keys[a].chapter) <
               std::tie(keys[b].start, keys[b].video, keys[b].chapter);
    });
    std::vector<RecordingEntry> sorted;
    sorted.reserve(m_entries.size());
    for (size_t i : order) sorted.push_back(std::move(m_entries[i]));
    m_entries = std::move(sorted);
}

void CRecordingCatalog::BuildGroups() {
    m_groups.clear();
    m_rows.clear();
    if (m_entries.empty()) return;
    // The first entry always starts a group, so m_groups.back() below is never taken on an empty
    // vector.
    m_entries[0].groupStart = 1;
    for (size_t i = 1; i < m_entries.size(); ++i)
        if (!Continues(m_entries[i - 1], m_entries[i]) && !NextChapter(m_entries[i - 1], m_entries[i]))
            m_entries[i].groupStart = 1;
    m_rows.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const RecordingEntry& e = m_entries[i];
        if (e.groupStart) {
            RecordingGroup g;
            g.groupIndex = int32_t(m_groups.size());
            g.firstEntry = int32_t(i);
            m_groups.push_back(g);
        }
        RecordingGroup& g = m_groups.back();
        FileRow row;
        row.groupIndex = g.groupIndex;
        row.indexInGroup = g.entryCount;
        row.entryIndex = int32_t(i);
        row.fileSize = e.info.fileSize;
        row.durationMs = e.info.durationMs;
        m_rows.push_back(row);
        g.entryCount += 1;
        g.totalDurationMs += e.info.durationMs;
        g.totalSize += e.info.fileSize;
        // A group's padlocks are the union of its entries' padlocks.
        g.lockFlags = uint8_t(g.lockFlags | e.lockFlags);
    }
}

// Linear search over the groups; an index in no group keeps the current group.
int CRecordingCatalog::GroupOfEntry(int i) const {
    for (const RecordingGroup& g : m_groups)
        if (g.firstEntry <= i && i < g.firstEntry + g.entryCount) return g.groupIndex;
    return m_currentGroup;
}

bool CRecordingCatalog::SelectEntry(int i) {
    // The rows hold one per entry after BuildGroups, so this bound matches the entries.
    if (i < 0 || i >= int(m_rows.size())) return false;
    m_currentEntry = i;
    m_currentGroup = GroupOfEntry(i);
    return true;
}

bool CRecordingCatalog::SelectGroup(int g) {
    if (g < 0 || g >= int(m_groups.size())) return false;
    m_currentGroup = g;
    m_currentEntry = m_groups[size_t(g)].firstEntry;
    return true;
}

int CRecordingCatalog::GetCurrentEntry() {
    if (m_entries.empty()) return -1;
    // Clamps the stored index to the last entry; -1 before any selection stays -1.
    if (m_currentEntry >= int(m_entries.size())) m_currentEntry = int(m_entries.size()) - 1;
    return m_currentEntry;
}

bool CRecordingCatalog::GetCurrentPictureSize(int& width, int& height) {
    const int i = GetCurrentEntry();
    if (i < 0) return false;
    width = m_entries[size_t(i)].info.width;
    height = m_entries[size_t(i)].info.height;
    return true;
}

std::string CRecordingCatalog::GetEntryPath(int i) const {
    if (i < 0 || i >= int(m_entries.size())) return {};
    return m_entries[size_t(i)].Path();
}

std::string CRecordingCatalog::GetCurrentPath() const { return GetEntryPath(m_currentEntry); }

bool CRecordingCatalog::MarkGroups(const std::vector<int>& chosenGroups) {
    // Every mark is cleared first, so only this call's choices stay marked; out-of-range indices
    // are skipped and duplicates change nothing.
    for (RecordingGroup& g : m_groups) g.marked = 0;
    bool any = false;
    for (const int chosen : chosenGroups) {
        if (chosen < 0 || chosen >= int(m_groups.size())) continue;
        m_groups[size_t(chosen)].marked = 1;
        any = true;
    }
    return any;
}
