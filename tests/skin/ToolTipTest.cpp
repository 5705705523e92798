/*
 * Tests the tooltip table and the tooltip control that SetupToolTips fills from it. The table
 * pairs each control id with a text id in registration order, while the control's entries follow
 * the separate kToolTipEntryOrder. The ToolTips fixture puts one plain widget per table row into a
 * window, hands SetupToolTips a lookup from id to widget, and shows a tip by sending Qt's own
 * tooltip request to a widget. Further tests check which input events count as relayed, and how a
 * relayed click, key press or move away hides the shown balloon.
 */
#include "app/Languages.h"
#include "app/TextIds.h"
#include "controls/CKeldaToolTipCtrl.h"
#include "app/ToolTipTable.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

TEST(ToolTipTable, ToolsAreRegisteredInOrderWithTheirTexts) {
    // Pairs of control id and text id, in the table's own order.
    const std::vector<std::pair<int, int>> expected = {
        {57670, 198}, {1013, 182}, {1045, 195}, {1017, 186}, {1025, 193}, {1023, 191}, {1026, 194}, {1021, 189},
        {1024, 192},  {4, 196},    {1044, 197}, {1001, 179}, {1015, 134}, {1005, 181}, {1068, 204}, {1006, 180},
        {1016, 185},  {1046, 188}, {1019, 187}, {1056, 199}, {1052, 137}, {1059, 138}, {1060, 139}};
    ASSERT_EQ(kToolTipTable.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kToolTipTable[i].ctrlId, expected[i].first) << "row " << i;
        EXPECT_EQ(kToolTipTable[i].textId, expected[i].second) << "row " << i;
    }
}

TEST(ToolTipTable, EntriesFollowTheirOwnOrder) {
    // The entry order differs from the table's only in 1068, which moves from after 1005 to the
    // end.
    const std::array<int, 23> expected = {57670, 1013, 1045, 1017, 1025, 1023, 1026, 1021, 1024, 4,    1044, 1001,
                                          1015,  1005, 1006, 1016, 1046, 1019, 1056, 1052, 1059, 1060, 1068};
    EXPECT_EQ(kToolTipEntryOrder, expected);
}

class ToolTips : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(640, 400);
        int x = 0;
        for (const ToolTipRow& row : kToolTipTable) {
            auto* control = new QWidget(window.get());
            // Ten 50 by 50 controls per row on a 60-pixel grid, so the 23 controls fill three
            // rows. For example, the twelfth (x = 11) lands at (60, 60).
            control->setGeometry((x % 10) * 60, (x / 10) * 60, 50, 50);
            controls[row.ctrlId] = control;
            ++x;
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The English lookup given here is separate from the language that Setup passes to
        // SetupToolTips.
        tips = std::make_unique<CKeldaToolTipCtrl>(window.get(), English);
    }

    static QString English(int id) { return LanguageText(kLanguageEnglish, id); }
    // Returns null for an id with no widget, such as one a test erased; SetupToolTips then
    // registers no window for it.
    QWidget* Control(int id) const {
        auto found = controls.find(id);
        return found != controls.end() ? found->second : nullptr;
    }
    // The language only changes the text lookup; the widgets always come from the controls map.
    void Setup(int language) {
        SetupToolTips(*tips, [this](int id) { return Control(id); },
                      [language](int id) { return LanguageText(language, id); });
    }
    // Qt's own tooltip request, as it comes after the wake-up delay.
    bool Hover(QWidget* tool) {
        // The local point (5, 5) lies inside every 50 by 50 control.
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), tool->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(tool, &event);
        // sendEvent delivers the request synchronously, so visibility can be read straight after.
        return tips->IsTipVisible();
    }

    std::unique_ptr<QWidget> window;
    std::map<int, QWidget*> controls;
    std::unique_ptr<CKeldaToolTipCtrl> tips;
};

TEST_F(ToolTips, SetupRegistersEveryToolWithTheGreenTick) {
    Setup(kLanguageEnglish);
    // Each of the 23 table rows has a widget here, so each is registered as a tool window.
    EXPECT_EQ(tips->m_toolWindows.size(), 23u);
    ASSERT_EQ(tips->m_entries.size(), 23u);
    for (size_t i = 0; i < tips->m_entries.size(); ++i) {
        EXPECT_EQ(tips->m_entries[i].ctrlId, kToolTipEntryOrder[i]);
        EXPECT_EQ(tips->m_entries[i].descriptionId, 0u);
        EXPECT_EQ(tips->m_entries[i].iconId, 161u);
    }
    EXPECT_EQ(ControlIdOf(Control(1015)), 1015);
}

