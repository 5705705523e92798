// The file list: one row per recording, with the padlock; wider than the control, so it scrolls.
#pragma once

#include <cstdint>
#include <string>

#include "controls/lists/CTarvoListCtrlBase.h"
#include "playback/PlaybackViews.h"

class CRecordingCatalog;

class CTarvoFileListCtrl : public CTarvoListCtrlBase, public IFileEventMarksView {
    Q_OBJECT
public:
    // Double clicks go to parent as kOpenFile.
    // text gives the column titles by string id (the settings' texts); without it they are empty.
    explicit CTarvoFileListCtrl(QWidget* parent, const ListTextLookup& text = {});

    // Empties the list and adds one row per recording of the catalogue.
    void ShowRecordings(const CRecordingCatalog& catalog);

    void DeleteAllRows();
    bool AddFileRow(int groupIndex, int indexInGroup, const std::string& folder, const std::string& fileName,
                    uint32_t durationMs, uint64_t fileSize, int lockFlags, int64_t startTime);
    void SetCurrentHighlight(int row, bool on);
    void EnsureVisible(int row);
    void SetEventMark(int row, bool on) override { Model()->SetEventMark(row, on); }
};
