#include "app/ClipMarks.h"

#include <QMenu>
#include <QProgressDialog>
#include <QShortcut>
#include <algorithm>

#include "app/CTarvoSettings.h"
#include "app/ClipExportTask.h"
#include "app/ClipOverlaySetup.h"
#include "app/KmlFolder.h"
#include "app/Languages.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "app/WindowBusy.h"
#include "common/PositionSliderState.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CVideoSlider.h"
#include "export/ClipSpan.h"
#include "playback/IMediaEngine.h"

namespace {

// Length of the current recording in ms as the slider divides it.
int64_t LengthMs(const IMediaEngine& engine, const RecordingEntry& entry) {
    // The engine's length when it reports one, else the catalogue's duration for the entry.
    const int64_t length = engine.GetLength();
    return length > 0 ? length : int64_t(entry.info.durationMs);
}

}  // namespace

ClipMarks::ClipMarks(QWidget& window, CTarvoSettings& settings, IShellDialogs& dialogs, CRecordingCatalog& catalog,
                     IMediaEngine& media, const PositionSliderState& sliderState, CVideoSlider& slider,
                     CGSensorCtrl& curve, const WindowBusy& busy)
    : m_window(window),
      m_settings(settings),
      m_dialogs(dialogs),
      m_catalog(catalog),
      m_media(media),
      m_sliderState(sliderState),
      m_slider(slider),
      m_curve(curve),
      m_busy(busy) {
    // With the default window context, these keys fire whichever child of the window has focus.
    new QShortcut(QKeySequence(Qt::Key_I), &m_window, this, [this] { OnMarkStart(); });
    new QShortcut(QKeySequence(Qt::Key_O), &m_window, this, [this] { OnMarkEnd(); });
    m_slider.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_slider, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        // While the window is busy, the menu is not shown.
        if (m_busy.Any()) return;
        BuildSliderMenu(m_slider.PositionAtX(pos.x()))->exec(m_slider.mapToGlobal(pos));
    });
}

ClipMarks::~ClipMarks() = default;

QProgressDialog* ClipMarks::ProgressDialog() const { return m_clipProgress; }

std::optional<int64_t> ClipMarks::InstantMs(std::optional<int> sliderPosition) const {
    const int entry = m_catalog.GetCurrentEntry();
    // With no current recording, or an index past the list, there is no instant, which leaves a
    // mark unchanged.
    if (entry < 0 || size_t(entry) >= m_catalog.Entries().size()) return std::nullopt;
    const RecordingEntry& e = m_catalog.Entries()[size_t(entry)];
    const int64_t length = LengthMs(m_media, e);
    int64_t into = 0;
    if (sliderPosition) {
        const int scale = std::max(1, m_sliderState.Scale());
        // Slider positions map linearly onto the recording: with offset 0, scale 1000 and a 60000
        // ms length, position 250 gives 15000 ms. Scale is kept at least 1 so there is no division
        // by zero.
        into = int64_t(double(*sliderPosition - m_sliderState.Offset()) / scale * double(length));
    } else {
        // A negative playing time counts as the recording's start.
        into = std::max<int64_t>(m_media.GetTime(), 0);
    }
    // Within the recording as the catalogue knows it, so that a mark at its very end stays in its drive.
    const int64_t last = e.info.durationMs ? std::min<int64_t>(length, e.info.durationMs) : length;
    // Example: a recording starting at S with 60000 ms catalogued and an engine length of 60500 ms
    // caps the offset at 60000, so the result is at most S + 60000.
    return EntryStartMs(e) + std::clamp<int64_t>(into, 0, last);
}

void ClipMarks::OnMarkStart(std::optional<int> sliderPosition) {
    // Without an instant the old mark stays, but the display is refreshed anyway.
    if (const auto at = InstantMs(sliderPosition)) m_markStartMs = *at;
    Show();
}

void ClipMarks::OnMarkEnd(std::optional<int> sliderPosition) {
    if (const auto at = InstantMs(sliderPosition)) m_markEndMs = *at;
    Show();
}

void ClipMarks::OnClearMarks() {
    m_markStartMs.reset();
    m_markEndMs.reset();
    Show();
}

void ClipMarks::Show() {
    CVideoSlider::Marks marks;
    double curveMarks[2] = {-1, -1};
    const int entry = m_catalog.GetCurrentEntry();
    if (entry >= 0 && size_t(entry) < m_catalog.Entries().size()) {
        const RecordingEntry& e = m_catalog.Entries()[size_t(entry)];
        const int64_t start = EntryStartMs(e), length = LengthMs(m_media, e);
        // A mark counts as inside when it lies from the recording's start to start plus length,
        // with both ends included.
        const auto inside = [&](std::optional<int64_t> ms) {
            return ms && *ms >= start && *ms <= start + length;
        };
        const auto position = [&](int64_t ms) {
            return m_sliderState.PositionForTime(ms - start, length);
        };
        if (inside(m_markStartMs)) {
            marks.start = position(*m_markStartMs);
            // The curve takes a fraction of the recording from 0 to 1, with -1 meaning no mark;
            // the max guards against a zero length.
            curveMarks[0] = double(*m_markStartMs - start) / double(std::max<int64_t>(length, 1));
        }
        if (inside(m_markEndMs)) {
            marks.end = position(*m_markEndMs);
            curveMarks[1] = double(*m_markEndMs - start) / double(std::max<int64_t>(length, 1));
        }
        // The span is drawn when the marks are in order and overlap this recording, and it is
        // clipped to the recording. For example, with marks at S - 10000 and S + 30000 in a 60000
        // ms recording, the start mark is hidden and the span runs from position(S) to position(S
        // + 30000); the curve gets -1 and 0.5.
        if (m_markStartMs && m_markEndMs && *m_markStartMs < *m_markEndMs &&
            *m_markStartMs <= start + length && *m_markEndMs >= start) {
            marks.spanFrom = position(std::max(*m_markStartMs, start));
            marks.spanTo = position(std::min(*m_markEndMs, start + length));
        }
    }
    m_slider.SetMarks(marks);
    m_curve.SetClipMarks(curveMarks[0], curveMarks[1]);
}

