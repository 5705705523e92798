// The pages' way back to the program: one object on a QWebChannel. It carries numbers only and passes
// on nothing that is not a finite number.
#pragma once

#include <QJsonValue>
#include <QObject>

class CMapChannel : public QObject {
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "velidor";

    using QObject::QObject;

    // From the page: a click chose point `index` of drive line `driveId`.
    Q_INVOKABLE void driveClicked(const QJsonValue& driveId, const QJsonValue& index);
    // From the page: it has loaded and holds no drive line yet.
    Q_INVOKABLE void pageReady() { emit pageAsksForDrive(); }

signals:
    void drivePointChosen(double driveId, double index);
    void pageAsksForDrive();
    // A call that carried something other than two finite numbers.
    void malformedMessage();
};
