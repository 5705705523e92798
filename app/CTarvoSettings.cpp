/*
 * Keeps the program's settings in one ini file under a folder and chooses the text language once,
 * in the constructor, from [UI] LANGID. Every read goes to the file through Profile::ReadValue,
 * and every write goes through Profile::WriteValues at the moment it is called. Nothing is cached
 * except the language and the last map type read. The typed readers and writers for the map,
 * G-sensor, speed unit, window position and folder all sit on top of ReadString, ReadInt and
 * WriteValues.
 */
#include "app/CTarvoSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/Languages.h"
#include "app/ProfileFile.h"
#include "app/WindowPlacement.h"

using namespace SettingsKey;

namespace {
constexpr qsizetype kLangIdMaxLength = 63;
}

CTarvoSettings& CTarvoSettings::Instance() {
    // A function-local static built on the first call with the working directory of that moment;
    // later changes of directory do not move the file.
    static CTarvoSettings settings(QDir::currentPath());
    return settings;
}

CTarvoSettings::CTarvoSettings(const QString& folder)
    : m_path(QDir(folder).absoluteFilePath(QStringLiteral("Norvik.ini"))),
      m_languageIndex(kLanguageJapanese),
      m_languageId(kLanguageTable[kLanguageJapanese].languageId) {
    // The stored code is cut to at most 63 characters; a code the language table does not know
    // leaves the Japanese defaults set in the initializer list.
    const QString code = ReadString(kSectionUi, kLangId, QStringLiteral("ENG")).left(kLangIdMaxLength);
    const int index = LanguageIndexForCode(code);
    if (index >= 0) {
        m_languageIndex = index;
        m_languageId = kLanguageTable[index].languageId;
    }
}

QString CTarvoSettings::LanguageCode() const { return QLatin1String(kLanguageTable[m_languageIndex].code); }

QString CTarvoSettings::LoadText(int id) const { return LanguageText(m_languageIndex, id); }

QString CTarvoSettings::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    return Profile::ReadValue(m_path, section, key).value_or(fallback);
}

int CTarvoSettings::ReadInt(const QString& section, const QString& key, int fallback) const {
    const auto value = Profile::ReadValue(m_path, section, key);
    if (!value) return fallback;
    // A value that ParseInt rejects falls back just like a missing key.
    return Profile::ParseInt(*value).value_or(fallback);
}

bool CTarvoSettings::WriteString(const QString& section, const QString& key, const QString& value) {
    return Profile::WriteValues(m_path, section, {{key, value}});
}

bool CTarvoSettings::WriteInt(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}

QString CTarvoSettings::ReadGoogleMapKey() const { return ReadString(kSectionUi, kGoogleMapKey).trimmed(); }

int CTarvoSettings::ReadMapType() {
    // Out-of-range values are pulled to the nearest end: a stored 5 gives 1, and -2 gives 0.
    m_mapType = std::clamp(ReadInt(kSectionUi, kMap, 0), 0, 1);
    return m_mapType;
}

bool CTarvoSettings::ReadMapEnabled() const { return ReadInt(kSectionUi, kMapEnable, 1) != 0; }

bool CTarvoSettings::WriteMapEnabled(bool enabled) { return WriteInt(kSectionUi, kMapEnable, enabled ? 1 : 0); }

bool CTarvoSettings::ReadGSensorEnabled() const { return ReadInt(kSectionUi, kGSensorEnable, 1) != 0; }

bool CTarvoSettings::WriteGSensorEnabled(bool enabled) {
    return WriteInt(kSectionUi, kGSensorEnable, enabled ? 1 : 0);
}

SpeedUnit CTarvoSettings::ReadSpeedUnit() const {
    const QString unit = ReadString(kSectionUi, kSpeedUnit).trimmed();
    return unit.compare(QLatin1String("MPH"), Qt::CaseInsensitive) == 0 ? SpeedUnit::Mph : SpeedUnit::Kmh;
}

bool CTarvoSettings::WriteSpeedUnit(SpeedUnit unit) {
    return WriteString(kSectionUi, kSpeedUnit, unit == SpeedUnit::Mph ? QStringLiteral("MPH") : QStringLiteral("KMH"));
}

QRect CTarvoSettings::ReadWindowPos() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return ReadWindowPos(screen ? screen->availableGeometry() : QRect());
}

QRect CTarvoSettings::ReadWindowPos(const QRect& screenArea) const {
    // Missing keys give a rectangle from 0,0 of the minimum window size, which PlaceStoredWindow
    // then fits to screenArea.
    return PlaceStoredWindow(ReadInt(kSectionWinPos, kLeft, 0), ReadInt(kSectionWinPos, kTop, 0),
                             ReadInt(kSectionWinPos, kRight, kMinWindowWidth),
                             ReadInt(kSectionWinPos, kBottom, kMinWindowHeight), screenArea);
}

bool CTarvoSettings::WriteWindowPos(const QRect& frame) {
    // Stored as edges rather than size: a frame at 100,50 of 800 by 600 writes RIGHT 900 and
    // BOTTOM 650.
    return Profile::WriteValues(m_path, kSectionWinPos,
                                {{kLeft, QString::number(frame.x())},
                                 {kTop, QString::number(frame.y())},
                                 {kRight, QString::number(frame.x() + frame.width())},
                                 {kBottom, QString::number(frame.y() + frame.height())}});
}

QString CTarvoSettings::ReadFolder() const {
    const QString folder = ReadString(kSectionUi, kFolder);
    // Checked on every read, so a folder removed since it was stored gives empty.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

bool CTarvoSettings::WriteFolder(const QString& chosen) {
    // Anything rejected is written as empty, which clears the previously stored folder rather than
    // keeping it.
    const bool keep = !chosen.isEmpty() && QFileInfo(chosen).isDir() && Profile::IsStorable(chosen);
    return WriteString(kSectionUi, kFolder, keep ? chosen : QString());
}