std::unique_ptr<QMenu> ClipMarks::BuildSliderMenu(int sliderPosition) {
    auto menu = std::make_unique<QMenu>(&m_window);
    // The moment under the click, taken now: playback may move on to the next recording meanwhile.
    const std::optional<int64_t> at = InstantMs(sliderPosition);
    QAction* start = menu->addAction(m_settings.LoadText(TextId::kMarkStart), this, [this, at] {
        m_markStartMs = at;
        Show();
    });
    QAction* end = menu->addAction(m_settings.LoadText(TextId::kMarkEnd), this, [this, at] {
        m_markEndMs = at;
        Show();
    });
    // Without a current recording, both mark items are disabled.
    start->setEnabled(at.has_value());
    end->setEnabled(at.has_value());
    menu->addSeparator();
    QAction* exportClip =
        menu->addAction(m_settings.LoadText(TextId::kExportClipItem), this, [this] { OnExportClip(); });
    // Export needs both marks and no running export; the instrument variant follows the same rule.
    exportClip->setEnabled(!m_clipTask && m_markStartMs && m_markEndMs);
    QAction* exportOverlay = menu->addAction(m_settings.LoadText(TextId::kExportOverlayItem), this,
                                             [this] { OnExportClip(true); });
    exportOverlay->setEnabled(exportClip->isEnabled());
    QAction* clear =
        menu->addAction(m_settings.LoadText(TextId::kClearMarks), this, [this] { OnClearMarks(); });
    clear->setEnabled(m_markStartMs || m_markEndMs);
    return menu;
}

void ClipMarks::OnExportClip(bool withInstruments) {
    // A second call while an export is running does nothing.
    if (m_clipTask) return;
    const QString caption = m_settings.LoadText(TextId::kClipCaption);
    const auto box = [&](int textId, const QString& argument) {
        QString text = m_settings.LoadText(textId);
        if (!argument.isNull()) text = FormatText(text, {argument});
        m_dialogs.AskMessage(&m_window, caption, text, false, false);
    };
    // Equal marks would give an empty clip, so they are treated as missing.
    if (!m_markStartMs || !m_markEndMs || *m_markStartMs == *m_markEndMs)
        return box(TextId::kClipNoMarks, {});
    // The marks are ordered here, so marks set in either order export the same span.
    const int64_t from = std::min(*m_markStartMs, *m_markEndMs), to = std::max(*m_markStartMs, *m_markEndMs);
    const SpanResolution span = ResolveSpan(m_catalog.Entries(), from, to);
    // An empty resolution ends here with the across-drives box.
    if (span.pieces.empty()) return box(TextId::kClipAcrossDrives, {});
    QString folder;
    // A folder that cannot be prepared is reported with the path that GetClipsFolder left in
    // folder.
    if (!GetClipsFolder(folder)) return box(TextId::kClipFailed, folder);

    m_clipTask = std::make_unique<ClipExportTask>(m_catalog.Entries(), from, to, folder.toStdString());
    if (withInstruments) m_clipTask->SetOverlay(MakeClipOverlayPainter(m_settings));
    // The range 0 to 1000 matches the task's thousandths. The dialog is non-modal, stays open at
    // 100, and deletes itself on close, which nulls the QPointer m_clipProgress.
    auto* progress = new QProgressDialog(m_settings.LoadText(TextId::kClipProgress),
                                         m_settings.LoadText(TextId::kClipCancel), 0, 1000, &m_window);
    progress->setWindowTitle(caption);
    progress->setWindowModality(Qt::NonModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    m_clipProgress = progress;
    // Cancel on the dialog only sets the task's flag; the export stops at its next progress call
    // and still ends through Finished.
    connect(progress, &QProgressDialog::canceled, m_clipTask.get(), &ClipExportTask::Cancel);
    connect(m_clipTask.get(), &ClipExportTask::Progress, progress, &QProgressDialog::setValue);
    connect(m_clipTask.get(), &ClipExportTask::Finished, this, [this] { OnExportFinished(); });
    progress->show();
    m_clipTask->Start();
}

void ClipMarks::OnExportFinished() {
    if (m_clipProgress) m_clipProgress->close();
    // The result is copied before reset, because resetting destroys the task and its result; the
    // destructor also joins the thread, which has already finished.
    const ClipExportResult result = m_clipTask->Result();
    m_clipTask.reset();
    const QString caption = m_settings.LoadText(TextId::kClipCaption);
    const QString folder = QString::fromStdString(result.folder);
    // Written, OutsideDrive and Failed each get a box; any other outcome just closes the dialog.
    if (result.outcome == ClipOutcome::Written) {
        m_dialogs.AskMessage(&m_window, caption, FormatText(m_settings.LoadText(TextId::kClipSaved), {folder}),
                              false, false);
    } else if (result.outcome == ClipOutcome::OutsideDrive) {
        m_dialogs.AskMessage(&m_window, caption, m_settings.LoadText(TextId::kClipAcrossDrives), false, true);
    } else if (result.outcome == ClipOutcome::Failed) {
        const QString text = FormatText(m_settings.LoadText(TextId::kClipFailed), {folder}) + u'\n' +
                             QString::fromStdString(result.error);
        m_dialogs.AskMessage(&m_window, caption, text, false, true);
    }
}
