/*
 * Fills the shared list base with one row per recording group, titled by five string ids and
 * reporting double clicks as kOpenGroup. Each row takes its resolution and start time from the
 * group's first recording, and its length, size and lock flags from the group's totals.
 * ChosenGroups merges the view's selection with the model's check marks.
 */
#include "controls/lists/CTarvoGroupListCtrl.h"

#include <QItemSelectionModel>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/ResolutionName.h"
#include "common/WindowMessages.h"
#include "controls/lists/ListTexts.h"

namespace {

QStringList GroupTitles(const ListTextLookup& text) {
    QStringList titles;
    for (int id : {116, 117, 118, 119, 120}) titles << (text ? text(id) : QString());
    return titles;
}

}  // namespace

CTarvoGroupListCtrl::CTarvoGroupListCtrl(QWidget* parent, const ListTextLookup& text)
    : CTarvoListCtrlBase(parent, GroupTitles(text), true, 200, WindowMessage::kOpenGroup) {
    setObjectName(QStringLiteral("groupList"));
}

void CTarvoGroupListCtrl::ShowGroups(const CRecordingCatalog& catalog) {
    DeleteAllRows();
    for (const RecordingGroup& g : catalog.Groups()) {
        const RecordingEntry& first = catalog.Entries()[size_t(g.firstEntry)];
        AddGroupRow(g.groupIndex, ResolutionName(first.info.width, first.info.height), g.totalDurationMs,
                    g.totalSize, g.lockFlags, first.info.startTime);
    }
}

std::vector<int> CTarvoGroupListCtrl::ChosenGroups() const {
    std::vector<int> chosen;
    // Row indexes come back ascending, each once even when a row is both selected and checked; an
    // empty result means none is chosen.
    for (int row = 0; row < RowCount(); ++row)
        if (IsRowSelected(row) || IsRowChecked(row)) chosen.push_back(row);
    return chosen;
}

void CTarvoGroupListCtrl::DeleteAllRows() { ClearRows(); }

bool CTarvoGroupListCtrl::AddGroupRow(int groupIndex, const std::string& resolution, uint64_t totalDurationMs,
                                      uint64_t totalSize, int lockFlags, int64_t startTime) {
    // Group 4, for example, shows "G4" and its start as year-month-day and clock time.
    return AppendRow({QStringLiteral("G%1").arg(groupIndex), QString::fromStdString(resolution),
                      LocalTimeText(startTime, "%Y-%m-%d %H:%M:%S"), LengthText(totalDurationMs),
                      SizeText(totalSize)},
                     lockFlags);
}

void CTarvoGroupListCtrl::SetCurrentHighlight(int row, bool on) { Highlight(row, on); }

void CTarvoGroupListCtrl::EnsureVisible(int row) { ScrollToRow(row); }

bool CTarvoGroupListCtrl::IsRowSelected(int row) const {
    // Out-of-range rows count as not selected and never reach the selection model.
    if (row < 0 || row >= RowCount()) return false;
    return selectionModel()->isRowSelected(row, QModelIndex());
}

bool CTarvoGroupListCtrl::IsRowChecked(int row) const { return Model()->IsChecked(row); }
