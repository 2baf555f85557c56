#pragma once

#include <QTcpServer>

namespace sim {

// The listening socket of plain-HTTP marlio-sim. Each connection acknowledges what it receives
// at once: Qt's HTTP client sends the head and the body of a POST in two writes with Nagle's
// algorithm on, so a server that delays its acknowledgement (Linux waits up to 40 ms) would
// stall every call by that much. A connection that sends a request larger than the bound of a
// message is answered 413 and closed as soon as it passes the bound, before the request is
// whole, so one huge body costs bounded memory and the other callers are served meanwhile.
class SimTcpServer final : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace sim
