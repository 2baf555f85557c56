#include "SimSslServer.h"

#include "RequestSizeGuard.h"

#include <QSslSocket>

namespace sim {

SimSslServer::SimSslServer(const QSslConfiguration& configuration, QObject* parent) : QSslServer(parent)
{
    setSslConfiguration(configuration);
    // The guard's connections have the socket as their context, so they outlive the server's own
    // handshake connections, which it drops once the connection is encrypted.
    connect(this, &QSslServer::startedEncryptionHandshake, this, [](QSslSocket* socket) { GuardRequestSize(socket); });
}

} // namespace sim
