// The window's lists as the features that change the catalogue see them: after a scan, a delete or a
// change of the current recording the lists read the catalogue again; an empty catalogue also empties
// the G-sensor curve.
#pragma once

#include <vector>

#include "controls/lists/CatalogueLists.h"

class CGSensorCtrl;
class CRecordingCatalog;
struct MainWindowControls;

class CatalogueListing {
public:
    CatalogueListing(const MainWindowControls& controls, const CRecordingCatalog& catalog);

    // Both lists filled afresh from the catalogue.
    void ShowListing() const;
    // The highlight on the current group and recording; scroll brings both into view.
    void ShowCurrent(bool scroll) const;
    // The groups whose rows are selected or checked.
    std::vector<int> ChosenGroups() const { return m_lists.ChosenGroups(); }

private:
    CatalogueLists m_lists;
    CGSensorCtrl& m_curve;
    const CRecordingCatalog& m_catalog;
};
