/*
 * Implements the map page, its view and the handler that lists the views. The view stamps the
 * page's last user press from input on its child widgets; the page uses that stamp to let a
 * clicked link open in the desktop's browser, and it refuses popups and foreign navigation. A
 * prompt carrying the native-call marker is decoded as JSON and answered by InvokeNative. The
 * handler keeps a mutex-guarded browser list, turns failed loads into an escaped error page, and
 * builds and runs the context menu.
 */
#include "map/CCefClientHandler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>

#include "common/StartupTiming.h"
#include "map/CCefClientApp.h"
#include "map/MapPageScheme.h"

// ---- CMapPage

CMapPage::CMapPage(CCefClientApp* app, CCefClientHandler* handler, QObject* parent)
    : QWebEnginePage(app->Profile(), parent), m_app(app) {
    // A page holding a bridge to the native side never runs script served under a bad certificate.
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    // The handler is the context, so the connection ends with it. A succeeded load counts as a map
    // page only for the program's own URLs, and only while no error page is marked on this page.
    connect(this, &QWebEnginePage::loadingChanged, handler,
            [this, handler](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    handler->OnLoadError(this, info.url(), info.errorString(), info.errorCode());
                else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus &&
                         IsMapPageUrl(info.url()) && !property(CCefClientHandler::kErrorPageShown).toBool()) {
                    // A page of the map, not the error page shown for one.
                    TimingMark("map-page-loaded");
                    emit handler->mapPageLoaded(this);
                }
            });
    // A link the user asked to open in a new window goes to the desktop's browser; the page gets no
    // window either way (createWindow).
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        // Needs both the engine's user-initiated flag and a press within 3 seconds; otherwise the
        // request is dropped.
        if (request.isUserInitiated() && UserJustActed()) m_app->OpenLinkOutside(request.requestedUrl());
    });
}

// Script moves the page as a link does; only a link followed just after the user's press is theirs.
bool CMapPage::UserJustActed() const {
    constexpr qint64 kGestureMs = 3000;  // room for a busy machine between the press and the request
    // Invalid until the first NoteUserInput, so nothing counts before a press. With a press at t,
    // a request at t+2500 ms passes; one at t+3001 ms fails.
    return m_lastInput.isValid() && m_lastInput.elapsed() <= kGestureMs;
}

// Prompts without the marker get the usual dialog. With it, defaultValue holds JSON such as
// {"name":"jsInvokeCPlusPlus","args":["a","b"]}; that call yields 0, which the script receives as
// "0".
bool CMapPage::javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue,
                                QString* result) {
    if (msg != QLatin1String(CCefClientApp::kNativeCallMarker))
        return QWebEnginePage::javaScriptPrompt(origin, msg, defaultValue, result);
    // Returning false cancels the prompt, so foreign frames and foreign pages reach no native
    // code.
    if (!IsMapPageUrl(origin) || !IsMapPageUrl(url())) return false;  // the bridge is the own pages' only
    // Malformed JSON gives an empty object, and hence an empty name; a non-string argument becomes
    // an empty string.
    const QJsonObject call = QJsonDocument::fromJson(defaultValue.toUtf8()).object();
    QStringList args;
    for (const QJsonValue& v : call.value("args").toArray()) args << v.toString();
    const std::optional<int> r = m_app->InvokeNative(call.value("name").toString(), args);
    *result = r ? QString::number(*r) : QString();
    return true;
}

QWebEnginePage* CMapPage::createWindow(WebWindowType) { return nullptr; }  // popups are refused

bool CMapPage::acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame) {
    if (!isMainFrame) return true;  // frames inside the page (the map services') do not replace it
    // The program's own loads: its pages, and the blank and error pages it shows.
    if (type == NavigationTypeTyped) return true;
    // A main-frame link click never replaces the page; it opens outside only right after a press.
    if (type == NavigationTypeLinkClicked) {
        if (UserJustActed()) m_app->OpenLinkOutside(target);
        return false;
    }
    // Script may reload or move within the program's own pages, nowhere else.
    return IsMapPageUrl(target) && IsMapPageUrl(url());
}

// ---- CMapBrowser

CMapBrowser::CMapBrowser(CCefClientHandler* handler, QWidget* parent) : QWebEngineView(parent), m_handler(handler) {}

// The page's input arrives at a child widget of the view; each child is watched for the user's presses.
bool CMapBrowser::event(QEvent* event) {
    // The engine draws into child widgets created after the view, so each one is filtered as it
    // arrives.
    if (event->type() == QEvent::ChildAdded)
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool CMapBrowser::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        // Only a CMapPage keeps the stamp; the filter never consumes the event.
        if (auto* own = qobject_cast<CMapPage*>(page())) own->NoteUserInput();
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}

