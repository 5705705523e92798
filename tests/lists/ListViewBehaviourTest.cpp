// What the lists do on their own: double clicks, refills, check boxes, padlocks, the highlight and
// the column widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTest>

#include "common/WindowMessages.h"
#include "controls/CGdiPlusBitmap.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "tests/lists/ListTestSupport.h"

namespace {

// Lock flags cycle through 0 to 3 by g % 4, and each start time is one minute after the previous
// one.
void AddGroups(CTarvoGroupListCtrl& list, int count) {
    for (int g = 0; g < count; ++g)
        ASSERT_TRUE(list.AddGroupRow(g, "1080P HD", 60000, 2097152, g % 4, July30(10, g, 0)));
}

void AddFiles(CTarvoFileListCtrl& list, int count) {
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(list.AddFileRow(0, i, "/card/", "FILE000" + std::to_string(i) + ".MOV", 60000, 2097152, 0,
                                    July30(10, i, 0)));
}

// A shown 700x400 recorder parent gives the lists real geometry, painting and mouse delivery,
// which visualRect, grabs and QTest clicks need.
struct Shown {
    MessageRecorder parent;
    Shown() {
        parent.resize(700, 400);
        parent.show();
    }
};

template <class List>
void DoubleClickAt(List& list, QPoint at) {
    // Item views receive mouse events on their viewport, so the double click is sent there, with
    // coordinates in viewport space.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A double click sends kOpenGroup or kOpenFile with the row as wParam, or -1 when it lands below
// the last row.
TEST(ListDoubleClick, SendsOpenMessageWithRowOrMinusOne) {
    Shown w;
    auto* groups = new CTarvoGroupListCtrl(&w.parent);
    auto* files = new CTarvoFileListCtrl(&w.parent);
    groups->setGeometry(0, 0, 600, 200);
    files->setGeometry(0, 200, 600, 200);
    groups->show();
    files->show();
    AddGroups(*groups, 2);
    AddFiles(*files, 2);

    struct Case {
        CTarvoListCtrlBase* list;
        int row;  // -1: below the last row
        int code;
    };
    const Case cases[] = {
        {groups, 1, WindowMessage::kOpenGroup}, {groups, 0, WindowMessage::kOpenGroup},
        {groups, -1, WindowMessage::kOpenGroup}, {files, 1, WindowMessage::kOpenFile},
        {files, -1, WindowMessage::kOpenFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Clearing first lets each case check exactly the one message its own double click
        // produced.
        w.parent.messages.clear();
        QPoint at;
        if (c.row >= 0) {
            // Column 2: clear of the check box, which eats a double click.
            at = c.list->visualRect(c.list->Model()->index(c.row, 2)).center();
        } else {
            const QRect last = c.list->visualRect(c.list->Model()->index(c.list->RowCount() - 1, 2));
            // A point 20 pixels below the last row's bottom, still inside the viewport as asserted
            // next, hits empty space rather than any row.
            at = QPoint(last.center().x(), last.bottom() + 20);
            ASSERT_LT(at.y(), c.list->viewport()->height());
        }
        DoubleClickAt(*c.list, at);
        ASSERT_EQ(w.parent.messages.size(), 1u);
        EXPECT_EQ(w.parent.messages[0].first, c.code);
        EXPECT_EQ(w.parent.messages[0].second, c.row);
    }
}

TEST(GroupList, RefillDropsChecksAndSelection) {
    Shown w;
    auto* groups = new CTarvoGroupListCtrl(&w.parent);
    groups->setGeometry(0, 0, 600, 300);
    groups->show();
    AddGroups(*groups, 3);
    auto* model = groups->Model();
    ASSERT_TRUE(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // Row 0 is checked and row 2 selected, which shows that checking and selecting are separate
    // states.
    groups->selectionModel()->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    struct Probe {
        int row;
        bool checked, selected;
    };
    for (const Probe& p : {Probe{0, true, false}, Probe{1, false, false}, Probe{2, false, true}}) {
        EXPECT_EQ(groups->IsRowChecked(p.row), p.checked) << p.row;
        EXPECT_EQ(groups->IsRowSelected(p.row), p.selected) << p.row;
    }
    // Rows that do not exist are neither.
    EXPECT_FALSE(groups->IsRowChecked(3));
    // Indexes outside the rows, such as 3 or -1, count as neither checked nor selected.
    EXPECT_FALSE(groups->IsRowSelected(-1));

    // After DeleteAllRows and a refill, the new rows at the same indexes start unchecked and
    // unselected.
    groups->DeleteAllRows();
    EXPECT_EQ(groups->RowCount(), 0);
    AddGroups(*groups, 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(groups->IsRowChecked(r)) << r;
        EXPECT_FALSE(groups->IsRowSelected(r)) << r;
    }
}

TEST(GroupList, ClickOnCheckBoxChecksRow) {
    Shown w;
    auto* groups = new CTarvoGroupListCtrl(&w.parent);
    groups->setGeometry(0, 0, 600, 300);
    groups->show();
    AddGroups(*groups, 2);
    const QRect cell = groups->visualRect(groups->Model()->index(1, 0));
    // The indicator sits at the left of the first cell.
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 10, cell.center().y()));
    EXPECT_TRUE(groups->IsRowChecked(1));
    EXPECT_FALSE(groups->IsRowChecked(0));
    // Only the group list has check boxes.
    CTarvoFileListCtrl files(nullptr);
    AddFiles(files, 1);
    EXPECT_FALSE(files.Model()->index(0, 0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(files.Model()->flags(files.Model()->index(0, 0)) & Qt::ItemIsUserCheckable);
}

// The icon is rendered at 24x24 in ARGB32, so its pixels can be compared one by one with the
// strip.
QImage IconImage(const QVariant& v) {
    return v.value<QIcon>().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ListPadlocks, IconPerLockFlags) {
    // The 96x24 strip holds four 24-pixel frames, one for each lock-flags value from 0 to 3.
    CGdiPlusBitmapResource strip(158, CGdiPlusBitmapResource::kTypeBitmap);
    ASSERT_FALSE(strip.IsNull());
    const QImage source = strip.Image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(source.size(), QSize(96, 24));

    CTarvoGroupListCtrl groups(nullptr);
    CTarvoFileListCtrl files(nullptr);
    for (int flags = 0; flags < 4; ++flags) {
        ASSERT_TRUE(groups.AddGroupRow(flags, "720P", 1000, 1, flags, 0));
        ASSERT_TRUE(files.AddFileRow(0, flags, "/", "FILE0001.MOV", 1000, 1, flags, 0));
    }
    for (int flags = 0; flags < 4; ++flags) {
        SCOPED_TRACE(flags);
        const QImage icon = IconImage(groups.Model()->index(flags, 0).data(Qt::DecorationRole));
        ASSERT_EQ(icon.size(), QSize(24, 24));
        // Both lists give an identical padlock image for the same flags.
        EXPECT_EQ(icon, IconImage(files.Model()->index(flags, 0).data(Qt::DecorationRole)));
        // Magenta and transparent pixels of the strip stay clear; the others are the strip's own.
        int opaque = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                // The frame for a flags value starts at x = flags * 24; flags 2, for example,
                // reads strip columns 48 to 71.
                const QColor s = source.pixelColor(flags * 24 + x, y);
                const QColor i = icon.pixelColor(x, y);
                // Magenta pixels are the strip's transparent key, so they must come out with alpha
                // 0, like pixels that are already transparent.
                if ((s.rgb() & 0xFFFFFF) == 0xFF00FF || s.alpha() == 0) {
                    EXPECT_EQ(i.alpha(), 0) << x << "," << y;
                } else if (s.alpha() == 255) {
                    EXPECT_EQ(i.rgba(), s.rgba()) << x << "," << y;
                    ++opaque;
                } else {
                    // Semi-transparent pixels may differ by up to 2 in alpha, which allows for
                    // rounding.
                    EXPECT_NEAR(i.alpha(), s.alpha(), 2) << x << "," << y;
                }
            }
        // The flags 0 frame has no opaque pixels, so an unlocked row shows no padlock; each locked
        // frame has more than 24.
        if (flags == 0)
            EXPECT_EQ(opaque, 0);
        else
            EXPECT_GT(opaque, 24);
        // Icons only in the first column.
        EXPECT_FALSE(groups.Model()->index(flags, 1).data(Qt::DecorationRole).isValid());
    }
    // Neighbouring lock values give different icons, not one shared padlock.
    EXPECT_NE(IconImage(groups.Model()->index(1, 0).data(Qt::DecorationRole)),
              IconImage(groups.Model()->index(2, 0).data(Qt::DecorationRole)));
    EXPECT_NE(IconImage(groups.Model()->index(2, 0).data(Qt::DecorationRole)),
              IconImage(groups.Model()->index(3, 0).data(Qt::DecorationRole)));
}

// The letters ("G", "M", both) tell the padlocks apart by shape, not only by colour: the dark strokes on
// each padlock's body form a different pattern.
TEST(ListPadlocks, EachCarriesItsLetters) {
    CTarvoGroupListCtrl groups(nullptr);
    for (int flags = 0; flags < 4; ++flags) ASSERT_TRUE(groups.AddGroupRow(flags, "720P", 1000, 1, flags, 0));
    std::vector<std::vector<bool>> strokes;
    for (int flags = 1; flags < 4; ++flags) {
        const QImage icon = IconImage(groups.Model()->index(flags, 0).data(Qt::DecorationRole));
        std::vector<bool> dark;
        int count = 0;
        // The window from x 4 to 19 and y 11 to 21 gives 16 * 11 = 176 samples; a sample is dark
        // when it is opaque with lightness below 90.
        for (int y = 11; y < 22; ++y)
            for (int x = 4; x < 20; ++x) {
                const QColor c = icon.pixelColor(x, y);
                dark.push_back(c.alpha() == 255 && c.lightness() < 90);
                count += dark.back() ? 1 : 0;
            }
        EXPECT_GT(count, 12) << "no letter on padlock " << flags;
        strokes.push_back(dark);
    }
    // Each pair among flags 1, 2 and 3 must differ in more than 10 of the 176 samples, so the
    // letters differ in shape as well as colour.
    for (size_t a = 0; a < strokes.size(); ++a)
        for (size_t b = a + 1; b < strokes.size(); ++b) {
            int differing = 0;
            for (size_t i = 0; i < strokes[a].size(); ++i) differing += strokes[a][i] != strokes[b][i] ? 1 : 0;
            EXPECT_GT(differing, 10) << "padlocks " << a + 1 << " and " << b + 1 << " have the same letters";
        }
}

TEST(ListHighlight, DistinctFromSelectionAndPlainRows) {
    Shown w;
    auto* files = new CTarvoFileListCtrl(&w.parent);
    files->setGeometry(0, 0, 600, 300);
    files->show();
    AddFiles(*files, 4);
    files->SetCurrentHighlight(1, true);
    files->selectionModel()->select(files->Model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // An out-of-range row is ignored and leaves row 1's highlight in place.
    files->SetCurrentHighlight(9, true);  // no such row: ignored
    EXPECT_TRUE(files->IsRowHighlighted(1));
    EXPECT_FALSE(files->IsRowHighlighted(2));
    // The highlight also makes the row's text bold, here checked in column 3.
    EXPECT_TRUE(files->Model()->index(1, 3).data(Qt::FontRole).value<QFont>().bold());

    const QImage shot = files->viewport()->grab().toImage();
    const auto background = [&](int row) {
        // The right end of the first cell, past its short text.
        const QRect cell = files->visualRect(files->Model()->index(row, 0));
        // The sample lies 4 pixels inside the first cell's right edge, past its short text, so it
        // reads the row's background.
        return shot.pixelColor(cell.right() - 4, cell.center().y()).rgb();
    };
    const QRgb plain = background(0), highlighted = background(1), selected = background(2);
    EXPECT_NE(plain, highlighted);
    EXPECT_NE(plain, selected);
    EXPECT_NE(highlighted, selected);
    EXPECT_EQ(plain, background(3));
    // A plain row's grey value stays below 40, so it is drawn on the dark skin rather than in a
    // light system colour.
    EXPECT_LT(qGray(plain), 40);  // the dark skin

    // Off again: the row looks plain.
    files->SetCurrentHighlight(1, false);
    // Switching the highlight off makes row 1's background equal to the plain colour again.
    EXPECT_EQ(files->viewport()->grab().toImage().pixelColor(
                  files->visualRect(files->Model()->index(1, 0)).right() - 4,
                  files->visualRect(files->Model()->index(1, 0)).center().y()).rgb(),
              plain);
}

// The expected widths are a fifth of the width per group column (600 gives 120, 455 gives 91) and
// three tenths per file column (600 gives 180), so the six file columns together are wider than
// the control.
TEST(ListColumns, WidthsFollowTheControlsWidth) {
    struct Case {
        bool group;
        int width;
        int columns, columnWidth;
    };
    for (const Case& c : {Case{true, 600, 5, 120}, Case{false, 600, 6, 180}, Case{true, 455, 5, 91}}) {
        MessageRecorder parent;
        CTarvoListCtrlBase* list = c.group ? static_cast<CTarvoListCtrlBase*>(new CTarvoGroupListCtrl(&parent))
                                           : new CTarvoFileListCtrl(&parent);
        // Starting at zero size makes the next setGeometry a real resize of a shown control.
        list->setGeometry(0, 0, 0, 0);
        parent.show();
        list->setGeometry(0, 0, c.width, 200);
        QApplication::processEvents();
        ASSERT_EQ(list->Model()->columnCount(), c.columns);
        for (int col = 0; col < c.columns; ++col) EXPECT_EQ(list->columnWidth(col), c.columnWidth) << col;
        // Doubling the width doubles every column, and restoring it shrinks them back, so the
        // widths follow the control both ways.
        list->setGeometry(0, 0, c.width * 2, 200);  // a wider list widens its columns
        QApplication::processEvents();
        for (int col = 0; col < c.columns; ++col) EXPECT_EQ(list->columnWidth(col), 2 * c.columnWidth) << col;
        list->setGeometry(0, 0, c.width, 200);
        QApplication::processEvents();
        for (int col = 0; col < c.columns; ++col) EXPECT_EQ(list->columnWidth(col), c.columnWidth) << col;
        // Rows hold the 24-pixel icons.
        EXPECT_GE(list->verticalHeader()->defaultSectionSize(), 26);
    }
}

// A column's share narrower than its texts gives way to them: the list scrolls sideways instead, and a
// shorter text or a wider list brings the share back.
TEST(ListColumns, NoColumnNarrowerThanItsTexts) {
    Shown w;
    auto* files = new CTarvoFileListCtrl(&w.parent);
    files->setGeometry(0, 0, 240, 200);
    files->show();
    QApplication::processEvents();
    // Three tenths of 240 is 72, the share of each file column before any text needs more.
    ASSERT_EQ(files->columnWidth(1), 72);
    const std::string name = "NORM0001_LONG_DRIVE_NAME.MOV";
    ASSERT_TRUE(files->AddFileRow(0, 0, "/card/DCIM/MOVIE/", name, 60000, 2097152, 0, July30(10, 0, 0)));
    QApplication::processEvents();
    const int nameWidth = files->fontMetrics().horizontalAdvance(QString::fromStdString(name));
    // The long name and folder widen their columns past their texts, while the short time column
    // keeps its 72-pixel share.
    EXPECT_GT(files->columnWidth(1), nameWidth);
    EXPECT_GT(files->columnWidth(5), files->fontMetrics().horizontalAdvance(QStringLiteral("/card/DCIM/MOVIE/")));
    EXPECT_EQ(files->columnWidth(2), 72);  // "10:00:00" fits its share
    // The widened columns exceed the control, so the horizontal scroll bar appears.
    EXPECT_TRUE(files->horizontalScrollBar()->isVisible());
    files->DeleteAllRows();
    QApplication::processEvents();
    // Once the long texts are gone, the name column returns to its 72-pixel share.
    EXPECT_EQ(files->columnWidth(1), 72);
}

TEST(ListScrolling, EnsureVisibleBringsRowIntoView) {
    Shown w;
    auto* files = new CTarvoFileListCtrl(&w.parent);
    files->setGeometry(0, 0, 500, 150);
    files->show();
    // Forty rows in a 150-pixel-high list put row 35 out of view, as asserted next.
    AddFiles(*files, 40);
    const auto visible = [&](int row) {
        return files->viewport()->rect().contains(files->visualRect(files->Model()->index(row, 0)));
    };
    ASSERT_FALSE(visible(35));
    files->EnsureVisible(35);
    EXPECT_TRUE(visible(35));
    files->EnsureVisible(2);
    EXPECT_TRUE(visible(2));
    // Asking for a row that does not exist leaves the scroll position as it was.
    files->EnsureVisible(99);  // no such row: stays where it is
    EXPECT_TRUE(visible(2));
}

TEST(ListNames, FoundByObjectName) {
    MessageRecorder parent;
    new CTarvoGroupListCtrl(&parent);
    new CTarvoFileListCtrl(&parent);
    // The constructors set the object names groupList and fileList, which findChild looks up.
    EXPECT_NE(parent.findChild<CTarvoGroupListCtrl*>("groupList"), nullptr);
    EXPECT_NE(parent.findChild<CTarvoFileListCtrl*>("fileList"), nullptr);
}

}  // namespace
