// SHA-256 of a whole file, read without write access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The file is read in blocks of this size.
constexpr size_t kDigestBlockBytes = size_t(1) << 20;

// Called after each block read with the bytes read so far; false stops the digest before the next block.
using DigestProgress = std::function<bool(uint64_t bytesRead)>;

// Lower-case hex SHA-256; empty when the file cannot be read or progress stopped it.
std::optional<std::string> FileSha256(const std::string& path, const DigestProgress& progress = {});
