// The main window as a frameless window: its placement, its rounded region, its modes (maximised,
// minimised by its button, the three presets, full screen on the nearest monitor), the title and grip
// it draws, and the mouse on its own client area: moving the window, the grip and the splitters.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "app/PanelLayout.h"
#include "app/WindowShape.h"

class CRecordingCatalog;
class CTarvoSettings;
class IMediaEngine;
class QMouseEvent;
class QPainter;
class QWidget;
class VideoSurfaces;
class WindowTimers;
struct MainWindowControls;

class WindowFrame : public QObject {
    Q_OBJECT
public:
    static constexpr int kTitleSize = 18;
    static constexpr int kGripSize = 20;

    // nearestMonitor: the monitor of a window rectangle; null: the screen nearest to the window.
    WindowFrame(QWidget& window, MainWindowControls& controls, PanelLayout& layout, VideoSurfaces& video,
                WindowTimers& timers, IMediaEngine& media, const CRecordingCatalog& catalog,
                std::function<QRect(const QRect&)> nearestMonitor);

    // The stored rectangle, brought back onto the screen, and the title.
    void PlaceAtStart(const CTarvoSettings& settings);
    // Places the controls for the window as it is now.
    void Relayout();
    void OnResize(QSize size);
    // The window came back from being minimised.
    void OnWindowStateChange();
    void Paint(QPainter& painter) const;

    void ToggleFullScreen();
    void OnMaximiseRestore();
    void OnMinimise();
    void OnPreset(PresetSize preset);

    // The mouse on the window's own client area; false when it is not the frame's.
    bool OnMousePress(const QMouseEvent& event);
    void OnMouseMove(const QMouseEvent& event);
    bool OnMouseRelease(const QMouseEvent& event);
    bool OnMouseDoubleClick(const QMouseEvent& event);

    bool IsFullScreen() const { return m_fullScreen; }
    bool IsMaximised() const { return m_maximized; }
    bool IsMinimisedByButton() const { return m_minimizedByButton; }
    QSize ClientSize() const { return {m_clientCx, m_clientCy}; }
    QRect SavedRect() const { return m_savedRect; }
    // The monitor the window modes use.
    QRect NearestMonitor() const;

signals:
    void fullScreenChanged(bool fullScreen);
    // A click (no move between press and release) on the speed read-out, whose buttons the window gets.
    void speedReadoutClicked();

private:
    enum class Drag { None, Grip, Splitter, PendingMove, Window };

    void ApplyRegion();
    void PlaceWindow(const QRect& rect);
    void ReshowMapWindow();
    bool OnSpeedReadout(QPoint pos) const;
    bool OnGrip(QPoint pos) const;
    void UpdateCursor(QPoint pos);
    void StartWindowMove();
    void ResizeByGrip(QPoint pos);

    QWidget& m_window;
    MainWindowControls& m_controls;
    PanelLayout& m_layout;
    VideoSurfaces& m_video;
    WindowTimers& m_timers;
    IMediaEngine& m_media;
    const CRecordingCatalog& m_catalog;
    std::function<QRect(const QRect&)> m_nearestMonitor;
    QString m_title = QStringLiteral("Velidor");

    int m_clientCx = 0;
    int m_clientCy = 0;
    QSize m_lastLayoutSize{0, 0};
    bool m_maximized = false;
    bool m_fullScreen = false;
    bool m_minimizedByButton = false;
    QRect m_savedRect;

    Drag m_drag = Drag::None;
    PanelLayout::Splitter m_splitter = PanelLayout::Splitter::None;
    QPoint m_pressGlobal;
    QPoint m_moveOffset;
    bool m_pressOnSpeed = false;
};
