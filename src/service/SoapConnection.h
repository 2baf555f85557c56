#pragma once

#include "core/Result.h"
#include "service/MarlioOperations.h"
#include "service/ServiceConfig.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <span>

class QNetworkRequest;

namespace bq {

class HttpExchange;

// One client connection to the marketplace service. On its first call it reads the service
// description from the service host and posts every call to the endpoint named there. Calls
// block: they run a local event loop on the calling (user-interface) thread until the answer is
// in (AwaitReply: no user input reaches the windows, except the "Mégse" of a long wait, which
// ends the call). Server certificates are verified; a certificate problem fails the call.
// Nothing is retried. Besides the receive time-out (silence), each call has an overall deadline,
// and an answer body larger than MessageLimits::MaxBodyBytes is refused as it arrives.
class SoapConnection final {
public:
    // Whether the network layer may send a request again on its own (after a kept-alive
    // connection dropped under it). A call that creates something on the marketplace is sent at
    // most once: it fails instead.
    enum class Delivery { Resendable, AtMostOnce };

    // What became of the request of a failed call: whether any of it was handed to the network
    // (it may then have reached the service) and whether the service answered that it did not
    // carry the call out (a SOAP Fault or a client error status).
    struct CallTrace {
        bool requestHandedOver = false;
        bool refusedByService = false;
    };

    // `receiveTimeout`: how long one call may wait for data from the service.
    SoapConnection(ServiceConfig config, std::chrono::milliseconds receiveTimeout);

    const ServiceConfig& config() const { return m_config; }
    std::chrono::milliseconds receiveTimeout() const { return m_receiveTimeout; }
    // How long one exchange with the service may take in all, however steadily data arrives.
    std::chrono::milliseconds callDeadline() const;

    // Sends `params` of `operation` and reads its out-parameters into `answer`.
    Status call(const WireOperation& operation, const void* params, void* answer,
                Delivery delivery = Delivery::Resendable, CallTrace* trace = nullptr);

    // One call of several sent together; `status` is its outcome, as call() would return it.
    struct BatchCall {
        const WireOperation* operation = nullptr;
        const void* params = nullptr;
        void* answer = nullptr;
        Delivery delivery = Delivery::Resendable;
        // Run where the answer was read, right after it was read without a fault, while the
        // other answers may still be arriving: it may use this call's answer and nothing that
        // the waiting thread or another call uses.
        std::function<void()> whenRead;
        Status status;
    };
    // Sends all the calls at once and waits for every answer. Each answer is read on a worker
    // thread as soon as it is in, while the others are still arriving. A call whose exchange
    // fails (no connection, time-out, "Mégse") ends the calls after it with its error.
    void callTogether(std::span<BatchCall> calls);

    // The SOAPAction header value of an operation: namespace URI, "/", name, in double quotes.
    static QByteArray SoapAction(const QString& namespaceUri, const QString& operationName);

private:
    // A call may take this many receive time-outs in all: room for a large answer on a slow
    // line, and a bound on a server that trickles.
    static constexpr int CallDeadlineFactor = 3;

    Result<QUrl> endpoint();
    std::unique_ptr<HttpExchange> startExchange(QNetworkRequest request, const QByteArray* postBody,
                                                Delivery delivery = Delivery::Resendable);
    std::unique_ptr<HttpExchange> startCall(const QUrl& url, const WireOperation& operation, const void* params,
                                            Delivery delivery);

    ServiceConfig m_config;
    std::chrono::milliseconds m_receiveTimeout;
    QNetworkAccessManager m_network;
    QUrl m_endpoint;
};

} // namespace bq
