/*
 * Opens a folder of recordings. OnOpen asks for the folder through the dialog and OpenFolder takes
 * one directly; both pass the busy check and PrepareOpen, then BeginOpen. BeginOpen clears the
 * catalogue, shows the video surface's overlay and starts a FolderScanTask, while a timer copies
 * the task's count of files handled onto the overlay. The task's thread posts kScanFinished, which
 * event() routes to OnScanFinished on this object's thread. OnScanFinished hands the outcome to
 * the catalogue, relists and asks playback for a delayed open. m_busy.scanning is set when a task
 * starts and cleared whenever it is dropped.
 */
#include "app/FolderOpener.h"

#include <QTimer>

#include "app/CatalogueListing.h"
#include "app/FolderDialogs.h"
#include "app/FolderScanTask.h"
#include "app/VideoSurfaces.h"
#include "app/WindowBusy.h"
#include "common/StartupTiming.h"
#include "common/WindowMessages.h"
#include "controls/CVideoStatic.h"
#include "playback/IMediaEngine.h"
#include "playback/PlaybackController.h"

namespace {
// The overlay's count is checked every 40 ms, that is 25 times a second.
constexpr int kScanCounterPeriodMs = 40;
constexpr int kDelayedOpenTicks = 5;
}  // namespace

FolderOpener::FolderOpener(QWidget& window, CTarvoSettings& settings, IShellDialogs& dialogs,
                           CRecordingCatalog& catalog, CatalogueListing& listing, PlaybackController& playback,
                           IMediaEngine& media, VideoSurfaces& video, WindowBusy& busy, const FolderSource* source)
    : m_window(window),
      m_settings(settings),
      m_dialogs(dialogs),
      m_catalog(catalog),
      m_listing(listing),
      m_playback(playback),
      m_media(media),
      m_video(video),
      m_busy(busy),
      m_source(source) {}

FolderOpener::~FolderOpener() { StopScan(); }

void FolderOpener::OnOpen() {
    // Any busy flag refuses the open, so a second scan never starts over a running one.
    if (m_busy.Any()) return;
    if (!PrepareOpen()) return;
    const std::optional<QString> folder = RunMediaOpenDialog(m_dialogs, m_settings, &m_window);
    if (!folder) return;
    BeginOpen(*folder);
}

void FolderOpener::OpenFolder(const QString& folder) {
    if (m_busy.Any()) return;
    if (!PrepareOpen()) return;
    BeginOpen(folder);
}

bool FolderOpener::PrepareOpen() {
    // With recordings listed and the playback guard pending, the open is refused; an empty
    // catalogue skips the guard check.
    if (!m_catalog.IsEmpty() && m_playback.Guard().IsPending()) return false;
    m_playback.PrepareForOpen();
    return true;
}

void FolderOpener::BeginOpen(const QString& folder) {
    TimingMark("open-started");
    m_playback.BeginOpenGuard();
    m_sourcePath = folder;
    // An empty path ends the guard just begun, so playback is not left blocked.
    if (m_sourcePath.isEmpty()) {
        m_playback.EndOpenGuard();
        return;
    }
    m_catalog.ClearCatalog();
    m_listing.ShowListing();
    m_playback.OnCatalogueChanged();
    CVideoStatic& video = m_video.Front();
    // Remembers whether the surface was hidden, so OnScanFinished hides it again only in that
    // case.
    m_videoShownForScan = video.isHidden();
    if (m_videoShownForScan) video.show();
    video.ShowOverlay(true);
    video.SetOverlayNumber(0);
    m_scan = std::make_unique<FolderScanTask>(m_sourcePath.toStdString(), this, m_source);
    m_busy.scanning = true;
    // The timer is made once, parented to this object, and restarted by each later scan.
    if (!m_scanCounter) {
        m_scanCounter = new QTimer(this);
        m_scanCounter->setInterval(kScanCounterPeriodMs);
        connect(m_scanCounter, &QTimer::timeout, this, [this] {
            CVideoStatic& surface = m_video.Front();
            // Writes only when the count changed, avoiding redundant overlay updates on idle
            // ticks.
            if (m_scan && m_scan->FilesHandled() != surface.OverlayNumber())
                surface.SetOverlayNumber(m_scan->FilesHandled());
        });
    }
    m_scanCounter->start();
}

bool FolderOpener::event(QEvent* event) {
    if (event->type() != static_cast<QEvent::Type>(WindowMessage::kScanFinished)) return QObject::event(event);
    OnScanFinished();
    return true;
}

void FolderOpener::OnScanFinished() {
    // A finish event arriving after StopScan finds no task and is ignored.
    if (!m_scan) return;
    m_scanCounter->stop();
    CVideoStatic& video = m_video.Front();
    video.SetOverlayNumber(m_scan->FilesHandled());
    // TakeOutcome joins the thread before moving the outcome out, so the reset that follows has no
    // thread to wait for.
    ScanOutcome outcome = m_scan->TakeOutcome();
    m_scan.reset();
    m_busy.scanning = false;
    video.ShowOverlay(false);
    // repaint paints at once, so the overlay is gone before the catalogue takes the outcome.
    video.repaint();
    if (m_videoShownForScan) video.hide();
    m_videoShownForScan = false;
    m_catalog.AdoptScan(std::move(outcome));
    m_listing.ShowListing();
    m_playback.OnCatalogueChanged();
    TimingMark("scan-done");
    // Without an engine no time report would end the opening guard.
    if (m_catalog.IsEmpty() || !m_media.IsLoaded()) m_playback.EndOpenGuard();
    if (m_catalog.IsEmpty()) return;
    m_playback.RequestDelayedOpen(0, kDelayedOpenTicks);
}

void FolderOpener::StopScan() {
    if (!m_scan) return;
    // Destroying the task sets its cancel flag and joins its thread, so this waits for the scan to
    // stop.
    m_scan.reset();
    m_busy.scanning = false;
    if (m_scanCounter) m_scanCounter->stop();
}
