#include "service/SoapConnection.h"

#include "service/MessageLimits.h"
#include "service/OneShotRequestBody.h"
#include "service/ServiceDescription.h"
#include "service/ServiceErrors.h"
#include "service/ServiceWait.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

#include <algorithm>
#include <memory>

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

Status SoapConnection::call(const WireOperation& operation, const void* params, void* answer, Delivery delivery,
                            CallTrace* trace)
{
    CallTrace ignored;
    if (!trace)
        trace = &ignored;
    *trace = {};
    const Result<QUrl> url = endpoint();
    if (!url)
        return url.error();

    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=\"utf-8\""));
    request.setRawHeader(QByteArrayLiteral("SOAPAction"), SoapAction(m_config.namespaceUri, operation.name));
    const QByteArray body = SoapMessageWriter(m_config.namespaceUri).write(operation.name, *operation.params, params);

    const Result<HttpAnswer> http = exchange(request, &body, delivery, &trace->requestHandedOver);
    if (!http)
        return http.error();
    // A SOAP 1.1 service reports a fault with status 500 and the Fault in the body.
    if (http->status != 200 && http->status != 500) {
        trace->refusedByService = http->status >= 400 && http->status < 500;
        return ServiceErrors::HttpStatus(*url, http->status, http->reason);
    }

    // One pass reads the answer straight into `answer`; a Fault fills in nothing.
    const Result<SoapBody, SoapReadError> read = SoapMessageReader::Read(http->body, *operation.answer, answer);
    if (read && read->fault) {
        trace->refusedByService = true;
        return ServiceErrors::Fault(read->faultCode, read->faultString);
    }
    if (http->status != 200)
        return ServiceErrors::HttpStatus(*url, http->status, http->reason);
    if (!read)
        return ServiceErrors::MalformedAnswer(read.errorText());
    return {};
}

Result<QUrl> SoapConnection::endpoint()
{
    if (!m_endpoint.isEmpty())
        return m_endpoint;
    const QUrl wsdlUrl = m_config.wsdlUrl();
    const QString scheme = wsdlUrl.scheme().toLower();
    if (!wsdlUrl.isValid() || wsdlUrl.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return ServiceErrors::UnusableDescription(wsdlUrl, u"a szolgáltatás címe csak http vagy https lehet"_s);

    const Result<HttpAnswer> http = exchange(QNetworkRequest(wsdlUrl), nullptr);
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
    return CallDeadlineFactor * m_receiveTimeout;
}

Result<SoapConnection::HttpAnswer> SoapConnection::exchange(QNetworkRequest request, const QByteArray* postBody,
                                                            Delivery delivery, bool* handedOver)
{
    request.setTransferTimeout(static_cast<int>(m_receiveTimeout.count()));
    std::unique_ptr<OneShotRequestBody> oneShotBody;
    QNetworkReply* reply = nullptr;
    if (postBody && delivery == Delivery::AtMostOnce) {
        oneShotBody = std::make_unique<OneShotRequestBody>(*postBody);
        reply = m_network.post(request, oneShotBody.get());
    } else {
        reply = postBody ? m_network.post(request, *postBody) : m_network.get(request);
    }
    QStringList certificateProblems;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&certificateProblems](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            certificateProblems.append(error.errorString());
    });
    // The receive time-out above only watches for silence; a server that trickles its answer is
    // stopped by the deadline of the whole call, and one that sends too much by the size bound.
    enum class Stop { None, Deadline, TooLarge };
    Stop stop = Stop::None;
    const auto stopWith = [reply, &stop](Stop why) {
        if (stop == Stop::None && !reply->isFinished()) {
            stop = why;
            reply->abort();
        }
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&stopWith] { stopWith(Stop::Deadline); });
    const auto checkSize = [reply, &stopWith](qint64 received) {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (received > MessageLimits::MaxBodyBytes || announced > MessageLimits::MaxBodyBytes)
            stopWith(Stop::TooLarge);
    };
    // The body is taken as it comes, into room for the announced length: the copy overlaps the
    // transfer, and the network layer's buffer stays small.
    QByteArray body;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&checkSize, &body, reply] {
        checkSize(0);
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0 && announced <= MessageLimits::MaxBodyBytes && body.isEmpty())
            body.reserve(announced);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [&checkSize](qint64 received, qint64) { checkSize(received); });
    const auto takeAvailable = [&body, reply] {
        const qint64 available = reply->bytesAvailable();
        if (available <= 0 || body.size() + available > MessageLimits::MaxBodyBytes)
            return;
        const qsizetype at = body.size();
        body.resize(at + available);
        body.resize(at + std::max<qint64>(0, reply->read(body.data() + at, available)));
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, takeAvailable);
    deadline.start(callDeadline());
    const bool awaited = AwaitReply(reply);

    const QUrl url = request.url();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    Result<HttpAnswer> result = HttpAnswer{};
    if (!awaited) {
        result = ServiceErrors::Cancelled(url);
    } else if (stop == Stop::Deadline) {
        result = ServiceErrors::DeadlinePassed(url, callDeadline());
    } else if (stop == Stop::TooLarge) {
        result = ServiceErrors::AnswerTooLarge(url, MessageLimits::MaxBodyBytes);
    } else if (status.isValid() && reply->error() != QNetworkReply::OperationCanceledError
               && reply->error() != QNetworkReply::TimeoutError) {
        takeAvailable();
        result = HttpAnswer{status.toInt(), reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                            std::move(body)};
    } else if (reply->error() == QNetworkReply::OperationCanceledError
               || reply->error() == QNetworkReply::TimeoutError) {
        // Only the receive time-out cancels a call.
        result = ServiceErrors::TimedOut(url);
    } else if (!certificateProblems.isEmpty() || reply->error() == QNetworkReply::SslHandshakeFailedError) {
        result = ServiceErrors::UntrustedCertificate(
            url, certificateProblems.isEmpty() ? QStringList{reply->errorString()} : certificateProblems);
    } else {
        result = ServiceErrors::NoConnection(url, reply->errorString());
    }
    delete reply; // finished, and no signal of it is being delivered
    if (handedOver)
        *handedOver = oneShotBody ? oneShotBody->handedOver() : postBody != nullptr;
    return result;
}

} // namespace bq
