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
#include "app/ControlIds.h"
#include "controls/CVideoSlider.h"
#include "tests/e2e/UserSession.h"
#include "tests/export/ClipFixture.h"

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

    ScriptedUser user;
    ShellOptions options;
    options.engine.extraArguments = {"--aout=adummy", "--no-video-title-show"};
    options.dialogs = &user;
    CTarvoDlg window(CTarvoSettings::Instance(), options);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OpenFolder(QString::fromStdString(root));
    ASSERT_TRUE(WaitUntil(
        [&] { return window.Catalog().GetCurrentEntry() == 0 && window.Engine().GetTime() > 300; }, 30000))
        << "the first recording never played";
    auto* slider = qobject_cast<CVideoSlider*>(window.Control(ControlId::kPositionSlider));
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(Xdotool(QString("windowfocus %1").arg(window.winId())));

    // I, a second later O, both in the first recording.
    ASSERT_TRUE(Xdotool("key i"));
    ASSERT_TRUE(WaitUntil([&] { return window.MarkStartMs().has_value(); }, 3000)) << "I set no mark";
    QTest::qWait(1200);
    ASSERT_TRUE(Xdotool("key o"));
    ASSERT_TRUE(WaitUntil([&] { return window.MarkEndMs().has_value(); }, 3000)) << "O set no mark";
    ASSERT_EQ(window.Catalog().GetCurrentEntry(), 0);
    const int64_t start = *window.MarkStartMs(), end = *window.MarkEndMs();
    EXPECT_GE(end - start, 900);
    EXPECT_LE(end - start, 3000);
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
    ASSERT_TRUE(WaitUntil([&] { return window.MarkStartMs() != start; }, 3000)) << "the menu set no start";
    const int64_t menuStart = *window.MarkStartMs();
    EXPECT_LT(menuStart, start);

    // Export clip…: written beside the window into <documents>/Velidor/Clips/, and said where.
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 3));  // after the separator
    ASSERT_TRUE(WaitUntil([&] { return !user.messages.isEmpty(); }, 30000)) << "the export said nothing";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir clips(documents + "/Velidor/Clips");
    const QStringList folders = clips.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    ASSERT_EQ(folders.size(), 1) << folders.join(", ").toStdString();
    EXPECT_TRUE(folders.first().startsWith("NORM0001_2026_05_16_09-12-0")) << folders.first().toStdString();
    EXPECT_TRUE(user.messages.first().contains(clips.filePath(folders.first())))
        << user.messages.first().toStdString();
    for (const char* file : {"clip.mp4", "track.gpx", "track.kml", "telemetry.csv", "manifest.json"})
        EXPECT_TRUE(QFileInfo(clips.filePath(folders.first()) + "/" + file).isFile()) << file;
    EXPECT_FALSE(window.ClipExportRunning());
    EXPECT_FALSE(QFileInfo(clips.filePath(folders.first()) + "/clip-overlay.mp4").exists());

    // Export clip with instruments…: the same folder again, now with the re-encoded clip beside the copy.
    user.messages.clear();
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 4));
    ASSERT_TRUE(WaitUntil([&] { return !user.messages.isEmpty(); }, 60000)) << "the export said nothing";
    EXPECT_EQ(clips.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), folders);
    EXPECT_TRUE(user.messages.first().contains(clips.filePath(folders.first())))
        << user.messages.first().toStdString();
    EXPECT_GT(QFileInfo(clips.filePath(folders.first()) + "/clip-overlay.mp4").size(), 0);
    EXPECT_FALSE(window.ClipExportRunning());

    // Clear marks: nothing left on the slider.
    ASSERT_TRUE(ChooseFromSliderMenu(slider, slider->width() / 2, 5));
    ASSERT_TRUE(WaitUntil([&] { return !window.MarkStartMs() && !window.MarkEndMs(); }, 3000));
    QTest::qWait(600);
    EXPECT_EQ(slider->ClipMarks(), CVideoSlider::Marks{});
    window.close();
    fs::remove_all(root);
}

}  // namespace
