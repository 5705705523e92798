/*
 * Sets the program's application and desktop-file names, and finds its own file name, falling back
 * to "norvik" when that name is empty.
 */
#include "app/ApplicationNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

void SetApplicationNames() {
    QGuiApplication::setApplicationName(QStringLiteral("norvik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("norvik"));
}

QString ProgramName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("norvik") : name;
}