TEST_F(ToolTips, HoveringPlayShowsItsTextAndTheTickWithoutDescription) {
    Setup(kLanguageEnglish);
    ASSERT_TRUE(Hover(Control(1015)));
    EXPECT_EQ(tips->m_nCurrentCtrlId, 1015);
    EXPECT_EQ(tips->CurrentText(), QStringLiteral("Play/Pause video"));
    EXPECT_TRUE(tips->CurrentDescription().isEmpty());
    const QImage icon = tips->CurrentIcon();
    ASSERT_FALSE(icon.isNull());
    // Dividing by the device pixel ratio checks a 32 by 32 logical icon at any screen scale.
    EXPECT_EQ(icon.size() / icon.devicePixelRatio(), QSize(32, 32));
    // A point a fifth of the way across and halfway down is expected to lie on the tick, with
    // green more than 60 above red.
    const QRgb centreLeft = icon.pixel(icon.width() / 5, icon.height() / 2);
    EXPECT_GT(qGreen(centreLeft), qRed(centreLeft) + 60) << "the tick is green";
}

struct LanguageCase {
    int language;
    int ctrlId;
    int textId;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << "language " << c.language << ", control " << c.ctrlId;
}

// Each parameter sets the language, hovers one control and compares the tip with that language's
// text.
class ToolTipLanguage : public ToolTips, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ToolTipLanguage, TextComesFromTheLanguageInUse) {
    const LanguageCase c = GetParam();
    Setup(c.language);
    ASSERT_TRUE(Hover(Control(c.ctrlId)));
    const QString expected = LanguageText(c.language, c.textId);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(tips->CurrentText(), expected);
    // Outside English the text must also differ from the English one, so a fall-back to English
    // fails.
    if (c.language != kLanguageEnglish) {
        EXPECT_NE(tips->CurrentText(), English(c.textId)) << "a translated text, not the English one";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolTipLanguage,
                         ::testing::Values(LanguageCase{kLanguageEnglish, 1068, TextId::kTipSlower},
                                           LanguageCase{kLanguageJapanese, 1015, TextId::kTipPlay},
                                           LanguageCase{kLanguageJapanese, 1045, TextId::kTipClose},
                                           LanguageCase{LanguageIndexForCode(QStringLiteral("GER")), 1001,
                                                        TextId::kTipOpen}));

TEST_F(ToolTips, EnglishTextsOfSomeTools) {
    Setup(kLanguageEnglish);
    const std::pair<int, const char*> rows[] = {
        {57670, "About"}, {1019, "Volume"}, {1056, "Change Speed Unit KPH/MPH."}, {1060, "Set Large Window Size."},
        {1068, "Play slower"}};
    for (const auto& [id, text] : rows) {
        ASSERT_TRUE(Hover(Control(id))) << id;
        EXPECT_EQ(tips->CurrentText(), QString::fromLatin1(text));
    }
}

TEST_F(ToolTips, ToolWithoutEntryHasNoIconAndKeepsThePreviousDescription) {
    Setup(kLanguageEnglish);
    // Entry 0 belongs to 57670, the first id in kToolTipEntryOrder.
    tips->m_entries[0].descriptionId = TextId::kTipVolume;  // 57670 gets a description
    ASSERT_TRUE(Hover(Control(57670)));
    EXPECT_EQ(tips->CurrentDescription(), QStringLiteral("Volume"));
    QWidget extra(window.get());
    // 777 is in neither list, so the added tool has no entry: it gets no icon, and the description
    // from the previous hover stays.
    SetControlId(&extra, 777);
    tips->AddToolWindow(&extra, QStringLiteral("Extra"));
    ASSERT_TRUE(Hover(&extra));
    EXPECT_EQ(tips->CurrentText(), QStringLiteral("Extra"));
    EXPECT_TRUE(tips->CurrentIcon().isNull());
    EXPECT_EQ(tips->CurrentDescription(), QStringLiteral("Volume"));
    ASSERT_TRUE(Hover(Control(1015)));
    EXPECT_TRUE(tips->CurrentDescription().isEmpty()) << "an entry with description 0 clears it";
}

TEST_F(ToolTips, MissingControlsAreSkipped) {
    // Removing a widget before set-up leaves 22 tool windows but still 23 entries, since the
    // entries come from the order list whatever widgets exist.
    controls.erase(1019);
    Setup(kLanguageEnglish);
    EXPECT_EQ(tips->m_toolWindows.size(), 22u);
    EXPECT_EQ(tips->m_entries.size(), 23u);
}

TEST_F(ToolTips, RemovingToolsUnregistersThem) {
    Setup(kLanguageEnglish);
    tips->RemoveToolWindow(Control(1015));
    EXPECT_EQ(tips->m_toolWindows.size(), 22u);
    EXPECT_FALSE(Hover(Control(1015)));
    tips->RemoveAllToolWindows();
    EXPECT_TRUE(tips->m_toolWindows.empty());
    EXPECT_FALSE(Hover(Control(1001)));
    // After all tools are removed, a second set-up registers the full set again.
    Setup(kLanguageEnglish);
    EXPECT_EQ(tips->m_toolWindows.size(), 23u) << "set-up can run again";
    EXPECT_TRUE(Hover(Control(1001)));
}

TEST_F(ToolTips, DestroyedToolLeavesNoDanglingWindow) {
    Setup(kLanguageEnglish);
    // Deleting the widget, without any call to RemoveToolWindow, must drop it from the registered
    // windows.
    delete Control(1016);
    controls.erase(1016);
    EXPECT_EQ(tips->m_toolWindows.size(), 22u);
    tips->RemoveAllToolWindows();
    EXPECT_TRUE(tips->m_toolWindows.empty());
}

TEST(ToolTipRelay, OnlyTheListedInputEventsAreRelayed) {
    const QPointF at(1, 1);
    // Each case owns its event through a unique_ptr, so events of mixed types can share one list
    // and are freed with it.
    struct Case {
        std::unique_ptr<QEvent> event;
        bool relayed;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier), true});
    cases.push_back({std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier), true});
    cases.push_back({std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier), false});
    // Presses and releases of the left, right and middle buttons are relayed. The back button,
    // double clicks, the wheel, key releases and paint events are not.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        for (auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            cases.push_back({std::make_unique<QMouseEvent>(type, at, at, button, button, Qt::NoModifier), true});
    cases.push_back({std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::BackButton,
                                                   Qt::BackButton, Qt::NoModifier),
                     false});
    cases.push_back({std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                                                   Qt::NoModifier),
                     true});
    cases.push_back({std::make_unique<QMouseEvent>(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier),
                     false});
    cases.push_back({std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                   Qt::NoScrollPhase, false),
                     false});
    cases.push_back({std::make_unique<QEvent>(QEvent::Paint), false});
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(CKeldaToolTipCtrl::IsRelayedEvent(cases[i].event.get()), cases[i].relayed) << "case " << i;
}

