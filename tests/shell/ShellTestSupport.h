// Test helpers: a settings file in a temporary folder, a main window on a fake monitor without the
// engine, its dialogs answered at once.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/CTarvoDlg.h"
#include "app/CTarvoSettings.h"
#include "catalogue/FileOperations.h"
#include "tests/support/FakeDialogs.h"

// A library name no system has, so the engine stays unloaded.
inline constexpr char kMissingEngine[] = "libnorvik-absent-engine.so.0";
inline const QRect kFakeMonitor(100, 50, 1600, 1000);

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString IniPath() const { return m_dir.filePath(QStringLiteral("Norvik.ini")); }
    void WriteIni(const QByteArray& content) const;
    QByteArray ReadIni() const;
    QString MakeFolder(const QString& name) const;
    CTarvoSettings& Settings();
    // The main window on kFakeMonitor, shown and laid out at size.
    CTarvoDlg& Window(QSize size = {800, 560});
    // Lists one recording of the given picture size, so that full screen is possible.
    void ListOneRecording(CTarvoDlg& window, QSize picture = {1920, 1080});

    FakeDialogs m_dialogs;
    const FolderSource* m_folderSource = nullptr;           // for the window made next
    IMediaEngine* m_media = nullptr;                        // for the window made next; null: no engine
    const fileops::FileSystemCalls* m_fileSystem = nullptr;  // for the window made next
    QTemporaryDir m_dir;
    std::unique_ptr<CTarvoSettings> m_settings;
    std::unique_ptr<CTarvoDlg> m_window;
};

void Settle();
// Handles events until condition holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 60000);
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QRect& rect, std::ostream* os);
