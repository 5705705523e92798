// The pages are locked to themselves: served read-only by the program, unable to read local files,
// never replaced by another site, and the only ones with the native bridge.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "WebHarness.h"
#include "map/CCefClientApp.h"
#include "map/MapPageScheme.h"
#include "map/MapPages.h"

using maptest::Js;
using maptest::WaitForJs;
using maptest::WebHarness;

namespace {

struct PageCase {
    const char* address;
    const char* standIn;  // file beside the tests, or empty
};

// Every page the program shows, with the map services' stand-ins (no network in tests).
const PageCase kPages[] = {
    {"file:///res/osm.html", ""},
    {"file:///res/gmap_ja.html?key=K", "google_maps_standin.js"},
    {"file:///res/BMap.html", "baidu_maps_standin.js"},
};

struct OpenPage {
    explicit OpenPage(const PageCase& c)
        : browser(
              WebHarness::Get().Open(c.address, *c.standIn ? maptest::StandInScript(c.standIn) : QString())),
          page(browser->page()) {}
    ~OpenPage() { delete browser; }
    QVariant operator()(const QString& code) const { return Js(page, code); }
    CMapBrowser* browser;
    QWebEnginePage* page;
};

// A local file with known contents that a page must not read.
struct SecretFile {
    // The file sits in a fresh temporary folder, outside any page folder, and is removed with the
    // object.
    SecretFile() {
        QFile f(dir.filePath("secret.txt"));
        if (f.open(QIODevice::WriteOnly)) f.write("top secret");
    }
    QString Url() const { return QUrl::fromLocalFile(dir.filePath("secret.txt")).toString(); }
    QTemporaryDir dir;
};

// Each page must come from the program's scheme, and both fetch and synchronous XHR to the
// secret's file URL must fail. A successful read would give "read " followed by the file contents
// instead of "refused".
TEST(PageLock, PagesAreServedByTheProgramAndReadNoLocalFile) {
    SecretFile secret;
    ASSERT_TRUE(secret.dir.isValid());
    for (const PageCase& c : kPages) {
        OpenPage p(c);
        SCOPED_TRACE(c.address);
        EXPECT_EQ(p.page->url().scheme(), kMapScheme);
        ASSERT_TRUE(WaitForJs(p.page, "document.readyState === 'complete'"));
        // fetch settles asynchronously, so its outcome goes into a global that is polled below;
        // null means still pending.
        p(QStringLiteral(
              "window.fetchResult = null;"
              "fetch('%1').then(function (r) { return r.text(); })"
              ".then(function (t) { fetchResult = 'read ' + t; }, function () { fetchResult = 'refused'; });")
              .arg(secret.Url()));
        ASSERT_TRUE(WaitForJs(p.page, "window.fetchResult !== null"));
        EXPECT_EQ(p("fetchResult").toString(), "refused");
        const QString xhr =
            QStringLiteral(
                "(function () { try { var x = new XMLHttpRequest(); x.open('GET', '%1', false); "
                "x.send(); return 'read ' + x.responseText; } catch (e) { return 'refused'; } })()")
                .arg(secret.Url());
        // A refused synchronous XHR throws, and the try block turns the throw into "refused".
        EXPECT_EQ(p(xhr).toString(), "refused");
        // Nor through the program's own scheme, climbing out of the page folder.
        p("window.climbResult = null; fetch('norvik-map://res/..%2F..%2F..%2F..%2Fetc%2Fpasswd')"
          ".then(function (r) { climbResult = r.ok ? 'read' : 'refused'; }, function () { climbResult = "
          "'refused'; });");
        // The slashes between the dots are percent-encoded, so the URL is not folded before the
        // request; the handler must still refuse it, either with a failed fetch or a non-ok
        // status.
        ASSERT_TRUE(WaitForJs(p.page, "window.climbResult !== null"));
        EXPECT_EQ(p("climbResult").toString(), "refused");
    }
}

// FileForUrl maps a scheme URL to a file under folder, or to an empty string when it must not be
// served. The table covers a dropped query and fragment, a ".." that stays inside, a symlink out
// of the folder, folders, the root, missing files, other hosts and other schemes.
TEST(PageLock, SchemeServesOnlyFilesInsideThePageFolder) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile secret(outside.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    QTemporaryDir pages;
    ASSERT_TRUE(QDir(pages.path()).mkdir("sub"));
    QFile page(pages.filePath("sub/page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // A symlink inside the page folder that points at the outside file; serving it would expose
    // that file through a URL that looks as if it is inside.
    ASSERT_TRUE(QFile::link(outside.filePath("secret.txt"), pages.filePath("link.txt")));
    // The canonical form, because the exact path expected below starts with it.
    const QString folder = QDir(pages.path()).canonicalPath();

    struct Case {
        const char* url;
        bool served;
    } cases[] = {
        {"norvik-map://res/sub/page.html", true},
        {"norvik-map://res/sub/page.html?key=x#y", true},
        {"norvik-map://res/sub/../sub/page.html", true},
        {"norvik-map://res/link.txt", false},  // a link out of the folder
        {"norvik-map://res/sub", false},       // a folder
        {"norvik-map://res/", false},
        {"norvik-map://res/missing.html", false},
        {"norvik-map://other/sub/page.html", false},
        {"file:///res/sub/page.html", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!CMapPageSchemeHandler::FileForUrl(QUrl(c.url), folder).isEmpty(), c.served) << c.url;
    // A served path is the folder joined with the URL's path.
    EXPECT_EQ(CMapPageSchemeHandler::FileForUrl(QUrl("norvik-map://res/sub/page.html"), folder),
              folder + "/sub/page.html");
    // A path that climbs out is cut at the folder by the URL itself, whatever its spelling.
    QUrl climbing("norvik-map://res/");
    // setPath puts the climbing path into the URL directly, without typed-URL parsing: ".." first,
    // then the outside folder's name.
    climbing.setPath("/../" + QDir(outside.path()).dirName() + "/secret.txt");
    EXPECT_TRUE(CMapPageSchemeHandler::FileForUrl(climbing, folder).isEmpty());
    // An empty folder serves nothing.
    EXPECT_TRUE(
        CMapPageSchemeHandler::FileForUrl(QUrl("norvik-map://res/sub/page.html"), QString()).isEmpty());
}

// The links to click in a page: its own and a few added, of every kind a page can hold.
const char kAddLinks[] = R"JS(
(function () {
  var kinds = [["https://example.org/a", ""], ["http://example.org/b", ""], ["https://example.org/c", "_blank"],
               ["norvik-map://res/BMap.html", ""], ["file:///etc/hostname", ""]];
  kinds.forEach(function (k, i) {
    var a = document.createElement("a");
    a.href = k[0];
    if (k[1]) a.target = k[1];
    a.textContent = "link " + i;
    a.className = "lock-test-link";
    a.style = "position:fixed;left:" + (120 + 90 * i) + "px;top:300px;z-index:100000;background:#fff;padding:4px";
    document.body.appendChild(a);
  });
  return document.querySelectorAll("a[href]").length;
})()
)JS";

// The centre of the i-th link in the view, or (-1, -1) when it is not shown there on top.
QPoint LinkCentre(const OpenPage& p, int i) {
    // The script returns the centre and the width, but the width is zeroed when the element at the
    // centre is neither the link nor inside it. A covered link and an unrendered link therefore
    // both give (-1, -1).
    const QVariantList r =
        p(QStringLiteral("(function () { var a = document.querySelectorAll('a[href]')[%1];"
                         "var b = a.getBoundingClientRect(); var x = b.left + b.width / 2, "
                         "y = b.top + b.height / 2; var hit = document.elementFromPoint(x, y);"
                         "return [x, y, hit && a.contains(hit) ? b.width : 0]; })()")
              .arg(i))
            .toList();
    if (r.size() != 3 || r[2].toDouble() <= 0) return {-1, -1};
    // Coordinates are truncated toward zero; for example, 165.5 becomes 165.
    return QPoint(int(r[0].toDouble()), int(r[1].toDouble()));
}

// Every link of every page is clicked with real mouse events. Web links must reach the link opener
// exactly once, and links of any other scheme open nothing. The unchanged URL and the global set
// before clicking show that no navigation or reload happened.
TEST(PageLock, ClickedLinksLeaveTheViewOnItsPageAndWebOnesOpenOnTheDesktop) {
    for (const PageCase& c : kPages) {
        OpenPage p(c);
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(WaitForJs(p.page, "document.readyState === 'complete' && window.map !== null"));
        if (QString(c.address).contains("osm")) {
            // Leaflet's credits are links of the page itself.
            ASSERT_TRUE(WaitForJs(
                p.page, "document.querySelectorAll('.leaflet-control-attribution a').length === 2"));
        }
        // The five added links sit in a fixed row from x = 120 px, 90 px apart, above the map. The
        // count also includes the page's own links, hence at least 5.
        const int links = p(kAddLinks).toInt();
        ASSERT_GE(links, 5);
        const QUrl home = p.page->url();
        // A global that any reload or navigation would wipe out.
        p("window.stillHere = true;");
        // Mouse events go to the focus proxy, the widget that takes input for the view.
        QWidget* input = p.browser->focusProxy();
        ASSERT_NE(input, nullptr);
        for (int i = 0; i < links; ++i) {
            const QString href =
                p(QStringLiteral("document.querySelectorAll('a[href]')[%1].href").arg(i)).toString();
            const QPoint at = LinkCentre(p, i);
            ASSERT_GE(at.x(), 0) << href.toStdString();
            // Cleared before each click so that the list holds only this click's result.
            WebHarness::Get().OpenedLinks().clear();
            QTest::mouseClick(input, Qt::LeftButton, {}, at);
            const bool web = href.startsWith("http:") || href.startsWith("https:");
            if (web) {
                // A web link waits up to 10 s until something is opened. Other links get a fixed
                // 300 ms, because there is no event to wait for when nothing should happen.
                EXPECT_TRUE(QTest::qWaitFor([] { return !WebHarness::Get().OpenedLinks().isEmpty(); }, 10000))
                    << href.toStdString();
            } else {
                QTest::qWait(300);
            }
            const QList<QUrl> opened = WebHarness::Get().OpenedLinks();
            if (web) {
                ASSERT_EQ(opened.size(), 1) << href.toStdString();
                // The opened URL must equal the link's resolved href exactly.
                EXPECT_EQ(opened[0], QUrl(href));
            } else {
                EXPECT_TRUE(opened.isEmpty()) << href.toStdString();
            }
            EXPECT_EQ(p.page->url(), home) << href.toStdString();
            EXPECT_TRUE(p("window.stillHere === true").toBool()) << href.toStdString();
        }
        // Still one browser, so no click created a new window.
        EXPECT_EQ(WebHarness::Get().Handler().Browsers().size(), 1);
    }
}

// window.open must return null for both web and own-scheme URLs, and assigning location must not
// move the page. The 500 ms wait gives any navigation time to start before the URL and the global
// are checked.
TEST(PageLock, ScriptCannotNavigateAwayNorOpenWindows) {
    for (const PageCase& c : kPages) {
        OpenPage p(c);
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(WaitForJs(p.page, "document.readyState === 'complete'"));
        const QUrl home = p.page->url();
        p("window.stillHere = true;");
        WebHarness::Get().OpenedLinks().clear();
        EXPECT_TRUE(p("window.open('https://example.org/') === null").toBool());
        EXPECT_TRUE(p("window.open('norvik-map://res/osm.html') === null").toBool());
        p("location.href = 'https://example.org/';");
        p("location.href = 'data:text/html,<p>away</p>';");
        QTest::qWait(500);
        EXPECT_EQ(p.page->url(), home);
        EXPECT_TRUE(p("window.stillHere === true").toBool());
        EXPECT_TRUE(WebHarness::Get().OpenedLinks().isEmpty())  // only the user's clicks go out
            << WebHarness::Get().OpenedLinks().value(0).toString().toStdString();
    }
}

// A web server on 127.0.0.1 answering every request with the same small page.
class LocalWebServer {
public:
    // Each connection's first chunk of data is read and discarded, then answered with the same
    // page, and the connection is closed.
    bool Start() {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // Using the socket as the context ties the lambda's lifetime to that socket.
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    const QByteArray body = "<html><head><title>elsewhere</title></head><body></body></html>";
                    s->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: "
                        "close\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
        // The OS picks the port, which Url reads back.
        return m_server.listen(QHostAddress::LocalHost);
    }
    // The path is not inspected, because every request gets the same answer.
    QString Url() const { return QString("http://127.0.0.1:%1/map.html").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

// In the program's pages, the bridge function, a jsValue string and a myobject object must exist.
// The same content loaded from a local file, a data URL or a local server must have none of them,
// and a prompt carrying the native-call marker must get no answer and raise no message box.
TEST(PageLock, TheBridgeAndGlobalsExistOnlyInTheProgramsPages) {
    for (const PageCase& c : kPages) {
        OpenPage p(c);
        EXPECT_EQ(p("typeof app.jsInvokeCPlusPlus + ' ' + typeof jsValue + ' ' + typeof myobject").toString(),
                  "function string object")
            << c.address;
    }
    // A page of the same content loaded from elsewhere: no bridge, no globals, and the native side
    // answers none of its prompts.
    QTemporaryDir dir;
    // The copy is made into a temporary folder, outside the program's page folder.
    QFile::copy(QStringLiteral(NORVIK_MAP_TEST_DIR "/web/host_test.html"), dir.filePath("host_test.html"));
    LocalWebServer server;
    ASSERT_TRUE(server.Start());
    WebHarness::Get().Interceptor().AllowHost("127.0.0.1");
    // Cleared so the final check sees only message boxes raised by these pages.
    WebHarness::Get().Boxes().clear();
    for (const QString& address : {QUrl::fromLocalFile(dir.filePath("host_test.html")).toString(),
                                   QStringLiteral("data:text/html,<title>elsewhere</title>"), server.Url()}) {
        CMapBrowser* browser = WebHarness::Get().Open(address);
        QWebEnginePage* page = browser->page();
        // The title shows that the intended content loaded rather than an error page.
        EXPECT_TRUE(QStringList({"host test", "elsewhere"}).contains(Js(page, "document.title").toString()))
            << address.toStdString();  // the page itself, not an error page
        EXPECT_EQ(Js(page,
                     "typeof app + ' ' + typeof jsValue + ' ' + typeof myobject + ' ' + "
                     "typeof __norvikNativeCall + ' ' + ('app' in window)")
                      .toString(),
                  "undefined undefined undefined undefined false")
            << address.toStdString();
        const QString call =
            QStringLiteral(
                "String(window.prompt('%1', JSON.stringify({name: 'jsInvokeCPlusPlus', "
                "args: ['a', 'b']})))")
                .arg(QString::fromLatin1(CCefClientApp::kNativeCallMarker).replace(QChar(1), "\\u0001"));
        // String(null) gives "null": the prompt got no answer from the native side.
        EXPECT_EQ(Js(page, call).toString(), "null") << address.toStdString();
        delete browser;
    }
    WebHarness::Get().Interceptor().AllowHost({});
    // None of the prompts raised a message box.
    EXPECT_TRUE(WebHarness::Get().Boxes().isEmpty());
}

}  // namespace
