#include "app/VideoSurfaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <optional>
#include <utility>

#include "app/ControlIds.h"
#include "app/MainLayout.h"
#include "app/MainWindowControls.h"
#include "catalogue/CRecordingCatalog.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "playback/IMediaEngine.h"

VideoSurfaces::VideoSurfaces(MainWindowControls& controls, IMediaEngine& media, CRecordingCatalog& catalog,
                             QObject* parent)
    : QObject(parent), m_controls(controls), m_media(media), m_catalog(catalog) {
    if (!m_media.IsLoaded()) return;
    AttachToEngine();
    m_controls.videoSurface->installEventFilter(this);
    m_controls.videoStandby->installEventFilter(this);
}

CVideoStatic& VideoSurfaces::Front() const { return *m_controls.videoSurface; }

void VideoSurfaces::AttachToEngine() {
    if (!m_media.IsLoaded() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto nativeWindow = [](QWidget* surface) {
        return static_cast<uint32_t>(surface->internalWinId() ? surface->internalWinId() : surface->winId());
    };
    m_media.SetVideoWindows(nativeWindow(m_controls.videoSurface), nativeWindow(m_controls.videoStandby));
}

// Qt may give a surface a new native window before it first shows; the engine must draw into the one
// that is on the screen.
bool VideoSurfaces::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WinIdChange &&
        (watched == m_controls.videoSurface || watched == m_controls.videoStandby))
        QMetaObject::invokeMethod(this, [this] { AttachToEngine(); }, Qt::QueuedConnection);
    return false;
}

void VideoSurfaces::Fit(bool fullScreen) {
    std::optional<QSize> picture;
    int w = 0;
    int h = 0;
    if (m_catalog.GetCurrentPictureSize(w, h)) picture = QSize(w, h);
    const CVideoStaticBg& background = *m_controls.videoBackground;
    const QSize edge = background.HasClientEdge() ? QSize(kSystemEdge, kSystemEdge) : QSize(0, 0);
    CVideoStatic& front = *m_controls.videoSurface;
    front.setGeometry(FitVideoRect(background.geometry(), fullScreen, edge, picture));
    front.update();
    if (m_controls.videoStandby->isVisible()) m_controls.videoStandby->setGeometry(front.geometry());
}

void VideoSurfaces::ShowFront(bool show) {
    m_controls.videoSurface->setVisible(show);
    if (!show) m_controls.videoSurface->SetEngineDrawn(false);
}

// Its native window may only now be final, so the engine is told about it before a recording is
// prepared in it.
void VideoSurfaces::ShowStandby(bool show) {
    CVideoStatic& standby = *m_controls.videoStandby;
    if (show) {
        standby.SetEngineDrawn(true);
        standby.setGeometry(m_controls.videoSurface->geometry());
        standby.show();
        standby.lower();  // restacks the native window, which stackUnder does not
        AttachToEngine();
        return;
    }
    standby.hide();
    standby.SetEngineDrawn(false);
}

void VideoSurfaces::Swap() {
    std::swap(m_controls.videoSurface, m_controls.videoStandby);
    SetControlId(m_controls.videoSurface, ControlId::kVideoSurface);
    SetControlId(m_controls.videoStandby, 0);
    m_controls.videoSurface->setGeometry(m_controls.videoStandby->geometry());
    m_controls.videoSurface->raise();  // restacks the native window, which stackUnder does not
}
