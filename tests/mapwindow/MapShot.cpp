// Screenshot of the map window with the track of the longest recording of a card, half of it
// driven: norvik-map-shot CARD OUT.png (run under an X server).
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "catalogue/CRecordingCatalog.h"
#include "map/core/TrackPlotting.h"
#include "map/CCEFWebkitUI.h"
#include "map/CCefClientApp.h"
#include "map/CCefClientHandler.h"
#include "map/CHtmlMapDlg.h"

namespace {
// Runs the event loop for `ms` milliseconds of wall-clock time, whatever events arrive. Events are
// handled in slices of at most 20 ms, so the page can load and paint between the steps of `main`.
void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}  // namespace

// Exit codes: 2 when the argument count is wrong. 1 when the scan is refused, the map window
// cannot be created, no recording yields telemetry, or the picture cannot be saved. 0 once the
// screenshot is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: norvik-map-shot CARD OUT.png\n");
        return 2;
    }
    // Called before the QApplication is constructed, so whatever it sets for the process is in
    // place when the application starts.
    CCefClientApp::PrepareProcess();
    QApplication app(argc, argv);
    CRecordingCatalog catalog;
    // `AdoptScan` refuses the scan of the card folder here, so nothing is shown.
    if (!catalog.AdoptScan(ScanFolder(argv[1]))) return 1;

    QWidget host;
    host.setStyleSheet("background: rgb(5, 5, 5)");
    // The host is 660 x 520 and the placeholder is inset by 8 on every side: 660 - 16 = 644 and
    // 520 - 16 = 504.
    host.setGeometry(0, 0, 660, 520);
    auto* placeholder = new QWidget(&host);
    placeholder->setGeometry(8, 8, 644, 504);
    host.show();
    CHtmlMapDlg map(&host, QString());
    // The callback returns the placeholder for every id asked for, so the map window is created
    // over it.
    if (!map.CreateInPlace(&host, [&](int) { return placeholder; })) return 1;
    map.SetMapEnabled(true);
    map.SetMapType(0);
    // A fixed four-second wait for the page; nothing checks that it has loaded.
    Pump(4000);

    CTrackPlotter plotter(catalog);
    plotter.Attach(nullptr, &map, nullptr);
    // The recording with the most GPS samples, played from its start to half its length.
    int best = -1;
    size_t bestCount = 0;
    // `LoadTelemetry` returns 1 on success, and other entries are skipped. The strict `>` keeps
    // the first of equally long tracks. The plotter ends the loop holding the last loaded entry,
    // so the chosen one is loaded again below.
    for (int i = 0; i < int(catalog.Entries().size()); ++i) {
        if (plotter.LoadTelemetry(i) != 1) continue;
        const size_t n = plotter.Track().gps.size();
        if (n > bestCount) best = i, bestCount = n;
    }
    if (best < 0 || plotter.LoadTelemetry(best) != 1) return 1;
    // For example, a `durationMs` of 61000 gives a half of 30500, and the loop below sends 123
    // time reports: 0, 250, …, 30500.
    const uint32_t half = catalog.Entries()[size_t(best)].info.durationMs / 2;
    for (uint32_t t = 0; t <= half; t += 250) plotter.UpdateAtTime(t, false, true);
    // Without animation, the view reaches the full track's bounds at once, before the 1.5-second
    // pump.
    map.ExecuteScript("map.fitBounds(fullTrack.getBounds(), {animate: false});");
    Pump(1500);
    bool done = false;
    // `runJavaScript` answers asynchronously. The loop below spins until the callback has printed
    // the two point counts and set `done`.
    map.WebView()->Handler()->Browsers().first()->page()->runJavaScript(
        "fullTrack.getLatLngs().length + ' full, ' + drivenTrack.getLatLngs().length + ' driven'",
        [&](const QVariant& v) {
            std::printf("%s\n", qPrintable(v.toString()));
            done = true;
        });
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 20);
    std::printf("%s: entry %d\n", catalog.Entries()[size_t(plotter.CurrentEntry())].fileName.c_str(),
                plotter.CurrentEntry());
    // `grabWindow(0)` takes the whole primary screen, not only the host.
    return QApplication::primaryScreen()->grabWindow(0).save(argv[2]) ? 0 : 1;
}
