#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace bq {

class OneShotRequestBody;

// One HTTP request in flight, with the bounds of a service call: the receive time-out (silence),
// an overall deadline however steadily data arrives, and a body size bound checked as the answer
// arrives. Several exchanges may be in flight on one network manager; each is awaited on its own.
class HttpExchange final {
public:
    struct Answer {
        int status = 0;
        QString reason;
        QByteArray body;
    };

    // Sends the request at once: a GET without `postBody`, else a POST of it. With
    // `sendAtMostOnce` the network layer may not send it again on its own.
    HttpExchange(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray* postBody,
                 bool sendAtMostOnce, std::chrono::milliseconds receiveTimeout, std::chrono::milliseconds deadline);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    // Waits until the answer is in (the user may end the wait, see AwaitReply) and returns it,
    // or the error that ended the exchange. Called once.
    Result<Answer> finish();
    // Ends an exchange that is no longer wanted without waiting for it.
    void abort();
    // Whether any of the request was handed to the network: it may then have reached the service.
    bool handedOver() const;

private:
    enum class Stop { None, Deadline, TooLarge };

    void stopWith(Stop why);
    void checkSize(qint64 received);
    void takeAvailable();
    Result<Answer> outcome(bool awaited);

    QUrl m_url;
    std::chrono::milliseconds m_deadlineLength;
    bool m_posted = false;
    std::unique_ptr<OneShotRequestBody> m_oneShotBody;
    QNetworkReply* m_reply = nullptr;
    QStringList m_certificateProblems;
    Stop m_stop = Stop::None;
    QTimer m_deadline;
    // The body is taken as it comes, into room for the announced length: the copy overlaps the
    // transfer, and the network layer's buffer stays small.
    QByteArray m_body;
};

} // namespace bq
