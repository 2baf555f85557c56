#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

// A minimal HTTP server on a free loopback port for transport tests: it answers each path with
// a canned response and records every request it gets. A path without a response is left
// unanswered (the connection stays open), which lets tests run into time-outs.
class CannedHttpServer final : public QObject {
public:
    struct Request {
        QByteArray method;
        QString path; // with the query
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
    };

    CannedHttpServer();

    QString baseUrl() const;
    void answer(const QString& path, int status, const QByteArray& body,
                const QByteArray& contentType = QByteArrayLiteral("text/xml; charset=\"utf-8\""));
    // Answers `path` with a head at once and then the body one byte per `interval`.
    void trickle(const QString& path, int status, const QByteArray& body, int intervalMs);
    // The service description naming `endpointPath` on this server as the endpoint.
    void serveDescription(const QString& endpointPath);
    const QList<Request>& requests() const { return m_requests; }

private:
    struct Trickle {
        QByteArray head;
        QByteArray body;
        int intervalMs = 0;
    };

    void readFrom(QTcpSocket* socket);
    void startTrickle(QTcpSocket* socket, const Trickle& trickle);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_responses;
    QHash<QString, Trickle> m_trickles;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
