/*
 * Tests the embedded web host on a test page and on the map pages: the synchronous native bridge
 * behind app.jsInvokeCPlusPlus, per-page globals, the load-error page, refused popups, scripts
 * broadcast to every listed browser, context menus, the developer tools window, client app
 * start-up and map address mapping. Every browser comes from the shared WebHarness singleton, and
 * its handler keeps its browser list across tests. For that reason the counts are compared with a
 * value read at the start of each test rather than with fixed numbers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "WebHarness.h"
#include "map/CCefClientApp.h"
#include "map/MapNotify.h"
#include "map/MapPages.h"
#include "app/CTarvoSettings.h"
#include <QTemporaryDir>

using maptest::Js;
using maptest::WaitForJs;
using maptest::WebHarness;

namespace {

// The test page, served as the program's pages are, from the tests' folder.
const QString kHostPage = QStringLiteral("file:///res/host_test.html");
// NORVIK_MAP_TEST_DIR is a string literal macro, and the compiler joins it with "/web" to give the
// folder the host page is read from.
const QString kHostFolder = QStringLiteral(NORVIK_MAP_TEST_DIR "/web");

// Opens a browser through the harness and deletes it on destruction. Only the host page is given
// the test folder; any other address gets an empty folder. A test may set browser to nullptr after
// deleting it itself.
struct OpenPage {
    explicit OpenPage(const QString& address)
        : browser(WebHarness::Get().Open(address, {}, address == kHostPage ? kHostFolder : QString())),
          page(browser->page()) {}
    ~OpenPage() { delete browser; }
    QVariant operator()(const QString& code) const { return Js(page, code); }
    CMapBrowser* browser;
    QWebEnginePage* page;
};

TEST(BrowserHost, NativeCallShowsTheBoxAndAnswersSynchronously) {
    OpenPage p(kHostPage);
    auto& boxes = WebHarness::Get().Boxes();
    boxes.clear();
    // Two string arguments give 0 and one message box, whose text is the call with the arguments
    // joined by a comma.
    EXPECT_EQ(p("app.jsInvokeCPlusPlus('a', 'b')").toInt(), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "jsInvokeCPlusPlus(a,b)");
    EXPECT_EQ(boxes[0].caption, "jsInvokeCPlusPlus");

    EXPECT_EQ(p("app.jsInvokeCPlusPlus('a')").toInt(), 2);
    EXPECT_EQ(p("app.jsInvokeCPlusPlus()").toInt(), 2);
    EXPECT_EQ(boxes.size(), 1);  // no box for another number of arguments
    EXPECT_EQ(p("app.jsInvokeCPlusPlus('a', 'b', 'c')").toInt(), 0);  // the wrapper forwards two
    // The number 1 reaches the host as an empty string, hence the text "(,b)" below.
    EXPECT_EQ(p("app.jsInvokeCPlusPlus(1, 'b')").toInt(), 0);         // a non-string reads as empty
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[1].text, "jsInvokeCPlusPlus(a,b)");
    EXPECT_EQ(boxes[2].text, "jsInvokeCPlusPlus(,b)");

    // The text is cut to 511 characters; arguments with "%1" are taken as they are.
    boxes.clear();
    // The prefix plus 600 characters runs far past the limit, and the expected start still shows
    // the literal %2.
    EXPECT_EQ(p("app.jsInvokeCPlusPlus('%2' + 'x'.repeat(600), 'tail')").toInt(), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text.size(), 511);
    EXPECT_TRUE(boxes[0].text.startsWith("jsInvokeCPlusPlus(%2xxx"));
    // A page replacing window.prompt does not cut the bridge.
    EXPECT_EQ(p("window.prompt = function () { return '7'; }; app.jsInvokeCPlusPlus('c', 'd')").toInt(), 0);
    EXPECT_EQ(boxes.last().text, "jsInvokeCPlusPlus(c,d)");
}

TEST(BrowserHost, PageGlobalsAndThePerPageValue) {
    OpenPage first(kHostPage);
    EXPECT_EQ(first("window.jsValue").toString(), "C++ created Value!");
    EXPECT_EQ(first("typeof myobject.myval").toString(), "string");
    // Assigning a number to myobject.myval throws with this message; a string is accepted.
    EXPECT_EQ(first("try { myobject.myval = 5; 'no error'; } catch (e) { e.message; }").toString(),
              "Invalid value type");
    EXPECT_EQ(first("myobject.myval = 'x'; myobject.myval").toString(), "x");
    // A second page starts with an empty myval while the first keeps "x", so each page holds its
    // own value.
    OpenPage second(kHostPage);
    EXPECT_EQ(second("myobject.myval").toString(), "");
    EXPECT_EQ(first("myobject.myval").toString(), "x");
}

TEST(BrowserHost, MissingPageShowsTheErrorPage) {
    // The address is mapped before loading, so the error page is expected to name the mapped
    // address.
    const QUrl missing = ResolveMapUrl("file:///res/no-such-page.html");
    OpenPage p(missing.toString());
    ASSERT_TRUE(WaitForJs(p.page, "document.body && document.body.textContent.indexOf('Failed to load URL') === 0"));
    const QString text = p("document.body.textContent").toString();
    const QString head = "Failed to load URL " + missing.toString() + " with error ";
    EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
    // For text ending "with error ERR_X (-6).", group 1 is the error name and group 2 is the
    // negative code.
    const QRegularExpressionMatch m = QRegularExpression(R"(with error (.+) \((-\d+)\)\.$)").match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_FALSE(m.captured(1).trimmed().isEmpty());
    EXPECT_LT(m.captured(2).toInt(), 0);
    EXPECT_EQ(p("document.body.getAttribute('bgcolor')").toString(), "white");
}

TEST(BrowserHost, ErrorPageEscapesWhatItInserts) {
    // Each <, >, & and double quote is replaced by its entity in both the address and the error
    // name.
    EXPECT_EQ(CCefClientHandler::LoadErrorPage("file:///res/a<b>&\"c\".html", "ERR_<x>", -6),
              "<html><body bgcolor=\"white\"><h2>Failed to load URL file:///res/a&lt;b&gt;&amp;&quot;c&quot;.html "
              "with error ERR_&lt;x&gt; (-6).</h2></body></html>");
}

TEST(BrowserHost, AbortedLoadLeavesThePage) {
    OpenPage p(kHostPage);
    // A load error with code -3 for another address must leave the current page in place. qWait(0)
    // lets queued events run before the title is read.
    WebHarness::Get().Handler().OnLoadError(p.page, QUrl("file:///x.html"), "aborted", -3);
    QTest::qWait(0);
    EXPECT_EQ(p("document.title").toString(), "host test");
}

TEST(BrowserHost, PopupsAreRefused) {
    OpenPage p(kHostPage);
    const int before = WebHarness::Get().Handler().Browsers().size();
    // window.open returns null, and the link click is expected to open nothing, so neither the
    // handler's list nor the host's child views grow.
    EXPECT_TRUE(p("window.open('host_test.html#popup') === null").toBool());
    p("document.getElementById('newWindow').click()");
    QTest::qWait(0);
    EXPECT_EQ(p("location.hash").toString(), "");
    EXPECT_EQ(WebHarness::Get().Handler().Browsers().size(), before);
    EXPECT_EQ(WebHarness::Get().Host().findChildren<QWebEngineView*>().size(), before);
}

TEST(BrowserHost, ScriptsRunInEveryListedBrowser) {
    auto& handler = WebHarness::Get().Handler();
    // Deletes the browsers left by earlier tests so that the first script below finds none.
    for (const auto& b : handler.Browsers()) delete b.data();
    handler.RunScript("window.hits = 1");  // no browser: dropped, not kept for later
    OpenPage a(kHostPage);
    OpenPage b(kHostPage);
    handler.RunScript("window.hits = (window.hits || 0) + 1");
    EXPECT_TRUE(WaitForJs(a.page, "window.hits === 1"));
    EXPECT_TRUE(WaitForJs(b.page, "window.hits === 1"));
    // Deleted early and set to null so that OpenPage does not delete it twice; the next script
    // reaches only b.
    delete a.browser;
    a.browser = nullptr;
    handler.RunScript("window.hits += 10");
    EXPECT_TRUE(WaitForJs(b.page, "window.hits === 11"));
}

TEST(BrowserHost, BrowsersListedOldestFirstUntilDestroyed) {
    auto& handler = WebHarness::Get().Handler();
    const int before = handler.Browsers().size();
    // Browsers made directly by the handler become children of the harness's host widget and are
    // appended to the list.
    CMapBrowser* a = handler.CreateBrowser(QUrl("about:blank"), QRect(0, 0, 10, 10));
    CMapBrowser* b = handler.CreateBrowser(QUrl("about:blank"), QRect(0, 0, 10, 10));
    auto list = handler.Browsers();
    ASSERT_EQ(list.size(), before + 2);
    EXPECT_EQ(list[before], a);
    EXPECT_EQ(list[before + 1], b);
    EXPECT_EQ(a->parentWidget(), &WebHarness::Get().Host());
    // Deleting a browser is enough to remove it from the list, and the rest keep their order.
    delete a;
    list = handler.Browsers();
    ASSERT_EQ(list.size(), before + 1);
    EXPECT_EQ(list[before], b);
    delete b;
    EXPECT_EQ(handler.Browsers().size(), before);
}

// Lists the action texts in menu order, showing a separator as "--", so a whole menu can be
// compared in one step.
QStringList Labels(const QMenu& menu) {
    QStringList labels;
    for (QAction* a : menu.actions()) labels << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return labels;
}

TEST(ContextMenu, LinkMenuHasTwoEntriesAndCopiesTheAddress) {
    OpenPage p(kHostPage);
    auto& handler = WebHarness::Get().Handler();
    QMenu menu;
    // These are entries the page would offer for a link; the handler is expected to leave only its
    // own two link entries and a separator.
    menu.addAction(p.page->action(QWebEnginePage::Back));
    menu.addAction(p.page->action(QWebEnginePage::OpenLinkInNewWindow));
    const QUrl link("https://example.org/a?b=1");
    handler.BuildContextMenu(&menu, CCefClientHandler::TypeFlags(true, true), p.page, link);
    EXPECT_EQ(Labels(menu), QStringList({"在新标签页中打开(&T)", "--", "复制链接地址(&C)"}));

    QApplication::clipboard()->setText("before");
    // Index 2 is the copy entry. Index 0, triggered below, emits openLinkRequested with the link.
    menu.actions().at(2)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), link.toString());

    QSignalSpy opened(&handler, &CCefClientHandler::openLinkRequested);
    menu.actions().at(0)->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toUrl(), link);
}

TEST(ContextMenu, PageAndEditableLabelsAreChinese) {
    OpenPage p(kHostPage);
    using WA = QWebEnginePage::WebAction;
    QMenu menu;
    for (WA a : {WA::Back, WA::Forward, WA::Reload, WA::ViewSource, WA::Undo, WA::Redo, WA::Cut, WA::Copy, WA::Paste,
                 WA::SelectAll})
        menu.addAction(p.page->action(a));
    WebHarness::Get().Handler().BuildContextMenu(&menu, CCefClientHandler::TypeFlags(false, true), p.page, QUrl());
    // The page entries keep their order with new labels, Reload keeps the page's own text, and the
    // handler appends two groups after separators.
    EXPECT_EQ(Labels(menu), QStringList({"后退", "前进", p.page->action(WA::Reload)->text(), "查看源代码", "撤销", "重做",
                                         "剪切", "复制", "粘贴", "全选", "--", "刷新", "强制刷新", "停止加载", "--",
                                         "开发者工具"}));

    QMenu plain;
    plain.addAction(p.page->action(WA::Cut));
    WebHarness::Get().Handler().BuildContextMenu(&plain, CCefClientHandler::TypeFlags(false, false), p.page, QUrl());
    // The one entry plus the six appended ones (two separators and four entries) gives 7.
    EXPECT_EQ(Labels(plain).size(), 7);  // not editable: the edit entries keep their text
    // (link, editable) pairs map to the menu type flags; a link yields the link type without the
    // page flag.
    EXPECT_EQ(CCefClientHandler::TypeFlags(false, false), kMenuTypePage);
    EXPECT_EQ(CCefClientHandler::TypeFlags(false, true), kMenuTypePage | kMenuTypeEditable);
    EXPECT_EQ(CCefClientHandler::TypeFlags(true, false), kMenuTypeLink);
}

TEST(ContextMenu, DeveloperToolsOpenInAWindowOfTheirOwnThatCloses) {
    OpenPage p(kHostPage);
    auto& handler = WebHarness::Get().Handler();
    const int browsers = handler.Browsers().size();
    // Returns true when handled. The tools open as a separate top-level 800x600 window outside the
    // host and are kept out of the handler's browser list.
    EXPECT_TRUE(handler.OnContextMenuCommand(kCmdShowDevTools, p.page, QUrl()));
    QWebEnginePage* tools = p.page->devToolsPage();
    ASSERT_NE(tools, nullptr);
    // The QPointer becomes null once the window is destroyed, and the wait after close relies on
    // that.
    QPointer<QWebEngineView> view = qobject_cast<QWebEngineView*>(QWebEngineView::forPage(tools));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isWindow());
    EXPECT_EQ(view->parentWidget(), nullptr);  // nothing of the host is covered
    EXPECT_TRUE(WebHarness::Get().Host().findChildren<QWebEngineView*>().contains(p.browser));
    EXPECT_FALSE(WebHarness::Get().Host().findChildren<QWebEngineView*>().contains(view.data()));
    EXPECT_EQ(view->size(), QSize(800, 600));
    EXPECT_EQ(handler.Browsers().size(), browsers);  // not a map browser: scripts never go there
    // Asked again, the same window comes up.
    EXPECT_TRUE(handler.OnContextMenuCommand(kCmdShowDevTools, p.page, QUrl()));
    EXPECT_EQ(QWebEngineView::forPage(p.page->devToolsPage()), view.data());
    // The user closes it; the page stays as it was.
    view->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }, 5000));
    EXPECT_TRUE(p.browser->isVisible());
    EXPECT_EQ(p("document.title").toString(), "host test");
    // An unknown command id returns false.
    EXPECT_FALSE(handler.OnContextMenuCommand(12345, p.page, QUrl()));
}

class NotifyProbe : public QObject {
public:
    QList<intptr_t> received;
    // Records the wParam of each map notification event and consumes the event; other events go to
    // QObject.
    bool event(QEvent* e) override {
        if (e->type() == static_cast<QEvent::Type>(WM_MAP_NOTIFY)) {
            received << static_cast<CMapNotifyEvent*>(e)->WParam();
            return true;
        }
        return QObject::event(e);
    }
};

TEST(ClientApp, PostsContextReadyAndSetsUpTheProfile) {
    NotifyProbe probe;
    CCefClientApp app(&probe, QString());
    app.Start();
    EXPECT_TRUE(probe.received.isEmpty());  // posted, not sent
    EXPECT_TRUE(QTest::qWaitFor([&] { return !probe.received.isEmpty(); }, 5000));
    EXPECT_EQ(probe.received, QList<intptr_t>({kNotifyContextReady}));
    ASSERT_NE(app.Profile(), nullptr);
    // The profile is expected to deny local pages access to file and remote addresses, to serve
    // kMapScheme through its own handler, and to start the engine with extensions disabled.
    EXPECT_FALSE(app.Profile()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    EXPECT_FALSE(app.Profile()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    EXPECT_NE(app.Profile()->urlSchemeHandler(kMapScheme), nullptr);
    EXPECT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--disable-extensions"));
}

TEST(ClientApp, ExtensionTextAndItsBinding) {
    // Pins the exact length of the extension source, so any change to that text needs this number
    // changed too.
    EXPECT_EQ(std::strlen(CCefClientApp::kExtensionSource), 171u);
    const QString script = CCefClientApp::PageGlobalsScript();
    // The page script must define app.jsInvokeCPlusPlus as a two-argument wrapper around a global
    // jsInvokeCPlusPlus, without a native function declaration.
    EXPECT_FALSE(script.contains("native function"));
    EXPECT_TRUE(script.contains("var app;if (!app)  app = {};(function() {  app.jsInvokeCPlusPlus = function(v1, v2) {"));
    EXPECT_TRUE(script.contains("return jsInvokeCPlusPlus(v1, v2);  };})();"));
}

TEST(MapPagesAddresses, ResolveAndChoose) {
    EXPECT_EQ(ResolveMapUrl("file:///res/osm.html"), QUrl("norvik-map://res/osm.html"));
    EXPECT_EQ(ResolveMapUrl("file:///res/gmap_ja.html?key=A%26B").toString(), "norvik-map://res/gmap_ja.html?key=A%26B");
    EXPECT_EQ(ResolveMapUrl("file:///res/leaflet/leaflet.js"), QUrl("norvik-map://res/leaflet/leaflet.js"));
    EXPECT_EQ(ResolveMapUrl("file:///res/../../etc/passwd"), QUrl("file:///res/../../etc/passwd"));
    EXPECT_EQ(ResolveMapUrl("https://example.org/"), QUrl("https://example.org/"));
    // Choice 1 gives the BMap page whatever the key. Choice 0 gives osm.html when the key is
    // empty, and otherwise the gmap page with the key percent-encoded (space as %20, & as %26).
    EXPECT_EQ(MapPageAddress(1, "key"), "file:///res/BMap.html");
    EXPECT_EQ(MapPageAddress(0, ""), "file:///res/osm.html");
    EXPECT_EQ(MapPageAddress(0, "Ab c&d"), "file:///res/gmap_ja.html?key=Ab%20c%26d");
    const QString folder = MapResourceFolder();
    ASSERT_FALSE(folder.isEmpty());
    for (const char* page : {"gmap_ja.html", "BMap.html", "osm.html", "gmap_ufo.png", "leaflet/leaflet.js",
                             "leaflet/leaflet.css", "leaflet/LICENSE"})
        EXPECT_TRUE(QFile::exists(folder + "/" + page)) << page;
}

TEST(MapPagesAddresses, GoogleKeyFromTheSettingsFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CTarvoSettings settings(dir.path());
    EXPECT_EQ(settings.ReadGoogleMapKey(), "");
    EXPECT_EQ(MapPageAddress(0, settings.ReadGoogleMapKey()), "file:///res/osm.html");
    // Only GMAP_KEY in the UI section is read, with surrounding spaces trimmed; the same key under
    // WINPOS is ignored.
    ASSERT_TRUE(settings.WriteString("UI", "GMAP_KEY", "  AIzaTestKey  "));
    ASSERT_TRUE(settings.WriteString("WINPOS", "GMAP_KEY", "other"));
    EXPECT_EQ(settings.ReadGoogleMapKey(), "AIzaTestKey");
    EXPECT_EQ(MapPageAddress(0, settings.ReadGoogleMapKey()), "file:///res/gmap_ja.html?key=AIzaTestKey");
}

}  // namespace
