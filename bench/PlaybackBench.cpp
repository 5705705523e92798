// The real main window with the real engine under an X server, for the performance report (not a test).
//   norvik-playback-bench handover FOLDER CAPTURE.mkv SECONDS
//       Opens FOLDER as OPEN does and, from the first picture on, records the video area with ffmpeg's
//       x11grab at 25 frames/s (frames stamped with the wall clock) for SECONDS. Prints a JSON line per
//       change of the playing recording and one naming the capture.
//   norvik-playback-bench smoothness FOLDER FAST-PRESSES
//       Opens FOLDER (one recording), presses FAST that many times at the first picture and prints, as
//       JSON, the pictures the engine's media statistics count as displayed and lost near the end.
//   norvik-playback-bench longplay FOLDER PASSES
//       Opens FOLDER (one drive) and plays it through PASSES times at the fastest rate: FAST is pressed up
//       to it at the first picture, and PLAY each time the drive has ended on its first recording, shown
//       paused. Prints a JSON line at the first picture and, after a rest, at the end of each pass, then
//       waits a moment before playing on, so that memory can be read from outside at each line.
// NORVIK_MALLOC_ARENAS=0 gives the C library's own memory pools, as to the player itself.
#include <QApplication>
#include <QDateTime>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/ShellDialogs.h"
#include "common/MallocArenas.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoStatic.h"
#include "map/CCefClientApp.h"
#include "playback/PlaybackController.h"

namespace {

constexpr int kPollMs = 5;
constexpr int kGiveUpMs = 90000;
constexpr int kPassGiveUpMs = 30 * 60 * 1000;  // one pass of a long drive at the fastest rate
constexpr int kRestMs = 3000;    // after a pass: the old players' stops have ended before the line
constexpr int kReadingMs = 1000;  // after a line: time to read memory before playing on

struct NoDialogs : IShellDialogs {
    int RunModal(QDialog&) override { return 0; }
    void ShowMessage(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "norvik-playback-bench: box: %s\n", text.toUtf8().constData());
    }
    std::optional<QString> PickFolder(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> PickSaveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

double WallSeconds() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

// Calls step every few milliseconds until it returns true or the time is up; the exit status.
int RunUntil(const std::function<bool()>& step, int giveUpMs = kGiveUpMs) {
    QTimer timer;
    int status = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (step()) QCoreApplication::exit(0);
    });
    QTimer::singleShot(giveUpMs, [&] {
        std::fprintf(stderr, "norvik-playback-bench: given up after %d s\n", giveUpMs / 1000);
        QCoreApplication::exit(2);
    });
    timer.start(kPollMs);
    status = QCoreApplication::exec();
    return status;
}

int Handover(CTarvoDlg& window, const QString& capture, int seconds) {
    std::unique_ptr<QProcess> ffmpeg;
    int entry = -1;
    return RunUntil([&] {
        const int current = window.Catalog().GetCurrentEntry();
        if (current != entry && window.Engine().GetTime() >= 0) {
            entry = current;
            std::printf("{\"entry\": %d, \"wall\": %.3f}\n", entry, WallSeconds());
            std::fflush(stdout);
        }
        if (!ffmpeg && window.Engine().GetTime() > 300) {
            QWidget* surface = window.Controls().videoSurface;
            const QPoint at = surface->mapToGlobal(QPoint(0, 0));
            const int w = surface->width() & ~1, h = surface->height() & ~1;
            const QString display = qEnvironmentVariable("DISPLAY");
            ffmpeg = std::make_unique<QProcess>();
            ffmpeg->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            ffmpeg->start(QStringLiteral("ffmpeg"),
                          {"-nostdin", "-v", "error", "-use_wallclock_as_timestamps", "1", "-f", "x11grab",
                           "-framerate", "25", "-video_size", QStringLiteral("%1x%2").arg(w).arg(h), "-i",
                           QStringLiteral("%1+%2,%3").arg(display).arg(at.x()).arg(at.y()), "-frames:v",
                           QString::number(seconds * 25), "-copyts", "-c:v", "ffv1", "-y", capture});
            if (!ffmpeg->waitForStarted()) {
                std::fprintf(stderr, "norvik-playback-bench: ffmpeg: %s\n", ffmpeg->errorString().toUtf8().constData());
                QCoreApplication::exit(3);
                return false;
            }
            std::printf("{\"capture\": \"%s\", \"width\": %d, \"height\": %d}\n", capture.toUtf8().constData(), w, h);
            std::fflush(stdout);
        }
        return ffmpeg && ffmpeg->state() == QProcess::NotRunning;
    });
}

