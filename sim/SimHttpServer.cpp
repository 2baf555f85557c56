/*
 * Serves a substitute of a SOAP marketplace over HTTP. handleRequest routes by path to SOAP calls,
 * the WSDL, pictures, admin controls and a plain index, and returns false for any other path so
 * that missingHandler answers 404. A SOAP call passes through prepareCall, which checks the
 * content type, body and SOAPAction, and then perform, which asks the service and writes the
 * answer, caching four lookup operations. Before anything is sent, a fault registered through
 * /admin/faults for the operation name may delay, cut, drop, trickle or replace the answer. Each
 * answer is written as one hand-serialised HTTP message.
 */
#include "SimHttpServer.h"

#include "SimWsdl.h"
#include "service/MarlioOperations.h"
#include "service/ServiceConfig.h"
#include "service/SoapConnection.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

const QByteArray XmlContentType = QByteArrayLiteral("text/xml; charset=\"utf-8\"");

// Linear search that returns the first header whose name matches without regard to case, or an
// empty array when the header is absent.
QByteArray Header(const QHttpServerRequest& request, const QByteArray& name)
{
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// 500 and any status not listed fall to the default phrase.
QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    default:
        return "Internal Server Error";
    }
}

} // namespace

SimHttpServer::SimHttpServer(SimStore& store, QObject* parent)
    : QAbstractHttpServer(parent), m_store(store), m_service(store)
{
}

void SimHttpServer::setPublicUrl(const QString& publicUrl)
{
    m_publicUrl = publicUrl;
    m_namespaceUri = bq::DefaultServiceNamespace(QUrl(publicUrl));
    m_serviceDescription = WriteServiceDescription(m_namespaceUri, m_publicUrl + u"/soap"_s);
    m_service.setPublicUrl(publicUrl);
}

// Returning true means the request was answered here, possibly later through a timer.
bool SimHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path();
    const auto method = request.method();
    if (path == u"/soap") {
        if (method != QHttpServerRequest::Method::Post)
            send(socket, text(405, u"A SOAP-hívások POST kérések."_s));
        else
            handleSoap(request, socket);
        return true;
    }
    if (path == u"/MarlioWsdl.wsdl" && method == QHttpServerRequest::Method::Get) {
        handleWsdl(socket);
        return true;
    }
    if (path.startsWith(u"/admin/")) {
        handleAdmin(request, socket);
        return true;
    }
    static const QRegularExpression picturePath(u"^/kepek/(\\d+)/(\\d+)\\.jpg$"_s);
    // Captures the listing id and the picture number: /kepek/42/3.jpg asks for picture 3 of
    // listing 42 and is delivered under the operation name kep3.
    if (const QRegularExpressionMatch match = picturePath.match(path); match.hasMatch()) {
        const QByteArray picture = m_store.picture(match.captured(1).toInt(), match.captured(2).toInt());
        // Faults reach the N-th picture of a listing as the operation "kepN".
        deliver(socket, u"kep"_s + match.captured(2),
                picture.isEmpty() ? text(404, u"Nincs ilyen kép."_s)
                                  : Response{200, QByteArrayLiteral("image/jpeg"), picture});
        return true;
    }
    if (path == u"/" || path.isEmpty()) {
        send(socket,
             text(200,
                  u"marlio-sim: a Marlio piactér helyettesítő szolgáltatása. Leírás: "_s + m_publicUrl
                      + u"/MarlioWsdl.wsdl?3_5_4"_s));
        return true;
    }
    return false;
}

void SimHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket)
{
    send(socket, text(404, u"Nincs ilyen oldal."_s));
}

void SimHttpServer::handleWsdl(QTcpSocket* socket)
{
    deliver(socket, u"wsdl"_s, {200, XmlContentType, m_serviceDescription});
}

