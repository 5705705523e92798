// The window's own events, each handed to the feature it belongs to, and the commands of its buttons.
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "app/CAboutDlg.h"
#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ClipMarks.h"
#include "app/FileCommands.h"
#include "app/FolderOpener.h"
#include "app/InstrumentsRelay.h"
#include "app/Languages.h"
#include "app/MainLayout.h"
#include "app/PanelSwitches.h"
#include "app/PlaybackCommands.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "app/WindowFrame.h"
#include "common/StartupTiming.h"
#include "common/WindowMessages.h"
#include "controls/CGdipButton.h"
#include "controls/SkinImages.h"
#include "playback/IMediaEngine.h"
#include "playback/PlaybackController.h"

// Each button's clicked signal is forwarded to the handler that owns the command. Two signals of
// m_frame are connected as well.
void CTarvoDlg::ConnectCommands() {
    const auto on = [this](CGdipButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    on(m_controls.close, [this] { close(); });
    on(m_controls.maximise, [this] { m_frame->OnMaximiseRestore(); });
    on(m_controls.minimise, [this] { m_frame->OnMinimise(); });
    on(m_controls.help, [this] { OpenAboutBox(); });
    on(m_controls.small, [this] { m_frame->OnPreset(PresetSize::Small); });
    on(m_controls.medium, [this] { m_frame->OnPreset(PresetSize::Medium); });
    on(m_controls.large, [this] { m_frame->OnPreset(PresetSize::Large); });
    on(m_controls.mapSwitch, [this] { m_switches->OnMapSwitch(); });
    on(m_controls.gsensorSwitch, [this] { m_switches->OnGSensorSwitch(); });
    on(m_controls.open, [this] { m_opener->OnOpen(); });
    on(m_controls.save, [this] { m_files->OnSaveAs(); });
    on(m_controls.del, [this] { m_files->OnDeleteFiles(); });
    on(m_controls.lock, [this] { m_files->OnUnlockFiles(); });
    on(m_controls.kml, [this] { m_files->OnKml(); });
    connect(m_frame.get(), &WindowFrame::speedReadoutClicked, this, [this] { m_instruments->OnSpeedUnitClick(); });
    connect(m_frame.get(), &WindowFrame::fullScreenChanged, this,
            [this](bool fullScreen) { Playback().OnFullScreenChanged(fullScreen); });
}

// About is modal and runs through m_dialogs, so injected dialogs can stand in for it.
void CTarvoDlg::OpenAboutBox() {
    CAboutDlg about(m_settings, this);
    m_dialogs.RunModal(about);
}

std::unique_ptr<QMenu> CTarvoDlg::BuildTopBandMenu() {
    const QString text = LoadSystemText(TextId::kAboutItem);
    // An empty About text yields no menu, and the top band then shows nothing on right-click.
    if (text.isEmpty()) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    connect(menu->addAction(text), &QAction::triggered, this, [this] { OpenAboutBox(); });
    return menu;
}

void CTarvoDlg::contextMenuEvent(QContextMenuEvent* event) {
    // Only the top band has a menu of its own; clicks lower down go to the base class.
    if (event->pos().y() >= kTopBandHeight) return QWidget::contextMenuEvent(event);
    if (std::unique_ptr<QMenu> menu = BuildTopBandMenu()) menu->exec(event->globalPos());
}

void CTarvoDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_frame->OnResize(event->size());
}

void CTarvoDlg::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) m_frame->OnWindowStateChange();
}

void CTarvoDlg::paintEvent(QPaintEvent*) {
    // The first paint is timed once.
    if (!m_painted) {
        m_painted = true;
        TimingMark("window-painted");
    }
    QPainter painter(this);
    // The whole rectangle is filled because the window paints opaquely without an automatic
    // background.
    painter.fillRect(rect(), SkinBackColor);
    m_frame->Paint(painter);
}

// A copy in progress finishes its current file and then the window closes.
void CTarvoDlg::closeEvent(QCloseEvent* event) {
    if (m_files->Running()) {
        m_files->CloseWhenDone();
        event->ignore();
        return;
    }
    // After the scan is stopped, the media is stopped only if loaded, and the geometry is saved
    // before closing.
    m_opener->StopScan();
    if (m_media->IsLoaded()) m_media->Stop();
    m_settings.WriteWindowPos(geometry());
    event->accept();
}

void CTarvoDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape is swallowed, so it never reaches the base class.
        event->accept();  // never closes the window
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Also in full screen, where PLAY is hidden but holds the focus.
        if (m_controls.play->isEnabled()) m_controls.play->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CTarvoDlg::mousePressEvent(QMouseEvent* event) {
    // The base class sees a press only when the frame does not consume it; release and double
    // click follow the same pattern.
    if (!m_frame->OnMousePress(*event)) QWidget::mousePressEvent(event);
}

// Moves always go to the frame, never to the base class.
void CTarvoDlg::mouseMoveEvent(QMouseEvent* event) { m_frame->OnMouseMove(*event); }

void CTarvoDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_frame->OnMouseRelease(*event)) QWidget::mouseReleaseEvent(event);
}

void CTarvoDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_frame->OnMouseDoubleClick(*event)) QWidget::mouseDoubleClickEvent(event);
}

bool CTarvoDlg::event(QEvent* event) {
    if (CWindowMessageEvent::IsWindowMessage(event)) {
        // Window messages are consumed here and never reach QWidget::event.
        OnWindowMessage(static_cast<const CWindowMessageEvent&>(*event));
        return true;
    }
    // Enter and Escape reach the window whichever child holds the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Accepting the override keeps these three keys from being taken as shortcuts, so they
        // arrive as key presses.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// The video's double click asks for full screen; the lists and sliders tell of opens, seeks and the
// volume.
void CTarvoDlg::OnWindowMessage(const CWindowMessageEvent& message) {
    // Only the full-screen request is handled by the frame; every other message goes to the
    // playback controller.
    if (message.Code() == WindowMessage::kToggleFullScreen)
        m_frame->ToggleFullScreen();
    else
        m_playback->OnWindowMessage(message);
}
