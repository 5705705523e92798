// I and O, the position slider's right-click menu and the clip export, with real X key presses and
// mouse clicks on the running window: the marks show on the slider where they were set, the menu
// exports the span into the documents folder and says where, and clears the marks.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ClipExportTask.h"
#include "app/ClipMarks.h"
#include "app/ControlIds.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoSlider.h"
#include "export/ClipSpan.h"
#include "tests/e2e/UserSession.h"
#include "tests/export/ClipFixture.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/RealEngineTest.h"

namespace {

namespace fs = std::filesystem;

bool Xdotool(const QString& arguments) {
    return std::system(("timeout 5 xdotool " + arguments).toLocal8Bit().constData()) == 0;
}

QString Point(QWidget* widget, QPoint local) {
    const QPoint p = widget->mapToGlobal(local);
    return QString("mousemove --sync %1 %2").arg(p.x()).arg(p.y());
}

bool ChooseItem(QMenu* menu, int index) {
    QAction* action = menu->actions().value(index);
    if (!action) return false;
    return Xdotool(Point(menu, menu->actionGeometry(action).center()) + " click 1");
}

// Right-clicks the slider at x and clicks the item at index of the menu that opens (the menu runs its
// own event loop, so a timer inside it does the choosing). items receives the menu's texts.
bool ChooseFromSliderMenu(QWidget* slider, int x, int index, QStringList* items = nullptr) {
    bool chosen = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (chosen || !menu || !menu->isVisible()) return;
        if (items)
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) *items << a->text();
        chosen = ChooseItem(menu, index);
    });
    poll.start();
    if (!Xdotool(Point(slider, QPoint(x, slider->height() / 2)) + " click 3")) return false;
    return WaitUntil([&] { return chosen && !QApplication::activePopupWidget(); }, 5000);
}

