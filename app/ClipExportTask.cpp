/*
 * Runs ExportClip on its own thread and hands progress and the result back to the object's thread
 * through queued calls.
 */
#include "app/ClipExportTask.h"

#include <QMetaObject>

#include "app/ClipOverlaySetup.h"

ClipExportTask::ClipExportTask(std::vector<RecordingEntry> entries, int64_t fromMs, int64_t toMs,
                               std::string outParent, QObject* parent)
    : QObject(parent),
      m_entries(std::move(entries)),
      m_fromMs(fromMs),
      m_toMs(toMs),
      m_outParent(std::move(outParent)) {}

ClipExportTask::~ClipExportTask() {
    Cancel();
    Join();
}

void ClipExportTask::Join() {
    if (m_thread.joinable()) m_thread.join();
}

void ClipExportTask::Start() {
    m_thread = std::thread([this] {
        if (m_overlay) YieldToPlayback();
        ClipExportResult result = ExportClip(m_entries, m_fromMs, m_toMs, m_outParent, [this](double done) {
            const int permille = int(done * 1000);
            // Progress is in thousandths, and exchange posts only changes: 0.4567 and then 0.4569
            // both give 456, so only one post is made. Returning false stops the export once
            // Cancel has been called.
            if (m_reported.exchange(permille) != permille)
                QMetaObject::invokeMethod(
                    this, [this, permille] { emit Progress(permille); }, Qt::QueuedConnection);
            return !m_cancel.load();
        }, m_overlay.get());
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                // This runs on the object's thread after the worker has posted its last call, so
                // the join only waits for the thread to end.
                Join();
                m_result = std::move(result);
                emit Finished();
            },
            Qt::QueuedConnection);
    });
}
