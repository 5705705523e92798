// The drive line in a real page: drawn under the recording's track, a real click near it chooses the
// right recording and time through the web channel, and the channel refuses malformed calls.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "WebHarness.h"
#include "map/MapChannel.h"
#include "map/core/MapCommands.h"
#include "playback/PlaybackController.h"
#include "playback/PlaybackShared.h"
#include "tests/core/TestFiles.h"
#include "tests/playback/FakePlayback.h"

using maptest::Js;
using maptest::WaitForJs;
using maptest::WebHarness;
using namespace testfiles;

namespace {

// 45 s with a fix a second, heading east from lonStartMin (minutes of 139 degrees).
fixture::MovDesc Recording(const char* idit, double lonStartMin) {
    fixture::MovDesc d;
    d.duration = 45000;
    d.idit = idit;
    for (int i = 0; i < 45; ++i)
        d.gps.push_back(fixture::BlockSample(3538.0, 13900.0 + lonStartMin + i * 0.02, 40, 0, true,
                                             {2014, 7, 30, 10, 0, i}));
    d.gsensor.assign(450, GSensorSample{0, 0, 64});
    d.gpsAttr[0] = 1;
    d.gsensorAttr[0] = 10;
    d.gsensorAttr[1] = 2;
    return d;
}

// The page as the controller's map: scripts run in it and are waited for.
struct PageMap : IMapView {
    QWebEnginePage* page = nullptr;
    void ExecuteScript(const std::string& s) override { Js(page, QString::fromStdString(s)); }
    void SendPosition(double, double, bool) override {}
};

class DriveLinePage : public ::testing::Test {
protected:
    void SetUp() override {
        g_openPending = 0;
        g_lastOpenTick = 0;
        WebHarness::Get().Handler().SetChannelObject(QString::fromLatin1(CMapChannel::kObjectName), &object);
        browser = WebHarness::Get().Open("file:///res/osm.html");
        WebHarness::Get().Handler().SetChannelObject({}, nullptr);
        page = browser->page();
        ASSERT_TRUE(WaitForJs(page, "window.map !== null && driveLine.channel !== null"));
    }
    void TearDown() override { delete browser; }

    // A real left click at a point of the map's container.
    void Click(QPoint at) {
        QWidget* target = browser->focusProxy() ? browser->focusProxy() : browser;
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }
    QPoint PixelOf(int index) {
        const QVariantList xy =
            Js(page, QString("(function(){var p = map.latLngToContainerPoint(driveLine.points[%1]); return [p.x, p.y];})()")
                         .arg(index))
                .toList();
        return xy.size() == 2 ? QPoint(qRound(xy[0].toDouble()), qRound(xy[1].toDouble())) : QPoint(-1, -1);
    }

    CMapChannel object;
    CMapBrowser* browser = nullptr;
    QWebEnginePage* page = nullptr;
};

TEST_F(DriveLinePage, AClickNearTheLineOpensTheRecordingOfTheNearestSampleAtItsTime) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    dir.Write("DCIM/FILE0001.MOV", Build(Recording("2014-07-30 10:00:00", 0)));
    dir.Write("DCIM/FILE0002.MOV", Build(Recording("2014-07-30 10:00:45", 0.9)));
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    FakeEngine engine;
    FakeHost host;
    FakeTelemetry telemetry;
    FakeInhibitor inhibitor;
    PageMap map;
    map.page = page;
    PlaybackController controller{engine, catalog, telemetry, host, inhibitor};
    controller.AttachDriveViews({nullptr, nullptr, &map});
    QObject::connect(&object, &CMapChannel::drivePointChosen, &object,
                     [&](double drive, double index) { controller.OnDrivePointChosen(drive, index); });
    controller.OpenEntryAndPlay(0);
    engine.calls.clear();

    ASSERT_EQ(Js(page, "driveLine.points.length").toInt(), 90);
    EXPECT_EQ(Js(page, "[driveTrack.options.color, driveTrack.options.opacity, driveTrack.options.weight].join()").toString(),
              "#3388FF,0.35,5");
    // Under the recording's lines: the first path of the overlay pane.
    Js(page, "path_plot(35.633333, 139.0)");
    EXPECT_TRUE(Js(page, "document.querySelector('.leaflet-overlay-pane svg g').firstChild === driveTrack.getElement()").toBool());
    Js(page, "map.fitBounds(driveTrack.getBounds(), {animate: false})");

    // Point 60 is sample 15 of the second recording; the click lands 8 px beside it.
    QSignalSpy chosen(&object, &CMapChannel::drivePointChosen);
    const QPoint at = PixelOf(60);
    ASSERT_GT(at.x(), 0);
    Click(at + QPoint(0, 8));
    ASSERT_TRUE(chosen.wait(10000));
    EXPECT_EQ(chosen[0][0].toDouble(), controller.Drive().DriveId());
    EXPECT_EQ(chosen[0][1].toDouble(), 60);
    EXPECT_EQ(engine.Count("OpenFile " + dir.Path() + "/DCIM/FILE0002.MOV"), 1);
    controller.OnPlayTime(0, 0);
    EXPECT_EQ(engine.calls.back(), "SetTime 15000");

