// The map pages' own URL scheme: pages and their files are served read-only from the page folder,
// so no page is a local file and none can read one.
#pragma once

#include <QString>
#include <QWebEngineUrlSchemeHandler>

class QUrl;

// Registers the scheme with the browser engine; before the QApplication exists.
void RegisterMapPageScheme();

// True for an address of the program's own pages.
bool IsMapPageUrl(const QUrl& url);

class CMapPageSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    // folder: where the pages are; empty serves nothing.
    explicit CMapPageSchemeHandler(const QString& folder, QObject* parent = nullptr);
    void SetFolder(const QString& folder) { m_folder = folder; }
    QString Folder() const { return m_folder; }

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // The file in folder that url names, or empty when it names none inside folder (links out of it
    // included).
    static QString FileForUrl(const QUrl& url, const QString& folder);

private:
    QString m_folder;
};
