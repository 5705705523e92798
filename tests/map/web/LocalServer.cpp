/*
 * A small HTTP server on the loopback address that answers each request through the given callback
 * and records what was asked. Start must come before Base, because the port exists only once the
 * server listens. Each socket's readyRead then calls Serve, which keeps a partial request head on
 * the socket until the blank line arrives.
 */
#include "LocalServer.h"

#include <QTcpSocket>

namespace maptest {

LocalServer::LocalServer(Answer answer) : m_answer(std::move(answer)) {}

bool LocalServer::Start() {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
        }
    });
    // No port is given, so the system picks a free one.
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl LocalServer::Base() const { return QUrl(QString("http://127.0.0.1:%1").arg(m_server.serverPort())); }

// One request a connection: the head is read whole, the answer sent and the connection closed.
void LocalServer::Serve(QTcpSocket* socket) {
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    // No blank line yet: the bytes so far are stored on the socket and joined with the next read.
    if (end < 0) {
        socket->setProperty("head", head);
        return;
    }
    const QList<QByteArray> lines = head.left(end).split('\n');
    ServedRequest request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    // From "GET /a?b=1 HTTP/1.1" the target is "/a?b=1".
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Header names are lowercased and both sides are trimmed, which also drops the \r left by
        // splitting on \n.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);
    const ServedAnswer answer = m_answer(request);
    // Any status other than 200 is labelled Not Found.
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                  (answer.status == 200 ? " OK" : " Not Found") + "\r\nContent-Type: " + answer.contentType +
                  "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                  "\r\nConnection: close\r\n\r\n" + answer.body);
    socket->disconnectFromHost();
}

}  // namespace maptest
