#include "SimTcpServer.h"

#include "service/MessageLimits.h"

#include <QTcpSocket>

#include <memory>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace sim {

namespace {

void AcknowledgeNow(QTcpSocket* socket)
{
#if defined(Q_OS_LINUX) && defined(TCP_QUICKACK)
    const int on = 1;
    setsockopt(static_cast<int>(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    Q_UNUSED(socket);
#endif
}

// Room for the request line and the headers besides the body.
constexpr qint64 MaxRequestBytes = bq::MessageLimits::MaxBodyBytes + 64 * 1024;

// Counts what a connection has sent since the server last answered on it; past the bound the
// request is refused before the HTTP server reads on. Runs before the server's own handler, so
// what the socket holds unread is what arrived since the last count.
void CountAndRefuseIfTooLarge(QTcpSocket* socket, qint64& received)
{
    received += socket->bytesAvailable();
    if (received <= MaxRequestBytes)
        return;
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->setReadBufferSize(64 * 1024);
    socket->skip(socket->bytesAvailable());
    const QByteArray text = QStringLiteral("A kérés túl nagy (legfeljebb %1 bájt).").arg(MaxRequestBytes).toUtf8();
    socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
    socket->disconnectFromHost();
}

} // namespace

void SimTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Connected before the HTTP server's own handler, so it runs first on every arrival.
    auto received = std::make_shared<qint64>(0);
    connect(socket, &QTcpSocket::readyRead, socket, [socket, received] {
        AcknowledgeNow(socket);
        CountAndRefuseIfTooLarge(socket, *received);
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, [received] { *received = 0; });
    AcknowledgeNow(socket);
    addPendingConnection(socket);
}

} // namespace sim
