// The program's dialogs answered at once, as a user would, each one shown recorded: the one stand-in
// for IShellDialogs that every test of the main window uses.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/ShellDialogs.h"

struct ShownMessage {
    QString caption;
    QString text;
};

struct ShownDialog {
    QString title;
    const QDialog* address;
    QStringList texts;  // the dialog's labels, in creation order
};

class FakeDialogs : public IShellDialogs {
public:
    int RunModal(QDialog& dialog) override;
    void ShowMessage(QWidget* owner, const QString& caption, const QString& text) override;
    void ShowNotice(QWidget* owner, const QString& caption, const QString& text) override;
    bool AskMessage(QWidget* owner, const QString& caption, const QString& text, bool withCancel, bool warning) override;
    std::optional<QString> PickFolder(QWidget* owner, const QString& title, const QString& initialFolder) override;
    std::optional<QString> PickSaveFile(QWidget* owner, const QString& defaultSuffix, const QString& filter) override;

    // What was shown.
    std::vector<ShownDialog> dialogs;  // the modal dialogs run
    std::vector<ShownMessage> messages;  // the boxes with OK only
    std::vector<ShownMessage> notices;   // the boxes that do not wait
    struct Asked {
        QString caption;
        QString text;
        bool withCancel;
        bool warning;
    };
    std::vector<Asked> asked;  // the boxes with buttons
    QStringList boxes;         // "caption: text" of every box of either kind, in the order shown
    QStringList pickTitles;
    QStringList pickInitialFolders;
    QStringList saveSuffixes;
    QStringList saveFilters;

    // The answers. Folder browsers take folders in turn, then nextPick (empty: Cancel); save-file
    // dialogs likewise saveFiles, then nextSave; the boxes with buttons askAnswers in turn, then OK.
    std::deque<QString> folders;
    std::optional<QString> nextPick;
    std::deque<QString> saveFiles;
    std::optional<QString> nextSave;
    std::vector<bool> askAnswers;
    int modalResult = QDialog::Accepted;
    bool realBoxes = false;  // show a real message box instead, for the test to answer with the mouse
    bool realNotices = false;  // show the real notice as well, to be seen on the screen
    std::function<void(const ShownMessage&)> onNotice;  // called as each notice is shown

    QStringList Captions() const;  // of the boxes with OK only
    QStringList Texts() const;
    int Questions() const;  // boxes asked with OK and Cancel

private:
    QtShellDialogs m_real;  // for realNotices
};
