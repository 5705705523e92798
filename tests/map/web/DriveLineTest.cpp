// The drive line in a real page: drawn under the recording's track, a real click near it chooses the
// right recording and time through the web channel, and the channel refuses malformed calls.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include "LocalServer.h"
#include "WebHarness.h"
#include "common/PositionSliderState.h"
#include "map/MapChannel.h"
#include "map/core/MapCommands.h"
#include "playback/PlaybackController.h"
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
    // Where a position of the drive is in the map's container.
    QPoint PixelOf(const DrivePoint& point) {
        const QVariantList xy =
            Js(page,
               QString("(function(){var p = map.latLngToContainerPoint([%1, %2]); return [p.x, p.y];})()")
                   .arg(point.latitude, 0, 'f', 6)
                   .arg(point.longitude, 0, 'f', 6))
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
    PositionSliderState slider;
    PlaybackController controller{engine, catalog, telemetry, host, inhibitor, host, slider};
    controller.AttachDriveViews({nullptr, nullptr, &map});
    QObject::connect(&object, &CMapChannel::drivePointChosen, &object,
                     [&](double drive, double index) { controller.OnDrivePointChosen(drive, index); });
    controller.OpenEntryAndPlay(0);
    engine.calls.clear();

    // A straight road at an even pace: the two ends carry the line, and the program's 90 points
    // are placed on it by index.
    const std::vector<DrivePoint>& points = controller.Drive().Points();
    ASSERT_EQ(points.size(), 90u);
    EXPECT_EQ(Js(page, "JSON.stringify(driveLine.indices)").toString(), "[0,89]");
    EXPECT_EQ(Js(page, "driveTrack.getLatLngs().length").toInt(), 2);
    EXPECT_EQ(Js(page, "[driveTrack.options.color, driveTrack.options.opacity, driveTrack.options.weight].join()").toString(),
              "#3388FF,0.35,5");
    // Under the recording's lines: the first path of the overlay pane.
    Js(page, "path_plot(35.633333, 139.0)");
    EXPECT_TRUE(Js(page, "document.querySelector('.leaflet-overlay-pane svg g').firstChild === driveTrack.getElement()").toBool());
    Js(page, "map.fitBounds(driveTrack.getBounds(), {animate: false})");

    // Point 60 is sample 15 of the second recording, inside the drawn piece; the click lands 8 px
    // beside where it was.
    QSignalSpy chosen(&object, &CMapChannel::drivePointChosen);
    const QPoint at = PixelOf(points[60]);
    ASSERT_GT(at.x(), 0);
    Click(at + QPoint(0, 8));
    ASSERT_TRUE(chosen.wait(10000));
    EXPECT_EQ(chosen[0][0].toDouble(), controller.Drive().DriveId());
    EXPECT_EQ(chosen[0][1].toDouble(), 60);
    EXPECT_EQ(engine.Count("OpenFile " + dir.Path() + "/DCIM/FILE0002.MOV"), 1);
    controller.OnPlayTime(0, 0);
    EXPECT_EQ(engine.calls.back(), "SetTime 15000");

    // 40 px away from the line nothing is chosen.
    Click(PixelOf(points[10]) + QPoint(0, 40));
    EXPECT_FALSE(chosen.wait(1500));

    // A page loaded again asks for the drive and draws it again.
    QObject::connect(&object, &CMapChannel::pageAsksForDrive, &object, [&] { controller.ResendDriveLine(); });
    browser->reload();
    EXPECT_TRUE(WaitForJs(page,
                          "typeof driveLine !== 'undefined' && driveLine.indices.join() === '0,89' && "
                          "driveTrack !== null && driveTrack.getLatLngs().length === 2"));
}

// The Baidu converter service's batch mode on the local server: lists of x and y in, a JSONP call
// out, each point shifted as the stand-in's single conversions shift it, its numbers base64-encoded.
// Any other address of the service (its API script) gets an empty script.
maptest::ServedAnswer ConverterService(const maptest::ServedRequest& request) {
    const QUrl url = QUrl::fromEncoded("http://service" + request.target);
    if (url.path() != "/ag/coord/convert") return {"application/javascript", ""};
    const QUrlQuery query(url);
    const QStringList xs = query.queryItemValue("x").split(','), ys = query.queryItemValue("y").split(',');
    QStringList answers;
    for (qsizetype i = 0; i < xs.size() && i < ys.size(); ++i)
        answers
            << QString(R"({"error":0,"x":"%1","y":"%2"})")
                   .arg(QString::fromLatin1(QByteArray::number(xs[i].toDouble() + 0.0065, 'f', 7).toBase64()),
                        QString::fromLatin1(QByteArray::number(ys[i].toDouble() + 0.006, 'f', 7).toBase64()));
    return {"application/javascript",
            (query.queryItemValue("callback") + "([" + answers.join(',') + "])").toUtf8()};
}

