/*
 * Test helpers shared by the file-operation tests: whole-file read and write, a listing of hidden
 * names, a host that logs each call as text and hands back queued answers, a file system that
 * keeps attributes in memory and fails chosen paths, and a Card. Card writes every recording's
 * contents under its scratch folder and then gives the catalogue a scan outcome built from the
 * same list. So the entries match the files on disk without a real scan, and the host, catalogue
 * and an optional FaultyFileSystem are then handed to CFileOperations through Operations.
 */
#include "tests/fileops/CardFixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "catalogue/FileAttributes.h"

namespace cardtest {

// A file that cannot be opened inserts no characters, so the result is an empty string rather than
// an exception.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
    // Parent folders are created first so that a path such as Root()/DCIM/100MEDIA/FILE0000.MOV
    // can be written into a fresh scratch folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> HiddenNames(const std::string& folder) {
    std::vector<std::string> out;
    // Recursive, so a temporary such as .X.MOV.copying is found however deep it lies under the
    // folder.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.path().filename().string().starts_with(".")) out.push_back(e.path().string());
    return out;
}

std::string Describe(const fileops::UserMessage& m) {
    // For example, textId 141 with captionId 140 and OkCancel gives "msg 141/140 okcancel"; the
    // tests compare whole call lists against these strings.
    std::string s = "msg " + std::to_string(m.textId) + "/" + std::to_string(m.captionId);
    if (m.buttons == fileops::Buttons::OkCancel) s += " okcancel";
    if (m.icon == fileops::Icon::Warning) s += " warning";
    return s;
}

fileops::Answer RecordingHost::ShowMessage(const fileops::UserMessage& message) {
    messages.push_back(message);
    calls.push_back(Describe(message));
    // Answers are consumed front first; once the queue is empty every question gets Ok, so a test
    // that queues one Cancel has only its first question refused.
    if (answers.empty()) return fileops::Answer::Ok;
    const fileops::Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> RecordingHost::BrowseForFolder(int titleTextId) {
    calls.push_back("browse " + std::to_string(titleTextId));
    return folder;
}

void RecordingHost::ShowCopyProgress(int percent) {
    progress.push_back(percent);
    calls.push_back("progress " + std::to_string(percent));
}

uint32_t FaultyFileSystem::GetAttributes(const std::string& path) const {
    const auto it = attributes.find(path);
    // A path never set reads as archive only, which is not read-only, so RemoveFile passes it
    // through to the real call.
    return it == attributes.end() ? fileattr::kArchive : it->second;
}

bool FaultyFileSystem::SetAttributes(const std::string& path, uint32_t value) const {
    // A path listed in failSetAttributes reports failure and leaves the stored attributes
    // unchanged.
    if (failSetAttributes.count(path)) return false;
    attributes[path] = value;
    return true;
}

bool FaultyFileSystem::RemoveFile(const std::string& path) const {
    // The read-only check uses the in-memory attributes, not the file's mode on disk.
    if (failRemove.count(path) || (GetAttributes(path) & fileattr::kReadOnly)) return false;
    return FileSystemCalls::RemoveFile(path);
}

bool FaultyFileSystem::CopyFile(const std::string& source, const std::string& destination) const {
    if (!failCopyOf.count(source)) return FileSystemCalls::CopyFile(source, destination);
    const std::string bytes = ReadAll(source);
    // Half of the source's bytes are written straight to the destination before failure is
    // reported, so a test can check that no partial file survives under the final name.
    std::ofstream(destination, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    return false;  // the disk filled up half way
}

Card::Card(const std::vector<Recording>& list) : recordings(list) {
    ScanOutcome outcome;
    outcome.sourceExists = true;
    for (size_t i = 0; i < list.size(); ++i) {
        const Recording& r = list[i];
        WriteAll(PathOf(r), Contents(i));
        RecordingEntry e;
        e.fileName = r.fileName;
        e.rootFolder = Root();
        e.subFolder = r.subFolder;
        e.lockFlags = r.lockFlags;
        e.info.startTime = r.startTime;
        e.info.durationMs = r.durationMs;
        // The size recorded matches the bytes just written, because both come from Contents(i).
        e.info.fileSize = Contents(i).size();
        e.info.layout = r.layout;
        e.info.width = 1920;
        e.info.height = 1080;
        outcome.entries.push_back(e);
    }
    // The catalogue adopts this outcome instead of scanning the folder, so its entries follow the
    // order of the list.
    catalog.AdoptScan(std::move(outcome));
}

std::vector<std::string> Card::FileNames() const {
    std::vector<std::string> out;
    for (const RecordingEntry& e : catalog.Entries()) out.push_back(e.fileName);
    return out;
}

}  // namespace cardtest
