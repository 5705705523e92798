// A plain HTTP server on 127.0.0.1 for page tests: it answers every GET through a function and
// records each request's target and headers (what the page's requests carry).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace maptest {

struct ServedRequest {
    QByteArray target;                     // path and query, as sent
    QMap<QByteArray, QByteArray> headers;  // names in lower case
};

struct ServedAnswer {
    QByteArray contentType = "text/plain";
    QByteArray body;
    int status = 200;
};

class LocalServer {
public:
    using Answer = std::function<ServedAnswer(const ServedRequest& request)>;
    explicit LocalServer(Answer answer);
    bool Start();
    QUrl Base() const;  // http://127.0.0.1:<port>
    const QList<ServedRequest>& Requests() const { return m_requests; }

private:
    void Serve(QTcpSocket* socket);
    Answer m_answer;
    QTcpServer m_server;
    QList<ServedRequest> m_requests;
};

}  // namespace maptest