    // 40 px away from the line nothing is chosen.
    Click(PixelOf(10) + QPoint(0, 40));
    EXPECT_FALSE(chosen.wait(1500));

    // A page loaded again asks for the drive and draws it again.
    QObject::connect(&object, &CMapChannel::pageAsksForDrive, &object, [&] { controller.ResendDriveLine(); });
    browser->reload();
    EXPECT_TRUE(WaitForJs(page, "typeof driveLine !== 'undefined' && driveLine.points.length === 90 && "
                                "driveTrack !== null && driveTrack.getLatLngs().length === 90"));
}

// Google and Baidu pages over their stand-ins: the same line, under the recording's, and the same choice.
struct StandInCase {
    const char* address;
    const char* standIn;
    const char* style;     // script giving "colour,opacity,weight"
    const char* release;   // script answering the conversions, if any
    const char* clickAt2;  // script clicking just beside point 2
    const char* pathLength;
    const char* underTrack;  // script: the recording's lines lie over the drive's
};

TEST_F(DriveLinePage, TheGoogleAndBaiduPagesDrawTheLineAndChooseTheNearestPoint) {
    const StandInCase cases[] = {
        {"file:///res/gmap_ja.html?key=K", "google_maps_standin.js",
         "[driveTrack.options.strokeColor, driveTrack.options.strokeOpacity, driveTrack.options.strokeWeight].join()", "",
         "map.listeners.click({latLng: new google.maps.LatLng(35.0022, 139.0)})", "driveTrack.getPath().getLength()",
         "driveTrack.options.clickable === false && fullTrack.map === map && drivenTrack.map === map"},
        {"file:///res/BMap.html", "baidu_maps_standin.js",
         "[driveTrack.options.strokeColor, driveTrack.options.strokeOpacity, driveTrack.options.strokeWeight].join()",
         "standinRelease()", "map.listeners.click({point: new BMap.Point(139.0065, 35.0082)})",
         "driveTrack.getPath().length",
         "map.overlays.indexOf(driveTrack) >= 0 && map.overlays.indexOf(driveTrack) < map.overlays.indexOf(fullTrack) && "
         "map.overlays.indexOf(driveTrack) < map.overlays.indexOf(drivenTrack)"},
    };
    for (const StandInCase& c : cases) {
        SCOPED_TRACE(c.address);
        CMapBrowser* other = nullptr;
        {
            WebHarness::Get().Handler().SetChannelObject(QString::fromLatin1(CMapChannel::kObjectName), &object);
            other = WebHarness::Get().Open(c.address, maptest::StandInScript(c.standIn));
            WebHarness::Get().Handler().SetChannelObject({}, nullptr);
        }
        QWebEnginePage* p = other->page();
        ASSERT_TRUE(WaitForJs(p, "window.map !== null && driveLine.channel !== null"));
        Js(p, "drive_set(5,[[35.0,139.0],[35.001,139.0],[35.002,139.0],[35.003,139.0]])");
        Js(p, c.release);
        EXPECT_EQ(Js(p, c.style).toString(), "#3388FF,0.35,5");
        EXPECT_EQ(Js(p, c.pathLength).toInt(), 4);
        EXPECT_TRUE(Js(p, c.underTrack).toBool());
        QSignalSpy chosen(&object, &CMapChannel::drivePointChosen);
        Js(p, c.clickAt2);  // the answer may come while the script's result is waited for
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.size() == 1; }, 10000));
        EXPECT_EQ(chosen[0][0].toDouble(), 5);
        EXPECT_EQ(chosen[0][1].toDouble(), 2);
        Js(p, "drive_delete()");
        EXPECT_EQ(Js(p, c.pathLength).toInt(), 0);
        delete other;
    }
}

TEST_F(DriveLinePage, TheChannelPassesOnOnlyTwoFiniteNumbers) {
    QSignalSpy chosen(&object, &CMapChannel::drivePointChosen);
    QSignalSpy malformed(&object, &CMapChannel::malformedMessage);
    for (const char* call : {"driveLine.channel.driveClicked('1', 2)", "driveLine.channel.driveClicked(1, null)",
                             "driveLine.channel.driveClicked({}, 2)", "driveLine.channel.driveClicked(1, [2])",
                             "driveLine.channel.driveClicked(NaN, 2)", "driveLine.channel.driveClicked(1, Infinity)"})
        Js(page, call);
    Js(page, "driveLine.channel.driveClicked(1)");  // the channel itself finds no method for one argument
    Js(page, "driveLine.channel.driveClicked(4, 7)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.size() == 1; }, 10000));
    EXPECT_EQ(malformed.size(), 6);
    EXPECT_EQ(chosen[0][0].toDouble(), 4);
    EXPECT_EQ(chosen[0][1].toDouble(), 7);
}

}  // namespace
