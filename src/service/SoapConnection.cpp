/*
 * Sends SOAP 1.1 calls over HTTP. endpoint() learns the address once from the WSDL at the
 * configured description URL and caches it, and every call goes through it first. startCall writes
 * the envelope under the configured namespace, sets Content-Type and SOAPAction, and starts an
 * HttpExchange with the connection's receive time-out and deadline; ReadAnswer maps the HTTP
 * status and any Fault to an Error and otherwise fills the answer. callTogether starts every
 * exchange before waiting on any, then parses the answers aside.
 */
#include "service/SoapConnection.h"

#include "core/RunAside.h"
#include "service/HttpExchange.h"
#include "service/ServiceDescription.h"
#include "service/ServiceErrors.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"

#include <QNetworkRequest>

#include <future>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace bq {

SoapConnection::SoapConnection(ServiceConfig config, std::chrono::milliseconds receiveTimeout)
    : m_config(std::move(config)), m_receiveTimeout(receiveTimeout)
{
}

QByteArray SoapConnection::SoapAction(const QString& namespaceUri, const QString& operationName)
{
    return '"' + (namespaceUri + u'/' + operationName).toUtf8() + '"';
}

namespace {

// What became of a call whose exchange brought an answer: its out-parameters are read into
// `answer`; a Fault fills in nothing.
Status ReadAnswer(const QUrl& url, const WireOperation& operation, const HttpExchange::Answer& http, void* answer,
                  SoapConnection::CallTrace& trace)
{
    // A SOAP 1.1 service reports a fault with status 500 and the Fault in the body.
    if (http.status != 200 && http.status != 500) {
        // Only a 4xx status counts as refused by the service; a redirect or another status does
        // not.
        trace.refusedByService = http.status >= 400 && http.status < 500;
        return ServiceErrors::HttpStatus(url, http.status, http.reason);
    }
    // The body is read for a 500 as well, because the Fault is in it.
    const Result<SoapBody, SoapReadError> read = SoapMessageReader::Read(http.body, *operation.answer, answer);
    // A Fault takes precedence over the status, so a 500 that carries a Fault reports the fault
    // text.
    if (read && read->fault) {
        trace.refusedByService = true;
        return ServiceErrors::Fault(read->faultCode, read->faultString);
    }
    // A 500 whose body holds no readable Fault is reported as an HTTP error, not as a malformed
    // answer.
    if (http.status != 200)
        return ServiceErrors::HttpStatus(url, http.status, http.reason);
    if (!read)
        return ServiceErrors::MalformedAnswer(read.errorText());
    return {};
}

} // namespace

Status SoapConnection::call(const WireOperation& operation, const void* params, void* answer, Delivery delivery,
                            CallTrace* trace)
{
    CallTrace ignored;
    if (!trace)
        trace = &ignored;
    *trace = {};
    // The first call fetches the WSDL; a failure there ends the call before any request is sent,
    // and the next call tries again because nothing was cached.
    const Result<QUrl> url = endpoint();
    if (!url)
        return url.error();

    const std::unique_ptr<HttpExchange> exchange = startCall(*url, operation, params, delivery);
    const Result<HttpExchange::Answer> http = exchange->finish();
    // Recorded before the failure check, because a failed call is where the caller needs to know
    // whether the request left.
    trace->requestHandedOver = exchange->handedOver();
    if (!http)
        return http.error();
    return ReadAnswer(*url, operation, *http, answer, *trace);
}

void SoapConnection::callTogether(std::span<BatchCall> calls)
{
    if (calls.empty())
        return;
    const Result<QUrl> url = endpoint();
    if (!url) {
        // Without an endpoint every call of the batch gets the same error.
        for (BatchCall& call : calls)
            call.status = url.error();
        return;
    }
    std::vector<std::unique_ptr<HttpExchange>> exchanges;
    exchanges.reserve(calls.size());
    // Every request is started before any is waited on, so the exchanges run side by side.
    for (const BatchCall& call : calls)
        exchanges.push_back(startCall(*url, *call.operation, call.params, call.delivery));

    std::vector<std::future<Status>> reads(calls.size());
    std::optional<Error> failure;
    for (size_t i = 0; i < calls.size(); ++i) {
        // After the first transport failure the remaining exchanges are aborted and take its
        // error: with three calls and the second failing, the third reports the second's error,
        // while the first call's read still completes.
        if (failure) {
            exchanges[i]->abort();
            calls[i].status = *failure;
            continue;
        }
        Result<HttpExchange::Answer> http = exchanges[i]->finish();
        if (!http) {
            failure = http.error();
            calls[i].status = *failure;
            continue;
        }
        // Everything is captured by value so the work can run on another thread; whenRead runs
        // only after a successful read.
        auto read = [url = *url, operation = calls[i].operation, answer = calls[i].answer, whenRead = calls[i].whenRead,
                     http = std::move(http).value()] {
            CallTrace trace;
            Status read = ReadAnswer(url, *operation, http, answer, trace);
            if (read && whenRead)
                whenRead();
            return read;
        };
        // The answer's body is shared, not copied, when the work is.
        reads[i] = RunAside(std::move(read));
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        // An invalid future means the status was already set in the loop above.
        if (reads[i].valid())
            calls[i].status = reads[i].get();
    }
}

std::unique_ptr<HttpExchange> SoapConnection::startCall(const QUrl& url, const WireOperation& operation,
                                                        const void* params, Delivery delivery)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=\"utf-8\""));
    request.setRawHeader(QByteArrayLiteral("SOAPAction"), SoapAction(m_config.namespaceUri, operation.name));
    const QByteArray body = SoapMessageWriter(m_config.namespaceUri).write(operation.name, *operation.params, params);
    return startExchange(request, &body, delivery);
}

Result<QUrl> SoapConnection::endpoint()
{
    // Once an endpoint has been cached, it is reused without fetching the description again.
    if (!m_endpoint.isEmpty())
        return m_endpoint;
    const QUrl wsdlUrl = m_config.wsdlUrl();
    const QString scheme = wsdlUrl.scheme().toLower();
    // The description address is checked before any network traffic.
    if (!wsdlUrl.isValid() || wsdlUrl.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return ServiceErrors::UnusableDescription(wsdlUrl, u"a szolgáltatás címe csak http vagy https lehet"_s);

    // The description request is sent without a body.
    const Result<HttpExchange::Answer> http = startExchange(QNetworkRequest(wsdlUrl), nullptr)->finish();
    if (!http)
        return http.error();
    if (http->status != 200)
        return ServiceErrors::HttpStatus(wsdlUrl, http->status, http->reason);
    const Result<QUrl> endpoint = ReadServiceEndpoint(http->body, wsdlUrl);
    if (!endpoint)
        return ServiceErrors::UnusableDescription(wsdlUrl, endpoint.errorText());
    m_endpoint = *endpoint;
    return m_endpoint;
}

std::chrono::milliseconds SoapConnection::callDeadline() const
{
    // The deadline for the whole call scales with the receive time-out, so a connection with a
    // longer time-out also gets a longer deadline.
    return CallDeadlineFactor * m_receiveTimeout;
}

std::unique_ptr<HttpExchange> SoapConnection::startExchange(QNetworkRequest request, const QByteArray* postBody,
                                                            Delivery delivery)
{
    // The delivery reaches the exchange as a flag that is true only for AtMostOnce.
    return std::make_unique<HttpExchange>(m_network, std::move(request), postBody, delivery == Delivery::AtMostOnce,
                                          m_receiveTimeout, callDeadline());
}

} // namespace bq
