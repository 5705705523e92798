/*
 * Implements the ShellTest fixture. Each test gets a temporary folder holding the settings file,
 * settings created lazily from that folder, and a main window built over those settings with an
 * absent engine library, the fixture's fake dialogs and a fake monitor. Window() calls Settings(),
 * so an INI written with WriteIni before the first call is what the settings read. TearDown frees
 * the window before the settings it was given.
 */
#include "tests/shell/ShellTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// A temporary folder that could not be created stops the test before anything is written into it.
void ShellTest::SetUp() { ASSERT_TRUE(m_dir.isValid()); }

void ShellTest::TearDown() {
    // The window was built over the settings, so it is destroyed before them.
    m_window.reset();
    m_settings.reset();
}

void ShellTest::WriteIni(const QByteArray& content) const {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ShellTest::ReadIni() const {
    QFile file(IniPath());
    // A missing or unreadable file reads as an empty array rather than failing the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ShellTest::MakeFolder(const QString& name) const {
    const QString path = m_dir.filePath(name);
    QDir().mkpath(path);
    return path;
}

CTarvoSettings& ShellTest::Settings() {
    // Created on first use, so INI content written before this call is what it reads; later calls
    // return the same object.
    if (!m_settings) m_settings = std::make_unique<CTarvoSettings>(m_dir.path());
    return *m_settings;
}

CTarvoDlg& ShellTest::Window(QSize size) {
    ShellOptions options;
    options.engine.library = kMissingEngine;
    options.dialogs = &m_dialogs;
    options.nearestMonitor = [](const QRect&) { return kFakeMonitor; };
    // The fixture's pointers pass through as they stand, null included, so they must be set before
    // this call.
    options.folderSource = m_folderSource;
    options.media = m_media;
    options.fileSystem = m_fileSystem;
    // A second call replaces the previous window, which the unique_ptr then destroys.
    m_window = std::make_unique<CTarvoDlg>(Settings(), options);
    // Offset from the fake monitor's corner so the window lies inside it: with kFakeMonitor at
    // (100, 50) the window starts at (140, 80).
    m_window->setGeometry(QRect(kFakeMonitor.topLeft() + QPoint(40, 30), size));
    m_window->show();
    Settle();
    return *m_window;
}

void ShellTest::ListOneRecording(CTarvoDlg& window, QSize picture) {
    ScanOutcome scan;
    scan.sourceExists = true;
    RecordingEntry entry;
    entry.fileName = "FILE0001.MOV";
    entry.rootFolder = "/card/";
    entry.info.width = static_cast<uint16_t>(picture.width());
    entry.info.height = static_cast<uint16_t>(picture.height());
    entry.info.startTime = 1700000000;
    scan.entries.push_back(entry);
    // The picture size is narrowed to uint16_t. Each step must succeed, or the test stops here
    // with no entry selected.
    ASSERT_TRUE(window.Catalog().AdoptScan(std::move(scan)));
    ASSERT_FALSE(window.Catalog().IsEmpty());
    ASSERT_TRUE(window.Catalog().SelectEntry(0));
}

void Settle() {
    // Three passes let events posted while earlier ones were handled run as well.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) { return QTest::qWaitFor(condition, timeoutMs); }

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}
