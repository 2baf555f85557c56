#include "RequestSizeGuard.h"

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
// request is refused before the HTTP server reads on.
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

void GuardRequestSize(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto received = std::make_shared<qint64>(0);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, received] {
        AcknowledgeNow(socket);
        CountAndRefuseIfTooLarge(socket, *received);
    });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [received] { *received = 0; });
    AcknowledgeNow(socket);
}

} // namespace sim