void SimHttpServer::handleSoap(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const PreparedCall call = prepareCall(request);
    if (!call.operation) {
        send(socket, call.refusal);
        return;
    }
    const QString operation = call.operation->name;
    // The fault is looked up by operation name; without one, the call is carried out and answered
    // at once.
    const std::optional<Fault> fault = m_faults.take(operation);
    if (!fault) {
        send(socket, perform(call));
        return;
    }
    // Delay is handled here rather than in deliverFault, so that the service call, with any change
    // it makes to the store, runs only after the wait and only for a socket still connected.
    if (fault->kind == Fault::Kind::Delay) {
        // Carried out only if the caller is still there when the wait is over.
        QTimer::singleShot(fault->milliseconds, socket, [this, socket = QPointer<QTcpSocket>(socket), call] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                send(socket, perform(call));
        });
        return;
    }
    // carriesOut decides whether the service runs at all; for other faults an empty response is
    // passed on.
    deliverFault(socket, operation, *fault, fault->carriesOut() ? perform(call) : Response{});
}

SimHttpServer::PreparedCall SimHttpServer::prepareCall(const QHttpServerRequest& request)
{
    PreparedCall call;
    // The header is lowercased and must start with text/xml, so "Text/XML; charset=utf-8" passes.
    if (!Header(request, "Content-Type").toLower().startsWith("text/xml")) {
        call.refusal = soapFault(u"SOAP-ENV:Client"_s, u"A kérés tartalomtípusa nem text/xml."_s);
        return call;
    }
    // The parameters are read in the same pass, once the operation is known from the Body.
    const bq::WireOperation* operation = nullptr;
    std::shared_ptr<void> params;
    QString elementName;
    QString elementNamespace;
    // The callback chooses where the parameters go once the Body element is known; an unknown name
    // returns an empty destination and creates no parameters.
    const auto read = bq::SoapMessageReader::Read(request.body(), [&](const bq::SoapBody& body) {
        elementName = body.elementName;
        elementNamespace = body.elementNamespace;
        operation = bq::FindMarlioOperation(body.elementName);
        if (!operation)
            return bq::SoapDestination{};
        params = operation->params->create();
        return bq::SoapDestination{operation->params, params.get()};
    });
    // Only an unreadable message is refused here. Parameter errors wait until the operation and
    // SOAPAction have been checked, so an unknown operation or a wrong action is reported first.
    if (!read && read.error().kind == bq::SoapReadError::Kind::Message) {
        call.refusal = soapFault(u"SOAP-ENV:Client"_s, u"Hibás kérés: "_s + read.errorText());
        return call;
    }
    // When the body is a fault, the element name is taken from the read result for the error
    // message.
    if (read && read->fault)
        elementName = read->elementName;
    if (!operation) {
        call.refusal = soapFault(u"SOAP-ENV:Client"_s, u"Ismeretlen művelet: "_s + elementName);
        return call;
    }
    const QByteArray expectedAction = bq::SoapConnection::SoapAction(elementNamespace, operation->name);
    // The header must equal the expected action byte for byte, quotes included.
    if (Header(request, "SOAPAction") != expectedAction) {
        call.refusal
            = soapFault(u"SOAP-ENV:Client"_s,
                        u"Hibás SOAPAction fejléc: %1 (várt: %2)"_s.arg(
                            QString::fromUtf8(Header(request, "SOAPAction")), QString::fromUtf8(expectedAction)));
        return call;
    }
    if (!read) {
        call.refusal = soapFault(u"SOAP-ENV:Client"_s, u"Hibás paraméter: "_s + read.errorText());
        return call;
    }
    call.operation = operation;
    call.params = params;
    call.namespaceUri = elementNamespace;
    return call;
}

