// Norvik.ini as a person sees it: plain lines, read back as written, the rest of the file untouched.
#include <QDir>
#include <QFileInfo>

#include "app/CTarvoSettings.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

using SettingsFileTest = InWorkDir;

// Commas, semicolons, a leading '#', backslashes, percent signs, quotes and non-ASCII names are
// all stored and read back unchanged.
TEST_F(SettingsFileTest, RemembersAwkwardFolderNamesAsPlainText) {
    const char* names[] = {"card,backup", "a;b", "#1", "back\\slash", "my card 2024", "Fahrt über Straße/记录",
                           "100%20", " padded ", "\"quoted\""};
    for (const char* name : names) {
        const QString folder = MakeFolder(QString::fromUtf8(name));
        CTarvoSettings settings(Dir());
        ASSERT_TRUE(settings.WriteFolder(folder)) << name;
        EXPECT_EQ(CTarvoSettings(Dir()).ReadFolder(), folder) << name;
        const QByteArray onDisk = ReadIni();
        // Only the name ending in a blank is written in quotes; the others appear on disk exactly
        // as given.
        const bool quoted = folder.endsWith(u' ');  // outer blanks are kept by quoting
        EXPECT_TRUE(onDisk.contains(quoted ? "Folder=\"" + folder.toUtf8() + "\"\n" : "Folder=" + folder.toUtf8() + "\n"))
            << onDisk.toStdString();
    }
}

TEST_F(SettingsFileTest, AFolderThatIsGoneReadsAsEmpty) {
    const QString card = MakeFolder("card");
    CTarvoSettings settings(Dir());
    ASSERT_TRUE(settings.WriteFolder(card));
    ASSERT_EQ(settings.ReadFolder(), card);
    ASSERT_TRUE(QDir(card).removeRecursively());
    // ReadFolder checks at read time that the folder still exists. The stored value stays as it
    // was, as ReadString shows.
    EXPECT_TRUE(settings.ReadFolder().isEmpty());
    EXPECT_EQ(settings.ReadString("UI", "Folder"), card) << "reading does not rewrite the file";

    // A path to an existing file is refused as well: the value must name a folder.
    WriteIni("[UI]\nFolder=" + IniPath().toUtf8() + "\n");  // a file, not a folder
    EXPECT_TRUE(settings.ReadFolder().isEmpty());
}

TEST_F(SettingsFileTest, AChosenFolderThatDoesNotExistIsRememberedAsEmpty) {
    CTarvoSettings settings(Dir());
    ASSERT_TRUE(settings.WriteFolder(MakeFolder("card")));
    // Writing a folder that does not exist still returns true, but stores an empty value.
    ASSERT_TRUE(settings.WriteFolder(QDir(Dir()).filePath("vanished")));
    EXPECT_EQ(ReadIni(), "[UI]\nFolder=\n");
    EXPECT_TRUE(settings.ReadFolder().isEmpty());

    // A name with a line break cannot stand on one line; it is forgotten rather than split.
    ASSERT_TRUE(settings.WriteFolder(MakeFolder("two\nlines")));
    // The line-break name is stored as an empty value too, leaving the file unchanged.
    EXPECT_EQ(ReadIni(), "[UI]\nFolder=\n");
}

