#pragma once

#include <QSslServer>

namespace sim {

// The listening socket of marlio-sim over TLS: like SimTcpServer, every connection is watched by
// GuardRequestSize, from the moment its handshake starts (before the HTTP server takes it).
class SimSslServer final : public QSslServer {
public:
    explicit SimSslServer(const QSslConfiguration& configuration, QObject* parent = nullptr);
};

} // namespace sim