// Google and Baidu pages over their stand-ins: the same line, drawn once its last part is in, under
// the recording's, and the same choice: a click between two drawn points names the program's point
// that was there.
struct StandInCase {
    const char* address;
    const char* standIn;
    const char* style;     // script giving "colour,opacity,weight"
    const char* clickAt22;  // script clicking just beside the program's point 22
    const char* pathLength;
    const char* underTrack;  // script: the recording's lines lie over the drive's
    bool converter;          // the page converts through the Baidu service
};

TEST_F(DriveLinePage, TheGoogleAndBaiduPagesDrawTheLineAndChooseTheNearestPoint) {
    const StandInCase cases[] = {
        {"file:///res/gmap_ja.html?key=K", "google_maps_standin.js",
         "[driveTrack.options.strokeColor, driveTrack.options.strokeOpacity, "
         "driveTrack.options.strokeWeight].join()",
         "map.listeners.click({latLng: new google.maps.LatLng(35.0022, 139.0)})",
         "driveTrack.getPath().getLength()",
         "driveTrack.options.clickable === false && fullTrack.map === map && drivenTrack.map === map", false},
        {"file:///res/BMap.html", "baidu_maps_standin.js",
         "[driveTrack.options.strokeColor, driveTrack.options.strokeOpacity, "
         "driveTrack.options.strokeWeight].join()",
         "map.listeners.click({point: new BMap.Point(139.0065, 35.0082)})", "driveTrack.getPath().length",
         "map.overlays.indexOf(driveTrack) >= 0 && map.overlays.indexOf(driveTrack) < "
         "map.overlays.indexOf(fullTrack) && "
         "map.overlays.indexOf(driveTrack) < map.overlays.indexOf(drivenTrack)",
         true},
    };
    maptest::LocalServer service(ConverterService);
    ASSERT_TRUE(service.Start());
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
        if (c.converter) WebHarness::Get().Interceptor().Redirect("api.map.baidu.com", service.Base());
        Js(p, "drive_begin(5)");
        Js(p, "drive_add(5,[[35.0,139.0,0],[35.001,139.0,10]])");
        Js(p, "drive_add(5,[[35.002,139.0,20],[35.003,139.0,30]])");
        EXPECT_EQ(Js(p, "driveTrack === null").toBool(), true);  // nothing drawn before the end
        Js(p, "drive_end(5)");
        EXPECT_TRUE(WaitForJs(p, QString(c.pathLength) + " === 4"));
        EXPECT_EQ(Js(p, c.style).toString(), "#3388FF,0.35,5");
        EXPECT_TRUE(Js(p, c.underTrack).toBool());
        QSignalSpy chosen(&object, &CMapChannel::drivePointChosen);
        Js(p, c.clickAt22);  // the answer may come while the script's result is waited for
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.size() == 1; }, 10000));
        EXPECT_EQ(chosen[0][0].toDouble(), 5);
        EXPECT_EQ(chosen[0][1].toDouble(), 22);
        Js(p, "drive_delete()");
        EXPECT_EQ(Js(p, c.pathLength).toInt(), 0);
        WebHarness::Get().Interceptor().Redirect("api.map.baidu.com", {});
        delete other;
    }
}

