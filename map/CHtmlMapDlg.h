// The map window: a child of the main window over the map area. Switched on for the first time it
// starts the browser runtime; it owns the web view, shows the page of the map type once the runtime is
// ready and sends the map commands while switched on.
#pragma once

#include <QBasicTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "map/core/TelemetryViews.h"

class CCEFWebkitUI;
class CCefClientApp;
class CMapChannel;

class CHtmlMapDlg : public QWidget, public IMapView {
    Q_OBJECT
public:
    static constexpr int kRefreshTimerId = 0xA020;
    static constexpr int kRefreshDelayMs = 100;
    static constexpr int kBottomStrip = 10;  // pixels the browser leaves free at the bottom
    static constexpr int kPlaceholderId = 1004;

    // storageName names the browser profile kept under the user's cache folder; empty keeps nothing.
    explicit CHtmlMapDlg(QWidget* parent, const QString& storageName = QStringLiteral("Velidor"));
    ~CHtmlMapDlg() override;

    // Takes the place of parent's map placeholder (the child with control id 1004, found by
    // findControl), shrunk by 2 pixels on every side. False without it.
    bool CreateInPlace(QWidget* parent, const std::function<QWidget*(int id)>& findControl);
    // The MAP switch. The first switch on starts the browser runtime (nothing of the browser exists
    // before); while off, commands are dropped.
    void SetMapEnabled(bool on);
    bool MapEnabled() const { return m_enabled; }
    void PlaceAt(const QRect& rect);
    void Collapse();
    // Remembers the type; once the runtime is ready, shows its page.
    void SetMapType(int mapType);
    // The Google page's key; while empty the OpenStreetMap page stands in for it.
    void SetGoogleMapKey(const QString& key) { m_googleKey = key; }

    void SendPosition(double latitude, double longitude, bool alreadyDegrees) override;
    void ExecuteScript(const std::string& script) override;

    // Closes the browsers and the runtime; nothing runs in the map afterwards.
    void ShutdownBrowserRuntime();

    int MapType() const { return m_nMapType; }
    bool IsContextReady() const { return m_bContextReady; }
    bool RefreshPending() const { return m_refreshTimer.isActive(); }
    CCEFWebkitUI* WebView() const { return m_pWebView.get(); }
    CCefClientApp* App() const { return m_app.get(); }
    // What the pages tell the program.
    CMapChannel* Channel() const { return m_channelObject; }

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitBrowserRuntime();
    void FitBrowser();

    int m_nMapType = 0;
    QString m_storageName;
    QString m_googleKey;
    std::unique_ptr<CCefClientApp> m_app;
    std::unique_ptr<CCEFWebkitUI> m_pWebView;
    bool m_bContextReady = false;
    bool m_enabled = false;
    QBasicTimer m_refreshTimer;
    QSize m_fittedSize{-1, -1};
    CMapChannel* m_channelObject = nullptr;  // child of this window
};
