// SHA-256 of a whole file, read without write access.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Called after each block read with the bytes read so far; false stops the digest.
using DigestProgress = std::function<bool(uint64_t bytesRead)>;

// Lower-case hex SHA-256; empty when the file cannot be read or progress stopped it.
std::optional<std::string> FileSha256(const std::string& path, const DigestProgress& progress = {});
