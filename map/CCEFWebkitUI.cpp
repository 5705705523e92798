/*
 * Hosts the map's browser views through a CCefClientHandler, which creates and lists them. Only
 * the browser at index m_nActive is placed at the stored rectangle and loaded. Each load clears
 * m_pageReady, and scripts sent meanwhile queue in m_pending. A successful finish that is not the
 * error page replays the queue in order. A load failure hides the browser and calls the host's
 * handler.
 */
#include "map/CCEFWebkitUI.h"

#include <QWebEngineLoadingInfo>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "map/CCefClientHandler.h"
#include "map/MapPages.h"

namespace {
// Flushes after each line so trace output appears at once, even when stdout is buffered.
void Trace(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}
}  // namespace

CCEFWebkitUI::CCEFWebkitUI(QWidget* parent, CCefClientApp* app)
    : m_hParent(parent), m_pHandler(std::make_unique<CCefClientHandler>(app)) {
    m_pHandler->SetHostWindow(parent);
}

// m_pHandler is destroyed only after this body runs, so the browsers are gone before it.
CCEFWebkitUI::~CCEFWebkitUI() {
    // Pages go before the profile they belong to.
    for (const auto& browser : m_pHandler->Browsers()) delete browser.data();
}

QString CCEFWebkitUI::GetWindowClassName() const { return QStringLiteral("WKEWebkitUI"); }

void CCEFWebkitUI::SetPos(int left, int top, int right, int bottom) {
    Trace("==>>CCEFWebkitUI::SetPos \n");
    m_rcPos = {left, top, right, bottom};
    const auto browsers = m_pHandler->Browsers();
    // A destroyed browser reads as null and is skipped. Width and height come from the corners:
    // (10, 20, 110, 220) gives a 100 by 200 view.
    for (int i = 0; i < browsers.size(); ++i) {
        QWidget* window = browsers[i].data();
        if (!window) continue;
        if (i == m_nActive) {
            // Hiding before showing makes the view repaint even when it was already visible.
            window->hide();
            window->show();
            window->setGeometry(left, top, right - left, bottom - top);
            window->update();
        } else {
            window->hide();
        }
    }
}

WebViewRect CCEFWebkitUI::GetPos() const { return m_rcPos; }

void CCEFWebkitUI::ReFresh() {
    Trace("==>>CCEFWebkitUI::ReFresh Refresh the Webview \n");
    for (const auto& browser : m_pHandler->Browsers()) {
        if (!browser) continue;
        Trace("==>> CCEFWebkitUI::Refresh the Webview \n");
        browser->hide();
        browser->show();
    }
}

void CCEFWebkitUI::LoadURL(const QString& url) {
    const QUrl resolved = ResolveMapUrl(url);
    const auto browsers = m_pHandler->Browsers();
    // Cleared first so that scripts queue while the new page loads.
    m_pageReady = false;
    if (m_nActive < browsers.size() && browsers[m_nActive]) {
        // Resets the flag left by an earlier failed load; otherwise the next finish would still
        // count as the error page.
        browsers[m_nActive]->page()->setProperty(CCefClientHandler::kErrorPageShown, false);
        browsers[m_nActive]->load(resolved);
        return;
    }
    CMapBrowser* browser = m_pHandler->CreateBrowser(
        resolved, QRect(m_rcPos.left, m_rcPos.top, m_rcPos.right - m_rcPos.left, m_rcPos.bottom - m_rcPos.top));
    // The browser is each connection's context object, so the connections end when it is
    // destroyed.
    QObject::connect(browser, &QWebEngineView::loadStarted, browser, [this] { OnLoadStarted(); });
    QObject::connect(browser, &QWebEngineView::loadFinished, browser, [this, browser](bool ok) {
        // The error page answers no command; they wait for a page that does.
        OnLoadFinished(ok && !browser->page()->property(CCefClientHandler::kErrorPageShown).toBool());
    });
    // A failed page goes out of sight before the error page can show.
    QObject::connect(
        browser->page(), &QWebEnginePage::loadingChanged, browser,
        [this, browser](const QWebEngineLoadingInfo& info) {
            // Aborted loads, such as one replaced by a newer load, are not treated as failures.
            constexpr int kErrAborted = -3;
            if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || info.errorCode() == kErrAborted)
                return;
            browser->hide();
            if (m_loadFailed) m_loadFailed();
        });
}

void CCEFWebkitUI::OnLoadStarted() { m_pageReady = false; }

void CCEFWebkitUI::OnLoadFinished(bool ok) {
    if (!ok) return;
    m_pageReady = true;
    // The queue is taken out before running, so it is left empty and each script runs once. A
    // failed finish keeps the queue for the next load.
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString& code : pending) m_pHandler->RunScript(code);
}

void CCEFWebkitUI::RunScript(const QString& code) {
    if (m_pageReady) {
        m_pHandler->RunScript(code);
        return;
    }
    constexpr qsizetype kMaxPending = 200000;  // far above the commands of the longest recording
    // Past the cap, further scripts are dropped rather than queued.
    if (m_pending.size() < kMaxPending) m_pending.append(code);
}
