/*
 * Serves the map pages from one folder under the program's own scheme. The scheme is registered
 * once, and addresses are accepted only for its scheme and host. A request is answered only when
 * it is a GET whose decoded, cleaned path, with links resolved, names a regular file inside the
 * folder's canonical path. That file is opened read-only, owned by the job so it lives as long as
 * the reply, and sent with a MIME type taken from its extension.
 */
#include "map/MapPageScheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "map/MapPages.h"

void RegisterMapPageScheme() {
    // For a name that is not registered, schemeByName gives a scheme with a different name, so
    // only a second call returns here.
    if (QWebEngineUrlScheme::schemeByName(kMapScheme).name() == kMapScheme) return;
    QWebEngineUrlScheme scheme(kMapScheme);
    // A host-like origin of its own; neither local nor able to reach local files.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool IsMapPageUrl(const QUrl& url) {
    return url.scheme() == QLatin1String(kMapScheme) && url.host() == QLatin1String(kMapHost);
}

CMapPageSchemeHandler::CMapPageSchemeHandler(const QString& folder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), m_folder(folder) {}

QString CMapPageSchemeHandler::FileForUrl(const QUrl& url, const QString& folder) {
    if (!IsMapPageUrl(url) || folder.isEmpty()) return {};
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty()) return {};
    // The path is decoded before cleaning, so percent-encoded dots and slashes are cleaned like
    // plain ones; the canonical check below still decides.
    const QString path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
    if (!path.startsWith('/') || path.contains(QChar(0))) return {};
    // The real file, symbolic links followed, must lie inside the folder.
    const QFileInfo file(base + path);
    const QString real = file.canonicalFilePath();
    // Comparing with base plus '/' keeps a sibling folder such as "res2" from passing for "res"
    // and excludes the folder itself; a missing file has an empty canonical path.
    if (real.isEmpty() || !real.startsWith(base + '/') || !QFileInfo(real).isFile()) return {};
    return real;
}

void CMapPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = FileForUrl(job->requestUrl(), m_folder);
    if (path.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* file = new QFile(path, job);  // goes with the job
    if (!file->open(QIODevice::ReadOnly)) {
        // Deleted at once rather than left to the job, which is failed next.
        delete file;
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    // One database is built on first use and shared by every request.
    static const QMimeDatabase mimes;
    QByteArray type = mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    // For example, "text/html" is sent as "text/html;charset=utf-8".
    if (type.startsWith("text/") || type == "application/javascript") type += ";charset=utf-8";
    job->reply(type, file);
}
