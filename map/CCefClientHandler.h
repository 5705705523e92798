// The per-browser side of the embedded browser: the ordered list of map browsers, refused popups,
// the load-error page, and the context menu with its own commands.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

class CCefClientApp;
class CCefClientHandler;
class QMenu;
class QWebEngineLoadingInfo;

// Own context-menu commands.
constexpr int kCmdOpenLinkInNewTab = 26700;
constexpr int kCmdCopyLinkAddress = 26701;
constexpr int kCmdShowDevTools = 26702;

// Context-menu type flags.
constexpr int kMenuTypePage = 1;
constexpr int kMenuTypeLink = 4;
constexpr int kMenuTypeEditable = 32;

// A map page: native calls through the prompt (in the program's own pages only), no popups,
// certificate errors refused. It never leaves the page the program loaded: the user's clicks on web
// links open them in the desktop's browser instead.
class CMapPage : public QWebEnginePage {
    Q_OBJECT
public:
    CMapPage(CCefClientApp* app, CCefClientHandler* handler, QObject* parent);
    // The user pressed a button or key in the view: a link followed right after is the user's.
    void NoteUserInput() { m_lastInput.start(); }

protected:
    bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue, QString* result) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    bool UserJustActed() const;

    CCefClientApp* m_app;
    QElapsedTimer m_lastInput;
};

// A browser of the handler: a web view whose context menu the handler builds.
class CMapBrowser : public QWebEngineView {
    Q_OBJECT
public:
    CMapBrowser(CCefClientHandler* handler, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCefClientHandler* m_handler;
};

class CCefClientHandler : public QObject {
    Q_OBJECT
public:
    explicit CCefClientHandler(CCefClientApp* app, QObject* parent = nullptr);

    // The widget the browsers (and the developer tools) are children of.
    void SetHostWindow(QWidget* host) { m_hHostWnd = host; }
    QWidget* HostWindow() const { return m_hHostWnd; }
    // The object every page created from now on reaches as channel.objects.<name> over a web channel of
    // its own; null for none.
    void SetChannelObject(const QString& name, QObject* object) {
        m_channelName = name;
        m_channelObject = object;
    }

    // A new browser over rect of the host, loading url; it joins the list at once and leaves it when
    // destroyed.
    CMapBrowser* CreateBrowser(const QUrl& url, const QRect& rect);
    // A copy of the list, oldest first; entries of destroyed browsers are gone.
    QList<QPointer<CMapBrowser>> Browsers() const;
    // Runs code in the main frame of every listed browser, oldest first; nothing without browsers.
    void RunScript(const QString& code) const;

    // "<html>...Failed to load URL <url> with error <text> (<code>).</h2></body></html>", escaped.
    static QString LoadErrorPage(const QString& failedUrl, const QString& errorText, int errorCode);
    // Shows the error page in page for a failed load; aborted loads (-3) leave it unchanged. The page
    // then carries kErrorPageShown until the next load the program asks for.
    static constexpr char kErrorPageShown[] = "norvikErrorPageShown";
    void OnLoadError(QWebEnginePage* page, const QUrl& failedUrl, const QString& errorText, int errorCode);

    static int TypeFlags(bool onLink, bool editable);
    // Adapts Qt's standard menu for page (its actions are the page's web actions) to the flags.
    void BuildContextMenu(QMenu* menu, int typeFlags, QWebEnginePage* page, const QUrl& linkUrl);
    // Own commands; false for ids left to the browser.
    bool OnContextMenuCommand(int commandId, QWebEnginePage* page, const QUrl& linkUrl);

    CCefClientApp* App() const { return m_app; }

signals:
    // A link asked to open in a new tab or window; the map window does not act on it.
    void openLinkRequested(const QUrl& url);
    // A page of the program's own loaded (the "map-page-loaded" timing mark); never its error page.
    void mapPageLoaded(QWebEnginePage* page);

private:
    void OnAfterCreated(CMapBrowser* browser);
    void OnBeforeClose(QObject* browser);
    void OnLoadingChanged(QWebEnginePage* page, const QWebEngineLoadingInfo& info);

    CCefClientApp* m_app;
    QPointer<QWidget> m_hHostWnd;
    mutable QMutex m_lock;
    QList<QPointer<CMapBrowser>> m_browsers;
    QString m_channelName;
    QPointer<QObject> m_channelObject;
};