void CMapBrowser::contextMenuEvent(QContextMenuEvent* event) {
    QWebEngineContextMenuRequest* request = lastContextMenuRequest();
    if (!request) return;
    QMenu* menu = createStandardContextMenu();
    const QUrl link = request->linkUrl();
    m_handler->BuildContextMenu(menu, CCefClientHandler::TypeFlags(!link.isEmpty(), request->isContentEditable()),
                                page(), link);
    // popup returns at once, so the menu frees itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose, true);
    menu->popup(event->globalPos());
}

// ---- CCefClientHandler

CCefClientHandler::CCefClientHandler(CCefClientApp* app, QObject* parent) : QObject(parent), m_app(app) {}

CMapBrowser* CCefClientHandler::CreateBrowser(const QUrl& url, const QRect& rect) {
    // Without a host window the browser has no parent and becomes a top-level widget.
    auto* browser = new CMapBrowser(this, m_hHostWnd);
    browser->setPage(new CMapPage(m_app, this, browser));
    // The channel is the page's child and goes with it; a channel object that is already destroyed
    // leaves the page without one.
    if (m_channelObject) {
        auto* channel = new QWebChannel(browser->page());
        channel->registerObject(m_channelName, m_channelObject);
        browser->page()->setWebChannel(channel);
    }
    browser->setGeometry(rect);
    OnAfterCreated(browser);
    connect(browser, &QObject::destroyed, this, &CCefClientHandler::OnBeforeClose);
    browser->load(url);
    browser->show();
    return browser;
}

void CCefClientHandler::OnAfterCreated(CMapBrowser* browser) {
    QMutexLocker lock(&m_lock);
    m_browsers.append(browser);
}

void CCefClientHandler::OnBeforeClose(QObject* browser) {
    QMutexLocker lock(&m_lock);
    for (qsizetype i = 0; i < m_browsers.size(); ++i) {
        // A destroyed browser's guard is already null; drop it too.
        if (m_browsers[i].isNull() || m_browsers[i].data() == browser) {
            m_browsers.removeAt(i);
            break;
        }
    }
}

QList<QPointer<CMapBrowser>> CCefClientHandler::Browsers() const {
    // Copied under the lock and filtered outside it; the order stays creation order.
    QList<QPointer<CMapBrowser>> copy;
    {
        QMutexLocker lock(&m_lock);
        copy = m_browsers;
    }
    copy.removeIf([](const QPointer<CMapBrowser>& b) { return b.isNull(); });
    return copy;
}

void CCefClientHandler::RunScript(const QString& code) const {
    // Each pointer is checked again, since a browser can go between the copy and the call.
    for (const auto& browser : Browsers())
        if (browser) browser->page()->runJavaScript(code);
}

QString CCefClientHandler::LoadErrorPage(const QString& failedUrl, const QString& errorText, int errorCode) {
    // Each variable part is escaped: a URL a<b shows as a&lt;b, and code -105 as (-105).
    return QStringLiteral("<html><body bgcolor=\"white\"><h2>Failed to load URL ") + failedUrl.toHtmlEscaped() +
           QStringLiteral(" with error ") + errorText.toHtmlEscaped() + QStringLiteral(" (") +
           QString::number(errorCode) + QStringLiteral(").</h2></body></html>");
}

void CCefClientHandler::OnLoadError(QWebEnginePage* page, const QUrl& failedUrl, const QString& errorText,
                                    int errorCode) {
    constexpr int kErrAborted = -3;
    if (errorCode == kErrAborted || !page) return;
    if (failedUrl.scheme() == QLatin1String("data")) return;  // the error page itself: no loop
    // Set before setHtml so that the error page's own load, made with failedUrl as its base, is
    // not taken for a map page.
    page->setProperty(kErrorPageShown, true);
    page->setHtml(LoadErrorPage(failedUrl.toString(), errorText, errorCode), failedUrl);
}

// A link wins, and editable only adds to a page: (true, true) gives 4, (false, true) gives 33,
// (false, false) gives 1.
int CCefClientHandler::TypeFlags(bool onLink, bool editable) {
    if (onLink) return kMenuTypeLink;
    return kMenuTypePage | (editable ? kMenuTypeEditable : 0);
}

