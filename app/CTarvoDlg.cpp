/*
 * Builds and runs the program's frameless main window. The constructor creates every control in
 * z-order, registers each under its dialog id in m_controls, and then binds the engine, playback,
 * tooltips and file operations; later steps look controls up by id through Control and Button.
 * Order matters: the map type is read before the map window is created, controls exist before
 * settings are applied to them, and the window is placed before its first layout. Two video
 * surfaces take turns, one current and one standby, and the native window of each is handed to the
 * engine only on X11.
 */
#include "app/CTarvoDlg.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "app/CTarvoFileOpsHost.h"
#include "app/ClipExportTask.h"
#include "app/CTarvoPlaybackHost.h"
#include "app/FolderScanTask.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/Placeholders.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "common/TimerIds.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CMySliderControl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CStatusBoardStatic.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "controls/CVideoStaticBg.h"
#include "app/ToolTipTable.h"
#include "map/CHtmlMapDlg.h"
#include "map/MapPages.h"
#include "playback/PlaybackController.h"
#include "playback/ScreenSaverInhibitor.h"

using namespace ControlId;

namespace {
// Volume given to the engine by InitEngine once it has loaded.
constexpr int kStartVolume = 100;
// The map window over its placeholder (control 1004), showing the page of the settings' map type.
QWidget* CreateMapWindow(QWidget* parent, const CTarvoSettings& settings, int mapType) {
    auto* placeholder = new MapWindowPlaceholder(parent);
    placeholder->setGeometry(TemplateRectPixels(397, 26, 216, 187));
    auto* map = new CHtmlMapDlg(parent);
    map->SetGoogleMapKey(settings.ReadGoogleMapKey());
    // CreateInPlace finds its host through the lambda, where only kMapPlaceholder resolves. If it
    // fails, the map is deleted and the bare placeholder becomes the map window, so the caller
    // gets a widget either way.
    if (!map->CreateInPlace(parent, [placeholder](int id) { return id == kMapPlaceholder ? placeholder : nullptr; })) {
        delete map;
        return placeholder;
    }
    // The map type is applied only to a map that was created successfully.
    map->SetMapType(mapType);
    return map;
}

// One icon holding seven resource images from 16 to 256 pixels, each registered under its own
// size.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1/norvik.png").arg(size), QSize(size, size));
    return icon;
}

// Shared by the G-sensor curve's geometry and the initial m_curveHeight, so the two start out
// equal.
const QRect kTemplateCurve = TemplateRectPixels(7, 252, 386, 44);

CPngStatic* NewPngStatic(QWidget* parent, unsigned pngId, bool colour) {
    auto* image = new CPngStatic(parent);
    image->SetPicture(pngId);
    image->SetColour(colour);
    return image;
}
}  // namespace

