#include "app/CTarvoDlg.h"

#include <QIcon>

#include "app/CTarvoSettings.h"
#include "app/CatalogueListing.h"
#include "app/ClipMarks.h"
#include "app/FileCommands.h"
#include "app/FolderOpener.h"
#include "app/InstrumentsRelay.h"
#include "app/PanelLayout.h"
#include "app/PanelSwitches.h"
#include "app/PlaybackCommands.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "app/ToolTipTable.h"
#include "app/VideoSurfaces.h"
#include "app/WindowFrame.h"
#include "app/WindowTimers.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "common/TimerIds.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "controls/CMySliderControl.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "map/CHtmlMapDlg.h"
#include "playback/PlaybackController.h"
#include "playback/VlcMediaEngine.h"

namespace {
constexpr int kStartVolume = 100;

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1/norvik.png").arg(size), QSize(size, size));
    return icon;
}
}  // namespace

CTarvoDlg::CTarvoDlg(CTarvoSettings& settings, ShellOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_settings(settings),
      m_options(std::move(options)),
      m_ownDialogs(m_options.dialogs ? nullptr : std::make_unique<QtShellDialogs>()),
      m_dialogs(m_options.dialogs ? *m_options.dialogs : *m_ownDialogs),
      m_vlc(std::make_unique<VlcMediaEngine>(m_options.engine)),
      m_media(m_options.media ? m_options.media : m_vlc.get()),
      m_controls(MainWindowControls::Create(this, settings, m_sliderState)),
      m_listing(std::make_unique<CatalogueListing>(m_controls, m_catalog)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(ProgramIcon());

    m_timers = std::make_unique<WindowTimers>();
    m_video = std::make_unique<VideoSurfaces>(m_controls, *m_media, m_catalog);
    m_layout = std::make_unique<PanelLayout>(m_controls, *m_video);
    m_frame = std::make_unique<WindowFrame>(*this, m_controls, *m_layout, *m_video, *m_timers, *m_media, m_catalog,
                                            m_options.nearestMonitor);
    m_clipMarks = std::make_unique<ClipMarks>(*this, m_settings, m_dialogs, m_catalog, *m_media, m_sliderState,
                                              *m_controls.positionSlider, *m_controls.curve, m_busy);
    m_instruments = std::make_unique<InstrumentsRelay>(*this, m_controls, *m_video, *m_frame, *m_timers, *m_clipMarks,
                                                       m_dialogs, m_settings, m_catalog, *m_listing, m_options.telemetry);
    StartEngine();
    m_playback = std::make_unique<PlaybackCommands>(*this, *m_media, m_catalog, m_instruments->Telemetry(),
                                                    *m_instruments, m_options.screenSaver, m_sliderState, m_controls,
                                                    m_busy);
    // Without its pages the map area stays plain, and the user is told once.
    if (m_controls.map) {
        if (m_options.mapPageFolder) m_controls.map->SetPageFolder(*m_options.mapPageFolder);
        connect(m_controls.map, &CHtmlMapDlg::pagesMissing, this, [this] {
            m_dialogs.ShowMessage(this, m_settings.LoadText(TextId::kWarning),
                                  m_settings.LoadText(TextId::kMapPagesMissing));
        });
    }
    m_switches = std::make_unique<PanelSwitches>(*m_layout, *m_frame, m_controls, m_settings, Playback());
    m_frame->PlaceAtStart(m_settings);
    m_frame->Relayout();
    m_toolTips = new CKeldaToolTipCtrl(this, [this](int id) { return m_settings.LoadText(id); });
    m_toolTips->RelayInputOf(this);
    SetupToolTips(*m_toolTips, [this](int id) { return m_controls.WithId(id); },
                  [this](int id) { return m_settings.LoadText(id); });
    m_video->Front().hide();
    m_opener = std::make_unique<FolderOpener>(*this, m_settings, m_dialogs, m_catalog, *m_listing, Playback(),
                                              *m_media, *m_video, m_busy, m_options.folderSource);
    m_files = std::make_unique<FileCommands>(*this, m_settings, m_dialogs, m_catalog, Playback(), m_controls,
                                             *m_listing, m_busy, m_options.fileSystem);
    m_busyFilter = std::make_unique<BusyInputFilter>(m_busy);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_controls.positionSlider, m_controls.volumeSlider,
                                                           m_controls.groupList, m_controls.fileList})
        m_busyFilter->Hold(widget);
    ConnectCommands();
    m_timers->SetHandler([this](int id) { Playback().OnTimer(id); });
    m_timers->Start(TimerId::kApplySeek);
    m_timers->Start(TimerId::kDelayedOpen);
    m_timers->Start(TimerId::kSliderReset);
}

// A scan in progress stops and no timer reaches the controller any more; then the features go in the
// reverse order of their making, the controller (which detaches itself from the engine's events) before
// the engine.
CTarvoDlg::~CTarvoDlg() {
    m_opener->StopScan();
    m_timers->SetHandler(nullptr);
}

PlaybackController& CTarvoDlg::Playback() { return m_playback->Controller(); }

CVlcPlayer& CTarvoDlg::Engine() { return m_vlc->Player(); }

void CTarvoDlg::OpenFolder(const QString& folder) { m_opener->OpenFolder(folder); }

// A missing engine is told once; the window works on without playback.
void CTarvoDlg::StartEngine() {
    if (!m_media->IsLoaded()) {
        m_dialogs.ShowMessage(this, m_settings.LoadText(TextId::kWarning), m_settings.LoadText(TextId::kEngineMissing));
        return;
    }
    m_media->SetRate(1.0f);
    m_media->SetVolume(kStartVolume);
}
