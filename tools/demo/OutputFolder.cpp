/*
 * Swaps a demo card folder in two steps. BeginCardFolder checks the target and prepares an empty
 * sibling named with ".building" that holds the marker text; the caller fills it; FinishCardFolder
 * deletes the old target and renames the sibling into its place. IsReplaceable is the test applied
 * to the target and to the sibling before either is deleted. HoldsCardOfPlan lets a caller keep a
 * card whose marker text matches.
 */
#include "tools/demo/OutputFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Missing paths, and paths whose status cannot be read, count as replaceable. A symbolic link or a
// plain file never does. A folder does when it holds the marker or is empty.
bool IsReplaceable(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(dir, ec);
    if (ec || st.type() == fs::file_type::not_found) return true;
    if (st.type() != fs::file_type::directory) return false;
    if (fs::exists(dir / kDemoCardMarker, ec)) return true;
    return fs::is_empty(dir, ec) && !ec;
}

void MakeOwnerWritable(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec || st.type() == fs::file_type::symlink) return;
    if (st.type() == fs::file_type::directory) {
        // Owner read, write and execute are added before listing, so the folder can be entered and
        // its children removed. Errors are ignored and links are left untouched.
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& child : fs::directory_iterator(p, ec)) MakeOwnerWritable(child.path());
    } else {
        fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
    }
}

// Drops a trailing separator, so "cards/demo/" becomes "cards/demo" and the staging folder is
// "cards/demo.building" beside it rather than inside it.
fs::path NormalFolder(const std::string& dir) {
    fs::path p = fs::path(dir).lexically_normal();
    if (!p.has_filename()) p = p.parent_path();
    return p;
}

constexpr const char* kMarkerHeading =
    "Demo card made by norvik-demo-card; the whole folder is replaced when its plan changes.\n";

}  // namespace

bool HoldsCardOfPlan(const std::string& outDir, const std::string& plan) {
    std::ifstream marker(NormalFolder(outDir) / kDemoCardMarker);
    if (!marker) return false;
    std::ostringstream text;
    text << marker.rdbuf();
    return text.str() == kMarkerHeading + plan;
}

void RemoveTree(const std::string& path) {
    MakeOwnerWritable(path);
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) throw std::runtime_error("cannot remove " + path + ": " + ec.message());
}

std::string BeginCardFolder(const std::string& outDir, const std::string& plan) {
    const fs::path out = NormalFolder(outDir);
    if (out.empty() || out == out.root_path())
        throw std::runtime_error("refusing to use " + outDir + " as the demo card folder");
    if (!IsReplaceable(out))
        throw std::runtime_error(outDir + " exists and is not a demo card; choose a new or empty folder");
    const fs::path staging = out.string() + ".building";
    if (fs::exists(fs::symlink_status(staging))) {
        if (!IsReplaceable(staging)) throw std::runtime_error(staging.string() + " is in the way");
        RemoveTree(staging);
    }
    std::error_code ec;
    fs::create_directories(staging, ec);
    if (ec) throw std::runtime_error("cannot create " + staging.string() + ": " + ec.message());
    std::ofstream marker(staging / kDemoCardMarker);
    marker << kMarkerHeading << plan;
    if (!marker) throw std::runtime_error("cannot write in " + staging.string());
    return staging.string();
}

void FinishCardFolder(const std::string& staging, const std::string& outDir) {
    const fs::path out = NormalFolder(outDir);
    // rename cannot move a folder onto a non-empty one, so the old card is removed first; in
    // between, no card exists at outDir.
    if (fs::exists(fs::symlink_status(out))) {
        if (!IsReplaceable(out)) throw std::runtime_error(outDir + " is not a demo card");
        RemoveTree(out.string());
    }
    std::error_code ec;
    fs::rename(staging, out, ec);
    if (ec) throw std::runtime_error("cannot move the new card to " + outDir + ": " + ec.message());
}