// A long line in several parts: the page draws it only once the last part is in, and a newer line
// started meanwhile makes the older one's late parts count for nothing.
TEST_F(DriveLinePage, TheLineComesInPartsAndIsDrawnWhole) {
    std::vector<DrivePoint> zigzag;  // 1,200 corners 30 m apart: none can go
    for (int i = 0; i < 1200; ++i)
        zigzag.push_back({i / 300, double(i % 300) * 1000, 35.0 + (i % 2) * 3e-4, 139.0 + i * 1e-4});
    const std::vector<std::string> commands = DriveLineCommands(8, zigzag);
    ASSERT_EQ(commands.size(), 2 + (zigzag.size() + kDriveLinePartPoints - 1) / kDriveLinePartPoints);
    Js(page, "drive_begin(7); drive_add(7,[[35.5,139.5,0],[35.6,139.6,4]])");
    for (size_t i = 0; i + 1 < commands.size(); ++i) Js(page, QString::fromStdString(commands[i]));
    EXPECT_EQ(Js(page, "driveTrack === null").toBool(), true);
    Js(page, "drive_add(7,[[35.7,139.7,9]]); drive_end(7)");  // the older line's end: nothing
    EXPECT_EQ(Js(page, "driveTrack === null").toBool(), true);
    Js(page, QString::fromStdString(commands.back()));
    EXPECT_EQ(Js(page, "driveTrack.getLatLngs().length").toInt(), 1200);
    EXPECT_EQ(
        Js(page,
           "[driveLine.id, driveLine.indices.length, driveLine.indices[0], driveLine.indices[1199]].join()")
            .toString(),
        "8,1200,0,1199");
    EXPECT_NEAR(Js(page, "driveTrack.getLatLngs()[601].lat").toDouble(), 35.0003, 1e-9);
    // The drawn line is the whole line: one SVG path whose box spans it from end to end.
    Js(page, "map.fitBounds(driveTrack.getBounds(), {animate: false})");
    const QPoint first = PixelOf(zigzag.front()), last = PixelOf(zigzag.back());
    EXPECT_NEAR(Js(page, "driveTrack.getElement().getBoundingClientRect().width").toDouble(),
                last.x() - first.x(), 8);
}

// The Baidu page converts the drive line in batches of the service's twenty points, a few requests at
// a time, and draws it once every point is converted, in the program's order.
TEST_F(DriveLinePage, TheBaiduPageConvertsTheLineInBatches) {
    maptest::LocalServer service(ConverterService);
    ASSERT_TRUE(service.Start());
    WebHarness::Get().Handler().SetChannelObject(QString::fromLatin1(CMapChannel::kObjectName), &object);
    CMapBrowser* baidu =
        WebHarness::Get().Open("file:///res/BMap.html", maptest::StandInScript("baidu_maps_standin.js"));
    WebHarness::Get().Handler().SetChannelObject({}, nullptr);
    QWebEnginePage* p = baidu->page();
    ASSERT_TRUE(WaitForJs(p, "window.map !== null && driveLine.channel !== null"));
    WebHarness::Get().Interceptor().Redirect("api.map.baidu.com", service.Base());
    const qsizetype before = service.Requests().size();

    std::vector<DrivePoint> zigzag;
    for (int i = 0; i < 125; ++i) zigzag.push_back({0, i * 200.0, 35.0 + (i % 2) * 3e-4, 139.0 + i * 1e-4});
    for (const std::string& command : DriveLineCommands(3, zigzag)) Js(p, QString::fromStdString(command));
    ASSERT_TRUE(WaitForJs(p, "driveTrack.getPath().length === 125"));
    QList<maptest::ServedRequest> batches = service.Requests().mid(before);
    ASSERT_EQ(batches.size(), 7);  // 6 x 20 + 5
    int converted = 0;
    for (const maptest::ServedRequest& r : batches) {
        const QUrlQuery query(QUrl::fromEncoded("http://service" + r.target));
        EXPECT_EQ(query.queryItemValue("mode"), "1");
        EXPECT_EQ(query.queryItemValue("from"), "0");
        EXPECT_EQ(query.queryItemValue("to"), "4");
        converted += int(query.queryItemValue("x").split(',').size());
    }
    EXPECT_EQ(converted, 125);
    EXPECT_EQ(Js(p, "standinRequests.length").toInt(), 0);  // no point on its own
    EXPECT_EQ(Js(p,
                 "driveTrack.getPath().map(function (q, i) { return Math.abs(q.lat - 0.006 - (35 + (i % 2) * "
                 "3e-4)) < 1e-6 "
                 "&& Math.abs(q.lng - 0.0065 - (139 + i * 1e-4)) < 1e-6; }).every(Boolean)")
                  .toBool(),
              true);
    WebHarness::Get().Interceptor().Redirect("api.map.baidu.com", {});
    delete baidu;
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
