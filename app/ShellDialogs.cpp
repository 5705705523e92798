/*
 * Implements IShellDialogs with Qt's own windows. Every box and file dialog runs through exec and
 * waits for its answer, except the notice, which stays open beside the window. The pickers return
 * an empty optional both when cancelled and when nothing was selected.
 */
#include "app/ShellDialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

int QtShellDialogs::RunModal(QDialog& dialog) { return dialog.exec(); }

void QtShellDialogs::ShowMessage(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void QtShellDialogs::ShowNotice(QWidget* owner, const QString& caption, const QString& text) {
    // A new box is made when none is open or the owner has changed. The old one is closed, which
    // deletes it, and the QPointer clears itself when the box goes.
    if (!m_notice || m_notice->parentWidget() != owner) {
        if (m_notice) m_notice->close();
        m_notice = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, owner);
        m_notice->setAttribute(Qt::WA_DeleteOnClose);
        m_notice->setWindowModality(Qt::NonModal);
    }
    // Set on every call, so a box kept open shows the latest caption and text.
    m_notice->setWindowTitle(caption);
    m_notice->setText(text);
    m_notice->show();
}

bool QtShellDialogs::AskMessage(QWidget* owner, const QString& caption, const QString& text, bool withCancel,
                                bool warning) {
    const QMessageBox::StandardButtons buttons = withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text, buttons, owner);
    // Only OK gives true; Cancel or any other answer gives false.
    return box.exec() == QMessageBox::Ok;
}

std::optional<QString> QtShellDialogs::PickFolder(QWidget* owner, const QString& title, const QString& initialFolder) {
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!initialFolder.isEmpty()) dialog.setDirectory(initialFolder);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

std::optional<QString> QtShellDialogs::PickSaveFile(QWidget* owner, const QString& defaultSuffix, const QString& filter) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}
