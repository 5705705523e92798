#include "map/MapPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "map/core/MapCommands.h"

QString MapResourceFolder() {
    QStringList candidates;
    bool inBuildTree = true;
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        candidates << appDir + "/res" << appDir + "/../share/velidor/res";
#ifdef NORVIK_BUILD_DIR
        const QString build = QDir(QStringLiteral(NORVIK_BUILD_DIR)).canonicalPath();
        const QString here = QDir(appDir).canonicalPath();
        // Without an application instance or without NORVIK_BUILD_DIR, inBuildTree keeps its true
        // default.
        inBuildTree = !build.isEmpty() && (here == build || here.startsWith(build + '/'));
#endif
    }
#ifdef NORVIK_MAP_RES_DIR
    // Only a program run where it was built finds the source tree's pages; an installed one never does.
    if (inBuildTree) candidates << QStringLiteral(NORVIK_MAP_RES_DIR);
#endif
    for (const QString& c : candidates)
        if (QFileInfo::exists(c + "/gmap_ja.html")) return QDir(c).canonicalPath();
    return {};
}

QUrl ResolveMapUrl(const QString& address) {
    if (!address.startsWith(kMapResPrefix)) return QUrl(address);
    // sizeof counts the terminating NUL, so one is subtracted to get the prefix length.
    QString rest = address.mid(int(sizeof kMapResPrefix) - 1);
    QString query;
    if (const int q = rest.indexOf('?'); q >= 0) {
        query = rest.mid(q + 1);
        rest.truncate(q);
    }
    const QString path = QDir::cleanPath("/" + rest);
    // An empty name also cleans to "/" and is left as given.
    if (path.startsWith("/..") || path == "/") return QUrl(address);  // stays inside the page folder
    QUrl url;
    url.setScheme(kMapScheme);
    url.setHost(kMapHost);
    url.setPath(path);
    if (!query.isEmpty()) url.setQuery(query, QUrl::StrictMode);
    return url;
}

QString MapPageAddress(int mapType, const QString& googleKey) {
    if (mapType == kMapChina) return MapPageUrl(kMapChina);
    if (googleKey.isEmpty()) return kOsmPageUrl;
    // The key is percent-encoded, so an '&' or '=' in it cannot add query fields.
    return QString(MapPageUrl(kMapGoogle)) + "?key=" + QString::fromLatin1(QUrl::toPercentEncoding(googleKey));
}
