// The group and file lists as views of the catalogue: they read it when the window tells them that it
// changed.
#pragma once

#include <vector>

class CRecordingCatalog;
class CTarvoFileListCtrl;
class CTarvoGroupListCtrl;

struct CatalogueLists {
    CTarvoGroupListCtrl* groups = nullptr;
    CTarvoFileListCtrl* files = nullptr;

    // Both lists emptied and filled again from the catalogue's groups and rows.
    void ShowListing(const CRecordingCatalog& catalog) const;
    // The highlight on the catalogue's current group and recording; scroll brings both into view.
    void ShowCurrent(const CRecordingCatalog& catalog, bool scroll) const;
    // The groups whose rows are selected or checked.
    std::vector<int> ChosenGroups() const;
};
