#pragma once

#include "service/WireSchema.h"

#include <QByteArray>
#include <QString>

namespace bq {

// The writer the program used before it wrote messages straight into their bytes: Qt's XML
// stream writer. Kept for the tests as the reference for the bytes of every message.
class StreamSoapMessageWriter final {
public:
    explicit StreamSoapMessageWriter(QString serviceNamespace);

    // A request (element = operation name) or an answer (element = operation name + "Response").
    QByteArray write(const QString& elementName, const WireType& params, const void* values) const;

    // An envelope holding one SOAP Fault.
    static QByteArray writeFault(const QString& faultCode, const QString& faultString);

private:
    QString m_serviceNamespace;
};

} // namespace bq
