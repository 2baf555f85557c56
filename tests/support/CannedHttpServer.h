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
    // The service description naming `endpointPath` on this server as the endpoint.
    void serveDescription(const QString& endpointPath);
    const QList<Request>& requests() const { return m_requests; }

private:
    void readFrom(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_responses;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
