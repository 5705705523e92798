// The file list: one row per recording, with the padlock; wider than the control, so it scrolls.
#pragma once

#include "catalogue/CatalogueViews.h"
#include "controls/lists/CTarvoListCtrlBase.h"

class CTarvoFileListCtrl : public CTarvoListCtrlBase, public IFileListView {
    Q_OBJECT
public:
    // Double clicks go to parent as kOpenFile.
    // text gives the column titles by string id (the settings' texts); without it they are empty.
    explicit CTarvoFileListCtrl(QWidget* parent, const ListTextLookup& text = {});

    void DeleteAllRows() override;
    bool AddFileRow(int groupIndex, int indexInGroup, const std::string& folder, const std::string& fileName,
                    uint32_t durationMs, uint64_t fileSize, int lockFlags, int64_t startTime) override;
    void SetCurrentHighlight(int row, bool on) override;
    void EnsureVisible(int row) override;
    void SetEventMark(int row, bool on) override { Model()->SetEventMark(row, on); }
};