// Only the four IfModifiedSince lookups are cached. The key joins the name, the date and the
// namespace, for example "getcountries 0 urn:x"; every other operation gets an empty key and is
// never cached.
QString SimHttpServer::keptAnswerKey(const PreparedCall& call)
{
    const QString& name = call.operation->name;
    if (name != bq::Operation::getcategories && name != bq::Operation::getcatspecproperties
        && name != bq::Operation::getcountries && name != bq::Operation::getregions)
        return {};
    // The cast relies on each of these four operations having IfModifiedSinceParams as its
    // parameter type.
    const auto* params = static_cast<const bq::IfModifiedSinceParams*>(call.params.get());
    return name + u' ' + QString::number(params->ifmodifiedsince) + u' ' + call.namespaceUri;
}

SimHttpServer::Response SimHttpServer::perform(const PreparedCall& call)
{
    const QString key = keptAnswerKey(call);
    if (const auto kept = m_keptAnswers.constFind(key); !key.isEmpty() && kept != m_keptAnswers.constEnd())
        return {200, XmlContentType, *kept};
    const std::shared_ptr<void> answer = m_service.handle(*call.operation, call.params.get());
    QByteArray body = bq::SoapMessageWriter(call.namespaceUri)
                          .write(call.operation->name + u"Response"_s, *call.operation->answer, answer.get());
    if (!key.isEmpty()) {
        // A few callers' namespaces and dates at most; more start the store afresh.
        constexpr qsizetype MaxKeptAnswers = 16;
        // When the cache is full it is emptied whole rather than one entry evicted, so the 17th
        // distinct key leaves a single entry.
        if (m_keptAnswers.size() >= MaxKeptAnswers)
            m_keptAnswers.clear();
        m_keptAnswers.insert(key, body);
    }
    return {200, XmlContentType, body};
}

void SimHttpServer::deliver(QTcpSocket* socket, const QString& operation, const Response& response)
{
    const std::optional<Fault> fault = m_faults.take(operation);
    if (!fault) {
        send(socket, response);
        return;
    }
    if (fault->kind == Fault::Kind::Delay) {
        // Here the response already exists, so it is sent if the socket object is still alive,
        // without checking its state.
        QTimer::singleShot(fault->milliseconds, socket, [socket = QPointer<QTcpSocket>(socket), response] {
            if (socket)
                send(socket, response);
        });
        return;
    }
    deliverFault(socket, operation, *fault, response);
}

void SimHttpServer::deliverFault(QTcpSocket* socket, const QString& operation, const Fault& fault,
                                 const Response& response)
{
    // The abort is deferred with a zero-length timer, so the current handler returns before the
    // socket is torn down.
    const auto dropLater = [socket = QPointer<QTcpSocket>(socket)] {
        QTimer::singleShot(0, socket, [socket] {
            if (socket)
                socket->abort();
        });
    };
    switch (fault.kind) {
    case Fault::Kind::Delay:
    case Fault::Kind::DelayAfter:
        // Both delay kinds send the given response after the wait.
        QTimer::singleShot(fault.milliseconds, socket, [socket = QPointer<QTcpSocket>(socket), response] {
            if (socket)
                send(socket, response);
        });
        return;
    case Fault::Kind::Timeout:
        return; // the connection stays open and silent until the client gives up
    case Fault::Kind::Http500:
        send(socket, text(500, u"Belső szerverhiba (szimulált)."_s));
        return;
    case Fault::Kind::SoapFault:
        send(socket,
             soapFault(u"SOAP-ENV:Server"_s, u"Szimulált szolgáltatáshiba a(z) %1 műveletben."_s.arg(operation)));
        return;
    case Fault::Kind::Malformed:
        // Sends the first half of the body with status 200, for example 500 bytes of a 1000-byte
        // body, with Content-Length matching the cut body.
        send(socket, {200, XmlContentType, response.body.left(response.body.size() / 2)});
        return;
    case Fault::Kind::Drop:
    // Both kinds abort the connection; whether the service ran first was decided by the caller
    // through carriesOut.
    case Fault::Kind::DropAfter:
        dropLater();
        return;
    case Fault::Kind::Trickle:
        trickle(socket, response, fault.milliseconds);
        return;
    }
}

