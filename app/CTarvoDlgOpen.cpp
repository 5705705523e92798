// OPEN: choosing a folder, scanning it on its own thread while the window stays usable, and starting
// the earliest recording; the folder named on the command line takes the same way.
#include <QTimer>

#include "app/CTarvoDlg.h"
#include "app/ControlIds.h"
#include "app/FolderDialogs.h"
#include "app/FolderScanTask.h"
#include "common/StartupTiming.h"
#include "common/TimerIds.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CVideoStatic.h"
#include "playback/PlaybackController.h"
#include "playback/PlaybackShared.h"

namespace {
// Interval in milliseconds at which the overlay's file count is refreshed while a scan runs.
constexpr int kScanCounterPeriodMs = 40;
// Delay count passed to RequestDelayedOpen once a scan has found recordings.
constexpr int kDelayedOpenTicks = 5;
}  // namespace

// PrepareOpen runs before the folder dialog, so playback is already prepared even when the dialog
// is cancelled.
void CTarvoDlg::OnOpen() {
    if (IsBusy()) return;
    if (!PrepareOpen()) return;
    const std::optional<QString> folder = RunMediaOpenDialog(*m_dialogs, m_settings, this);
    if (!folder) return;
    BeginOpen(*folder);
}

void CTarvoDlg::OpenFolder(const QString& folder) {
    if (IsBusy()) return;
    if (!PrepareOpen()) return;
    BeginOpen(folder);
}

bool CTarvoDlg::PrepareOpen() {
    // Refuses while a listing exists and an earlier open is still marked pending in g_openPending.
    if (!m_catalog.IsEmpty() && g_openPending.load() != 0) return false;
    m_playback->PrepareForOpen();
    return true;
}

// The guard timer and g_openPending are set first. An empty folder clears the pending mark and
// returns, leaving the catalogue as it was. Otherwise the catalogue is cleared, the overlay starts
// counting from 0 and a FolderScanTask runs; the counter timer is created once and reused by later
// opens.
void CTarvoDlg::BeginOpen(const QString& folder) {
    TimingMark("open-started");
    StartTimer(TimerId::kOpenGuard);
    g_openPending = 1;
    m_sourcePath = folder;
    if (m_sourcePath.isEmpty()) {
        g_openPending = 0;
        return;
    }
    m_catalog.ClearCatalog();
    ShowListing();
    auto* video = static_cast<CVideoStatic*>(m_videoSurface);
    // Stores whether the surface was hidden, so OnScanFinished hides it again only in that case.
    m_videoShownForScan = video->isHidden();
    if (m_videoShownForScan) video->show();
    video->ShowOverlay(true);
    video->SetOverlayNumber(0);
    m_scan = std::make_unique<FolderScanTask>(m_sourcePath.toStdString(), this, m_options.folderSource);
    if (!m_scanCounter) {
        m_scanCounter = new QTimer(this);
        m_scanCounter->setInterval(kScanCounterPeriodMs);
        connect(m_scanCounter, &QTimer::timeout, this, [this] {
            auto* surface = static_cast<CVideoStatic*>(m_videoSurface);
            // The overlay is set only when the count has changed since the last tick.
            if (m_scan && m_scan->FilesHandled() != surface->OverlayNumber())
                surface->SetOverlayNumber(m_scan->FilesHandled());
        });
    }
    m_scanCounter->start();
}

// Does nothing without a running scan, for example after StopScan. The final count is shown, and
// the outcome is taken before the task is destroyed. Then the overlay is removed, the catalogue
// adopts the results and the first recording is opened after a delay.
void CTarvoDlg::OnScanFinished() {
    if (!m_scan) return;
    m_scanCounter->stop();
    auto* video = static_cast<CVideoStatic*>(m_videoSurface);
    video->SetOverlayNumber(m_scan->FilesHandled());
    ScanOutcome outcome = m_scan->TakeOutcome();
    m_scan.reset();
    video->ShowOverlay(false);
    video->repaint();
    if (m_videoShownForScan) video->hide();
    m_videoShownForScan = false;
    m_catalog.AdoptScan(std::move(outcome));
    ShowListing();
    TimingMark("scan-done");
    // Without an engine no time report would end the opening guard.
    if (m_catalog.IsEmpty() || !m_media->IsLoaded()) g_openPending = 0;
    if (m_catalog.IsEmpty()) return;
    m_playback->RequestDelayedOpen(0, kDelayedOpenTicks);
}

// An empty listing also clears the G-sensor curve and moves its cursor back to 0.
void CTarvoDlg::ShowListing() {
    m_lists.ShowListing(m_catalog);
    if (!m_catalog.IsEmpty()) return;
    if (auto* curve = qobject_cast<CGSensorCtrl*>(Control(ControlId::kGSensorCurve))) {
        curve->ClearSamples();
        curve->SetPosition(0);
        curve->Repaint();
    }
}

void CTarvoDlg::StopScan() {
    if (!m_scan) return;
    // Destroying the task ends the scan. The counter stops as well, so the overlay is not updated
    // any more.
    m_scan.reset();
    if (m_scanCounter) m_scanCounter->stop();
}
