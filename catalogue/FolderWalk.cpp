/*
 * Walks a folder tree depth first. WalkFolder checks that the root is a folder, gives it a
 * trailing "/" and has a Walker visit it; Walker asks the FolderSource for each folder's items,
 * sorts them by name and hands each visible one to the callback, reporting a folder before
 * entering it. FolderSource::List reads a folder with readdir and marks folders, links to folders,
 * and hidden or system items.
 */
#include "catalogue/FolderWalk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "catalogue/FileAttributes.h"

namespace {

// Follows symbolic links (stat, not lstat), so a link to a folder counts as a folder here.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Walker {
    const std::string& root;
    const ListingWalkCallback& callback;
    const FolderSource& source;

    // False when the callback asked to stop.
    bool Visit(const std::string& subFolder, int depth) {
        std::vector<FolderItem> items;
        // A folder that cannot be listed is skipped rather than failing the walk, and the walk
        // goes on with its siblings.
        if (!source.List(root + subFolder, items)) return true;
        std::sort(items.begin(), items.end(), [](const FolderItem& a, const FolderItem& b) { return a.name < b.name; });
        for (const FolderItem& item : items) {
            if (item.name == "." || item.name == ".." || item.isLinkToFolder || item.hiddenOrSystem) continue;
            if (item.isDirectory) {
                // A folder found at kMaxWalkDepth is neither reported nor entered, but files at
                // that depth still are; the root's own items are at depth 0.
                if (depth >= kMaxWalkDepth) continue;
                if (!callback(root, subFolder, item, items)) return false;
                // A false from the callback at any level unwinds the whole walk, not just this
                // folder.
                if (!Visit(subFolder + item.name + "/", depth + 1)) return false;
            } else if (!callback(root, subFolder, item, items)) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

bool FolderSource::List(const std::string& folder, std::vector<FolderItem>& items) const {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    const bool fat = fileattr::OnFatVolume(folder);
    while (const dirent* d = ::readdir(dir)) {
        FolderItem item;
        item.name = d->d_name;
        unsigned char type = d->d_type;
        const std::string path = folder + item.name;
        // Some file systems leave d_type unknown, so lstat fills it in; an item that lstat cannot
        // read is left out.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::lstat(path.c_str(), &st) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        item.isDirectory = type == DT_DIR;
        item.isLinkToFolder = type == DT_LNK && IsDirectory(path);
        // Off FAT, a leading "." hides an item; on FAT the hidden and system attributes decide,
        // and an unreadable attribute leaves the item visible.
        if (!fat) {
            item.hiddenOrSystem = item.name.starts_with('.');
        } else if (item.name != "." && item.name != "..") {
            const uint32_t a = fileattr::Get(path);
            item.hiddenOrSystem = a != fileattr::kInvalid && (a & (fileattr::kHidden | fileattr::kSystem));
        }
        items.push_back(std::move(item));
    }
    ::closedir(dir);
    return true;
}

WalkResult WalkFolder(const std::string& root, const WalkCallback& callback, const FolderSource& source) {
    return WalkFolder(
        root,
        ListingWalkCallback([&callback](const std::string& r, const std::string& sub, const FolderItem& item,
                                        const std::vector<FolderItem>&) {
            return callback(r, sub, item.name, item.isDirectory);
        }),
        source);
}

WalkResult WalkFolder(const std::string& rootIn, const ListingWalkCallback& callback, const FolderSource& source) {
    if (rootIn.empty() || !IsDirectory(rootIn)) return WalkResult::MissingSource;
    // Paths are built by appending names, so root and every subFolder must end in "/".
    const std::string root = rootIn.back() == '/' ? rootIn : rootIn + "/";
    Walker walker{root, callback, source};
    return walker.Visit("", 0) ? WalkResult::Done : WalkResult::Stopped;
}
