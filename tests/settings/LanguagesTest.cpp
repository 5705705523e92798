// The language table, the sixteen text tables and the lookup order.
#include <QRegularExpression>
#include <QStringList>

#include "app/CTarvoSettings.h"
#include "app/Languages.h"
#include "app/TextIds.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

// Reads the row's code straight from kLanguageTable without a range check, so every caller here
// passes a row below kLanguageTable.size().
QString Code(int index) { return QLatin1String(kLanguageTable[index].code); }
// The locale field names the row's own text table. StoredText and the fallback test take the part
// before the first underscore as the name of the neutral table.
QString OwnTable(int index) { return QLatin1String(kLanguageTable[index].locale); }

// The row's text as stored: its own table, else its neutral-language table; no Japanese fallback.
QString StoredText(int index, int id) {
    // An empty result means the id is not in the row's own table.
    const QString own = TableText(OwnTable(index), id);
    // section(u'_', 0, 0) keeps the text before the first underscore, so a locale of the form
    // "xx_YY" falls back to "xx". A locale without an underscore falls back to itself and stays
    // empty. Unlike LanguageText, this stops before the Japanese fallback, so the tests see what a
    // row really stores.
    return own.isEmpty() ? TableText(OwnTable(index).section(u'_', 0, 0), id) : own;
}

// The printf conversions of a text, in order.
QStringList Placeholders(const QString& text) {
    // Matches a '%', then any flag, width or precision characters, then one letter or a second
    // '%'. For example, "100%% of %-5.2f" yields "%%" and "%-5.2f". The pattern is static, so it
    // is compiled once for all calls.
    static const QRegularExpression conversion(QStringLiteral("%[-+ #0-9.]*[a-zA-Z%]"));
    QStringList found;
    // globalMatch returns matches from left to right, so comparing two lists checks both the count
    // and the order of the conversions.
    for (const auto& match : conversion.globalMatch(text)) found << match.captured();
    return found;
}

// Fixes the row order: each row's code and language id in sequence, and the code lookup returning
// the row's own index.
TEST(LanguageTable, CodesAndLanguageIdsInRowOrder) {
    const std::pair<const char*, uint16_t> expected[] = {
        {"ENG", 0x0409}, {"CHS", 0x0804}, {"CHT", 0x0404}, {"ESP", 0x040A}, {"RUS", 0x0419}, {"POR", 0x0816},
        {"JPN", 0x0411}, {"GER", 0x0407}, {"FRA", 0x040C}, {"KOR", 0x0412}, {"ITA", 0x0410}, {"LAT", 0x0426},
        {"POL", 0x0415}, {"ROM", 0x0418}, {"SLV", 0x041B}, {"UKR", 0x0422},
    };
    // The size is checked first so the loop below never reads past the end of expected.
    ASSERT_EQ(std::size(expected), kLanguageTable.size());
    for (int i = 0; i < static_cast<int>(kLanguageTable.size()); ++i) {
        EXPECT_EQ(Code(i), QLatin1String(expected[i].first)) << i;
        EXPECT_EQ(kLanguageTable[i].languageId, expected[i].second) << i;
        EXPECT_EQ(LanguageIndexForCode(Code(i)), i);
        // Lower-case and a trailing blank are both refused, so the lookup compares codes exactly,
        // with no case folding or trimming.
        EXPECT_EQ(LanguageIndexForCode(Code(i).toLower()), -1) << "codes are case-sensitive";
        EXPECT_EQ(LanguageIndexForCode(Code(i) + " "), -1);
    }
    // Per the list above, the two named row constants must be rows 0 and 6.
    EXPECT_EQ(Code(kLanguageEnglish), "ENG");
    EXPECT_EQ(Code(kLanguageJapanese), "JPN");
    // -1 is the not-found result; the empty string gets it too.
    EXPECT_EQ(LanguageIndexForCode(""), -1);
}

// Uses StoredText rather than LanguageText so that an id missing from a row cannot pass by
// borrowing the Japanese text.
TEST(TextTables, EveryIdInEveryLanguage) {
    for (int row = 0; row < static_cast<int>(kLanguageTable.size()); ++row) {
        for (const int id : TextId::kAll) {
            EXPECT_FALSE(StoredText(row, id).isEmpty()) << Code(row).toStdString() << " lacks " << id;
        }
    }
}

TEST(TextTables, TranslationsKeepTheirPlaceholders) {
    for (const int id : TextId::kAll) {
        // English is the reference. Each row is compared through LanguageText, which includes the
        // fallbacks, so this checks the text a user of that row actually gets.
        const QStringList english = Placeholders(StoredText(kLanguageEnglish, id));
        for (int row = 0; row < static_cast<int>(kLanguageTable.size()); ++row) {
            EXPECT_EQ(Placeholders(LanguageText(row, id)), english) << Code(row).toStdString() << " text " << id;
        }
    }
    // Pins the reference itself: these two English texts carry exactly one %s each. An English
    // table that lost the placeholder would fail here instead of every row passing by matching it.
    EXPECT_EQ(Placeholders(StoredText(kLanguageEnglish, TextId::kOverwriteConfirm)), QStringList{"%s"});
    EXPECT_EQ(Placeholders(StoredText(kLanguageEnglish, TextId::kCopyFailed)), QStringList{"%s"});
}

