#pragma once

#include <QTcpServer>

namespace sim {

// The listening socket of plain-HTTP marlio-sim: every connection is watched by
// GuardRequestSize.
class SimTcpServer final : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace sim