// Pixels of the slider in the colour of a mark, on the screen image of the slider.
int PixelsOf(QWidget* slider, QRgb colour) {
    const QImage image = slider->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST(ClipMarks, KeysMenuAndExportWithRealInput) {
    if (QGuiApplication::platformName() != "xcb" || std::system("xdotool version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs an X display and xdotool";
    const std::string root = (fs::temp_directory_path() / "norvik-clipmarks-card").string() + "/";
    fs::remove_all(root);
    const cliptest::FixtureCard card = cliptest::BuildFixtureCard(root);

    FakeDialogs user;
    CTarvoDlg window(CTarvoSettings::Instance(), RealEngineOptions(user));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OpenFolder(QString::fromStdString(root));
    ASSERT_TRUE(WaitUntil(
        [&] { return window.Catalog().GetCurrentEntry() == 0 && window.Engine().GetTime() > 300; }, 30000))
        << "the first recording never played";
    auto* slider = window.Controls().positionSlider;
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(Xdotool(QString("windowfocus %1").arg(window.winId())));

    // I, then, once a second more has played, O, both in the first recording: each mark lies at the
    // playing time between the looks at the clock before and after its key.
    const int64_t recordingStart = EntryStartMs(window.Catalog().Entries()[0]);
    const int64_t beforeI = window.Engine().GetTime();
    ASSERT_TRUE(Xdotool("key i"));
    ASSERT_TRUE(WaitUntil([&] { return window.Clips().MarkStartMs().has_value(); }, 3000)) << "I set no mark";
    const int64_t afterI = window.Engine().GetTime();
    ASSERT_TRUE(WaitUntil([&] { return window.Engine().GetTime() > afterI + 1000; }, 5000)) << "the clock stands";
    const int64_t beforeO = window.Engine().GetTime();
    ASSERT_TRUE(Xdotool("key o"));
    ASSERT_TRUE(WaitUntil([&] { return window.Clips().MarkEndMs().has_value(); }, 3000)) << "O set no mark";
    const int64_t afterO = window.Engine().GetTime();
    ASSERT_EQ(window.Catalog().GetCurrentEntry(), 0);
    const int64_t start = *window.Clips().MarkStartMs(), end = *window.Clips().MarkEndMs();
    EXPECT_GE(start, recordingStart + beforeI);
    EXPECT_LE(start, recordingStart + afterI);
    EXPECT_GE(end, recordingStart + beforeO);
    EXPECT_LE(end, recordingStart + afterO);
    EXPECT_GE(end - start, 1000);
    EXPECT_GE(start, card.atomsStartMs);
    const CVideoSlider::Marks marks = slider->ClipMarks();
    EXPECT_GE(marks.start, 0);
    EXPECT_GT(marks.end, marks.start);
    EXPECT_EQ(marks.spanFrom, marks.start);
    EXPECT_EQ(marks.spanTo, marks.end);
    EXPECT_GT(PixelsOf(slider, qRgb(0, 200, 255)), 10) << "no start mark on the screen";
    EXPECT_GT(PixelsOf(slider, qRgb(255, 140, 0)), 10) << "no end mark on the screen";
    slider->grab().save(QDir::temp().filePath("norvik-clipmarks-slider.png"));

    // The menu: its five items in the window's language; "Mark start here" moves the start to the click.
    QStringList items;
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 8, 0, &items)) << "no menu on a right click";
    EXPECT_EQ(items, (QStringList{"Mark start here", "Mark end here", "Export clip…",
                                  "Export clip with instruments…", "Clear marks"}));
    ASSERT_TRUE(WaitUntil([&] { return window.Clips().MarkStartMs() != start; }, 3000)) << "the menu set no start";
    const int64_t menuStart = *window.Clips().MarkStartMs();
    EXPECT_LT(menuStart, start);

    // Export clip…: written beside the window into <documents>/Velidor/Clips/, and said where.
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 3));  // after the separator
    ASSERT_TRUE(WaitUntil([&] { return !user.boxes.isEmpty(); }, 30000)) << "the export said nothing";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir clips(documents + "/Velidor/Clips");
    const QStringList folders = clips.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    ASSERT_EQ(folders.size(), 1) << folders.join(", ").toStdString();
    EXPECT_TRUE(folders.first().startsWith("NORM0001_2026_05_16_09-12-0")) << folders.first().toStdString();
    EXPECT_TRUE(user.boxes.first().contains(clips.filePath(folders.first()))) << user.boxes.first().toStdString();
    for (const char* file : {"clip.mp4", "track.gpx", "track.kml", "telemetry.csv", "manifest.json"})
        EXPECT_TRUE(QFileInfo(clips.filePath(folders.first()) + "/" + file).isFile()) << file;
    EXPECT_FALSE(window.Clips().ExportRunning());
    EXPECT_FALSE(QFileInfo(clips.filePath(folders.first()) + "/clip-overlay.mp4").exists());

    // The same span once more: a folder of its own, the first one kept as it was.
    const QString firstFolder = clips.filePath(folders.first());
    const std::string firstManifest = cliptest::Sha256sum((firstFolder + "/manifest.json").toStdString());
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 3));
    ASSERT_TRUE(WaitUntil([&] { return user.boxes.size() == 2; }, 30000)) << "the export said nothing";
    const QStringList both = clips.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    ASSERT_EQ(both, (QStringList{folders.first(), folders.first() + " (2)"}));
    EXPECT_TRUE(user.boxes.last().contains(firstFolder + " (2)")) << user.boxes.last().toStdString();
    EXPECT_EQ(cliptest::Sha256sum((firstFolder + "/manifest.json").toStdString()), firstManifest);

    // Export clip with instruments…: a third folder, with the re-encoded clip beside the copy.
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 4));
    ASSERT_TRUE(WaitUntil([&] { return user.boxes.size() == 3; }, 60000)) << "the export said nothing";
    EXPECT_TRUE(user.boxes.last().contains(firstFolder + " (3)")) << user.boxes.last().toStdString();
    EXPECT_GT(QFileInfo(firstFolder + " (3)/clip-overlay.mp4").size(), 0);
    EXPECT_TRUE(QFileInfo(firstFolder + " (3)/clip.mp4").isFile());
    EXPECT_FALSE(window.Clips().ExportRunning());

    // Clear marks: nothing left on the slider.
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 5));
    ASSERT_TRUE(WaitUntil([&] { return !window.Clips().MarkStartMs() && !window.Clips().MarkEndMs(); }, 3000));
    QTest::qWait(600);
    EXPECT_EQ(slider->ClipMarks(), CVideoSlider::Marks{});
    window.close();
    fs::remove_all(root);
}

