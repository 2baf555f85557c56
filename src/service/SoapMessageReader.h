#pragma once

#include "core/Result.h"
#include "service/WireSchema.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace bq {

// What the Body of a SOAP message holds: its element, and for a Fault its code and text.
struct SoapBody {
    QString elementName; // the operation, its response, or "Fault"
    QString elementNamespace;
    bool fault = false;
    QString faultCode;
    QString faultString;
};

// Why a message could not be read: the message itself (not well-formed XML, not a SOAP 1.1
// envelope, past a bound on size, elements or nesting), or one of its values (an unreadable
// number or Base64 value, a reference to nothing, a loop, more decoded content than allowed).
struct SoapReadError {
    enum class Kind { Message, Value };
    Kind kind = Kind::Message;
    QString text;
};

// The record type of the Body's element and where its values go; no type reads no values.
struct SoapDestination {
    const WireType* type = nullptr;
    void* values = nullptr;
};

// Reads a SOAP 1.1 message (a request or an answer) in one pass straight into the wire records
// of the table: parameters and record fields by element name, multi-reference values (href/id)
// and inline values alike, SOAP-encoded arrays, nil values, type attributes in the 1999, 2000/10
// and 2001 schema namespaces. A multi-reference value is decoded once, into the first place that
// refers to it; every other place gets a copy that shares its texts, lists and bytes (references
// to values met earlier, and chains of references, are settled at the end). The error texts are
// Hungarian. Every size is bounded (MessageLimits): a message past a bound is an error, never an
// abort. A fault of the message itself takes precedence over a fault of one of its values.
class SoapMessageReader final {
public:
    // Called once the Body's element is known, unless it is a Fault.
    using ChooseDestination = std::function<SoapDestination(const SoapBody& body)>;

    static Result<SoapBody, SoapReadError> Read(QByteArrayView xml, const ChooseDestination& choose);
    static Result<SoapBody, SoapReadError> Read(QByteArrayView xml, const WireType& type, void* values);
};

} // namespace bq
