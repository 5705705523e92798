// The main window's clip commands: marks at the playing time (I, O) or at a point of the position
// slider (its right-click menu), and the export of the span between them beside the window.
#include <QMenu>
#include <QProgressDialog>
#include <algorithm>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "app/ClipExportTask.h"
#include "app/ClipOverlaySetup.h"
#include "app/ControlIds.h"
#include "app/KmlFolder.h"
#include "app/Languages.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CVideoSlider.h"
#include "export/ClipSpan.h"
#include "playback/PlaybackController.h"
#include "playback/PlaybackShared.h"

using namespace ControlId;

namespace {

// Length of the current recording in ms as the slider divides it.
int64_t LengthMs(CVlcPlayer& engine, const RecordingEntry& entry) {
    // Prefers the engine's length and falls back to the catalogue duration when the engine reports
    // none. For example, an engine length of 0 before the media loads gives info.durationMs.
    const int64_t length = engine.GetLength();
    return length > 0 ? length : int64_t(entry.info.durationMs);
}

}  // namespace

std::optional<int64_t> CTarvoDlg::CurrentInstantMs(std::optional<int> sliderPosition) const {
    // GetCurrentEntry is reached through const_cast because this method is const.
    const int entry = const_cast<CRecordingCatalog&>(m_catalog).GetCurrentEntry();
    // Without a valid current entry there is no instant, and callers then leave the marks
    // unchanged.
    if (entry < 0 || size_t(entry) >= m_catalog.Entries().size()) return std::nullopt;
    const RecordingEntry& e = m_catalog.Entries()[size_t(entry)];
    const int64_t length = LengthMs(*m_engine, e);
    int64_t into = 0;
    if (sliderPosition) {
        const int scale = std::max(1, g_nSliderScale.load());
        // Maps a slider position to ms into the recording, with the scale kept at 1 or more to
        // avoid dividing by zero. For example, scale 1000, offset 0, position 250 and length 60000
        // give 15000.
        into = int64_t(double(*sliderPosition - g_nSliderOffset.load()) / scale * double(length));
    } else {
        // A negative playing time counts as 0.
        into = std::max<int64_t>(m_engine->GetTime(), 0);
    }
    // Within the recording as the catalogue knows it, so that a mark at its very end stays in its drive.
    const int64_t last = e.info.durationMs ? std::min<int64_t>(length, e.info.durationMs) : length;
    // The result is absolute: the entry's start plus the clamped offset. For example, an engine
    // length of 60500 with durationMs 60000 clamps 60400 to 60000.
    return EntryStartMs(e) + std::clamp<int64_t>(into, 0, last);
}

QProgressDialog* CTarvoDlg::ClipProgressDialog() const { return m_clipProgress; }

void CTarvoDlg::OnMarkStart(std::optional<int> sliderPosition) {
    // A failed lookup keeps the old mark, but the marks are still redrawn.
    if (const auto at = CurrentInstantMs(sliderPosition)) m_markStartMs = *at;
    ShowClipMarks();
}

void CTarvoDlg::OnMarkEnd(std::optional<int> sliderPosition) {
    if (const auto at = CurrentInstantMs(sliderPosition)) m_markEndMs = *at;
    ShowClipMarks();
}

void CTarvoDlg::OnClearMarks() {
    m_markStartMs.reset();
    m_markEndMs.reset();
    ShowClipMarks();
}

void CTarvoDlg::ShowClipMarks() {
    auto* slider = qobject_cast<CVideoSlider*>(Control(kPositionSlider));
    auto* curve = qobject_cast<CGSensorCtrl*>(Control(kGSensorCurve));
    CVideoSlider::Marks marks;
    // -1 means no mark on the curve.
    double curveMarks[2] = {-1, -1};
    const int entry = m_catalog.GetCurrentEntry();
    if (entry >= 0 && size_t(entry) < m_catalog.Entries().size()) {
        const RecordingEntry& e = m_catalog.Entries()[size_t(entry)];
        const int64_t start = EntryStartMs(e), length = LengthMs(*m_engine, e);
        // A mark counts as inside when it lies within the recording, both ends included.
        const auto inside = [&](std::optional<int64_t> ms) {
            return ms && *ms >= start && *ms <= start + length;
        };
        const auto position = [&](int64_t ms) {
            return PlaybackController::SliderPositionForTime(ms - start, length);
        };
        if (inside(m_markStartMs)) {
            marks.start = position(*m_markStartMs);
            // Marks go on the curve as a fraction of the length, with the divisor kept at 1 or
            // more.
            curveMarks[0] = double(*m_markStartMs - start) / double(std::max<int64_t>(length, 1));
        }
        if (inside(m_markEndMs)) {
            marks.end = position(*m_markEndMs);
            curveMarks[1] = double(*m_markEndMs - start) / double(std::max<int64_t>(length, 1));
        }
        // The span is shown only when start precedes end and the two overlap this recording, with
        // each end clipped to it. For example, a start before the recording and an end inside it
        // draw the span from the slider's first position.
        if (m_markStartMs && m_markEndMs && *m_markStartMs < *m_markEndMs &&
            *m_markStartMs <= start + length && *m_markEndMs >= start) {
            marks.spanFrom = position(std::max(*m_markStartMs, start));
            marks.spanTo = position(std::min(*m_markEndMs, start + length));
        }
    }
    if (slider) slider->SetMarks(marks);
    if (curve) curve->SetClipMarks(curveMarks[0], curveMarks[1]);
}

