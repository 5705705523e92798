#include "app/ApplicationNames.h"

#include <QGuiApplication>

void SetApplicationNames() {
    QGuiApplication::setApplicationName(QStringLiteral("norvik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("norvik"));
}