// Writes the serialised message one byte per tick, so a 300-byte message at 10 ms takes about 3
// seconds. The timer is a child of the socket and is deleted with it.
void SimHttpServer::trickle(QTcpSocket* socket, const Response& response, int milliseconds)
{
    auto* timer = new QTimer(socket);
    timer->setInterval(milliseconds);
    QObject::connect(timer, &QTimer::timeout, socket,
                     [socket, timer, message = serialize(response), sent = qsizetype(0)]() mutable {
                         // A caller that gave up ends the trickle.
                         if (socket->state() != QAbstractSocket::ConnectedState) {
                             timer->stop();
                             timer->deleteLater();
                             return;
                         }
                         socket->write(message.mid(sent, 1));
                         if (++sent >= message.size()) {
                             timer->stop();
                             timer->deleteLater();
                         }
                     });
    timer->start();
}

void SimHttpServer::listListings(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // The user query parameter is fully decoded; an unknown login gives 404.
    const QString login = QUrlQuery(request.url()).queryItemValue(u"user"_s, QUrl::FullyDecoded);
    const std::optional<SimUser> user = m_store.userByLogin(login);
    if (!user) {
        send(socket, text(404, u"Nincs ilyen felhasználó."_s));
        return;
    }
    QString lines;
    for (const SimListingLine& listing : m_store.listingLines(user->id))
        lines += QString::number(listing.productId) + u'\t' + QString::number(listing.sellerId) + u'\t' + listing.title
            + u'\n';
    send(socket, text(200, lines));
}

void SimHttpServer::handleAdmin(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path();
    const auto method = request.method();
    if (path == u"/admin/faults") {
        // DELETE clears and POST adds; any other method only describes. Every path that does not
        // fail replies with the current fault list.
        if (method == QHttpServerRequest::Method::Delete) {
            m_faults.clear();
        } else if (method == QHttpServerRequest::Method::Post) {
            QString error;
            if (!m_faults.add(QString::fromUtf8(request.body()), &error)) {
                send(socket, text(400, error));
                return;
            }
        }
        send(socket, text(200, m_faults.describe()));
        return;
    }
    if (path == u"/admin/listings" && method == QHttpServerRequest::Method::Get) {
        listListings(request, socket);
        return;
    }
    if (path == u"/admin/qor-version" && method == QHttpServerRequest::Method::Post) {
        bool ok = false;
        // The body is trimmed and must be an integer; it is stored as the qor_version setting and
        // echoed back.
        const int version = QString::fromUtf8(request.body()).trimmed().toInt(&ok);
        if (!ok) {
            send(socket, text(400, u"Érvénytelen verziószám."_s));
            return;
        }
        m_store.setSetting(u"qor_version"_s, QString::number(version));
        send(socket, text(200, QString::number(version)));
        return;
    }
    send(socket, text(404, u"Nincs ilyen vezérlőcím."_s));
}

QByteArray SimHttpServer::serialize(const Response& response)
{
    // Written by hand so that a delayed answer can be sent after the request is gone.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + ReasonPhrase(response.status) + "\r\n";
    // Content-Length is the body's size in bytes, so a trickled or cut answer still states its own
    // length.
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Server: marlio-sim\r\n\r\n";
    return head + response.body;
}

void SimHttpServer::send(QTcpSocket* socket, const Response& response)
{
    // One write, on a socket without Nagle's delay: a head and a body sent apart would wait for
    // the client's delayed acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->write(serialize(response));
}

// SOAP faults go out with status 500, matching how SOAP 1.1 reports them over HTTP.
SimHttpServer::Response SimHttpServer::soapFault(const QString& code, const QString& text)
{
    return {500, XmlContentType, bq::SoapMessageWriter::writeFault(code, text)};
}

SimHttpServer::Response SimHttpServer::text(int status, const QString& text)
{
    return {status, QByteArrayLiteral("text/plain; charset=utf-8"), text.toUtf8()};
}

} // namespace sim
