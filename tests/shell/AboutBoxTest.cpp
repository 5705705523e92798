// The about box: its texts, its title in the settings' language, and the two ways to open it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/CAboutDlg.h"
#include "app/ControlIds.h"
#include "controls/CGdipButton.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

// Adds nothing to ShellTest; the tests use its temporary folder m_dir, WriteIni, Window() and the
// dialogs it records in m_dialogs.
class AboutBox : public ShellTest {};

TEST_F(AboutBox, ShowsLogoTitleVersionAndTitleInTheLanguage) {
    // Each case pairs a LANGID value with the title expected for it. Every other text checked
    // below is the same in both cases, so only the window title follows the language.
    struct Case {
        QByteArray langId;
        QString title;
    } cases[] = {{"JPN", QStringLiteral("バージョン情報")}, {"ENG", QStringLiteral("&About Tarvo...")}};
    for (const Case& c : cases) {
        WriteIni("[UI]\nLANGID=" + c.langId + "\n");
        // The settings are read back from the folder just written, so each pass of the loop sees
        // its own LANGID.
        CTarvoSettings settings(m_dir.path());
        CAboutDlg about(settings, nullptr);
        EXPECT_EQ(about.windowTitle(), c.title);
        EXPECT_EQ(about.ProductTitle()->text(), QStringLiteral("Velidor"));
        EXPECT_EQ(about.Version()->text(), QStringLiteral("Version 1.23"));
        // This word is expected in Japanese even in the ENG case.
        EXPECT_EQ(about.VersionWord()->text(), QStringLiteral("バージョン"));
        EXPECT_EQ(about.OkButton()->text(), QStringLiteral("OK"));
        EXPECT_TRUE(about.OkButton()->isDefault());
        // ASSERT rather than EXPECT, so the size comparison never runs on a null pixmap.
        ASSERT_FALSE(about.Logo()->pixmap().isNull());
        EXPECT_EQ(about.Logo()->pixmap().size(), QSize(128, 128));
    }
}

TEST_F(AboutBox, HelpButtonAndTopBandMenuOpenAFreshBoxEachTime) {
    WriteIni("[UI]\nLANGID=JPN\n");
    CTarvoDlg& w = Window();
    // The first box comes from the help button, before the top band menu is built.
    w.Controls().help->click();
    // The top band's menu must hold exactly one action with a non-empty text; triggering it is the
    // second way to open the box.
    std::unique_ptr<QMenu> menu = w.BuildTopBandMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions().front()->text().isEmpty());
    menu->actions().front()->trigger();
    w.Controls().help->click();
    // Help, menu, help again: three recorded boxes prove that every opening shows its own box,
    // including a repeat of the first way.
    ASSERT_EQ(m_dialogs.dialogs.size(), 3u);
    for (const ShownDialog& d : m_dialogs.dialogs) {
        EXPECT_EQ(d.title, QStringLiteral("バージョン情報"));
        EXPECT_TRUE(d.texts.contains(QStringLiteral("Version 1.23")));
    }
}

}  // namespace
