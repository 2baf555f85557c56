#include "SimTcpServer.h"

#include "RequestSizeGuard.h"

#include <QTcpSocket>

namespace sim {

void SimTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Installed before the HTTP server's own handler, so it runs first on every arrival.
    GuardRequestSize(socket);
    addPendingConnection(socket);
}

} // namespace sim