namespace {

void Relabel(QMenu* menu, QWebEnginePage* page, QWebEnginePage::WebAction action, const QString& label) {
    // Only actions already in the standard menu are renamed; a null page renames nothing.
    QAction* a = page ? page->action(action) : nullptr;
    if (a && menu->actions().contains(a)) a->setText(label);
}

QAction* AddCommand(QMenu* menu, const QString& label, int id) {
    QAction* a = menu->addAction(label);
    a->setData(id);
    return a;
}

}  // namespace

void CCefClientHandler::BuildContextMenu(QMenu* menu, int typeFlags, QWebEnginePage* page, const QUrl& linkUrl) {
    using WA = QWebEnginePage::WebAction;
    // A command chosen after the page has gone sees null, not a dangling page.
    QPointer<QWebEnginePage> target(page);
    auto run = [this, target, linkUrl](int id) {
        return [this, target, linkUrl, id] { OnContextMenuCommand(id, target, linkUrl); };
    };
    if (typeFlags & kMenuTypeLink) {
        // On a link, only the two own commands remain.
        menu->clear();
        connect(AddCommand(menu, QStringLiteral("在新标签页中打开(&T)"), kCmdOpenLinkInNewTab), &QAction::triggered,
                this, run(kCmdOpenLinkInNewTab));
        menu->addSeparator();
        connect(AddCommand(menu, QStringLiteral("复制链接地址(&C)"), kCmdCopyLinkAddress), &QAction::triggered, this,
                run(kCmdCopyLinkAddress));
        return;
    }
    if (typeFlags & kMenuTypePage) {
        Relabel(menu, page, WA::Back, QStringLiteral("后退"));
        Relabel(menu, page, WA::Forward, QStringLiteral("前进"));
        menu->addSeparator();
        auto addWebAction = [&](const QString& label, WA action) {
            QAction* a = menu->addAction(label);
            connect(a, &QAction::triggered, this, [target, action] {
                if (target) target->triggerAction(action);
            });
        };
        addWebAction(QStringLiteral("刷新"), WA::Reload);
        addWebAction(QStringLiteral("强制刷新"), WA::ReloadAndBypassCache);
        addWebAction(QStringLiteral("停止加载"), WA::Stop);
        menu->addSeparator();
        Relabel(menu, page, WA::ViewSource, QStringLiteral("查看源代码"));
        connect(AddCommand(menu, QStringLiteral("开发者工具"), kCmdShowDevTools), &QAction::triggered, this,
                run(kCmdShowDevTools));
    }
    if (typeFlags & kMenuTypeEditable) {
        Relabel(menu, page, WA::Undo, QStringLiteral("撤销"));
        Relabel(menu, page, WA::Redo, QStringLiteral("重做"));
        Relabel(menu, page, WA::Cut, QStringLiteral("剪切"));
        Relabel(menu, page, WA::Copy, QStringLiteral("复制"));
        Relabel(menu, page, WA::Paste, QStringLiteral("粘贴"));
        Relabel(menu, page, WA::SelectAll, QStringLiteral("全选"));
    }
}

// Only the developer-tools command reports true.
bool CCefClientHandler::OnContextMenuCommand(int commandId, QWebEnginePage* page, const QUrl& linkUrl) {
    switch (commandId) {
    case kCmdShowDevTools: {
        if (!page) return true;
        // A window of its own, which the user closes; one per page, raised when asked again.
        if (QWebEnginePage* open = page->devToolsPage()) {
            if (QWidget* window = QWebEngineView::forPage(open)) {
                window->raise();
                window->activateWindow();
                return true;
            }
        }
        // Parentless and deleted on close, so closing the window frees it.
        auto* tools = new QWebEngineView();
        tools->setWindowFlag(Qt::Window);
        tools->setAttribute(Qt::WA_DeleteOnClose, true);
        tools->setWindowTitle(QStringLiteral("DevTools - ") + page->url().toString());
        tools->resize(800, 600);
        // The window closes with the page it inspects.
        connect(page, &QObject::destroyed, tools, &QWidget::close);
        page->setDevToolsPage(tools->page());
        tools->show();
        return true;
    }
    case kCmdCopyLinkAddress: {
        QClipboard* clipboard = QApplication::clipboard();
        if (!clipboard) return false;
        // Cleared first, so an empty link leaves the clipboard empty rather than holding older
        // text.
        clipboard->clear();
        if (!linkUrl.isEmpty()) clipboard->setText(linkUrl.toString());
        return false;
    }
    case kCmdOpenLinkInNewTab:
        emit openLinkRequested(linkUrl);
        return false;
    default:
        return false;
    }
}