constexpr uint64_t kMiB = uint64_t(1) << 20;
constexpr uint64_t kGiB = uint64_t(1) << 30;

// The fixture card with its first two recordings grown to 4 GiB each, as a 4K camera writes them (the
// growth is a hole: it costs no disk).
cliptest::FixtureCard BuildLargeCard(const std::string& root) {
    cliptest::FixtureCard card = cliptest::BuildFixtureCard(root);
    for (size_t i : {0u, 1u}) cliptest::PadWithSparseFree(card.entries[i].Path(), 4 * kGiB);
    CRecordingCatalog catalog;
    if (!catalog.Load(root)) throw std::runtime_error("the grown card does not scan");
    card.entries = catalog.Entries();
    return card;
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class LargeCardExport : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = (fs::temp_directory_path() / "norvik-clipmarks-large").string() + "/";
        fs::remove_all(m_root);
        m_card = BuildLargeCard(m_root + "card/");
        m_out = QString::fromStdString(m_root + "clips");
        QDir().mkpath(m_out);
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Across the two grown recordings.
    std::unique_ptr<ClipExportTask> Task() const {
        return std::make_unique<ClipExportTask>(m_card.entries, m_card.atomsStartMs + 2500,
                                                m_card.atomsStartMs + 6500, m_out.toStdString());
    }

    std::string m_root;
    cliptest::FixtureCard m_card;
    QString m_out;
};

// Cancel while the recordings are read for their fingerprints: the reading stops before its next block,
// and when the task reports the end, the hidden partial folder is gone.
TEST_F(LargeCardExport, CancelStopsTheReadingAndTheEndFindsNoFolder) {
    const auto task = Task();
    const uint64_t start = cliptest::ProcessBytesRead();
    uint64_t readAtCancel = 0, readAtEnd = 0;
    std::vector<int> permilles;
    std::optional<QStringList> leftAtEnd;
    QObject::connect(task.get(), &ClipExportTask::Progress, [&](int permille) {
        permilles.push_back(permille);
        if (readAtCancel || cliptest::ProcessBytesRead() - start < 256 * kMiB) return;
        task->Cancel();
        readAtCancel = cliptest::ProcessBytesRead();
    });
    QObject::connect(task.get(), &ClipExportTask::Finished, [&] {
        readAtEnd = cliptest::ProcessBytesRead();
        leftAtEnd = FolderEntries(m_out);
    });
    task->Start();
    ASSERT_TRUE(WaitUntil([&] { return leftAtEnd.has_value(); }, 240000)) << "the task never ended";
    EXPECT_EQ(task->Result().outcome, ClipOutcome::Cancelled) << task->Result().error;
    EXPECT_TRUE(leftAtEnd->isEmpty()) << leftAtEnd->join(", ").toStdString();
    ASSERT_GT(readAtCancel, 0u);
    EXPECT_LT(readAtCancel - start, 4 * kGiB) << "no progress while the recordings were read";
    EXPECT_LE(readAtEnd - readAtCancel, kMiB + 256 * 1024) << "read on after the cancel";
    EXPECT_GE(permilles.size(), 10u);
    EXPECT_TRUE(std::is_sorted(permilles.begin(), permilles.end()));
}

// What closing the window does to a running export: the task goes at once, without reading on.
TEST_F(LargeCardExport, DestroyedWhileReadingStopsAtOnce) {
    auto task = Task();
    const uint64_t start = cliptest::ProcessBytesRead();
    bool reading = false;
    QObject::connect(task.get(), &ClipExportTask::Progress,
                     [&] { reading = cliptest::ProcessBytesRead() - start >= 256 * kMiB; });
    task->Start();
    ASSERT_TRUE(WaitUntil([&] { return reading; }, 240000));
    const uint64_t readBefore = cliptest::ProcessBytesRead();
    task.reset();
    const uint64_t readAfter = cliptest::ProcessBytesRead();
    EXPECT_LE(readAfter - readBefore, kMiB + 256 * 1024) << "read on while the task was destroyed";
    EXPECT_TRUE(FolderEntries(m_out).isEmpty()) << FolderEntries(m_out).join(", ").toStdString();
}

