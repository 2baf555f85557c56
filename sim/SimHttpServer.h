#pragma once

#include "FaultPlan.h"
#include "SimService.h"
#include "SimStore.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

class QTcpSocket;

namespace sim {

// The HTTP side of marlio-sim:
//   GET  /MarlioWsdl.wsdl?3_5_4    the service description, naming <public URL>/soap
//   POST /soap                     SOAP 1.1 calls of the eleven operations
//   GET  /kepek/ID/N.jpg           picture N of listing ID
//   GET|POST|DELETE /admin/faults  show, add (body: a fault plan) or clear injected faults
//   POST /admin/qor-version        set the newest program version (body: the number)
//   GET  /admin/listings?user=NAME the listings a seller has: one line each, product code, the
//                                  seller's own id it came with and title, separated by tabs
class SimHttpServer final : public QAbstractHttpServer {
public:
    explicit SimHttpServer(SimStore& store, QObject* parent = nullptr);

    // The address by which clients reach the server (set once the port is known).
    void setPublicUrl(const QString& publicUrl);

    FaultPlan& faults() { return m_faults; }
    QString namespaceUri() const { return m_namespaceUri; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Response {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };

    void handleSoap(const QHttpServerRequest& request, QTcpSocket* socket);
    void handleWsdl(QTcpSocket* socket);
    void handleAdmin(const QHttpServerRequest& request, QTcpSocket* socket);
    // A SOAP call read from its request, ready to be carried out; without an operation when
    // the request is refused (the refusal is then the answer).
    struct PreparedCall {
        const bq::WireOperation* operation = nullptr;
        std::shared_ptr<void> params;
        QString namespaceUri;
        Response refusal;
    };
    PreparedCall prepareCall(const QHttpServerRequest& request);
    Response perform(const PreparedCall& call);
    // The key under which the encoded answer of a reference-list call is kept, or an empty text
    // for a call whose answer is made anew each time.
    static QString keptAnswerKey(const PreparedCall& call);
    // Sends `response`, or the fault planned for `operation` instead.
    void deliver(QTcpSocket* socket, const QString& operation, const Response& response);
    // Sends what `fault` makes of `response` (an answer whose call was carried out, or none).
    void deliverFault(QTcpSocket* socket, const QString& operation, const Fault& fault, const Response& response);
    void listListings(const QHttpServerRequest& request, QTcpSocket* socket);

    static QByteArray serialize(const Response& response);
    static void send(QTcpSocket* socket, const Response& response);
    // Sends `response` one byte every `milliseconds`.
    static void trickle(QTcpSocket* socket, const Response& response, int milliseconds);
    static Response soapFault(const QString& code, const QString& text);
    static Response text(int status, const QString& text);

    SimStore& m_store;
    SimService m_service;
    FaultPlan m_faults;
    QString m_publicUrl;
    QString m_namespaceUri;
    // Written once for the public address, as a service serves a description that does not change.
    QByteArray m_serviceDescription;
    // The reference lists do not change while the sim serves: their encoded answers are kept, so
    // that every caller pays only for moving them.
    QHash<QString, QByteArray> m_keptAnswers;
};

} // namespace sim
