#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace sim {

// Faults injected into the next calls of an operation, for tests. A plan is written as
// comma-separated entries OPERATION:KIND[=MILLISECONDS][:COUNT], for example
//   doupload:fault:2,getversions:delay=300,*:drop:1,wsdl:http500,doupload:drop-after,getregions:trickle=200
// OPERATION is an operation name, "wsdl" (the service description) or "*" (any of them); COUNT
// is how many calls the entry hits (default 1, "0" = every call). Only the kinds marked
// "carried out" perform the operation (a listing sent then exists on the service).
struct Fault {
    enum class Kind {
        Delay,      // wait the given milliseconds, then carry the call out and answer
        Timeout,    // never answer; the connection stays open
        Http500,    // HTTP 500 with a plain-text body
        SoapFault,  // HTTP 500 with a SOAP Fault
        Malformed,  // carried out; HTTP 200 with a broken XML body
        Drop,       // close the connection without an answer
        DropAfter,  // carried out; then the connection is closed without an answer
        DelayAfter, // carried out; the answer follows after the given milliseconds
        Trickle,    // carried out; the answer is sent one byte every given milliseconds
    };
    // Whether the operation is performed before the fault shows.
    bool carriesOut() const
    {
        return kind == Kind::Malformed || kind == Kind::DropAfter || kind == Kind::DelayAfter || kind == Kind::Trickle;
    }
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