// m_options is declared before m_ownDialogs and m_dialogs, so it is moved first and then read by
// both. m_ownDialogs is declared before m_dialogs, so m_ownDialogs.get() is valid when m_dialogs
// is set. An owned QtShellDialogs exists only when no dialogs were supplied.
CTarvoDlg::CTarvoDlg(CTarvoSettings& settings, ShellOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_settings(settings),
      m_options(std::move(options)),
      m_ownDialogs(m_options.dialogs ? nullptr : std::make_unique<QtShellDialogs>()),
      m_dialogs(m_options.dialogs ? m_options.dialogs : m_ownDialogs.get()),
      m_engine(std::make_unique<CVlcPlayer>(m_options.engine)),
      m_curveHeight(kTemplateCurve.height()) {
    // paintEvent fills the whole rectangle itself, so Qt neither clears the background nor fills
    // it automatically.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Move events arrive without a button held, so hover over the frame reaches mouseMoveEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(ProgramIcon());
    // Read before CreateControls, which passes m_mapType to CreateMapWindow.
    m_mapType = m_settings.ReadMapType();

    CreateControls();
    // These settings touch controls, so they come after CreateControls. The static_cast relies on
    // kSpeed being the CSpeedLabelStatic added there.
    m_mapEnabled = m_settings.ReadMapEnabled();
    m_gsensorEnabled = m_settings.ReadGSensorEnabled();
    static_cast<CSpeedLabelStatic*>(Control(kSpeed))->SetUnit(m_settings.ReadSpeedUnit());
    if (!m_gsensorEnabled) Control(kGSensorCurve)->hide();
    // When the engine is not loaded, InitEngine only shows a warning, and construction carries on
    // with the remaining steps.
    InitEngine();
    CreatePlayback();
    // The browser emulation check reads Windows registry keys; there is nothing to check here.
    PlaceWindowAtStart();
    LayoutControls(m_clientCx, m_clientCy);
    // A map that is switched off is both hidden and disabled.
    if (!m_mapEnabled) {
        m_mapWindow->hide();
        m_mapWindow->setEnabled(false);
    }
    // The browser starts only once the map is switched on.
    if (auto* map = qobject_cast<CHtmlMapDlg*>(m_mapWindow)) map->SetMapEnabled(m_mapEnabled);
    m_toolTips = new CKeldaToolTipCtrl(this, [this](int id) { return m_settings.LoadText(id); });
    m_toolTips->RelayInputOf(this);
    SetupToolTips(*m_toolTips, [this](int id) { return Control(id); },
                  [this](int id) { return m_settings.LoadText(id); });
    // The video surface starts hidden, matching m_videoHidden's initial true.
    m_videoSurface->hide();
    // Both casts rely on the list types created in CreateControls.
    m_lists = {static_cast<CTarvoGroupListCtrl*>(Control(kGroupList)),
               static_cast<CTarvoFileListCtrl*>(Control(kFileList))};
    CreateFileOperations();
    // Only these four controls have their input dropped while a scan or file operation runs.
    for (int id : {kPositionSlider, kVolumeSlider, kGroupList, kFileList}) FilterInputWhileBusy(Control(id));
    ConnectCommands();
    ConnectPlaybackCommands();
    StartTimer(TimerId::kApplySeek);
    StartTimer(TimerId::kDelayedOpen);
    StartTimer(TimerId::kSliderReset);
}

// The engine goes first: destroying it detaches the callback that calls into the controller.
CTarvoDlg::~CTarvoDlg() {
    // Any folder scan is stopped before the engine and the remaining members are torn down.
    StopScan();
    m_engine.reset();
}

// A second widget with the same id replaces the first in m_controls, and the first stays a child
// of the window.
QWidget* CTarvoDlg::AddControl(int id, QWidget* widget) {
    SetControlId(widget, id);
    m_controls[id] = widget;
    return widget;
}

// An alternate image of 0 means none is set. Toggling buttons also get toggle mode.
CGdipButton* CTarvoDlg::AddButton(int id, unsigned image, unsigned alternate, bool toggling) {
    auto* button = new CGdipButton(this);
    button->SetStandardImage(image);
    if (alternate != 0) button->SetAlternateImage(alternate);
    if (toggling) button->SetToggleMode();
    AddControl(id, button);
    return button;
}

// Children are created bottom of the z-order first, so the video background ends up lowest.
void CTarvoDlg::CreateControls() {
    // Each child created later stacks above the ones before it, so the creation order below is the
    // initial z-order.
    m_videoBackground = new CVideoStaticBg(this, this);
    AddControl(kVideoBackground, m_videoBackground);
    m_videoSurface = AddControl(kVideoSurface, new CVideoStatic(this, this));
    // The standby surface has no id and no entry in m_controls until SwapVideoSurfaces makes it
    // current.
    m_videoStandby = new CVideoStatic(this, this);
    m_videoStandby->hide();
    AddButton(kPlay, 129, 132, true);
    AddControl(kGSensorCurve, new CGSensorCtrl(this))->setGeometry(kTemplateCurve);
    AddControl(kPositionSlider, new CVideoSlider(this, this));
    AddControl(kGps, NewPngStatic(this, 150, false))->setGeometry(TemplateRectPixels(186, 5, 19, 16));
    AddButton(kOpen, 139)->resize(48, 36);
    AddButton(kSave, 141)->resize(48, 36);
    AddButton(kSnap, 140)->resize(48, 36);
    AddButton(kDelete, 142)->resize(48, 36);
    AddButton(kStop, 133);
    AddButton(kFast, 136);
    AddButton(kClose, 151);
    AddButton(kMinimise, 153);
    AddButton(kHelp, 154)->hide();
    AddControl(kVolumeSlider, new CMySliderControl(this, this));
    AddButton(kLoop, 143, 176, true)->resize(48, 48);
    // Created with image 0, then hidden and disabled, so it holds its id without ever being shown.
    CGdipButton* flip = AddButton(kFlip, 0);
    flip->hide();
    flip->setEnabled(false);
    AddButton(kKml, 145)->resize(48, 48);
    AddButton(kMapSwitch, 146)->resize(48, 48);
    AddButton(kGSensorSwitch, 147)->resize(48, 48);
    AddButton(kLock, 148)->resize(48, 48);
    AddButton(kMaximise, 152);
    AddButton(kMute, 156, 155, true);
    const auto text = [this](int id) { return m_settings.LoadText(id); };
    AddControl(kGroupList, new CTarvoGroupListCtrl(this, text));
    AddControl(kFileList, new CTarvoFileListCtrl(this, text));
    AddControl(kLogo, NewPngStatic(this, 157, true))->setGeometry(8, 4, 40, 40);
    AddControl(kSpeed, new CSpeedLabelStatic(this))->setGeometry(TemplateRectPixels(293, 0, 60, 20));
    AddButton(kSmall, 1045);
    AddButton(kMedium, 187);
    AddButton(kLarge, 188);
    auto* board = new CStatusBoardStatic(this);
    board->SetBarBitmap(189);
    AddControl(kStatusBoard, board)->hide();
    QWidget* banner = AddControl(kBanner, new CPngStatic(this));
    banner->setGeometry(TemplateRectPixels(35, 1, 24, 8));
    banner->setEnabled(false);
    AddButton(kNext, 203);
    // Created last, so the map window, or its placeholder, starts above every other child.
    m_mapWindow = CreateMapWindow(this, m_settings, m_mapType);

    // The video surface lies over its background; nothing else overlaps.
    m_videoBackground->lower();
    // Lowered after the background, the standby surface ends beneath it, and the background ends
    // beneath every other child.
    m_videoStandby->lower();
}

// Unknown ids return null rather than inserting an entry, which keeps the lookup usable from const
// code.
QWidget* CTarvoDlg::Control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Null both for a missing id and for a control that is not a CGdipButton.
CGdipButton* CTarvoDlg::Button(int id) const { return qobject_cast<CGdipButton*>(Control(id)); }

void CTarvoDlg::AttachEngineWindow() {
    // Native window ids are handed over only with a loaded engine on the xcb platform. Elsewhere
    // nothing is attached.
    if (!m_engine || !m_engine->IsLoaded() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto nativeWindow = [](QWidget* surface) {
        // An existing native id is reused; otherwise winId() creates the native window.
        return surface->internalWinId() ? surface->internalWinId() : surface->winId();
    };
    // Each id is sent only when it differs from the cached one, so repeated calls cost nothing
    // once attached.
    if (const WId window = nativeWindow(m_videoSurface); window != m_engineWindow) {
        m_engineWindow = window;
        m_engine->SetHwnd(static_cast<uint32_t>(window));
    }
    if (const WId window = nativeWindow(m_videoStandby); window != m_standbyWindow) {
        m_standbyWindow = window;
        m_engine->SetStandbyHwnd(static_cast<uint32_t>(window));
    }
}

void CTarvoDlg::SwapVideoSurfaces() {
    // The cached native ids swap with the widgets, so a later AttachEngineWindow finds them
    // unchanged and sends nothing.
    std::swap(m_videoSurface, m_videoStandby);
    std::swap(m_engineWindow, m_standbyWindow);
    // Only the current surface carries kVideoSurface; the standby gets id 0, and the map entry is
    // repointed to match.
    SetControlId(m_videoSurface, kVideoSurface);
    SetControlId(m_videoStandby, 0);
    m_controls[kVideoSurface] = m_videoSurface;
    // The new surface takes the geometry of the one it replaces.
    m_videoSurface->setGeometry(m_videoStandby->geometry());
    m_videoSurface->raise();  // restacks the native window, which stackUnder does not
}

void CTarvoDlg::InitEngine() {
    if (m_engine->IsLoaded()) {
        AttachEngineWindow();
        // Both surfaces are filtered, because either can become current after a swap.
        m_videoSurface->installEventFilter(this);
        m_videoStandby->installEventFilter(this);
        m_engine->SetRate(1.0f);
        m_engine->SetVolume(kStartVolume);
    } else {
        m_dialogs->ShowMessage(this, m_settings.LoadText(TextId::kWarning), m_settings.LoadText(TextId::kEngineMissing));
    }
}

void CTarvoDlg::PlaceWindowAtStart() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // An empty rectangle is passed when there is no primary screen or its available area is
    // invalid.
    const QRect placed = m_settings.ReadWindowPos(area.isValid() ? area : QRect());
    setWindowTitle(m_title);
    setGeometry(placed);
    m_clientCx = placed.width();
    m_clientCy = placed.height();
}

QRect CTarvoDlg::NearestMonitor() const {
    const QRect frame = geometry();
    // An injected nearestMonitor function takes precedence over screen lookup.
    if (m_options.nearestMonitor) return m_options.nearestMonitor(frame);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Falls back from the screen at the frame's centre, to the window's screen, to the primary
    // screen, and finally to the frame itself. Screens give their full geometry, not the available
    // area.
    return screen ? screen->geometry() : QRect(frame.topLeft(), frame.size());
}
