/*
 * Reads and writes card attributes through g_fat, a replaceable FatIoctl. On a vfat mount the FAT
 * ioctls run on a descriptor opened read-only. Elsewhere, or when the FAT read fails, attributes
 * are derived from the stat mode and the name, and only read-only can be written, as write
 * permission bits.
 */
#include "catalogue/FileAttributes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <string_view>

namespace fileattr {
namespace {

const FatIoctl kRealFat;
const FatIoctl* g_fat = &kRealFat;

// Trailing slashes are dropped first, so "dir/.hidden/" yields ".hidden".
std::string_view BaseName(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Runs fn on a descriptor of the file (directories included) that is not opened for writing.
template <typename Fn>
bool WithDescriptor(const std::string& path, Fn fn) {
    // O_RDONLY also opens directories; O_NONBLOCK and O_NOCTTY keep a special file from blocking
    // or becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    const bool ok = fn(fd);
    ::close(fd);
    return ok;
}

// Only these bits are written on FAT; the others, directory included, keep their current values.
constexpr uint32_t kFatKept = kReadOnly | kHidden | kSystem | kArchive;

}  // namespace

bool FatIoctl::OnFatVolume(const std::string& path) const {
    struct statfs fs {};
    return ::statfs(path.c_str(), &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

bool FatIoctl::Get(int fd, uint32_t& attributes) const {
    __u32 a = 0;
    if (::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &a) != 0) return false;
    attributes = a;
    return true;
}

bool FatIoctl::Set(int fd, uint32_t attributes) const {
    __u32 a = attributes;
    return ::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &a) == 0;
}

const FatIoctl* InstallFatIoctl(const FatIoctl* calls) {
    const FatIoctl* previous = g_fat;
    // A null argument restores the real calls.
    g_fat = calls ? calls : &kRealFat;
    return previous;
}

bool OnFatVolume(const std::string& path) { return g_fat->OnFatVolume(path); }

uint32_t Get(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return kInvalid;
    const uint32_t directory = S_ISDIR(st.st_mode) ? kDirectory : 0;
    uint32_t fat = 0;
    // stat supplies the directory bit next to the FAT bits; if the ioctl fails, the mode-based
    // answer is used instead.
    if (g_fat->OnFatVolume(path) && WithDescriptor(path, [&](int fd) { return g_fat->Get(fd, fat); }))
        return fat | directory;
    return FromMode(st.st_mode, path);
}

uint32_t FromMode(uint32_t mode, const std::string& path) {
    uint32_t a = kArchive | (S_ISDIR(mode) ? kDirectory : 0);
    if (!(mode & S_IWUSR)) a |= kReadOnly;
    if (BaseName(path).starts_with('.')) a |= kHidden;
    return a;
}

bool Set(const std::string& path, uint32_t attributes) {
    if (g_fat->OnFatVolume(path)) {
        return WithDescriptor(path, [&](int fd) {
            uint32_t current = 0;
            return g_fat->Get(fd, current) && g_fat->Set(fd, (current & ~kFatKept) | (attributes & kFatKept));
        });
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    mode_t mode = st.st_mode & 07777;
    // Setting read-only drops every write bit, while clearing it grants only the owner's; chmod
    // runs only when the mode actually changes.
    mode = (attributes & kReadOnly) ? (mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return mode == (st.st_mode & 07777) || ::chmod(path.c_str(), mode) == 0;
}

}  // namespace fileattr
