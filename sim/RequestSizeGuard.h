#pragma once

class QTcpSocket;

namespace sim {

// Watches what a connection of marlio-sim receives. Each arrival is acknowledged at once: Qt's
// HTTP client sends the head and the body of a POST in two writes with Nagle's algorithm on, so
// a server that delays its acknowledgement (Linux waits up to 40 ms) would stall every call by
// that much. A request larger than the bound of a message is answered 413 and the connection
// closed as soon as it passes the bound, before the request is whole, so one huge body costs
// bounded memory and the other callers are served meanwhile.
//
// Must be installed before the HTTP server reads the socket, so that it runs first on every
// arrival and sees what arrived since its last count (on a TLS connection: the decrypted bytes).
void GuardRequestSize(QTcpSocket* socket);

} // namespace sim
