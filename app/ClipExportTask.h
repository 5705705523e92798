// Runs a clip export on a worker thread and reports its progress and end on the window's thread.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "export/ClipExport.h"

class ClipExportTask : public QObject {
    Q_OBJECT
public:
    ClipExportTask(std::vector<RecordingEntry> entries, int64_t fromMs, int64_t toMs, std::string outParent,
                   QObject* parent = nullptr);
    ~ClipExportTask() override;  // cancels a running export and waits for it to clean up

    // Before Start: also write the clip with the instruments drawn in, by this painter.
    void SetOverlay(std::shared_ptr<IFramePainter> painter) { m_overlay = std::move(painter); }
    void Start();
    void Cancel() { m_cancel = true; }
    const ClipExportResult& Result() const { return m_result; }

signals:
    void Progress(int permille);
    void Finished();

private:
    void Join();

    std::vector<RecordingEntry> m_entries;
    int64_t m_fromMs, m_toMs;
    std::string m_outParent;
    std::shared_ptr<IFramePainter> m_overlay;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_reported{-1};
    ClipExportResult m_result;
    std::thread m_thread;
};
