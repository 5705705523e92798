/*
 * Runs the clip subcommand. Run reads options from argv[2] on, turns --from and --to into
 * milliseconds with ParseLocalTime, and rejects a bad combination with the help text and status 2.
 * For --overlay in a Qt build it starts an offscreen QGuiApplication and an InstrumentPainter,
 * which stay alive until the export returns. It then loads the folder into a CRecordingCatalog,
 * hands its entries to ExportClip and prints the folder written.
 */
#include "ClipCommand.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>

#include "catalogue/CRecordingCatalog.h"
#include "export/ClipExport.h"
#include "export/ClipSpan.h"

#ifdef NORVIK_TOOL_OVERLAY
#include <QGuiApplication>

#include "overlay/InstrumentPainter.h"
#endif

namespace clip_command {

const char* const kHelp =
    "usage: norvik-tool clip FOLDER --from \"YYYY-MM-DD HH:MM:SS[+HH:MM]\" --to \"YYYY-MM-DD HH:MM:SS[+HH:MM]\"\n"
    "                        [--out DIR]\n"
    "                        [--overlay [--speed-unit kmh|mph]]\n"
    "Scans FOLDER as the player does and writes the span between the two local times of one drive as a clip\n"
    "folder into DIR, the current folder by default: clip.mp4 (video and sound copied from the key frame at\n"
    "or before the start), track.gpx, track.kml, telemetry.csv and manifest.json. Prints the folder's path.\n"
    "--overlay also writes clip-overlay.mp4: the same pictures re-encoded (H.264) with date and time, speed\n"
    "(in --speed-unit, km/h by default), G meter, position and route drawn in, the sound copied.\n"
    "The times are local times. Where the clocks go back a local time occurs twice, and a time without an\n"
    "offset means its first occurrence; an offset from UTC after the time (\"2026-10-25 02:20:05+01:00\",\n"
    "\"-05:00\", \"Z\") names the moment exactly, so either occurrence.\n"
    "A folder of that name is never replaced: the new one gets \" (2)\", \" (3)\", ... after the name.\n"
    "Exit status: 0 written, 1 the span is not inside one drive or a recording cannot be read or the folder\n"
    "cannot be written, 2 usage error (also a time not written so, or one that does not exist).\n";

int Run(int argc, char** argv) {
    std::string folder, out = ".";
    std::optional<std::string> from, to, speedUnit;
    bool overlay = false;
    // Starts at 2 because argv[1] is "clip". --from, --to and --speed-unit are taken once each, so
    // a repeat falls through to the usage error. A later --out replaces an earlier one, and an
    // empty one means the current folder.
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
        } else if (a == "--overlay") {
            overlay = true;
        } else if (a == "--speed-unit" && hasValue && !speedUnit) {
            speedUnit = argv[++i];
        } else if (folder.empty() && !a.starts_with("--")) {
            folder = a;
        } else {
            std::cerr << kHelp;
            return 2;
        }
    }
    // A time that is badly written or does not exist parses to no value.
    const auto fromMs = from ? ParseLocalTime(*from) : std::nullopt;
    const auto toMs = to ? ParseLocalTime(*to) : std::nullopt;
    // Each bad time is named on standard error before the help text, so both can be reported in
    // one run.
    for (const auto& [option, text, ms] : {std::tuple{"--from", from, fromMs}, {"--to", to, toMs}})
        if (text && !ms)
            std::cerr << "norvik-tool: " << option << " \"" << *text
                      << "\" is not a local time of the form YYYY-MM-DD HH:MM:SS (with an optional offset such as +01:00) that exists\n";
    const bool unitKnown = !speedUnit || *speedUnit == "kmh" || *speedUnit == "mph";
    // --speed-unit without --overlay is also a usage error.
    if (folder.empty() || !fromMs || !toMs || (speedUnit && !overlay) || !unitKnown) {
        std::cerr << kHelp;
        return 2;
    }
#ifdef NORVIK_TOOL_OVERLAY
    // Fonts and painting need a GUI application; nothing is shown.
    std::optional<QGuiApplication> gui;
    std::optional<InstrumentPainter> painter;
    if (overlay) {
        // The platform must be set before the application is built. argc and argv are static
        // because QGuiApplication keeps referring to them while it lives.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int guiArgc = 1;
        static char name[] = "norvik-tool";
        static char* guiArgv[] = {name, nullptr};
        gui.emplace(guiArgc, guiArgv);
        // Comparing the optional with "mph" is false when no unit was given, so km/h is the
        // default.
        painter.emplace(speedUnit == "mph" ? SpeedUnit::Mph : SpeedUnit::Kmh);
    }
    IFramePainter* overlayPainter = painter ? &*painter : nullptr;
#else
    // Asking this build for an overlay is a run failure (1), not a usage error.
    if (overlay) {
        std::cerr << "norvik-tool: this build draws no overlay (it was built without Qt)\n";
        return 1;
    }
    IFramePainter* overlayPainter = nullptr;
#endif
    CRecordingCatalog catalog;
    if (!catalog.Load(folder)) {
        std::cerr << "norvik-tool: the folder " << folder << " does not exist\n";
        return 1;
    }
    const ClipExportResult r = ExportClip(catalog.Entries(), *fromMs, *toMs, out, {}, overlayPainter);
    if (r.outcome != ClipOutcome::Written) {
        std::cerr << "norvik-tool: " << r.error << '\n';
        return 1;
    }
    std::cout << r.folder << '\n';
    return 0;
}

}  // namespace clip_command
