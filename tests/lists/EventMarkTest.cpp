// The file list's G-force event mark: an icon beside the padlock column, on and off by row.
#include <gtest/gtest.h>

#include <QIcon>

#include "controls/lists/CTarvoFileListCtrl.h"
#include "tests/lists/ListTestSupport.h"

namespace {

QVariant Decoration(const CTarvoFileListCtrl& list, int row, int column) {
    return list.Model()->data(list.Model()->index(row, column), Qt::DecorationRole);
}

TEST(FileListEventMark, StandsBesideThePadlockOfTheMarkedRowsOnly) {
    CTarvoFileListCtrl list(nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(list.AddFileRow(0, i, "/card/", "EVGS000" + std::to_string(i) + ".MOV", 60000, 1, 1, 0));
    const QVariant padlock = Decoration(list, 1, 0);
    IFileEventMarksView& view = list;
    view.SetEventMark(1, true);
    view.SetEventMark(7, true);  // no such row: nothing happens
    EXPECT_FALSE(Decoration(list, 0, 1).isValid());
    ASSERT_TRUE(Decoration(list, 1, 1).canConvert<QIcon>());
    EXPECT_FALSE(qvariant_cast<QIcon>(Decoration(list, 1, 1)).pixmap(12, 12).isNull());
    EXPECT_FALSE(Decoration(list, 2, 1).isValid());
    EXPECT_TRUE(list.Model()->HasEventMark(1));
    // The padlock keeps its column.
    EXPECT_EQ(qvariant_cast<QIcon>(Decoration(list, 1, 0)).cacheKey(), qvariant_cast<QIcon>(padlock).cacheKey());
    view.SetEventMark(1, false);
    EXPECT_FALSE(Decoration(list, 1, 1).isValid());
    EXPECT_FALSE(list.Model()->HasEventMark(1));
}

}  // namespace
