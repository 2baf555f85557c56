#pragma once

#include <QByteArray>
#include <QString>

namespace sim {

// The service description (WSDL 1.1, RPC style, SOAP encoding) of the port type
// MarlioServerPort, written from the table of operations and wire types, naming `endpoint` as
// the address of the port.
QByteArray WriteServiceDescription(const QString& namespaceUri, const QString& endpoint);

} // namespace sim
