// The names of the files in one folder, as a listing already read gave them. A reader looking for a
// file beside a recording asks here instead of the file system when the scan handed the listing on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FolderNames {
public:
    FolderNames() = default;
    explicit FolderNames(std::vector<std::string> fileNames);

    // The listed name equal to name, or else equal to it ignoring the case of ASCII letters (a FAT card
    // answers either); none when no file of that name is listed.
    std::optional<std::string> Find(std::string_view name) const;
    size_t size() const { return m_names.size(); }

private:
    std::vector<std::string> m_names;  // sorted ignoring case, then exactly
};
