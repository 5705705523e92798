/*
 * Builds the export folders below the user's documents folder, as QStandardPaths reports it, and
 * makes each folder with every missing parent.
 */
#include "app/KmlFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool GetKmlFolder(QString& folder) {
    return GetKmlFolderIn(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), folder);
}

bool GetKmlFolderIn(const QString& documents, QString& folder) {
    folder.clear();
    if (documents.isEmpty()) return false;
    folder = documents;
    // The slash is added only when missing, so "/home/u/Documents" becomes
    // "/home/u/Documents/Velidor/KML/".
    if (!folder.endsWith(u'/')) folder += u'/';
    folder += QStringLiteral("Velidor/KML/");
    // An existing folder returns true without calling mkpath.
    if (QFileInfo(folder).isDir()) return true;
    // The isDir check after mkpath confirms that a directory, not a file, stands at the path.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

bool GetClipsFolder(QString& folder) {
    folder.clear();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) return false;
    // This function takes no documents override and always calls mkpath.
    folder = documents + (documents.endsWith(u'/') ? "" : "/") + QStringLiteral("Velidor/Clips/");
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}
