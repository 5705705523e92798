// Pictures of the G-sensor curve and the speed read-out fed with the demo card's telemetry:
// one demo recording, and a whole demo drive as one long recording.
//   norvik-instrument-shots <output folder>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "tests/support/FakeDialogs.h"
#include "tools/demo/CardSchedule.h"
#include "tools/demo/ClipTelemetry.h"
#include "tools/demo/DemoCard.h"
#include "tools/demo/Route.h"

namespace {

// Telemetry collected from one drive: its g-sensor and GPS samples, plus the full scale and the
// rate in samples per second (Shoot divides the rate by 1000 to give samples per ms); the defaults
// 2 and 10 stay only when no clip is taken.
struct Telemetry {
    std::vector<GSensorSample> gsensor;
    std::vector<GpsSample> gps;
    int fullScale = 2;
    int rate = 10;
};

// Walks the schedule's clips in order and takes the first `clips` clips of `drive`, joining their
// samples into one long recording. Because of the short-circuit, `clips` is counted down only on
// clips of this drive, so 1 takes just its first clip and 1000 takes the whole drive if it has no
// more than 1000 clips. Full scale and rate come from the last clip taken.
Telemetry DriveSamples(const CardSchedule& schedule, int drive, int clips) {
    Telemetry t;
    for (const ScheduledClip& clip : schedule.clips) {
        if (clip.drive != drive || clips-- <= 0) continue;
        fixture::RealClipDesc desc;
        FillClipTelemetry(clip, schedule.drives[size_t(drive)], desc);
        // Atom clips bring sample arrays with attributes, rate at [0] and full scale at [1];
        // meta-track clips give one g-sensor sample per chunk, no GPS, and a fixed range and rate.
        if (desc.kind == fixture::Kind::Atoms) {
            t.gsensor.insert(t.gsensor.end(), desc.gsensor.begin(), desc.gsensor.end());
            t.gps.insert(t.gps.end(), desc.gps.begin(), desc.gps.end());
            t.fullScale = desc.gsensorAttr[1];
            t.rate = desc.gsensorAttr[0];
        } else {
            for (const fixture::MetaChunk& c : desc.chunks) t.gsensor.push_back({c.x, c.y, c.z});
            t.fullScale = kMetaGSensorRangeG;
            t.rate = kMetaRate;
        }
    }
    return t;
}

// Loads the curve at 1250 x 60 in the same order the curve tests use (clear, scale, clear again,
// samples, duration, rate, zoom, span mode), then composes it with a speed read-out on one dark
// 1270 x 120 sheet.
void Shoot(const Telemetry& t, double atFraction, const QString& path) {
    CGSensorCtrl curve;
    PositionSliderState thumb;
    curve.ShareSliderState(&thumb);
    curve.resize(1250, 60);
    curve.ClearSamples();
    curve.SetScale(double(t.fullScale), 2.0);
    curve.ClearSamples();
    for (const GSensorSample& s : t.gsensor) curve.AddSample(s);
    curve.UpdateDuration();
    curve.SetSampleRate(t.rate / 1000.0);
    curve.SetPixelsPerMs(0.01);
    curve.SetSpanMode(2);
    // The cursor stands at the same fraction of the recording, e.g. 0.5 of a 25000 ms drive is
    // 12500 ms.
    curve.SetPosition(int(curve.DurationMs() * atFraction));
    // The thumb's x follows the fraction over 1224 pixels: 0.5 gives 10 + 612 = 622.
    thumb.cursorX = 10 + int(atFraction * (1250 - 16 - 10));

    CSpeedLabelStatic speed;
    speed.resize(100, 33);
    // The GPS sample at the same fraction, e.g. 0.3 of 200 samples is index 60; with no GPS
    // samples the index is 0, fails the bound, and the read-out keeps its start state.
    const size_t gpsIndex = size_t(atFraction * double(t.gps.size()));
    if (gpsIndex < t.gps.size()) speed.SetSpeed(true, int(t.gps[gpsIndex].speedKmh));

    QImage sheet(1270, 120, QImage::Format_RGB32);
    sheet.fill(QColor(5, 5, 5));
    QPainter painter(&sheet);
    // The 60-row curve is drawn from row 50, so it ends at row 110, inside the 120-row sheet.
    painter.drawImage(10, 50, curve.RenderImage());
    speed.render(&painter, QPoint(10, 8), QRegion(), QWidget::RenderFlags());
    painter.end();
    sheet.save(path);
    std::printf("%s: %zu samples, %.0f ms\n", qPrintable(path), t.gsensor.size(), curve.DurationMs());
}

// Spins the event loop for `ms` milliseconds, at most 20 ms per pass, so the window can lay out
// and paint before it is grabbed.
void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The main window at 1280 x 800 without the engine, its instruments fed by hand.
void ShootMainWindow(const Telemetry& t, const QString& path) {
    // Settings live in a temporary folder, and the language is written before the window is built
    // so that it is read at start.
    QTemporaryDir work;
    CTarvoSettings settings(work.path());
    settings.WriteString("UI", "LANGID", "ENG");
    FakeDialogs dialogs;
    ShellOptions options;
    options.dialogs = &dialogs;
    options.engine.library = "libnorvik-absent-engine.so.0";
    CTarvoDlg window(settings, options);
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    Pump(300);
    auto* curve = window.Controls().curve;
    auto* speed = window.Controls().speed;
    auto* gps = window.Controls().gps;
    // If any instrument is missing, no picture is saved.
    if (!curve || !speed || !gps) return;
    curve->ClearSamples();
    curve->SetScale(double(t.fullScale), 2.0);
    curve->ClearSamples();
    for (const GSensorSample& s : t.gsensor) curve->AddSample(s);
    curve->UpdateDuration();
    curve->SetSampleRate(t.rate / 1000.0);
    curve->SetPixelsPerMs(0.01);
    curve->SetSpanMode(2);
    curve->SetPosition(int(curve->DurationMs() * 0.4));
    // The thumb where the curve's cursor stands.
    auto* slider = window.Controls().positionSlider;
    // Puts the thumb at 40% of the slider's scale past its offset, matching the curve's cursor at
    // 0.4 of the duration.
    if (slider) slider->setValue(slider->State().Offset() + int(0.4 * slider->State().Scale()));
    // Integer 40% of the GPS samples, e.g. 1000 samples gives index 400; with no samples the
    // read-out shows 0.
    speed->SetSpeed(true, t.gps.empty() ? 0 : int(t.gps[t.gps.size() * 2 / 5].speedKmh));
    gps->SetColour(true);
    Pump(300);
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

// Writes five pictures into the folder given as the first argument, or exits with 2 without one.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: norvik-instrument-shots <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const RoutePath route(LoadRoute(DefaultRoutePath()));  // the drives refer to it
    const CardSchedule schedule = MakeCardSchedule(route);
    // Drive 0 is the freeGPS camera's; 1 the atom kind's, 2 the meta-track kind's.
    Shoot(DriveSamples(schedule, 1, 1), 0.5, out.filePath(QStringLiteral("curve-recording.png")));
    Shoot(DriveSamples(schedule, 1, 1000), 0.3, out.filePath(QStringLiteral("curve-drive.png")));
    Shoot(DriveSamples(schedule, 2, 1000), 0.6, out.filePath(QStringLiteral("curve-drive-meta.png")));
    // The video surface alone at 480 x 270 with its overlay showing the number 1234.
    CVideoStatic video(nullptr);
    video.resize(480, 270);
    video.ShowOverlay(true);
    video.SetOverlayNumber(1234);
    video.grab().save(out.filePath(QStringLiteral("video-overlay.png")));
    ShootMainWindow(DriveSamples(schedule, 1, 1000), out.filePath(QStringLiteral("main-window.png")));
    return 0;
}