// In the running program, with real X input: the progress bar moves while a 4 GiB recording is read for
// its fingerprint; Cancel in the progress dialog ends the export long before that reading would, and
// leaves no folder; closing the window during another export takes the window away without reading on.
TEST_F(LargeCardExport, CancelAndCloseInTheRunningProgram) {
    if (QGuiApplication::platformName() != "xcb" || std::system("xdotool version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs an X display and xdotool";
    FakeDialogs user;
    auto window = std::make_unique<CTarvoDlg>(CTarvoSettings::Instance(), RealEngineOptions(user));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->OpenFolder(QString::fromStdString(m_card.root));
    ASSERT_TRUE(WaitUntil(
        [&] { return window->Catalog().GetCurrentEntry() == 0 && window->Engine().GetTime() > 300; }, 30000))
        << "the first recording never played";
    auto* slider = window->Controls().positionSlider;
    ASSERT_TRUE(Xdotool(QString("windowfocus %1").arg(window->winId())));
    ASSERT_TRUE(Xdotool("key i"));
    ASSERT_TRUE(WaitUntil([&] { return window->Clips().MarkStartMs().has_value(); }, 3000));
    QTest::qWait(1200);
    ASSERT_TRUE(Xdotool("key o"));
    ASSERT_TRUE(WaitUntil([&] { return window->Clips().MarkEndMs().has_value(); }, 3000));
    const QDir clips(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velidor/Clips");
    const QStringList earlier = FolderEntries(clips.path());

    // Export, watch the bar while the recording is read, then Cancel.
    uint64_t start = cliptest::ProcessBytesRead();
    const auto readSince = [&] { return cliptest::ProcessBytesRead() - start; };
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 3));
    QProgressDialog* dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = window->Clips().ProgressDialog()) && readSince() >= 128 * kMiB; }, 240000))
        << "no progress dialog, or nothing read";
    auto* bar = dialog->findChild<QProgressBar*>();
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_TRUE(bar && cancel);
    const int before = bar->value();
    const QImage barBefore = bar->grab().toImage();
    ASSERT_TRUE(WaitUntil([&] { return readSince() >= 768 * kMiB; }, 240000));
    QTest::qWait(50);
    EXPECT_GT(bar->value(), before) << "the bar stood still while the recording was read";
    EXPECT_NE(bar->grab().toImage(), barBefore) << "the bar on the screen stood still";
    const uint64_t readAtClick = cliptest::ProcessBytesRead();
    ASSERT_TRUE(Xdotool(Point(cancel, cancel->rect().center()) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return !window->Clips().ExportRunning(); }, 240000));
    EXPECT_LT(cliptest::ProcessBytesRead() - readAtClick, 512 * kMiB) << "the reading went on after Cancel";
    EXPECT_EQ(FolderEntries(clips.path()), earlier) << FolderEntries(clips.path()).join(", ").toStdString();
    EXPECT_TRUE(user.boxes.isEmpty()) << user.boxes.join("; ").toStdString();

    // Export again and close the window with its close button while the recording is read.
    start = cliptest::ProcessBytesRead();
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 3));
    ASSERT_TRUE(WaitUntil([&] { return window->Clips().ExportRunning() && readSince() >= 128 * kMiB; }, 240000));
    const uint64_t readAtClose = cliptest::ProcessBytesRead();
    QWidget* close = window->Controls().close;
    ASSERT_TRUE(Xdotool(Point(close, close->rect().center()) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return !window->isVisible(); }, 5000)) << "the window did not close";
    window.reset();  // as the program's end does
    EXPECT_LT(cliptest::ProcessBytesRead() - readAtClose, 512 * kMiB) << "the reading went on after closing";
    EXPECT_EQ(FolderEntries(clips.path()), earlier) << FolderEntries(clips.path()).join(", ").toStdString();
}

}  // namespace
