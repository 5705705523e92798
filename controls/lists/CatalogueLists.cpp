/*
 * Forwards catalogue refreshes to whichever lists are set. A null pointer skips that list, and
 * ChosenGroups returns an empty vector when there is no group list.
 */
#include "controls/lists/CatalogueLists.h"

#include "catalogue/CRecordingCatalog.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"

void CatalogueLists::ShowListing(const CRecordingCatalog& catalog) const {
    if (groups) groups->ShowGroups(catalog);
    if (files) files->ShowRecordings(catalog);
}

void CatalogueLists::ShowCurrent(const CRecordingCatalog& catalog, bool scroll) const {
    if (groups) groups->ShowCurrentRow(catalog.CurrentGroup(), scroll);
    if (files) files->ShowCurrentRow(catalog.CurrentEntry(), scroll);
}

std::vector<int> CatalogueLists::ChosenGroups() const {
    return groups ? groups->ChosenGroups() : std::vector<int>{};
}
