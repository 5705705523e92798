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
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ClipMarks.h"
#include "app/ControlIds.h"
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

    // The menu: its four items in the window's language; "Mark start here" moves the start to the click.
    QStringList items;
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 8, 0, &items)) << "no menu on a right click";
    EXPECT_EQ(items, (QStringList{"Mark start here", "Mark end here", "Export clip…", "Clear marks"}));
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

    // Clear marks: nothing left on the slider.
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 4));
    ASSERT_TRUE(WaitUntil([&] { return !window.Clips().MarkStartMs() && !window.Clips().MarkEndMs(); }, 3000));
    QTest::qWait(600);
    EXPECT_EQ(slider->ClipMarks(), CVideoSlider::Marks{});
    window.close();
    fs::remove_all(root);
}

}  // namespace
