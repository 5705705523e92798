/*
 * Fills the shared list base with one row per recording: six text cells plus the lock flags, with
 * column titles looked up by string id and double clicks reported as kOpenFile. ShowRecordings
 * walks the catalogue's file rows and resolves each one to its entry for folder, name, lock flags
 * and start time.
 */
#include "controls/lists/CTarvoFileListCtrl.h"

#include "catalogue/CRecordingCatalog.h"
#include "common/WindowMessages.h"
#include "controls/lists/ListTexts.h"

namespace {

QStringList FileTitles(const ListTextLookup& text) {
    QStringList titles;
    // Without a lookup every title is an empty string, but all six columns still exist.
    for (int id : {121, 122, 118, 123, 120, 124}) titles << (text ? text(id) : QString());
    return titles;
}

}  // namespace

CTarvoFileListCtrl::CTarvoFileListCtrl(QWidget* parent, const ListTextLookup& text)
    : CTarvoListCtrlBase(parent, FileTitles(text), false, 300, WindowMessage::kOpenFile) {
    setObjectName(QStringLiteral("fileList"));
}

void CTarvoFileListCtrl::ShowRecordings(const CRecordingCatalog& catalog) {
    DeleteAllRows();
    for (const FileRow& r : catalog.Rows()) {
        const RecordingEntry& e = catalog.Entries()[size_t(r.entryIndex)];
        AddFileRow(r.groupIndex, r.indexInGroup, e.ShownFolder(), e.fileName, r.durationMs, r.fileSize,
                   e.lockFlags, e.info.startTime);
    }
}

void CTarvoFileListCtrl::DeleteAllRows() { ClearRows(); }

bool CTarvoFileListCtrl::AddFileRow(int groupIndex, int indexInGroup, const std::string& folder,
                                    const std::string& fileName, uint32_t durationMs, uint64_t fileSize,
                                    int lockFlags, int64_t startTime) {
    // Cells are the group and index such as "G3-7", file name, start and end clock time, size and
    // folder; the end adds whole seconds only, so 90500 ms adds 90 s.
    return AppendRow({QStringLiteral("G%1-%2").arg(groupIndex).arg(indexInGroup), QString::fromStdString(fileName),
                      LocalTimeText(startTime, "%H:%M:%S"),
                      LocalTimeText(startTime + static_cast<int64_t>(durationMs / 1000), "%H:%M:%S"),
                      SizeText(fileSize), QString::fromStdString(folder)},
                     lockFlags);
}

void CTarvoFileListCtrl::SetCurrentHighlight(int row, bool on) { Highlight(row, on); }

void CTarvoFileListCtrl::EnsureVisible(int row) { ScrollToRow(row); }
