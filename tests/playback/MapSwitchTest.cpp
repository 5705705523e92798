// The MAP switch on the main window with the real engine and browser, on the demo card: with the map
// off no browser runs; switched on while playing, the map shows the recording and follows playback.
// One test in its own program: the browser's processes, once started, stay for the process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include "app/CTarvoDlg.h"
#include "app/PanelLayout.h"
#include "controls/CGdipButton.h"
#include "map/CCEFWebkitUI.h"
#include "map/CCefClientApp.h"
#include "map/CCefClientHandler.h"
#include "map/CHtmlMapDlg.h"
#include "map/MapPages.h"
#include "playback/PlaybackController.h"
#include "tests/demo/DemoCardSetup.h"
#include "tests/support/PageScript.h"
#include "tests/support/RealEngineTest.h"

namespace {

using pagescript::Js;
using pagescript::WaitForJs;

class Offline : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.requestUrl().scheme() != kMapScheme) info.block(true);
    }
};

// Children of this process running the browser engine's helper program.
int BrowserChildren() {
    int count = 0;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QString line = QString::fromLatin1(stat.readAll());
        const int close = line.lastIndexOf(')');
        const QString name = line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1);
        const QStringList rest = line.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self && name.startsWith("QtWebEngine")) ++count;
    }
    return count;
}

class MapSwitch : public RealEngineTest {};

TEST_F(MapSwitch, OffStartsNoBrowserAndOnWhilePlayingShowsTheRecordingAndFollowsIt) {
    const BuiltCard& card = DemoCardUnderTest();
    ASSERT_TRUE(m_settings->WriteMapEnabled(false));
    ASSERT_NO_FATAL_FAILURE(OpenWindow({600, 200, 1200, 800}));
    std::unique_ptr<CTarvoDlg>& window = m_window;
    auto* map = window->Controls().map;
    ASSERT_NE(map, nullptr);

    // Playing with the map off: nothing of the browser exists.
    ASSERT_TRUE(window->Catalog().Load(card.folder));
    window->Playback().RequestDelayedOpen(0, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Engine().GetTime() > 1500; }, 15000)) << "never played";
    EXPECT_EQ(map->App(), nullptr);
    EXPECT_EQ(map->WebView(), nullptr);
    EXPECT_EQ(BrowserChildren(), 0);

    // MAP, clicked as a user does.
    CGdipButton* mapSwitch = window->Controls().mapSwitch;
    ASSERT_NE(mapSwitch, nullptr);
    QTest::mouseClick(mapSwitch, Qt::LeftButton, {}, mapSwitch->rect().center());
    ASSERT_TRUE(window->Layout().MapEnabled());
    ASSERT_NE(map->App(), nullptr);
    Offline offline;
    map->App()->Profile()->setUrlRequestInterceptor(&offline);
    EXPECT_TRUE(map->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !map->WebView()->Handler()->Browsers().isEmpty(); }, 30000));
    QWebEnginePage* page = map->WebView()->Handler()->Browsers().first()->page();
    ASSERT_TRUE(WaitForJs(page,
                          "typeof fullTrack !== 'undefined' && fullTrack !== null && "
                          "fullTrack.getLatLngs().length > 0"));
    EXPECT_GT(BrowserChildren(), 0);

    // The marker stands on the recording's track, and the driven part leads up to it.
    const QString onTrack =
        "(function () { var m = marker.getLatLng(); return fullTrack.getLatLngs().some("
        "function (p) { return Math.abs(p.lat - m.lat) < 1e-6 && Math.abs(p.lng - m.lng) < 1e-6; "
        "}); })()";
    ASSERT_TRUE(WaitForJs(page, onTrack));
    EXPECT_GT(Js(page, "drivenTrack.getLatLngs().length").toInt(), 0);
    const QString first = Js(page, "marker.getLatLng().lat + ',' + marker.getLatLng().lng").toString();
    // It follows playback.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Js(page, "marker.getLatLng().lat + ',' + marker.getLatLng().lng").toString() != first; },
        10000))
        << first.toStdString();
    EXPECT_TRUE(Js(page, onTrack).toBool());

    // Off again: the marker stays where it was while playback goes on.
    QTest::mouseClick(mapSwitch, Qt::LeftButton, {}, mapSwitch->rect().center());
    ASSERT_FALSE(window->Layout().MapEnabled());
    QTest::qWait(300);
    const QString parked = Js(page, "marker.getLatLng().lat + ',' + marker.getLatLng().lng").toString();
    QTest::qWait(2500);
    EXPECT_EQ(Js(page, "marker.getLatLng().lat + ',' + marker.getLatLng().lng").toString(), parked);
    window.reset();
}

}  // namespace
