/*
 * Stands in for the shell's dialogs: each call is recorded in the public lists and answered at
 * once from the scripted answers, with no user waiting. Messages, notices and questions also all
 * add "caption: text" to boxes, so a test can check their order across kinds. Answer queues are
 * used front first.
 */
#include "tests/support/FakeDialogs.h"

#include <QLabel>

// Runs nothing: keeps the title, the dialog's address (meaningful only while it lives) and the
// non-empty texts of its direct child labels, then returns modalResult.
int FakeDialogs::RunModal(QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty()) texts << label->text();
    dialogs.push_back({dialog.windowTitle(), &dialog, texts});
    return modalResult;
}

void FakeDialogs::ShowMessage(QWidget*, const QString& caption, const QString& text) {
    messages.push_back({caption, text});
    boxes << caption + QStringLiteral(": ") + text;
}

void FakeDialogs::ShowNotice(QWidget* owner, const QString& caption, const QString& text) {
    notices.push_back({caption, text});
    boxes << caption + QStringLiteral(": ") + text;
    // The callback gets the entry already stored, so notices holds it when the callback runs.
    if (onNotice) onNotice(notices.back());
    if (realNotices) m_real.ShowNotice(owner, caption, text);
}

bool FakeDialogs::AskMessage(QWidget* owner, const QString& caption, const QString& text, bool withCancel,
                             bool warning) {
    asked.push_back({caption, text, withCancel, warning});
    boxes << caption + QStringLiteral(": ") + text;
    if (realBoxes) return QtShellDialogs().AskMessage(owner, caption, text, withCancel, warning);
    // Scripted answers go front first, then true for good: askAnswers {false} answers false, then
    // true, true.
    if (askAnswers.empty()) return true;
    const bool answer = askAnswers.front();
    askAnswers.erase(askAnswers.begin());
    return answer;
}

std::optional<QString> FakeDialogs::PickFolder(QWidget*, const QString& title, const QString& initialFolder) {
    pickTitles << title;
    pickInitialFolders << initialFolder;
    // nextPick is returned without being consumed, so every later pick repeats it; nullopt is
    // Cancel.
    if (folders.empty()) return nextPick;
    QString next = folders.front();
    folders.pop_front();
    return next;
}

std::optional<QString> FakeDialogs::PickSaveFile(QWidget*, const QString& defaultSuffix, const QString& filter) {
    saveSuffixes << defaultSuffix;
    saveFilters << filter;
    if (saveFiles.empty()) return nextSave;
    QString next = saveFiles.front();
    saveFiles.pop_front();
    return next;
}

QStringList FakeDialogs::Captions() const {
    QStringList captions;
    for (const ShownMessage& m : messages) captions << m.caption;
    return captions;
}

QStringList FakeDialogs::Texts() const {
    QStringList texts;
    for (const ShownMessage& m : messages) texts << m.text;
    return texts;
}

int FakeDialogs::Questions() const {
    int n = 0;
    for (const Asked& a : asked) n += a.withCancel;
    return n;
}
