/*
 * Helpers for end-to-end UI tests. ScriptedUser stands in for the dialogs: it logs every message
 * as "caption: text", answers every question with true while counting those offered with cancel,
 * and hands out queued folder and save-file choices in order until the queues run out. The free
 * functions drive Qt widgets through QTest clicks and waits, find rows in models, read a PNG's
 * size from its header, compare files byte for byte and measure how bright a widget looks on
 * screen.
 */
#include "tests/e2e/UserSession.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "controls/lists/CTarvoListModel.h"

void ScriptedUser::ShowMessage(QWidget*, const QString& caption, const QString& text) {
    messages << caption + QStringLiteral(": ") + text;
}

// Only questions offered with cancel are counted. The answer is always true, and the question is
// logged like any other message.
bool ScriptedUser::AskMessage(QWidget* owner, const QString& caption, const QString& text, bool withCancel, bool) {
    if (withCancel) ++questions;
    ShowMessage(owner, caption, text);
    return true;
}

// Queued folders are handed out first in, first out; once the queue is empty the result is
// nullopt. PickSaveFile works the same way on its own queue.
std::optional<QString> ScriptedUser::PickFolder(QWidget*, const QString&, const QString&) {
    if (folders.empty()) return std::nullopt;
    QString next = folders.front();
    folders.pop_front();
    return next;
}

std::optional<QString> ScriptedUser::PickSaveFile(QWidget*, const QString&, const QString&) {
    if (saveFiles.empty()) return std::nullopt;
    QString next = saveFiles.front();
    saveFiles.pop_front();
    return next;
}

// qWaitFor keeps processing events until done returns true or the time runs out, and returns
// whether done held.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) { return QTest::qWaitFor(done, timeoutMs); }

void ClickAt(QWidget* widget, QPoint pos) { QTest::mouseClick(widget, Qt::LeftButton, {}, pos); }
void ClickCentre(QWidget* widget) { ClickAt(widget, widget->rect().center()); }
void DoubleClickCentre(QWidget* widget) {
    // A double click arrives as press, release, double-click, release.
    QTest::mouseDClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Returns the first row in which any column's display text contains the text, or -1 if none does.
int RowHolding(const QAbstractItemModel& model, const QString& text) {
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.index(r, c).data().toString().contains(text)) return r;
    return -1;
}

// Returns -1 when the view's model is not a CTarvoListModel or no row is highlighted; otherwise it
// returns the lowest highlighted row.
int HighlightedRow(const QTableView& list) {
    const auto* model = qobject_cast<const CTarvoListModel*>(list.model());
    if (!model) return -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->IsHighlighted(r)) return r;
    return -1;
}

// Builds a style option describing the cell as checkable with text and icon, asks the style where
// the check indicator sits and clicks its centre. If the style gives no valid rectangle, it clicks
// 10 px in from the cell's left edge at mid height. Returns whether the check state changed.
bool ClickCheckBox(QTableView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    // Scrolls first so that visualRect describes a cell that is actually in the viewport.
    list.scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                      QStyleOptionViewItem::HasDecoration;
    option.decorationSize = list.iconSize();
    option.text = index.data().toString();
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    const QVariant before = index.data(Qt::CheckStateRole);
    ClickAt(list.viewport(), box.isValid() ? box.center() : option.rect.topLeft() + QPoint(10, option.rect.height() / 2));
    QTest::qWait(300);  // a second click would otherwise read as a double click
    return index.data(Qt::CheckStateRole) != before;
}

// Reads only the first 24 bytes: the 8-byte PNG signature, the chunk length, the chunk type "IHDR"
// at offset 12, then width and height as big-endian 32-bit values at 16 and 20. Any failure
// returns the header as default-constructed.
PngHeader ReadPngHeader(const QString& path) {
    QFile file(path);
    PngHeader header;
    if (!file.open(QIODevice::ReadOnly)) return header;
    const QByteArray head = file.read(24);
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (head.size() < 24 || !head.startsWith(QByteArray(kSignature, 8)) || head.mid(12, 4) != "IHDR") return header;
    const auto be32 = [&](int at) {
        // Big-endian assembly; for example, bytes 00 00 05 00 give 1280.
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
               (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
    };
    header.valid = true;
    header.width = int(be32(16));
    header.height = int(be32(20));
    return header;
}

// Both files are read whole. A file that cannot be opened, or two empty files, count as not the
// same.
bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    const std::string da((std::istreambuf_iterator<char>(fa)), {});
    const std::string db((std::istreambuf_iterator<char>(fb)), {});
    return !da.empty() && da == db;
}

// Grabs the widget's area from the primary screen and samples every fourth pixel in both
// directions, counting those whose brightest channel exceeds 128; a 100x100 widget gives 625
// samples. A null grab, or no samples at all, gives 0.
double LitShareOnScreen(QWidget* widget) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
                            .toImage();
    if (shot.isNull()) return 0;
    int lit = 0, all = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4, ++all) {
            const QColor c = shot.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) > 128) ++lit;
        }
    return all ? lit / double(all) : 0;
}
