#pragma once

#include "core/Result.h"
#include "service/MarlioOperations.h"
#include "service/ServiceConfig.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>

class QNetworkRequest;

namespace bq {

// One client connection to the marketplace service. On its first call it reads the service
// description from the service host and posts every call to the endpoint named there. Calls
// block: they run a local event loop on the calling (user-interface) thread until the answer is
// in (AwaitReply: no user input reaches the windows, except the "Mégse" of a long wait, which
// ends the call). Server certificates are verified; a certificate problem fails the call.
// Nothing is retried.
class SoapConnection final {
public:
    // `receiveTimeout`: how long one call may wait for data from the service.
    SoapConnection(ServiceConfig config, std::chrono::milliseconds receiveTimeout);

    const ServiceConfig& config() const { return m_config; }
    std::chrono::milliseconds receiveTimeout() const { return m_receiveTimeout; }

    // Sends `params` of `operation` and reads its out-parameters into `answer`.
    Status call(const WireOperation& operation, const void* params, void* answer);

    // The SOAPAction header value of an operation: namespace URI, "/", name, in double quotes.
    static QByteArray SoapAction(const QString& namespaceUri, const QString& operationName);

private:
    struct HttpAnswer {
        int status = 0;
        QString reason;
        QByteArray body;
    };

    Result<QUrl> endpoint();
    Result<HttpAnswer> exchange(QNetworkRequest request, const QByteArray* postBody);

    ServiceConfig m_config;
    std::chrono::milliseconds m_receiveTimeout;
    QNetworkAccessManager m_network;
    QUrl m_endpoint;
};

} // namespace bq
