/*
 * Keeps the frameless main window's client size itself and drives its layout, mask and modes from
 * it. Maximise and full screen both store the window's top-left and client size in m_savedRect and
 * place it back on leaving, and both use the monitor NearestMonitor picks. m_fullScreen decides
 * whether Relayout hands the layout a monitor rectangle, which mask applies and whether the grip
 * and title paint. Each resize restarts the slider-reset timer, but the layout is redone only when
 * the size changed.
 */
#include "app/WindowFrame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "app/CTarvoSettings.h"
#include "app/MainWindowControls.h"
#include "app/VideoSurfaces.h"
#include "app/WindowTimers.h"
#include "catalogue/CRecordingCatalog.h"
#include "common/TimerIds.h"
#include "controls/CGdipButton.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "controls/GlowText.h"
#include "playback/IMediaEngine.h"

namespace {
const QColor kGripColor(150, 150, 150);
// Offsets from the bottom-right corner, one diagonal each: 25 runs from (cx-25, cy) to (cx,
// cy-25).
constexpr int kGripLines[] = {25, 20, 15, 10};
}  // namespace

WindowFrame::WindowFrame(QWidget& window, MainWindowControls& controls, PanelLayout& layout, VideoSurfaces& video,
                         WindowTimers& timers, IMediaEngine& media, const CRecordingCatalog& catalog,
                         std::function<QRect(const QRect&)> nearestMonitor)
    : m_window(window),
      m_controls(controls),
      m_layout(layout),
      m_video(video),
      m_timers(timers),
      m_media(media),
      m_catalog(catalog),
      m_nearestMonitor(std::move(nearestMonitor)) {}

void WindowFrame::PlaceAtStart(const CTarvoSettings& settings) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // A missing screen or an invalid work area both reach ReadWindowPos as a null rectangle.
    const QRect placed = settings.ReadWindowPos(area.isValid() ? area : QRect());
    m_window.setWindowTitle(m_title);
    m_window.setGeometry(placed);
    m_clientCx = placed.width();
    m_clientCy = placed.height();
}

QRect WindowFrame::NearestMonitor() const {
    const QRect frame = m_window.geometry();
    // An injected resolver wins; otherwise the screen under the frame's centre, the window's own,
    // then the primary one, and with none of them the frame itself.
    if (m_nearestMonitor) return m_nearestMonitor(frame);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = m_window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(frame.topLeft(), frame.size());
}

void WindowFrame::Relayout() {
    const QSize client(m_clientCx, m_clientCy);
    if (!m_fullScreen) return m_layout.Place(client);
    const QRect monitor = NearestMonitor();
    // The monitor moves into window coordinates: a monitor at (1920, 0) and a window at (1900,
    // -10) give (20, 10).
    m_layout.Place(client, QRect(monitor.topLeft() - m_window.geometry().topLeft(), monitor.size()));
}

void WindowFrame::ApplyRegion() { m_window.setMask(MainWindowRegion(QSize(m_clientCx, m_clientCy), m_fullScreen)); }

void WindowFrame::OnResize(QSize size) {
    // An empty size is ignored, so a resize never stores a zero or negative client size.
    if (size.isEmpty()) return;
    m_clientCx = size.width();
    m_clientCy = size.height();
    ApplyRegion();
    if (size != m_lastLayoutSize) {
        Relayout();
        m_lastLayoutSize = size;
    }
    m_timers.Start(TimerId::kSliderReset);
    m_window.update();
}

void WindowFrame::OnWindowStateChange() {
    if (m_window.isMinimized() || !m_minimizedByButton) return;
    m_minimizedByButton = false;
    m_video.Front().show();
}

void WindowFrame::Paint(QPainter& painter) const {
    if (m_fullScreen) return;  // neither the grip nor the title shows over the picture
    painter.setPen(kGripColor);
    for (int k : kGripLines) painter.drawLine(m_clientCx - k, m_clientCy, m_clientCx, m_clientCy - k);
    DrawGlowText(painter, m_title, 0, 0, kTitleSize, GlowTextStyle::Title);
}

void WindowFrame::PlaceWindow(const QRect& rect) {
    m_window.setGeometry(rect);
    m_window.show();
    m_window.raise();
}

// Only what plays is paused for the change and resumed after it; a stopped player stays stopped.
void WindowFrame::ToggleFullScreen() {
    if (m_catalog.IsEmpty()) return;
    const bool wasPlaying = m_media.IsLoaded() && m_media.IsPlaying();
    if (wasPlaying) m_media.Pause();
    if (!m_fullScreen) {
        m_savedRect = QRect(m_window.geometry().topLeft(), QSize(m_clientCx, m_clientCy));
        // Looked up before the window moves, so it is the monitor the window was on.
        const QRect monitor = NearestMonitor();
        m_fullScreen = true;
        m_maximized = false;
        m_layout.ShowAroundVideo(false);
        m_controls.videoBackground->SetClientEdge(false);
        PlaceWindow(FullScreenRect(monitor, QSize(m_clientCx, m_clientCy)));
        Relayout();
        m_controls.play->setFocus();
        m_timers.Start(TimerId::kFullScreenEntered);
        m_video.Front().update();
    } else {
        m_fullScreen = false;
        // Undoes the entry's steps in reverse order before placing the saved rectangle back.
        m_controls.videoBackground->SetClientEdge(true);
        m_layout.ShowAroundVideo(true);
        PlaceWindow(m_savedRect);
        Relayout();
    }
    ApplyRegion();
    m_window.update();
    if (wasPlaying) m_media.Play();
    emit fullScreenChanged(m_fullScreen);
}

void WindowFrame::OnMaximiseRestore() {
    // Restoring places m_savedRect back; maximising first stores the current place and then fills
    // the NearestMonitor rectangle.
    if (m_maximized) {
        PlaceWindow(m_savedRect);
        m_maximized = false;
    } else {
        m_savedRect = QRect(m_window.geometry().topLeft(), QSize(m_clientCx, m_clientCy));
        PlaceWindow(NearestMonitor());
        m_maximized = true;
    }
    ReshowMapWindow();
}

void WindowFrame::ReshowMapWindow() {
    if (!m_layout.MapEnabled() || !m_controls.mapArea) return;
    m_controls.mapArea->hide();
    m_controls.mapArea->show();
}

void WindowFrame::OnMinimise() {
    m_window.showMinimized();
    // Lets OnWindowStateChange tell a minimise by the button from any other.
    m_minimizedByButton = true;
}

void WindowFrame::OnPreset(PresetSize preset) {
    // A preset ends maximised mode but leaves m_savedRect as it was.
    m_window.setGeometry(PresetRect(preset, NearestMonitor()));
    m_maximized = false;
}
