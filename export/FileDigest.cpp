/*
 * Computes the SHA-256 of a file by feeding it, block by block, through an OpenSSL EVP digest
 * context, and returns it as lower-case hex. The optional progress callback sees the running byte
 * count after each block and can stop the digest. Two small holders close the descriptor and free
 * the context on every return, so each failure just returns nullopt.
 */
#include "export/FileDigest.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {
struct DigestFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

std::optional<std::string> FileSha256(const std::string& path, const DigestProgress& progress) {
    const Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::vector<unsigned char> buffer(kDigestBlockBytes);
    uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        if (EVP_DigestUpdate(ctx.get(), buffer.data(), size_t(n)) != 1) return std::nullopt;
        total += uint64_t(n);
        // Stopping here returns nullopt, never a digest of the bytes read so far.
        if (progress && !progress(total)) return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < length; ++i) {
        // Each byte gives two characters, high nibble first: 0x3f becomes "3f", so the 32 bytes of
        // SHA-256 give 64 characters.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}
