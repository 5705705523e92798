// norvik-tool: the recordings' telemetry as JSON, without the player.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "ClipCommand.h"
#include "EventsCommand.h"
#include "JsonOutput.h"
#include "TrackExportCommands.h"
#include "catalogue/CRecordingCatalog.h"
#include "telemetry/ReaderRegistry.h"

namespace {

// The exit status for a usage error, as the command help texts state.
constexpr int kUsage = 2;

const char* const kHelp =
    "usage: norvik-tool COMMAND ARGS\n"
    "\n"
    "  info FILE    what the reader finds in one recording\n"
    "  scan DIR     the recordings of a folder tree, sorted and grouped\n"
    "  track FILE   the GPS and G-sensor track of one recording\n"
    "  kml FILE     write the track of one recording as a KML file\n"
    "  gpx FILE     write the track of one recording as a GPX file\n"
    "  events DIR   the G-force events of every recording of a folder tree\n"
    "  clip DIR     write a span of a drive as a clip folder (video, track, telemetry, fingerprints)\n"
    "\n"
    "JSON goes to standard output. 'norvik-tool COMMAND --help' tells more.\n";

const char* const kInfoHelp =
    "usage: norvik-tool info FILE\n"
    "Prints one JSON object: \"accepted\", and for an accepted recording its layout (0 atom kind, 1 "
    "meta-track\n"
    "kind), picture size, duration, start time (seconds since 1970), file size, where its telemetry lies,\n"
    "the reader that took it and the boxes and tracks that reader went by (\"found\").\n"
    "Exit status: 0 accepted, 1 rejected or unreadable, 2 usage error.\n";

const char* const kScanHelp =
    "usage: norvik-tool scan DIR\n"
    "Scans DIR as the player does and prints {\"scanned\", \"entries\", \"groups\", \"rows\"} in list order.\n"
    "Exit status: 0 (also when nothing is found), 1 when DIR does not exist, 2 usage error.\n";

const char* const kTrackHelp =
    "usage: norvik-tool track FILE\n"
    "Prints {\"gpsRate\", \"gps\": [...], \"gsensor\": [[x, y, z], ...]}: each GPS sample's time in the\n"
    "recording (ms), position in decimal degrees, altitude (null when unknown), speed in km/h, heading in\n"
    "degrees, fix true when the sample holds a usable position; G-sensor readings in 1/128 of full scale.\n"
    "Exit status: 0, 1 when the file is not a recording or cannot be read, 2 usage error.\n";

// Names that are not UTF-8 (a card's file system may hold any bytes) are printed with U+FFFD in place
// of the bytes that do not decode, rather than failing the whole answer.
void Print(const nlohmann::ordered_json& j) {
    std::cout << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

// Looks for --help or -h in any argument after the command.
bool WantsHelp(int argc, char** argv) {
    for (int i = 2; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return true;
    return false;
}

// A non-zero result from ReadRecordingFacts means rejected or unreadable. Standard output still
// gets {"accepted": false}, so a caller parsing the JSON sees the answer. The reason goes to
// standard error, with status 1.
int Info(const std::string& path) {
    RecordingFacts facts;
    if (ReadRecordingFacts(path, facts) != 0) {
        Print({{"accepted", false}});
        std::cerr << "norvik-tool: " << path << " is not a recording of the camera, or cannot be read\n";
        return 1;
    }
    // The reader's name is looked up from the layout the facts report.
    Print(InfoJson(facts, ReaderForLayout(facts.info.layout)->Name()));
    return 0;
}

int Scan(const std::string& folder) {
    CRecordingCatalog catalog;
    if (!catalog.Load(folder)) {
        std::cerr << "norvik-tool: the folder " << folder << " does not exist\n";
        return 1;
    }
    // The scanned count is the catalogue's own ScanCounter after Load.
    Print(ScanJson(catalog, catalog.ScanCounter()));
    return 0;
}

int Track(const std::string& path) {
    RecordingFacts facts;
    TelemetryTrack track;
    // Both steps must succeed, since the facts give the track reader the info it needs. If either
    // fails, the status is 1 and nothing goes to standard output.
    if (ReadRecordingFacts(path, facts) != 0 || !ReadTelemetryTrack(path, facts.info, track)) {
        std::cerr << "norvik-tool: " << path << " is not a recording of the camera, or cannot be read\n";
        return 1;
    }
    Print(TrackJson(track));
    return 0;
}

}  // namespace

// Dispatch order: help first, then the commands track_export handles, then events and clip, which
// parse their own arguments. Only info, scan and track are checked here for help and for exactly
// one argument.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kHelp;
        return kUsage;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kHelp;
        return 0;
    }
    // HelpFor is used as a test of whether track_export knows the command; such commands get the
    // whole argv.
    if (track_export::HelpFor(command)) return track_export::Run(argc, argv);
    if (command == "events") return events_command::Run(argc, argv);
    if (command == "clip") return clip_command::Run(argc, argv);
    // A command that is none of the three is unknown and is a usage error.
    const char* help = command == "info" ? kInfoHelp : command == "scan" ? kScanHelp : command == "track" ? kTrackHelp : nullptr;
    if (!help) {
        std::cerr << "norvik-tool: unknown command '" << command << "'\n" << kHelp;
        return kUsage;
    }
    // A help request anywhere after the command wins, even when other arguments are present.
    if (WantsHelp(argc, argv)) {
        std::cout << help;
        return 0;
    }
    // Each of the three takes exactly one path.
    if (argc != 3) {
        std::cerr << help;
        return kUsage;
    }
    // Any exception from the three commands becomes one line on standard error and status 1.
    try {
        if (command == "info") return Info(argv[2]);
        if (command == "scan") return Scan(argv[2]);
        return Track(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "norvik-tool: " << e.what() << '\n';
        return 1;
    }
}
