#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QUrl>

namespace bq {

// Reads the endpoint address that a WSDL document names for the port type (the location of its
// SOAP address). Only http and https addresses are taken; an https description never sends the
// calls to a plain http endpoint.
Result<QUrl> ReadServiceEndpoint(const QByteArray& wsdl, const QUrl& wsdlUrl);

} // namespace bq
