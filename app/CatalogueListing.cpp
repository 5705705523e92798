/*
 * Ties the group and file lists and the G-sensor curve to one catalogue and refreshes them on
 * request.
 */
#include "app/CatalogueListing.h"

#include "app/MainWindowControls.h"
#include "catalogue/CRecordingCatalog.h"
#include "controls/CGSensorCtrl.h"

CatalogueListing::CatalogueListing(const MainWindowControls& controls, const CRecordingCatalog& catalog)
    : m_lists{controls.groupList, controls.fileList}, m_curve(*controls.curve), m_catalog(catalog) {}

void CatalogueListing::ShowListing() const {
    m_lists.ShowListing(m_catalog);
    // Only an empty catalogue resets the curve: its samples are cleared, its position set to 0,
    // and it is repainted.
    if (!m_catalog.IsEmpty()) return;
    m_curve.ClearSamples();
    m_curve.SetPosition(0);
    m_curve.Repaint();
}

void CatalogueListing::ShowCurrent(bool scroll) const { m_lists.ShowCurrent(m_catalog, scroll); }
