#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QString>
#include <QTest>

#include "LocalServer.h"
#include "WebHarness.h"
#include "map/core/MapCommands.h"

using maptest::Js;
using maptest::WaitForJs;
using maptest::WebHarness;

namespace {

// Converts the std::string returned by the command builders into the QString that Js takes.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Owns one harness browser for the scope of a test: construction loads address, with any standIn
// scripts injected first, and waits for the first load to finish. Calling the object runs script
// in the page and returns its value; Send runs a command and drops the result.
struct OpenPage {
    explicit OpenPage(const QString& address, const QString& standIn = {})
        : browser(WebHarness::Get().Open(address, standIn)), page(browser->page()) {}
    // The test owns the browser, so deleting it here closes the page before the next test opens
    // its own; otherwise it would stay among the handler's browsers until the harness shuts down.
    ~OpenPage() { delete browser; }
    QVariant operator()(const QString& code) const { return Js(page, code); }
    void Send(const std::string& command) const { Js(page, Q(command)); }
    CMapBrowser* browser;
    QWebEnginePage* page;
};

// Uses the bundled Leaflet rather than a network copy: the version, view, track styles and marker
// icon are read from page globals, and the blocked list shows that every network request was a
// tile.
TEST(OsmPage, DrawsBothTracksAndMovesTheMarkerWithTheLocalLeaflet) {
    // Cleared before opening so that the blocked list holds only this page's requests.
    WebHarness::Get().Interceptor().Clear();
    OpenPage p("file:///res/osm.html");
    // Waits for both the map global and the Leaflet global, because every read below would throw
    // in the page before they exist.
    ASSERT_TRUE(WaitForJs(p.page, "window.map !== null && typeof L !== 'undefined'"));
    EXPECT_EQ(p("L.version").toString(), "1.9.4");
    EXPECT_EQ(p("map.getZoom()").toInt(), 15);
    EXPECT_NEAR(p("map.getCenter().lat").toDouble(), 35.640335, 1e-9);
    EXPECT_NEAR(p("map.getCenter().lng").toDouble(), 139.749037, 1e-9);
    EXPECT_EQ(p("[fullTrack.options.color, fullTrack.options.opacity, fullTrack.options.weight].join()").toString(),
              "#8833FF,0.5,6");
    EXPECT_EQ(p("[drivenTrack.options.color, drivenTrack.options.opacity, drivenTrack.options.weight].join()").toString(),
              "#55EE55,0.5,6");
    EXPECT_TRUE(p("marker.options.icon.options.iconUrl === './gmap_ufo.png'").toBool());
    // A naturalWidth of 40 only holds once the icon file has actually loaded and decoded, so a
    // broken image fails this wait.
    EXPECT_TRUE(WaitForJs(p.page, "document.querySelector('.leaflet-marker-icon') !== null && "
                                  "document.querySelector('.leaflet-marker-icon').complete && "
                                  "document.querySelector('.leaflet-marker-icon').naturalWidth === 40"));
    EXPECT_TRUE(p("document.querySelector('.leaflet-control-attribution').textContent")
                    .toString()
                    .contains(QStringLiteral("© OpenStreetMap contributors")));
    // Only the tiles come from the network.
    const QStringList blocked = WebHarness::Get().Interceptor().Blocked();
    // With no tile server reachable, the tile requests must have been made and blocked; an empty
    // list would mean that no tiles were asked for.
    ASSERT_FALSE(blocked.isEmpty());
    for (const QString& url : blocked) EXPECT_TRUE(url.startsWith("https://tile.openstreetmap.org/")) << url.toStdString();

    // Three plotted points go to the full track only; for example, i = 2 plots (35.642, 139.752).
    for (int i = 0; i < 3; ++i) p.Send(PathPlotCommand(35.64 + i * 0.001, 139.75 + i * 0.001));
    // Zooms without animation so that the zoom read after movpos is not caught in the middle of an
    // animation.
    p("map.setZoom(12, {animate: false})");
    // Each movpos moves the marker and adds one point to the driven track, so two calls give two
    // driven points. The negative latitude shows that southern positions pass through unchanged.
    p.Send(MovposCommand(35.641, 139.751));
    p.Send(MovposCommand(-35.642, 139.752));
    EXPECT_EQ(p("fullTrack.getLatLngs().length").toInt(), 3);
    EXPECT_EQ(p("drivenTrack.getLatLngs().length").toInt(), 2);
    EXPECT_NEAR(p("marker.getLatLng().lat").toDouble(), -35.642, 1e-9);
    EXPECT_NEAR(p("marker.getLatLng().lng").toDouble(), 139.752, 1e-9);
    // The centre follows the marker and is checked to 1e-6, a looser tolerance than the marker's
    // 1e-9.
    EXPECT_NEAR(p("map.getCenter().lat").toDouble(), -35.642, 1e-6);
    EXPECT_EQ(p("map.getZoom()").toInt(), 12);  // movpos keeps the user's zoom

    // Deleting empties the driven track, and the next movpos starts it again from a single point;
    // PathDrivedPlot then adds a second point.
    p.Send(PathDrivedDeleteCommand());
    EXPECT_EQ(p("drivenTrack.getLatLngs().length").toInt(), 0);
    p.Send(MovposCommand(35.643, 139.753));
    EXPECT_EQ(p("drivenTrack.getLatLngs().length").toInt(), 1);
    p.Send(PathDrivedPlotCommand(35.644, 139.754));
    EXPECT_EQ(p("drivenTrack.getLatLngs().length").toInt(), 2);
    p.Send(PathDeleteCommand());
    EXPECT_EQ(p("fullTrack.getLatLngs().length").toInt(), 0);
    // The lines are drawn: one SVG path each, the full track with its three points gone.
    EXPECT_EQ(p("document.querySelectorAll('path.leaflet-interactive').length").toInt(), 2);
}

// Builds one 256x256 flat-colour PNG in memory that serves as every tile. The size matches the
// naturalWidth the drawing check waits for, so that check can tell served tiles from any other
// images.
QByteArray TilePng() {
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(200, 220, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return png;
}

// The tile servers' usage policy: every request names the application, and the attribution shows.
TEST(OsmPage, AsksForTilesAsVelidorWithItsVersionAndKeepsTheAttributionInSight) {
    // Answers every request with the PNG and the default status 200; the server still records each
    // request's target and headers for the checks below.
    maptest::LocalServer tiles([](const maptest::ServedRequest&) {
        return maptest::ServedAnswer{"image/png", TilePng()};
    });
    ASSERT_TRUE(tiles.Start());
    // Tile-host requests are rewritten to the local server with their path and query kept, so
    // Leaflet's own requests, with the browser's headers, reach a server the test can inspect.
    WebHarness::Get().Interceptor().Redirect("tile.openstreetmap.org", tiles.Base());
    OpenPage p("file:///res/osm.html");
    ASSERT_TRUE(WaitForJs(p.page, "window.map !== null"));
    // Waits for at least four tiles so that several requests are checked. qWaitFor runs the event
    // loop, which lets the server answer while the test waits, for up to 30 s.
    const bool asked = QTest::qWaitFor([&] { return tiles.Requests().size() >= 4; }, 30000);
    // The redirect is removed before the assertion, so a failed wait does not leave the shared
    // interceptor sending tile requests to a server about to be destroyed.
    WebHarness::Get().Interceptor().Redirect("tile.openstreetmap.org", {});
    ASSERT_TRUE(asked);
    // The version macro is joined to the literal at compile time, so the expected agent follows
    // the build's version.
    const QString expected = QStringLiteral("Velidor/" NORVIK_EXPECTED_VERSION);
    for (const maptest::ServedRequest& r : tiles.Requests()) {
        // Every target must be a tile at zoom 15, the page's starting zoom, ending in .png; the
        // '/15/' prefix also shows that the redirect kept the path.
        EXPECT_TRUE(r.target.startsWith("/15/") && r.target.endsWith(".png")) << r.target.toStdString();
        const QString agent = QString::fromLatin1(r.headers.value("user-agent"));
        EXPECT_TRUE(agent.contains(expected)) << agent.toStdString();
        // The engine's own token must be replaced, not kept next to the program's name.
        EXPECT_FALSE(agent.contains("QtWebEngine")) << agent.toStdString();
    }
    // Scripts see the same agent as the HTTP headers do.
    EXPECT_TRUE(p("navigator.userAgent").toString().contains(expected));
    // The tiles arrived and are drawn, and the attribution stands over them, in sight and uncovered.
    EXPECT_TRUE(WaitForJs(p.page,
                          "Array.from(document.querySelectorAll('img.leaflet-tile')).some(function (t) { "
                          "return t.complete && t.naturalWidth === 256; })"));
    // The attribution counts as shown only if its box has a real size, lies wholly inside the
    // viewport, is visible, and the element at its centre is the attribution or one of its
    // children, meaning nothing is drawn over it.
    EXPECT_TRUE(
        p("(function () { var a = document.querySelector('.leaflet-control-attribution');"
          "  var r = a.getBoundingClientRect(), s = getComputedStyle(a);"
          "  var inside = r.width > 100 && r.height > 8 && r.left >= 0 && r.top >= 0 &&"
          "               r.right <= innerWidth && r.bottom <= innerHeight;"
          "  var top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
          "  return inside && s.visibility === 'visible' && s.display !== 'none' && a.contains(top) &&"
          "         a.textContent.indexOf('OpenStreetMap contributors') >= 0; })()")
            .toBool());
}

// UserAgent must replace the QtWebEngine token in place with the program's name and version. When
// there is no such token, the name is appended after a space, and an empty input gives the name
// alone.
TEST(BrowserProfile, TheUserAgentNamesTheProgramInPlaceOfTheEngine) {
    const QString program = QStringLiteral("Velidor/" NORVIK_EXPECTED_VERSION);
    EXPECT_EQ(
        CCefClientApp::UserAgent("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                 "QtWebEngine/6.4.2 Chrome/102.0.5005.177 Safari/537.36"),
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) " + program +
            " Chrome/102.0.5005.177 Safari/537.36");
    EXPECT_EQ(CCefClientApp::UserAgent("Mozilla/5.0 Chrome/102"), "Mozilla/5.0 Chrome/102 " + program);
    EXPECT_EQ(CCefClientApp::UserAgent(""), program);
}

// The page takes its key from its own query and passes it to the API script URL still
// percent-encoded: %26 stays %26, so an & inside a key stays part of the key.
TEST(GooglePage, LoadsTheApiWithTheKeyAndAnswersTheCommands) {
    WebHarness::Get().Interceptor().Clear();
    OpenPage p("file:///res/gmap_ja.html?key=TEST-KEY%26x", maptest::StandInScript("google_maps_standin.js"));
    ASSERT_TRUE(WaitForJs(p.page, "window.map !== null"));
    const QStringList blocked = WebHarness::Get().Interceptor().Blocked();
    // Exactly one blocked request is expected: the API script.
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_TRUE(blocked[0].startsWith("https://maps.googleapis.com/maps/api/js?")) << blocked[0].toStdString();
    EXPECT_TRUE(blocked[0].contains("key=TEST-KEY%26x")) << blocked[0].toStdString();
    EXPECT_EQ(p("document.title").toString(), "Google Maps");

    EXPECT_EQ(p("[map.element.id, map.options.zoom, map.options.mapTypeId, map.center.lat(), map.center.lng()].join()")
                  .toString(),
              "map_canvas,15,roadmap,35.640335,139.749037");
    // The empty title shows up as an empty field between the commas.
    EXPECT_EQ(p("[marker.options.icon, marker.options.title, marker.map === map].join()").toString(), "./gmap_ufo.png,,true");
    EXPECT_EQ(p("[fullTrack.options.strokeColor, fullTrack.options.strokeOpacity, fullTrack.options.strokeWeight, "
                "fullTrack.map === map].join()")
                  .toString(),
              "#8833FF,0.5,6,true");
    EXPECT_EQ(p("[drivenTrack.options.strokeColor, drivenTrack.options.strokeOpacity, drivenTrack.options.strokeWeight, "
                "drivenTrack.map === map].join()")
                  .toString(),
              "#55EE55,0.5,6,true");

    // Two plots grow the full track to 2. The one movpos adds the first driven point and centres
    // the map on the marker while keeping the zoom of 11 set just before, which gives "2,1" and
    // "35.5,139.5,35.5,11".
    p.Send(PathPlotCommand(1, 2));
    p.Send(PathPlotCommand(3, 4));
    p("map.setZoom(11)");
    p.Send(MovposCommand(35.5, 139.5));
    EXPECT_EQ(p("[fullTrack.getPath().getLength(), drivenTrack.getPath().getLength()].join()").toString(), "2,1");
    EXPECT_EQ(p("[marker.getPosition().lat(), marker.getPosition().lng(), map.getCenter().lat(), map.getZoom()].join()")
                  .toString(),
              "35.5,139.5,35.5,11");
    // Plot then delete leaves the driven track at 0, and the movpos that follows adds 1, so the
    // length ends at 1, not 2.
    p.Send(PathDrivedPlotCommand(5, 6));
    p.Send(PathDrivedDeleteCommand());
    p.Send(MovposCommand(7, 8));
    EXPECT_EQ(p("drivenTrack.getPath().getLength()").toInt(), 1);
    p.Send(PathDeleteCommand());
    EXPECT_EQ(p("fullTrack.getPath().getLength()").toInt(), 0);
}

// Without a key in the query, the API script must not be requested at all. readyState is awaited
// here instead of the map global.
TEST(GooglePage, WithoutAKeyNoApiIsRequested) {
    WebHarness::Get().Interceptor().Clear();
    OpenPage p("file:///res/gmap_ja.html", maptest::StandInScript("google_maps_standin.js"));
    ASSERT_TRUE(WaitForJs(p.page, "document.readyState === 'complete'"));
    EXPECT_TRUE(WebHarness::Get().Interceptor().Blocked().isEmpty());
}

TEST(ChinaPage, ConvertsEveryPointAndShowsTheMarkerOnlyAfterMovpos) {
    OpenPage p("file:///res/BMap.html", maptest::StandInScript("baidu_maps_standin.js"));
    ASSERT_TRUE(WaitForJs(p.page, "window.map !== null"));
    EXPECT_EQ(p("document.title").toString(), "Hello, World");
    EXPECT_EQ(p("[map.id, map.zoom, map.center.lng, map.center.lat, map.wheel, map.keyboard, "
                "map.controls.length, map.controls[0].options.type].join()")
                  .toString(),
              "container,16,116.404,39.915,true,true,1,0");
    EXPECT_EQ(p("[fullTrack.options.strokeColor, fullTrack.options.strokeWeight, fullTrack.options.strokeOpacity, "
                "drivenTrack.options.strokeColor].join()")
                  .toString(),
              "blue,6,0.5,red");
    // At the start the two tracks are the only overlays; the marker is added only after a
    // converted movpos arrives.
    EXPECT_EQ(p("map.overlays.length").toInt(), 2);
    EXPECT_FALSE(p("map.overlays.indexOf(marker) >= 0").toBool());

    p.Send(PathPlotCommand(10, 20));
    p.Send(PathPlotCommand(11, 21));
    EXPECT_EQ(p("fullTrack.getPath().length").toInt(), 0);  // nothing before the answers
    // Longitude first, type 0 (GPS coordinates).
    EXPECT_EQ(p("JSON.stringify(standinRequests)").toString(), "[[20,10,0],[21,11,0]]");
    EXPECT_EQ(p("standinRelease([1, 0])").toInt(), 2);  // answers out of order are appended as they come
    EXPECT_EQ(p("fullTrack.getPath().map(function (q) { return q.lat.toFixed(3); }).join()").toString(), "11.006,10.006");

    p("movpos(35.5, 139.5, 99)");  // a third argument is accepted
    // The marker is still absent because movpos also waits for its conversion.
    EXPECT_FALSE(p("map.overlays.indexOf(marker) >= 0").toBool());
    // The zoom is changed before the answer arrives, to show that the answer does not reset it: 13
    // is read back below.
    p("map.zoom = 13");
    p("standinRelease()");
    // Once released, the marker becomes the third overlay at the converted point (139.5 to
    // 139.5065, 35.5 to 35.506), and the driven track gets its one point.
    EXPECT_TRUE(p("map.overlays.indexOf(marker) >= 0").toBool());
    EXPECT_EQ(p("[marker.point.lng.toFixed(4), marker.point.lat.toFixed(3), map.zoom, map.overlays.length, "
                "drivenTrack.getPath().length].join()")
                  .toString(),
              "139.5065,35.506,13,3,1");

    // A delete does not cancel conversions still outstanding.
    p.Send(PathDrivedPlotCommand(1, 2));
    // The delete empties the track at once, even though a conversion is still outstanding.
    p.Send(PathDrivedDeleteCommand());
    EXPECT_EQ(p("drivenTrack.getPath().length").toInt(), 0);
    // The late answer is appended after the delete, so the driven track ends with 1 point.
    p("standinRelease()");
    EXPECT_EQ(p("drivenTrack.getPath().length").toInt(), 1);
    p.Send(PathDeleteCommand());
    EXPECT_EQ(p("fullTrack.getPath().length").toInt(), 0);
}

}  // namespace
