#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace sim {

// Faults injected into the next calls of an operation, for tests. A plan is written as
// comma-separated entries OPERATION:KIND[=MILLISECONDS][:COUNT], for example
//   doupload:fault:2,getversions:delay=300,*:drop:1,wsdl:http500
// OPERATION is an operation name, "wsdl" (the service description) or "*" (any of them); COUNT
// is how many calls the entry hits (default 1, "0" = every call).
struct Fault {
    enum class Kind {
        Delay,     // answer normally after the given milliseconds
        Timeout,   // never answer; the connection stays open
        Http500,   // HTTP 500 with a plain-text body
        SoapFault, // HTTP 500 with a SOAP Fault
        Malformed, // HTTP 200 with a broken XML body
        Drop       // close the connection without an answer
    };
    QString operation;
    Kind kind = Kind::SoapFault;
    int milliseconds = 0;
    int remaining = 1; // 0: unlimited
};

class FaultPlan final {
public:
    // Adds the entries of `text`; false (and nothing added) when the text is not a valid plan.
    bool add(const QString& text, QString* error);
    void clear() { m_faults.clear(); }
    // The fault for this call of `operation`, counting it down.
    std::optional<Fault> take(const QString& operation);
    QString describe() const;

private:
    QList<Fault> m_faults;
};

} // namespace sim
