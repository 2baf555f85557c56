#pragma once

#include <QTcpServer>

namespace sim {

// The listening socket of plain-HTTP marlio-sim. Each connection acknowledges what it receives
// at once: Qt's HTTP client sends the head and the body of a POST in two writes with Nagle's
// algorithm on, so a server that delays its acknowledgement (Linux waits up to 40 ms) would
// stall every call by that much.
class SimTcpServer final : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace sim
