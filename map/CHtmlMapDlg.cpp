#include "map/CHtmlMapDlg.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimerEvent>
#include <utility>

#include "map/CCEFWebkitUI.h"
#include "map/CCefClientApp.h"
#include "map/CCefClientHandler.h"
#include "map/MapChannel.h"
#include "map/MapNotify.h"
#include "map/MapPageScheme.h"
#include "map/MapPages.h"
#include "map/core/MapCommands.h"

CHtmlMapDlg::CHtmlMapDlg(QWidget* parent, const QString& storageName)
    : QWidget(parent), m_storageName(storageName), m_pageFolder(MapResourceFolder()) {
    setAttribute(Qt::WA_StyledBackground, false);
    m_channelObject = new CMapChannel(this);
}

CHtmlMapDlg::~CHtmlMapDlg() { ShutdownBrowserRuntime(); }

void CHtmlMapDlg::ShutdownBrowserRuntime() {
    m_refreshTimer.stop();
    m_pWebView.reset();  // the browsers' pages go before their profile
    m_app.reset();
    m_bContextReady = false;
}

bool CHtmlMapDlg::CreateInPlace(QWidget* parent, const std::function<QWidget*(int id)>& findControl) {
    QWidget* placeholder = findControl ? findControl(kPlaceholderId) : nullptr;
    if (!parent || !placeholder) return false;
    QRect rect = placeholder->geometry();
    if (placeholder->parentWidget() != parent)
        rect.moveTopLeft(parent->mapFromGlobal(placeholder->mapToGlobal(QPoint(0, 0))));
    delete placeholder;
    if (parentWidget() != parent) setParent(parent);
    PlaceAt(rect.adjusted(2, 2, -2, -2));
    raise();
    show();
    return true;
}

void CHtmlMapDlg::SetMapEnabled(bool on) {
    m_enabled = on;
    if (!on) return;
    if (!PageAvailable()) return DropPage();  // no browser is started for a page that is not there
    InitBrowserRuntime();
    FitBrowser();
}

void CHtmlMapDlg::SetPageFolder(const QString& folder) {
    m_pageFolder = folder;
    if (m_app) m_app->SetPageFolder(folder);
}

bool CHtmlMapDlg::PageAvailable() const {
    const QUrl page = ResolveMapUrl(MapPageAddress(m_nMapType, m_googleKey));
    return !CMapPageSchemeHandler::FileForUrl(page, m_pageFolder).isEmpty();
}

void CHtmlMapDlg::DropPage() {
    m_refreshTimer.stop();
    m_pWebView.reset();  // its browsers and the commands waiting for them
    if (std::exchange(m_missingSaid, true)) return;
    // After the call that met it, so that the window is up before anything is said.
    QMetaObject::invokeMethod(this, &CHtmlMapDlg::pagesMissing, Qt::QueuedConnection);
}

void CHtmlMapDlg::InitBrowserRuntime() {
    if (!m_app) {
        // Chromium refuses its sandbox as root; the switch is read when the engine starts, here.
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        m_app = std::make_unique<CCefClientApp>(this, m_storageName);
        m_app->Start();  // posts the context-ready notification
        m_app->SetPageFolder(m_pageFolder);
    }
    if (!m_pWebView) {
        m_pWebView = std::make_unique<CCEFWebkitUI>(this, m_app.get());
        m_pWebView->Handler()->SetChannelObject(QString::fromLatin1(CMapChannel::kObjectName), m_channelObject);
        // A page that fails to load (gone since it was found) leaves the area plain as well; the
        // call comes from the browser's own signal, so the view goes once that has returned.
        CCEFWebkitUI* view = m_pWebView.get();
        view->SetLoadFailedHandler([this, view] {
            QMetaObject::invokeMethod(
                this,
                [this, view] {
                    if (m_pWebView.get() == view) DropPage();
                },
                Qt::QueuedConnection);
        });
    }
}

void CHtmlMapDlg::PlaceAt(const QRect& rect) {
    m_fittedSize = rect.size();  // no second fit from the resize this causes
    setGeometry(rect);
    update();
    FitBrowser();
}

void CHtmlMapDlg::FitBrowser() {
    m_fittedSize = size();
    if (!m_pWebView) return;
    const int h = height();
    m_pWebView->SetPos(0, 0, width(), h <= kBottomStrip ? h : h - kBottomStrip);
    QCoreApplication::postEvent(this, new CMapNotifyEvent(kNotifyRefresh));
}

void CHtmlMapDlg::Collapse() {
    if (!m_pWebView) return;
    m_pWebView->SetPos(0, 0, 1, 1);
    QCoreApplication::postEvent(this, new CMapNotifyEvent(kNotifyRefresh));
}

void CHtmlMapDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The main window's layout may move this window without PlaceAt; the browser follows.
    if (event->size() != m_fittedSize) FitBrowser();
}

void CHtmlMapDlg::SetMapType(int mapType) {
    m_nMapType = mapType;
    if (!m_bContextReady || (!m_pWebView && !m_enabled)) return;
    if (!PageAvailable()) return DropPage();
    if (!m_pWebView) {
        InitBrowserRuntime();
        FitBrowser();
    }
    m_pWebView->LoadURL(MapPageAddress(mapType, m_googleKey));
}

void CHtmlMapDlg::SendPosition(double latitude, double longitude, bool alreadyDegrees) {
    ExecuteScript(PositionCommand(latitude, longitude, alreadyDegrees));
}

void CHtmlMapDlg::ExecuteScript(const std::string& script) {
    if (m_enabled && m_pWebView) m_pWebView->RunScript(QString::fromStdString(script));
}

bool CHtmlMapDlg::event(QEvent* event) {
    if (event->type() != static_cast<QEvent::Type>(WM_MAP_NOTIFY)) return QWidget::event(event);
    switch (static_cast<CMapNotifyEvent*>(event)->WParam()) {
        case kNotifyContextReady:
            if (!m_app) break;  // shut down meanwhile
            m_bContextReady = true;
            SetMapType(m_nMapType);
            break;
        case kNotifyRefresh:
            m_refreshTimer.start(kRefreshDelayMs, this);  // a later call restarts it
            break;
        default:
            break;
    }
    return true;
}

void CHtmlMapDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_refreshTimer.timerId()) return QWidget::timerEvent(event);
    if (m_pWebView) m_pWebView->ReFresh();
    m_refreshTimer.stop();
}
