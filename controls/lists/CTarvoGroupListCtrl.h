// The group list: one row per group of continuous recording, with a check box and the padlock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/lists/CTarvoListCtrlBase.h"

class CRecordingCatalog;

class CTarvoGroupListCtrl : public CTarvoListCtrlBase {
    Q_OBJECT
public:
    // Double clicks go to parent as kOpenGroup.
    // text gives the column titles by string id (the settings' texts); without it they are empty.
    explicit CTarvoGroupListCtrl(QWidget* parent, const ListTextLookup& text = {});

    // Empties the list and adds one row per group of the catalogue.
    void ShowGroups(const CRecordingCatalog& catalog);
    // The rows selected or checked, in row order: the groups SAVE, DEL and LOCK act on.
    std::vector<int> ChosenGroups() const;

    void DeleteAllRows();
    bool AddGroupRow(int groupIndex, const std::string& resolution, uint64_t totalDurationMs,
                     uint64_t totalSize, int lockFlags, int64_t startTime);
    void SetCurrentHighlight(int row, bool on);
    void EnsureVisible(int row);
    bool IsRowSelected(int row) const;
    bool IsRowChecked(int row) const;
};
