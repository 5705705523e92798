/*
 * Checks that the map pages folder holds osm.html and that every language row has an About text,
 * printing each finding to stdout. The result is 0 only when everything was found.
 */
#include "app/SelfCheck.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "app/Languages.h"
#include "app/TextIds.h"
#include "map/MapPages.h"

namespace {

// Tries the full locale first, then the part before the first underscore, so a table kept under
// the language alone also counts.
bool HasOwnTable(const LanguageRow& row) {
    const QString own = QLatin1String(row.locale);
    return !TableText(own, TextId::kAboutItem).isEmpty() ||
           !TableText(own.section(u'_', 0, 0), TextId::kAboutItem).isEmpty();
}

}  // namespace

int RunSelfCheck() {
    bool ok = true;
    const QString pages = MapResourceFolder();
    if (pages.isEmpty() || !QFileInfo::exists(pages + "/osm.html")) {
        std::printf("map pages: not found\n");
        ok = false;
    } else {
        std::printf("map pages: %s\n", qPrintable(pages));
    }
    int found = 0;
    for (const LanguageRow& row : kLanguageTable) {
        if (HasOwnTable(row))
            ++found;
        else
            std::printf("translation missing: %s (%s)\n", row.code, row.locale);
    }
    std::printf("translations: %d of %zu\n", found, kLanguageTable.size());
    if (found != int(kLanguageTable.size())) ok = false;
    std::fflush(stdout);
    return ok ? 0 : 1;
}
