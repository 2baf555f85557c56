/*
 * Serves canned HTTP responses on a loopback port that the system chooses. Each connection's bytes
 * collect in a buffer of their own until a full head and the body announced by Content-Length have
 * arrived. The request is then recorded and answered from the trickle table first, then from the
 * response table, or left unanswered. answer and trickle build the full response bytes ahead of
 * time, and each socket deletes itself when it disconnects.
 */
#include "support/CannedHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

QByteArray CannedHttpServer::Request::header(const QByteArray& name) const
{
    // Header names match without regard to case; the first match wins and a missing header gives
    // an empty array.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

CannedHttpServer::CannedHttpServer()
{
    // Port 0 lets the system pick a free port, which baseUrl reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection, since one signal can stand for several.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString CannedHttpServer::baseUrl() const
{
    return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort());
}

void CannedHttpServer::answer(const QString& path, int status, const QByteArray& body, const QByteArray& contentType)
{
    m_responses.insert(path,
                       "HTTP/1.1 " + QByteArray::number(status) + " Canned\r\nContent-Type: " + contentType
                           + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

void CannedHttpServer::trickle(const QString& path, int status, const QByteArray& body, int intervalMs)
{
    // A trickle replaces a canned answer for the same path; answer does not remove a trickle, and
    // readFrom checks trickles first.
    m_responses.remove(path);
    m_trickles.insert(path,
                      {"HTTP/1.1 " + QByteArray::number(status)
                           + " Canned\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nContent-Length: "
                           + QByteArray::number(body.size()) + "\r\n\r\n",
                       body, intervalMs});
}

void CannedHttpServer::startTrickle(QTcpSocket* socket, const Trickle& trickle)
{
    socket->write(trickle.head);
    auto* timer = new QTimer(socket);
    // The count is shared, so each tick of the timer sends the next byte; the timer is a child of
    // the socket and goes with it.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = trickle.body] {
        // Once the body is sent the timer stops, and the connection is left open.
        if (*sent >= body.size()) {
            timer->stop();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(trickle.intervalMs);
}

void CannedHttpServer::serveDescription(const QString& endpointPath)
{
    const QString description
        = u"<definitions xmlns='http://schemas.xmlsoap.org/wsdl/' xmlns:soap='http://schemas.xmlsoap.org/wsdl/soap/'>"
          "<service name='MarlioServer'><port name='MarlioServerPort'><soap:address location='"_s
        + baseUrl() + endpointPath + u"'/></port></service></definitions>"_s;
    answer(u"/MarlioWsdl.wsdl?3_5_4"_s, 200, description.toUtf8());
}

void CannedHttpServer::readFrom(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // Waits for more data until the blank line ending the head has arrived.
    if (headEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = QString::fromUtf8(requestLine.value(1));
    // Without a Content-Length the body is taken as empty.
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines.at(i).left(colon).trimmed();
        const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // Waits until the whole body is buffered; the head is parsed again on the next read.
    if (buffer.size() < headEnd + 4 + length)
        return;
    request.body = buffer.mid(headEnd + 4, length);
    // Drops the bytes of this request so a later request on the same connection starts the buffer.
    buffer.remove(0, headEnd + 4 + length);
    m_requests.append(request);
    if (const auto trickle = m_trickles.constFind(request.path); trickle != m_trickles.constEnd()) {
        startTrickle(socket, *trickle);
        return;
    }
    const auto response = m_responses.constFind(request.path);
    // A path with no response gets no bytes at all, so the client waits until its own timeout.
    if (response != m_responses.constEnd())
        socket->write(*response);
}