std::unique_ptr<QMenu> CTarvoDlg::BuildSliderMenu(int sliderPosition) {
    auto menu = std::make_unique<QMenu>(this);
    // The moment under the click, taken now: playback may move on to the next recording meanwhile.
    const std::optional<int64_t> at = CurrentInstantMs(sliderPosition);
    // Each action sets the instant captured when the menu was built. It cannot set an empty value,
    // since both actions are disabled without one.
    QAction* start = menu->addAction(m_settings.LoadText(TextId::kMarkStart), this, [this, at] {
        m_markStartMs = at;
        ShowClipMarks();
    });
    QAction* end = menu->addAction(m_settings.LoadText(TextId::kMarkEnd), this, [this, at] {
        m_markEndMs = at;
        ShowClipMarks();
    });
    start->setEnabled(at.has_value());
    end->setEnabled(at.has_value());
    menu->addSeparator();
    QAction* exportClip =
        menu->addAction(m_settings.LoadText(TextId::kExportClipItem), this, [this] { OnExportClip(); });
    // Export needs both marks and no running task. Equal marks are still offered here;
    // OnExportClip reports them.
    exportClip->setEnabled(!m_clipTask && m_markStartMs && m_markEndMs);
    QAction* exportOverlay = menu->addAction(m_settings.LoadText(TextId::kExportOverlayItem), this,
                                             [this] { OnExportClip(true); });
    // The overlay export follows the plain export's enabled state.
    exportOverlay->setEnabled(exportClip->isEnabled());
    QAction* clear =
        menu->addAction(m_settings.LoadText(TextId::kClearMarks), this, [this] { OnClearMarks(); });
    clear->setEnabled(m_markStartMs || m_markEndMs);
    return menu;
}

void CTarvoDlg::OnExportClip(bool withInstruments) {
    // A second request while a task runs is ignored.
    if (m_clipTask) return;
    const QString caption = m_settings.LoadText(TextId::kClipCaption);
    const auto box = [&](int textId, const QString& argument) {
        QString text = m_settings.LoadText(textId);
        // A null argument leaves the text unformatted, which is how the {} calls below pass no
        // argument.
        if (!argument.isNull()) text = FormatText(text, {argument});
        m_dialogs->AskMessage(this, caption, text, false, false);
    };
    if (!m_markStartMs || !m_markEndMs || *m_markStartMs == *m_markEndMs)
        return box(TextId::kClipNoMarks, {});
    // Normalised so the marks may have been set in either order.
    const int64_t from = std::min(*m_markStartMs, *m_markEndMs), to = std::max(*m_markStartMs, *m_markEndMs);
    const SpanResolution span = ResolveSpan(m_catalog.Entries(), from, to);
    // ResolveSpan returning no pieces is reported as a span across drives.
    if (span.pieces.empty()) return box(TextId::kClipAcrossDrives, {});
    QString folder;
    // On failure, folder as left by GetClipsFolder fills in the message.
    if (!GetClipsFolder(folder)) return box(TextId::kClipFailed, folder);

    m_clipTask = std::make_unique<ClipExportTask>(m_catalog.Entries(), from, to, folder.toStdString());
    if (withInstruments) m_clipTask->SetOverlay(MakeClipOverlayPainter(m_settings));
    // The range is 0 to 1000, and the task's Progress values feed setValue directly.
    auto* progress = new QProgressDialog(m_settings.LoadText(TextId::kClipProgress),
                                         m_settings.LoadText(TextId::kClipCancel), 0, 1000, this);
    progress->setWindowTitle(caption);
    progress->setWindowModality(Qt::NonModal);
    // With auto close and auto reset off, the dialog stays up until OnClipExportFinished closes
    // it. WA_DeleteOnClose then deletes it, and the QPointer m_clipProgress becomes null.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    m_clipProgress = progress;
    // Cancel only asks the task to stop; the dialog is closed when Finished arrives.
    connect(progress, &QProgressDialog::canceled, m_clipTask.get(), &ClipExportTask::Cancel);
    connect(m_clipTask.get(), &ClipExportTask::Progress, progress, &QProgressDialog::setValue);
    connect(m_clipTask.get(), &ClipExportTask::Finished, this, [this] { OnClipExportFinished(); });
    progress->show();
    m_clipTask->Start();
}

void CTarvoDlg::OnClipExportFinished() {
    if (m_clipProgress) m_clipProgress->close();
    // The result is taken into a local before the task is destroyed.
    const ClipExportResult result = m_clipTask->Result();
    m_clipTask.reset();
    const QString caption = m_settings.LoadText(TextId::kClipCaption);
    const QString folder = QString::fromStdString(result.folder);
    // Outcomes other than these three show no message.
    if (result.outcome == ClipOutcome::Written) {
        m_dialogs->AskMessage(this, caption, FormatText(m_settings.LoadText(TextId::kClipSaved), {folder}),
                              false, false);
    } else if (result.outcome == ClipOutcome::OutsideDrive) {
        m_dialogs->AskMessage(this, caption, m_settings.LoadText(TextId::kClipAcrossDrives), false, true);
    } else if (result.outcome == ClipOutcome::Failed) {
        const QString text = FormatText(m_settings.LoadText(TextId::kClipFailed), {folder}) + u'\n' +
                             QString::fromStdString(result.error);
        m_dialogs->AskMessage(this, caption, text, false, true);
    }
}