int Smoothness(CTarvoDlg& window, int fastPresses) {
    bool pressed = false;
    int displayed = -1, lost = -1;
    int64_t at = -1;
    const int status = RunUntil([&] {
        CVlcPlayer& engine = window.Engine();
        const int64_t time = engine.GetTime(), length = engine.GetLength();
        if (!pressed && time > 0) {
            for (int i = 0; i < fastPresses; ++i) window.Controls().fast->click();
            pressed = true;
        }
        if (!pressed) return false;
        if (!engine.IsPlaying()) return at >= 0;  // the end came between two looks
        if (time < at) return true;  // the end came and the recording opened again
        int d = 0, l = 0;
        if (time > 0 && engine.GetPictureStats(d, l)) {
            displayed = d;
            lost = l;
            at = time;
        }
        return length > 0 && time >= length - 300;
    });
    std::printf("{\"displayed\": %d, \"lost\": %d, \"media_ms\": %lld, \"rate_index\": %d}\n", displayed, lost,
                static_cast<long long>(at), window.Playback().RateIndex());
    return status;
}

void PressFastToTheLastRate(CTarvoDlg& window) {
    for (int before = -1; window.Playback().RateIndex() != before;) {
        before = window.Playback().RateIndex();
        window.Controls().fast->click();
    }
}

int LongPlay(CTarvoDlg& window, int passes) {
    enum class Phase { kOpening, kPlaying, kResting, kReading } phase = Phase::kOpening;
    int pass = 0, entry = 0, handovers = 0;
    double phaseEnds = 0;
    const auto mark = [&](const char* what) {
        std::printf("{\"mark\": \"%s\", \"pass\": %d, \"handovers\": %d, \"entry\": %d, \"wall\": %.3f}\n", what,
                    pass, handovers, window.Catalog().GetCurrentEntry(), WallSeconds());
        std::fflush(stdout);
    };
    return RunUntil(
        [&] {
            CVlcPlayer& engine = window.Engine();
            const int current = window.Catalog().GetCurrentEntry();
            switch (phase) {
                case Phase::kOpening:
                    if (engine.GetTime() <= 0) return false;
                    mark("first-picture");
                    PressFastToTheLastRate(window);
                    phase = Phase::kPlaying;
                    return false;
                case Phase::kPlaying:
                    if (current == entry) return false;
                    // The drive's end opens its first recording again, paused.
                    if (current == 0 && !engine.IsPlaying()) {
                        ++pass;
                        phase = Phase::kResting;
                        phaseEnds = WallSeconds() + kRestMs / 1000.0;
                    } else {
                        ++handovers;
                    }
                    entry = current;
                    return false;
                case Phase::kResting:
                    if (WallSeconds() < phaseEnds) return false;
                    mark("pass");
                    if (pass >= passes) return true;
                    phase = Phase::kReading;
                    phaseEnds = WallSeconds() + kReadingMs / 1000.0;
                    return false;
                case Phase::kReading:
                    if (WallSeconds() < phaseEnds) return false;
                    handovers = 0;
                    window.Controls().play->click();
                    PressFastToTheLastRate(window);
                    phase = Phase::kPlaying;
                    return false;
            }
            return false;
        },
        kPassGiveUpMs * passes);
}

}  // namespace

int main(int argc, char** argv) {
    // As the player itself starts.
    LimitMallocArenas();
    if (qEnvironmentVariableIsEmpty("QT_WIDGETS_RHI")) qputenv("QT_WIDGETS_RHI", "1");
    CCefClientApp::PrepareProcess();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool threeArguments = args.size() == 4 && (args.at(1) == QLatin1String("smoothness") ||
                                                      args.at(1) == QLatin1String("longplay"));
    if (args.size() != 5 && !threeArguments) {
        std::fprintf(stderr,
                     "usage: norvik-playback-bench handover FOLDER CAPTURE.mkv SECONDS\n"
                     "       norvik-playback-bench smoothness FOLDER FAST-PRESSES\n"
                     "       norvik-playback-bench longplay FOLDER PASSES\n");
        return 1;
    }
    QTemporaryDir settingsDir;
    CTarvoSettings settings(settingsDir.path());
    NoDialogs dialogs;
    ShellOptions options;
    options.engine.extraArguments = {"--aout=adummy"};
    options.dialogs = &dialogs;
    CTarvoDlg window(settings, options);
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    window.OpenFolder(args.at(2));
    if (args.at(1) == QLatin1String("handover")) return Handover(window, args.at(3), args.at(4).toInt());
    if (args.at(1) == QLatin1String("longplay")) return LongPlay(window, std::max(1, args.at(3).toInt()));
    return Smoothness(window, args.at(3).toInt());
}
