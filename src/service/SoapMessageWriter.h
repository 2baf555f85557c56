#pragma once

#include "service/WireSchema.h"

#include <QByteArray>
#include <QString>

namespace bq {

// Writes SOAP 1.1 messages in RPC style with section-5 encoding, UTF-8: one element in the
// service's namespace whose children are the parameters in table order, each typed
// (xsd:int, xsd:string, xsd:base64Binary); every record and array is a multi-reference value,
// written directly in the Body after that element and referred to by href.
class SoapMessageWriter final {
public:
    explicit SoapMessageWriter(QString serviceNamespace);

    // A request (element = operation name) or an answer (element = operation name + "Response").
    QByteArray write(const QString& elementName, const WireType& params, const void* values) const;

    // An envelope holding one SOAP Fault.
    static QByteArray writeFault(const QString& faultCode, const QString& faultString);

private:
    QString m_serviceNamespace;
};

} // namespace bq