TEST_F(ToolTips, ARelayedClickOrKeyHidesTheTipButAMoveOverTheToolKeepsIt) {
    Setup(kLanguageEnglish);
    QWidget* play = Control(1015);
    ASSERT_TRUE(Hover(play));
    // A move over the tool itself keeps the tip; the press that follows hides it.
    const QPointF over = play->mapToGlobal(QPointF(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), over, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(tips->RelayEvent(play, &move));
    EXPECT_TRUE(tips->IsTipVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), over, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_TRUE(tips->RelayEvent(play, &press));
    EXPECT_FALSE(tips->IsTipVisible());

    ASSERT_TRUE(Hover(play));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    // The key goes to the window rather than to the tool and still hides the tip.
    tips->RelayEvent(window.get(), &key);
    EXPECT_FALSE(tips->IsTipVisible());

    ASSERT_TRUE(Hover(play));
    // (630, 390) lies inside the 640 by 400 window but outside every control.
    const QPointF away = window->mapToGlobal(QPointF(630, 390));
    QMouseEvent leave(QEvent::MouseMove, QPointF(630, 390), away, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    tips->RelayEvent(window.get(), &leave);
    EXPECT_FALSE(tips->IsTipVisible()) << "moving off the tool hides the tip";

    ASSERT_TRUE(Hover(play));
    QEvent paint(QEvent::Paint);
    // RelayEvent returns false for a paint event and leaves the tip shown.
    EXPECT_FALSE(tips->RelayEvent(window.get(), &paint));
    EXPECT_TRUE(tips->IsTipVisible()) << "other events are ignored";
}

TEST_F(ToolTips, BalloonShowsIconAndTextBesideEachOther) {
    Setup(kLanguageEnglish);
    ASSERT_TRUE(Hover(Control(1025)));
    QWidget* balloon = tips->Balloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_GE(balloon->height(), 32);
    // The balloon must be wider than the 32-pixel icon plus the text's width, so the two sit side
    // by side rather than one above the other.
    EXPECT_GT(balloon->width(), 32 + QFontMetrics(balloon->font()).horizontalAdvance(tips->CurrentText()));
    const QImage shown = balloon->grab().toImage();
    int green = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < 50 && x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            green += qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 30;
        }
    EXPECT_GT(green, 200) << "the green tick is drawn at the left";
}

}  // namespace
