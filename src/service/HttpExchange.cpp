/*
 * Sends one GET or POST on a shared network manager as soon as it is constructed, then gathers the
 * answer as it arrives under three bounds: the transfer time-out set on the request, a single-shot
 * deadline timer and a body size limit checked on the headers and on progress. Signal handlers on
 * the reply collect certificate error texts, stop the reply with a reason kept in m_stop, and copy
 * readable bytes into m_body. finish() waits for the reply, and outcome() turns its final state
 * into either an Answer or exactly one service error. The destructor aborts whatever is still
 * running before it deletes the reply.
 */
#include "service/HttpExchange.h"

#include "service/MessageLimits.h"
#include "service/OneShotRequestBody.h"
#include "service/ServiceErrors.h"
#include "service/ServiceWait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

#include <algorithm>

namespace bq {

HttpExchange::HttpExchange(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray* postBody,
                           bool sendAtMostOnce, std::chrono::milliseconds receiveTimeout,
                           std::chrono::milliseconds deadline)
    : m_url(request.url()), m_deadlineLength(deadline), m_posted(postBody != nullptr)
{
    // The network layer ends a transfer that stays silent this many milliseconds with a time-out
    // error, which outcome() reports as TimedOut.
    request.setTransferTimeout(static_cast<int>(receiveTimeout.count()));
    if (postBody && sendAtMostOnce) {
        // The reply reads the body from this device while sending, so the exchange owns it for as
        // long as the reply lives, and handedOver() asks it whether reading began.
        m_oneShotBody = std::make_unique<OneShotRequestBody>(*postBody);
        m_reply = network.post(request, m_oneShotBody.get());
    } else {
        m_reply = postBody ? network.post(request, *postBody) : network.get(request);
    }
    // Certificate error texts are kept so that outcome() can list them all in
    // UntrustedCertificate.
    QObject::connect(m_reply, &QNetworkReply::sslErrors, m_reply, [this](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            m_certificateProblems.append(error.errorString());
    });
    // The receive time-out above only watches for silence; a server that trickles its answer is
    // stopped by the deadline of the whole exchange, and one that sends too much by the size bound.
    m_deadline.setSingleShot(true);
    // Every handler uses m_reply as its context, so none can run after the reply is deleted.
    // stopWith records the reason before aborting, so that outcome() can tell a deadline from a
    // plain cancel.
    QObject::connect(&m_deadline, &QTimer::timeout, m_reply, [this] { stopWith(Stop::Deadline); });
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] {
        // checkSize(0) rejects an announced Content-Length above the bound as soon as the headers
        // arrive. A length within the bound reserves m_body once, and only while it is still
        // empty; for example, Content-Length 5000 reserves 5000 bytes.
        checkSize(0);
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0 && announced <= MessageLimits::MaxBodyBytes && m_body.isEmpty())
            m_body.reserve(announced);
    });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply,
                     [this](qint64 received, qint64) { checkSize(received); });
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { takeAvailable(); });
    // The timer starts after all connections are made, so its timeout always reaches stopWith.
    m_deadline.start(m_deadlineLength);
}

HttpExchange::~HttpExchange()
{
    // abort() comes first so that an unfinished reply is disconnected and finished before the
    // delete, and no handler calls back into this object.
    abort();
    delete m_reply; // finished, and no signal of it is being delivered
}

void HttpExchange::abort()
{
    m_deadline.stop();
    // A finished reply is left connected and readable, because outcome() may still need its status
    // and bytes.
    if (m_reply->isFinished())
        return;
    // Disconnecting before abort() keeps the abort's own signals from reaching the handlers;
    // m_stop is left as it was.
    QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
    m_reply->abort();
}

bool HttpExchange::handedOver() const
{
    // With a one-shot body only the device knows whether sending began. Otherwise any POST counts
    // as handed over from construction on, and a GET never does.
    return m_oneShotBody ? m_oneShotBody->handedOver() : m_posted;
}

void HttpExchange::stopWith(Stop why)
{
    // The first reason wins, and a reply that has already finished is not touched, so a late
    // deadline tick changes nothing.
    if (m_stop == Stop::None && !m_reply->isFinished()) {
        m_stop = why;
        m_reply->abort();
    }
}

void HttpExchange::checkSize(qint64 received)
{
    // A missing Content-Length reads as 0, so then only the received count can exceed the bound.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (received > MessageLimits::MaxBodyBytes || announced > MessageLimits::MaxBodyBytes)
        stopWith(Stop::TooLarge);
}

void HttpExchange::takeAvailable()
{
    const qint64 available = m_reply->bytesAvailable();
    // Bytes that would push m_body past the bound stay in the reply; checkSize, through
    // downloadProgress, is what ends such a transfer.
    if (available <= 0 || m_body.size() + available > MessageLimits::MaxBodyBytes)
        return;
    const qsizetype at = m_body.size();
    m_body.resize(at + available);
    // The buffer grows by the available count, the read fills it in place, and it then shrinks to
    // what was actually read. A read of -1 counts as 0, which restores the size to `at`.
    m_body.resize(at + std::max<qint64>(0, m_reply->read(m_body.data() + at, available)));
}

Result<HttpExchange::Answer> HttpExchange::finish()
{
    const bool awaited = AwaitReply(m_reply);
    // The timer is stopped so it cannot fire after the wait is over.
    m_deadline.stop();
    return outcome(awaited);
}

Result<HttpExchange::Answer> HttpExchange::outcome(bool awaited)
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = m_reply->error();
    // The order matters. The user's cancel comes first, then this exchange's own stops, because
    // their abort also leaves OperationCanceledError, and only after those the status, the
    // time-out, the certificate and the connection errors.
    if (!awaited)
        return ServiceErrors::Cancelled(m_url);
    if (m_stop == Stop::Deadline)
        return ServiceErrors::DeadlinePassed(m_url, m_deadlineLength);
    if (m_stop == Stop::TooLarge)
        return ServiceErrors::AnswerTooLarge(m_url, MessageLimits::MaxBodyBytes);
    const bool cancelled = error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError;
    // Any HTTP status is an Answer, even an error status such as 404. takeAvailable collects bytes
    // that readyRead had not yet taken, and the body is moved out, so finish() gives it only once.
    if (status.isValid() && !cancelled) {
        takeAvailable();
        return Answer{status.toInt(), m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                      std::move(m_body)};
    }
    if (cancelled) // only the receive time-out cancels an exchange
        return ServiceErrors::TimedOut(m_url);
    // A failed handshake with no collected texts falls back to the reply's own error string.
    if (!m_certificateProblems.isEmpty() || error == QNetworkReply::SslHandshakeFailedError)
        return ServiceErrors::UntrustedCertificate(
            m_url, m_certificateProblems.isEmpty() ? QStringList{m_reply->errorString()} : m_certificateProblems);
    return ServiceErrors::NoConnection(m_url, m_reply->errorString());
}

} // namespace bq
