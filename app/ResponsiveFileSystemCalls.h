// File-system calls for SAVE, DEL and LOCK that keep the window painting: a copy runs on a worker thread
// while the user-interface thread goes on handling events; every call goes to the inner calls.
#pragma once

#include "catalogue/FileOperations.h"

class ResponsiveFileSystemCalls : public fileops::FileSystemCalls {
public:
    // inner null: the real file system.
    explicit ResponsiveFileSystemCalls(const fileops::FileSystemCalls* inner = nullptr) : m_inner(inner) {}
    uint32_t GetAttributes(const std::string& path) const override;
    bool SetAttributes(const std::string& path, uint32_t attributes) const override;
    bool RemoveFile(const std::string& path) const override;
    bool IsDirectory(const std::string& path) const override;
    bool Exists(const std::string& path) const override;
    bool MakeDirectory(const std::string& path) const override;
    bool SameFile(const std::string& a, const std::string& b) const override;
    bool CopyFile(const std::string& source, const std::string& destination) const override;
    bool Rename(const std::string& from, const std::string& to) const override;

private:
    const fileops::FileSystemCalls& Inner() const { return m_inner ? *m_inner : m_real; }

    const fileops::FileSystemCalls* m_inner;
    fileops::FileSystemCalls m_real;
};
