/*
 * Prints the G-force events of every recording in a folder tree as one JSON array. Each catalogue
 * entry's telemetry track is read and passed to RecordingEvents. An entry whose track cannot be
 * read is skipped without a message, so the output may list fewer recordings than the folder
 * holds.
 */
#include "EventsCommand.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/GEvents.h"
#include "telemetry/LocalTime.h"
#include "telemetry/TelemetryTrack.h"

namespace events_command {

namespace {

// "YYYY-MM-DD HH:MM:SS" of the recording's start plus the offset; empty without a start time.
std::string LocalTimeText(int64_t startTime, double offsetMs) {
    if (startTime == 0) return {};
    // floor keeps whole seconds at or before the event: an offset of 1999 ms adds 1 s, and one of
    // -500 ms takes 1 s away.
    const std::optional<CalendarFields> f = LocalFieldsFromTime(startTime + int64_t(std::floor(offsetMs / 1000)));
    if (!f) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f->year, f->month, f->day, f->hour, f->minute,
                  f->second);
    return text;
}

}  // namespace

int Run(int argc, char** argv) {
    // --help anywhere after the command wins over any other argument.
    for (int i = 2; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::cout << kHelp;
            return 0;
        }
    if (argc != 3) {
        std::cerr << kHelp;
        return 2;
    }
    CRecordingCatalog catalog;
    try {
        if (!catalog.Load(argv[2])) {
            std::cerr << "norvik-tool: the folder " << argv[2] << " does not exist\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "norvik-tool: " << e.what() << '\n';
        return 1;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const RecordingEntry& e : catalog.Entries()) {
        TelemetryTrack track;
        if (!ReadTelemetryTrack(e.Path(), e.info, track)) continue;
        for (const GEvent& event : RecordingEvents(track)) {
            // peakG is rounded to thousandths, so 0.45678 becomes 0.457.
            out.push_back({{"recording", e.subFolder + e.fileName},
                           {"timeMs", int64_t(std::llround(event.startMs))},
                           {"localTime", LocalTimeText(e.info.startTime, event.startMs)},
                           {"kind", GEventKindName(event.kind)},
                           {"peakG", std::round(event.peakG * 1000) / 1000}});
        }
    }
    // Invalid UTF-8 in file names becomes U+FFFD instead of making dump throw.
    std::cout << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

}  // namespace events_command
