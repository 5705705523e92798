/*
 * Builds the parts that track exporters share. It filters GPS samples down to the points to
 * export, makes an output file name from the recording's name and its local start time, and joins
 * a folder with a name. It also turns any byte string into XML text content that is valid UTF-8,
 * and writes a whole buffer to a file. The functions share no state and can be called in any
 * order.
 */
#include "map/core/TrackPoints.h"

#include <cstdio>

#include "telemetry/LocalTime.h"

std::vector<GpsPoint> ExportedPoints(const std::vector<GpsPoint>& gps) {
    std::vector<GpsPoint> points;
    for (const GpsPoint& p : gps)
        if (IsUsablePosition(p)) points.push_back(p);
    return points;
}

std::string TrackFileName(const RecordingEntry& entry, const std::string& extension) {
    const std::string& name = entry.fileName;
    // Drops the last 4 characters, so a 12-character name keeps its first 8. A name of 4
    // characters or fewer leaves an empty base, and the result is then only the time suffix and
    // the extension.
    std::string result = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    // When the start time cannot be converted to local fields, no suffix is added and the result
    // is the base plus the extension.
    if (const auto f = LocalFieldsFromTime(entry.info.startTime)) {
        char buf[64];
        // Every field is zero-padded to a fixed width, so the suffix always has the same length.
        // The 64-byte buffer leaves room even for years wider than four digits.
        std::snprintf(buf, sizeof buf, "_%04d_%02d_%02d_%02d-%02d-%02d", f->year, f->month, f->day, f->hour,
                      f->minute, f->second);
        result += buf;
    }
    return result + extension;
}

std::string JoinOutputPath(const std::string& folder, const std::string& name) {
    // An empty folder gives the name alone, and a folder already ending in '/' gets no second one.
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

namespace {
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at s[i], 0 when it is not one.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n;
    unsigned min;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) n = 2, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    // A sequence cut off by the end of the string counts as invalid.
    if (i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
    unsigned cp = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, which is below 0x800), values past 0x10FFFF,
    // UTF-16 surrogates, and the two noncharacters FFFE and FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF) return 0;
    return n;
}
}  // namespace

std::string XmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const size_t n = Utf8SequenceLength(text, i);
        // An invalid byte becomes one kReplacement and the loop moves on by a single byte, so each
        // following byte is checked again on its own. A broken 3-byte run can therefore give up to
        // three replacements.
        if (n == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (n == 1) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') out += kReplacement;
            else out += c;
        } else {
            // A valid multi-byte sequence is copied unchanged.
            out.append(text, i, n);
        }
        i += n;
    }
    return out;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Empty bytes give fwrite 0 == 0, so the result is an empty file and true.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, so the handle is not left open. The close
    // result also counts, because buffered data may only fail to write at close.
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}
