// What a user does and sees in the end-to-end test: clicks on real widgets and the files the program
// leaves behind (the answers given to the program's dialogs are tests/support/FakeDialogs.h).
#pragma once

#include <QAbstractItemModel>
#include <QPoint>
#include <QString>
#include <functional>
#include <string>

class QTableView;
class QWidget;

// Polls the event loop until done() holds; false after timeoutMs.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 15000);

void ClickAt(QWidget* widget, QPoint pos);
void ClickCentre(QWidget* widget);
void DoubleClickCentre(QWidget* widget);

// The list's row whose cells hold text in some column, or -1.
int RowHolding(const QAbstractItemModel& model, const QString& text);
int HighlightedRow(const QTableView& list);  // the current-recording row, or -1
// Clicks the check box of a group list row; true when its check state changed.
bool ClickCheckBox(QTableView& list, int row);

struct PngHeader {
    bool valid = false;
    int width = 0;
    int height = 0;
};
PngHeader ReadPngHeader(const QString& path);
bool SameBytes(const std::string& a, const std::string& b);