TEST_F(SettingsFileTest, WritesLeaveAHandWrittenFileIntact) {
    const QByteArray handWritten =
        "; my settings\n"
        "[ui]\n"
        "LangId=GER ; German please\n"
        "map_enable = 1\n"
        "Theme=dark, large\n"
        "\n"
        "[Network]\n"
        "Proxy=host:8080\n";
    WriteIni(handWritten);
    CTarvoSettings settings(Dir());
    // The section and key are found despite their case, but the value includes the comment, so it
    // is no code and the language falls to JPN.
    EXPECT_EQ(settings.LanguageCode(), "JPN") << "the comment is part of the value, which is no code";
    ASSERT_TRUE(settings.WriteMapEnabled(false));
    ASSERT_TRUE(settings.WriteWindowPos(QRect(-8, 20, 900, 600)));
    QByteArray expected = handWritten;
    // Only the text after '=' is replaced; the key with its spacing is kept, so the line becomes
    // "map_enable =0". The absent [WINPOS] section is added at the end, with RIGHT = -8 + 900 =
    // 892 and BOTTOM = 20 + 600 = 620.
    expected.replace("map_enable = 1\n", "map_enable =0\n");
    expected += "[WINPOS]\nLEFT=-8\nTOP=20\nRIGHT=892\nBOTTOM=620\n";
    EXPECT_EQ(ReadIni(), expected);
    EXPECT_FALSE(settings.ReadMapEnabled());
    EXPECT_EQ(settings.ReadString("Network", "Proxy"), "host:8080");
    EXPECT_EQ(settings.ReadString("UI", "Theme"), "dark, large");
}

// MapType is 0 until ReadMapType is first called, and a later change to the file does not alter it
// until the next read.
TEST_F(SettingsFileTest, MapTypeIsTakenOnlyWhenRead) {
    WriteIni("[UI]\nMAP=1\n");
    CTarvoSettings settings(Dir());
    EXPECT_EQ(settings.MapType(), 0);
    EXPECT_EQ(settings.ReadMapType(), 1);
    WriteIni("[UI]\nMAP=0\n");
    EXPECT_EQ(settings.MapType(), 1) << "kept until read again";
    EXPECT_EQ(settings.ReadMapType(), 0);
}

TEST_F(SettingsFileTest, SpeedUnitRoundTripAndItsReadings) {
    // Without the key, the unit reads as Kmh. Writing stores MPH or KMH.
    EXPECT_EQ(CTarvoSettings(Dir()).ReadSpeedUnit(), SpeedUnit::Kmh) << "without the key";
    for (SpeedUnit unit : {SpeedUnit::Mph, SpeedUnit::Kmh, SpeedUnit::Mph}) {
        CTarvoSettings settings(Dir());
        ASSERT_TRUE(settings.WriteSpeedUnit(unit));
        EXPECT_EQ(CTarvoSettings(Dir()).ReadSpeedUnit(), unit);
        EXPECT_TRUE(ReadIni().contains(unit == SpeedUnit::Mph ? "SPEED_UNIT=MPH\n" : "SPEED_UNIT=KMH\n"));
    }
    // On reading, "MPH" matches regardless of case. Anything else, including empty, "MPHX" and
    // "1", reads as Kmh.
    const std::pair<const char*, SpeedUnit> written[] = {
        {"MPH", SpeedUnit::Mph}, {"mph", SpeedUnit::Mph}, {"KMH", SpeedUnit::Kmh}, {"", SpeedUnit::Kmh},
        {"MPHX", SpeedUnit::Kmh}, {"1", SpeedUnit::Kmh}};
    for (const auto& [text, unit] : written) {
        WriteIni(QByteArray("[UI]\nSPEED_UNIT=") + text + "\n");
        EXPECT_EQ(CTarvoSettings(Dir()).ReadSpeedUnit(), unit) << text;
    }
}

// With a folder where the file should be, reads give the defaults, every write returns false, and
// the folder is left in place.
TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(QDir(Dir()).mkdir("Norvik.ini"));
    CTarvoSettings settings(Dir());
    EXPECT_EQ(settings.LanguageCode(), "ENG");
    EXPECT_FALSE(settings.WriteMapEnabled(false));
    EXPECT_FALSE(settings.WriteWindowPos(QRect(0, 0, 800, 560)));
    EXPECT_FALSE(settings.WriteFolder(Dir()));
    EXPECT_TRUE(settings.ReadMapEnabled());
    EXPECT_TRUE(QFileInfo(IniPath()).isDir());
}

}  // namespace
