// Shows the main window at several sizes and in full screen and saves a picture of the screen for
// each; prints the time from start to the first painted window. Run under an X server:
//   norvik-shell-shots <output folder> [--no-engine]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "app/CAboutDlg.h"
#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "common/WindowMessages.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

// Event filter that records how long after the clock's start the first paint of a top-level window
// arrives. The value stays −1 until that paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : m_clock(clock) {}
    qint64 elapsed = -1;

protected:
    // Returning false lets the paint go on to the window. The elapsed < 0 test keeps only the
    // first paint's time.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && elapsed < 0 && static_cast<QWidget*>(watched)->isWindow())
            elapsed = m_clock.elapsed();
        return false;
    }

private:
    // Held by reference, so the clock must outlive the filter.
    const QElapsedTimer& m_clock;
};

// Runs the event loop for about ms milliseconds, processing events for up to 20 ms and then
// sleeping 10 ms, so resizes and timers settle before a shot.
void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void Save(const QString& path) {
    // Window id 0 grabs the whole screen rather than one widget.
    QApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    // The clock starts before QApplication is built, so the printed time also covers creating the
    // application.
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir work;
    // The settings file and the working directory live in a temporary folder that is removed on
    // exit.
    QDir::setCurrent(work.path());

    CTarvoSettings settings(work.path());
    settings.WriteString("UI", "LANGID", "ENG");
    FakeDialogs quiet;
    ShellOptions options;
    options.dialogs = &quiet;
    if (argc > 2 && QByteArray(argv[2]) == "--no-engine") options.engine.library = kMissingEngine;
    CTarvoDlg window(settings, options);
    FirstPaint paint(clock);
    window.installEventFilter(&paint);
    window.show();
    while (paint.elapsed < 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("start to first painted window: %lld ms (engine %s)\n", static_cast<long long>(paint.elapsed),
                window.Engine().IsLoaded() ? "loaded" : "missing");

    for (QSize size : {QSize(800, 560), QSize(1280, 800), QSize(1920, 1080)}) {
        window.setGeometry(QRect(QPoint(0, 0), size));
        Pump(700);
        Save(QStringLiteral("%1/main-%2x%3.png").arg(out).arg(size.width()).arg(size.height()));
    }

    window.setGeometry(QRect(60, 40, 1280, 800));
    ScanOutcome scan;
    scan.sourceExists = true;
    RecordingEntry entry;
    entry.fileName = "FILE0001.MOV";
    entry.info.width = 1920;
    entry.info.height = 1080;
    scan.entries.push_back(entry);
    // A made-up scan with one 1920 × 1080 recording gives the window a listed entry before full
    // screen is toggled.
    window.Catalog().AdoptScan(std::move(scan));
    Pump(300);
    CWindowMessageEvent toggle(WindowMessage::kToggleFullScreen);
    QApplication::sendEvent(&window, &toggle);
    Pump(700);
    Save(QStringLiteral("%1/main-fullscreen.png").arg(out));
    // The same message sent a second time leaves full screen again.
    QApplication::sendEvent(&window, &toggle);
    Pump(700);
    Save(QStringLiteral("%1/main-after-fullscreen.png").arg(out));

    CAboutDlg about(settings, &window);
    about.show();
    Pump(500);
    // The about dialog is grabbed on its own rather than through the screen.
    about.grab().save(QStringLiteral("%1/about.png").arg(out));
    return 0;
}
