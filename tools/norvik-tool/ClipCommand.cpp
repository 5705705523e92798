#include "ClipCommand.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>

#include "catalogue/CRecordingCatalog.h"
#include "export/ClipExport.h"
#include "export/ClipSpan.h"

namespace clip_command {

const char* const kHelp =
    "usage: norvik-tool clip FOLDER --from \"YYYY-MM-DD HH:MM:SS\" --to \"YYYY-MM-DD HH:MM:SS\" [--out DIR]\n"
    "Scans FOLDER as the player does and writes the span between the two local times of one drive as a clip\n"
    "folder into DIR, the current folder by default: clip.mp4 (video and sound copied from the key frame at\n"
    "or before the start), track.gpx, track.kml, telemetry.csv and manifest.json. Prints the folder's path.\n"
    "A folder of that name is never replaced: the new one gets \" (2)\", \" (3)\", ... after the name.\n"
    "Exit status: 0 written, 1 the span is not inside one drive or a recording cannot be read or the folder\n"
    "cannot be written, 2 usage error (also a time not written so, or one that does not exist).\n";

int Run(int argc, char** argv) {
    std::string folder, out = ".";
    std::optional<std::string> from, to;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kHelp;
            return 0;
        }
        const bool hasValue = i + 1 < argc;
        if (a == "--from" && hasValue && !from) {
            from = argv[++i];
        } else if (a == "--to" && hasValue && !to) {
            to = argv[++i];
        } else if (a == "--out" && hasValue) {
            out = argv[++i];
            if (out.empty()) out = ".";
        } else if (folder.empty() && !a.starts_with("--")) {
            folder = a;
        } else {
            std::cerr << kHelp;
            return 2;
        }
    }
    const auto fromMs = from ? ParseLocalTime(*from) : std::nullopt;
    const auto toMs = to ? ParseLocalTime(*to) : std::nullopt;
    for (const auto& [option, text, ms] : {std::tuple{"--from", from, fromMs}, {"--to", to, toMs}})
        if (text && !ms)
            std::cerr << "norvik-tool: " << option << " \"" << *text
                      << "\" is not a local time of the form YYYY-MM-DD HH:MM:SS that exists\n";
    if (folder.empty() || !fromMs || !toMs) {
        std::cerr << kHelp;
        return 2;
    }
    CRecordingCatalog catalog;
    if (!catalog.Load(folder)) {
        std::cerr << "norvik-tool: the folder " << folder << " does not exist\n";
        return 1;
    }
    const ClipExportResult r = ExportClip(catalog.Entries(), *fromMs, *toMs, out);
    if (r.outcome != ClipOutcome::Written) {
        std::cerr << "norvik-tool: " << r.error << '\n';
        return 1;
    }
    std::cout << r.folder << '\n';
    return 0;
}

}  // namespace clip_command