// A table copied from another language would show as texts in the wrong script or as English.
TEST(TextTables, EachTableIsWrittenInItsOwnLanguage) {
    // Returns the script of the first letter; digits, blanks and punctuation are skipped. A text
    // with no letters gives Script_Unknown, which no row expects, so it fails.
    const auto scriptOf = [](const QString& text) {
        for (const QChar c : text) {
            if (c.isLetter()) return c.script();
        }
        return QChar::Script_Unknown;
    };
    // Rows not listed here are expected to be written in Latin script.
    const std::pair<const char*, QChar::Script> scripts[] = {
        {"CHS", QChar::Script_Han},      {"CHT", QChar::Script_Han},    {"RUS", QChar::Script_Cyrillic},
        {"JPN", QChar::Script_Katakana}, {"KOR", QChar::Script_Hangul}, {"UKR", QChar::Script_Cyrillic},
    };
    for (int row = 0; row < static_cast<int>(kLanguageTable.size()); ++row) {
        QChar::Script expected = QChar::Script_Latin;
        for (const auto& [code, script] : scripts) {
            if (Code(row) == QLatin1String(code)) expected = script;
        }
        // Counts the ids whose stored text equals the English one. The English row itself is
        // skipped and always counts zero.
        int sameAsEnglish = 0;
        for (const int id : TextId::kAll) {
            if (row != kLanguageEnglish && StoredText(row, id) == StoredText(kLanguageEnglish, id)) ++sameAsEnglish;
        }
        // Up to four shared texts per table are tolerated.
        EXPECT_LE(sameAsEnglish, 4) << Code(row).toStdString();
        // Only the delete caption's first letter decides the script; for JPN that letter must be
        // Katakana.
        EXPECT_EQ(scriptOf(StoredText(row, TextId::kDeleteCaption)), expected) << Code(row).toStdString();
    }
    // CHS and CHT share the Han script, and RUS and UKR share Cyrillic, so the script check alone
    // cannot catch one table copied over the other; these two comparisons can.
    EXPECT_NE(StoredText(LanguageIndexForCode("CHS"), TextId::kDeleteCaption),
              StoredText(LanguageIndexForCode("CHT"), TextId::kDeleteCaption))
        << "simplified and traditional Chinese differ";
    EXPECT_NE(StoredText(LanguageIndexForCode("RUS"), TextId::kDeleteConfirm),
              StoredText(LanguageIndexForCode("UKR"), TextId::kDeleteConfirm));
}

// Fixes the texts byte for byte, blanks included: 21 trailing blanks on the Japanese sockets text
// and one leading blank on the protected-file text. Any trimming in the tables or the lookup would
// fail here.
TEST(TextTables, JapaneseKeepsItsExactBlanks) {
    const QString sockets = LanguageText(kLanguageJapanese, TextId::kSocketsFailed);
    EXPECT_EQ(sockets, QString::fromUtf8("Windowsソケットの初期化に失敗しました。") + QString(21, u' '));
    EXPECT_EQ(LanguageText(kLanguageJapanese, TextId::kProtectedNoDelete),
              QString::fromUtf8(" イベントファイルは削除できません"));
    // English texts are compared exactly as well, with the ampersand kept.
    EXPECT_EQ(LanguageText(kLanguageEnglish, TextId::kAboutItem), "&About Tarvo...");
    EXPECT_EQ(LanguageText(kLanguageEnglish, TextId::kNothingSelected),
              "No seletected files. Please select some files and try this operation again.");
}

// The refusal of DEL reaches every user in the user's own language.
TEST(TextTables, EventRefusalInEveryLanguage) {
    // The Japanese text is read from its own table. Any other row equal to it would be showing
    // Japanese to that user.
    const QString japanese146 = TableText(OwnTable(kLanguageJapanese), TextId::kProtectedNoDelete);
    ASSERT_FALSE(japanese146.isEmpty());
    QStringList seen;
    for (int row = 0; row < static_cast<int>(kLanguageTable.size()); ++row) {
        const QString text = StoredText(row, TextId::kProtectedNoDelete);
        if (row != kLanguageJapanese) {
            EXPECT_NE(text, japanese146) << Code(row).toStdString();
        }
        // Each row's text must also differ from every earlier row's, so no two languages share the
        // sentence.
        EXPECT_FALSE(seen.contains(text)) << Code(row).toStdString() << " repeats another language";
        seen << text;
    }
    EXPECT_EQ(LanguageText(kLanguageEnglish, TextId::kProtectedNoDelete), "Event recordings cannot be deleted.");
}

// The lookup order is own table, then neutral table, then Japanese, then empty. Id 999 is in no
// table, so every row gets the empty string.
TEST(TextLookup, FallsBackThroughNeutralTableToJapaneseThenEmpty) {
    for (int row = 0; row < static_cast<int>(kLanguageTable.size()); ++row)
        EXPECT_TRUE(LanguageText(row, 999).isEmpty());
    for (const char* code : {"ESP", "ITA"}) {
        const int row = LanguageIndexForCode(code);
        // ESP and ITA keep the warning only in their neutral table, so they exercise the second
        // step. The result must differ from the Japanese text to show the neutral table answered,
        // not the third step.
        EXPECT_TRUE(TableText(OwnTable(row), TextId::kWarning).isEmpty()) << code << " lives in the neutral table";
        const QString neutral = TableText(OwnTable(row).section(u'_', 0, 0), TextId::kWarning);
        EXPECT_FALSE(neutral.isEmpty());
        EXPECT_EQ(LanguageText(row, TextId::kWarning), neutral);
        EXPECT_NE(neutral, LanguageText(kLanguageJapanese, TextId::kWarning));
    }
    // Row -1 and row 16 (one past the sixteen rows) are out of range, and both get the Japanese
    // text.
    EXPECT_EQ(LanguageText(-1, TextId::kWarning), LanguageText(kLanguageJapanese, TextId::kWarning));
    EXPECT_EQ(LanguageText(16, TextId::kWarning), LanguageText(kLanguageJapanese, TextId::kWarning));
}

class SystemLocaleTest : public InWorkDir {
protected:
    // Clears the locale override each case sets, then runs the base teardown.
    void TearDown() override {
        SetSystemLocaleForTesting(std::nullopt);
        InWorkDir::TearDown();
    }
};

// Each locale maps to a row by language: both Chinese regions of each script go to one row, sk_SK
// to SLV, and unknown ones such as nb_NO and "C" to ENG. That differs from an unknown code in the
// file, which gives Japanese.
TEST_F(SystemLocaleTest, SystemTextsFollowTheSystemLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "GER"}, {"de_AT", "GER"}, {"es_ES", "ESP"}, {"es_MX", "ESP"}, {"it_CH", "ITA"},
        {"pt_PT", "POR"}, {"pt_BR", "POR"}, {"zh_CN", "CHS"}, {"zh_SG", "CHS"}, {"zh_TW", "CHT"},
        {"zh_HK", "CHT"}, {"ja_JP", "JPN"}, {"ko_KR", "KOR"}, {"lv_LV", "LAT"}, {"sk_SK", "SLV"},
        {"ro_RO", "ROM"}, {"uk_UA", "UKR"}, {"ru_RU", "RUS"}, {"pl_PL", "POL"}, {"fr_CA", "FRA"},
        {"en_GB", "ENG"}, {"nb_NO", "ENG"}, {"C", "ENG"},
    };
    // The file asks for French, so texts that follow the setting and texts that follow the system
    // locale can be told apart.
    WriteIni("[UI]\nLANGID=FRA\n");
    const CTarvoSettings settings(Dir());
    const int french = LanguageIndexForCode("FRA");
    for (const auto& [locale, code] : cases) {
        SetSystemLocaleForTesting(QLocale(QLatin1String(locale)));
        const int row = LanguageIndexForLocale(SystemLocale());
        EXPECT_EQ(Code(row), QLatin1String(code)) << locale;
        for (const int id : {TextId::kAboutItem, TextId::kEngineError, TextId::kSocketsFailed}) {
            // LoadSystemText matches the row chosen from the system locale.
            EXPECT_EQ(LoadSystemText(id), LanguageText(row, id)) << locale << " " << id;
        }
        // The settings object's texts stay French whichever system locale is set.
        EXPECT_EQ(settings.LoadText(TextId::kEngineError), LanguageText(french, TextId::kEngineError))
            << "the setting's texts do not follow the system";
    }
    SetSystemLocaleForTesting(QLocale(QLatin1String("de_DE")));
    EXPECT_NE(LoadSystemText(TextId::kEngineError), settings.LoadText(TextId::kEngineError));
}

struct FormatCase {
    const char* text;
    QStringList args;
    const char* expected;
};

TEST(FormatText, FillsPlaceholdersInOrderAndLiterally) {
    const FormatCase cases[] = {
        {"File \"%s\" is already exist.", {"/a b/c.mov"}, "File \"/a b/c.mov\" is already exist."},
        {"%s and %d", {"one", "2"}, "one and 2"},
        {"Save KML file:%s Failed.", {"/x/%s%d.kml"}, "Save KML file:/x/%s%d.kml Failed."},
        {"100%% of %s", {"it"}, "100% of it"},
        {"%s then %s", {"only"}, "only then %s"},
        {"ends with %", {"x"}, "ends with %"},
        {"%x stays", {"y"}, "%x stays"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatText(c.text, c.args), c.expected) << c.text;
}

}  // namespace
