// marlio-sim as a program: persistent state, generated data, configuration, its description
// and its strictness about the protocol.
#include "core/TextHelpers.h"
#include "service/MarlioOperations.h"
#include "service/MarlioServerPort.h"
#include "service/MessageLimits.h"
#include "service/ServiceDescription.h"
#include "service/SoapMessageReader.h"
#include "support/MarlioSimProcess.h"
#include "support/TestCertificate.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// These credentials are passed to every call that needs a login; the digest is the MD5 hex of the
// same word.
const QString Demo = u"demo"_s;
const QString DemoDigest = bq::Md5Hex("demo");

// Uses the sim's own configuration with a 60-second receive timeout.
bq::MarlioServerPort Port(const MarlioSimProcess& sim)
{
    return bq::MarlioServerPort(sim.config(), std::chrono::seconds(60));
}

// Reads the returncode of a download as the number of listings, or -1 when the call fails or
// carries no result.
qint32 ListingTotal(bq::MarlioServerPort& port)
{
    const auto answer = port.dodownload(Demo, DemoDigest, 30, 1, {}, {});
    return answer.ok() && answer->result ? answer->result->returncode : -1;
}

TEST(MarlioSim, UploadedListingOutlivesARestart)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
    bq::marlioproduct product;
    product.product_title = u"Megmaradó termék"_s;
    product.product_quantity = 1;
    product.product_start_price = 500;
    product.duration = 14;
    product.product_category_id = 1004;
    product.product_csp = {{1, u"103"_s}};
    product.product_region_id = 20;
    product.product_country_id = 506;
    qint32 before = 0;
    {
        auto port = Port(sim);
        before = ListingTotal(port);
        const auto uploaded = port.doupload(Demo, DemoDigest, product);
        // A returncode of 1 is taken as an accepted upload.
        ASSERT_TRUE(uploaded.ok() && uploaded->returncode == 1);
    }
    sim.stop();
    ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
    auto port = Port(sim);
    // The count after the restart is one higher, so the upload was kept across processes.
    EXPECT_EQ(ListingTotal(port), before + 1);
}

TEST(MarlioSim, GeneratesLargeDataOnRequest)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start(
        {u"--generate-categories"_s, u"1500"_s, u"--generate-listings"_s, u"300"_s, u"--generate-sold"_s, u"40"_s}))
        << sim.lastOutput().toStdString();
    auto port = Port(sim);
    const auto categories = port.getcategories(1);
    ASSERT_TRUE(categories.ok()) << categories.errorText().toStdString();
    EXPECT_EQ(categories->data.size(), 1500);
    // Maps each category id to its parent id for the depth walk below.
    QHash<qint32, qint32> parents;
    for (const bq::categoryresult& category : categories->data)
        parents.insert(category.category_id, category.category_parent_id);
    for (const bq::categoryresult& category : categories->data) {
        int depth = 0;
        // Climbs parents until id 0, stopping after 10 steps so a cycle cannot hang the test.
        // Example: a category whose parent's parent has parent 0 gives depth 2. A parent id
        // missing from the map reads as 0 and ends the walk.
        for (qint32 at = category.category_parent_id; at != 0 && depth < 10; at = parents.value(at))
            ++depth;
        ASSERT_LE(depth, 3) << category.category_description.toStdString();
    }
    EXPECT_EQ(ListingTotal(port), 300);
    const auto sold = port.dodownloadsold(Demo, DemoDigest, 1, u"0"_s);
    ASSERT_TRUE(sold.ok() && sold->result);
    // The sold download's returncode equals the 40 sold items that were asked for.
    EXPECT_EQ(sold->result->returncode, 40);
}

TEST(MarlioSim, NewestProgramVersionIsConfigurable)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start({u"--qor-version"_s, u"28"_s})) << sim.lastOutput().toStdString();
    auto port = Port(sim);
    EXPECT_EQ(port.getversions(0)->data->qor_version, 28);
    // The version set at start can be changed while the sim runs.
    ASSERT_TRUE(sim.setToolVersion(27));
    EXPECT_EQ(port.getversions(0)->data->qor_version, 27);
}

TEST(MarlioSim, FaultsFromTheCommandLineAndTheControlAddress)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start({u"--faults"_s, u"getregions:fault"_s})) << sim.lastOutput().toStdString();
    auto port = Port(sim);
    // A fault given on the command line affects only the next getregions call; the second call
    // succeeds.
    EXPECT_FALSE(port.getregions(0).ok());
    EXPECT_TRUE(port.getregions(0).ok());
    // An unknown fault kind is refused with 400 and arms nothing, so the next call succeeds.
    EXPECT_EQ(sim.request("POST", u"/admin/faults"_s, "getregions:explode").status, 400);
    EXPECT_TRUE(port.getregions(0).ok());
}

TEST(MarlioSim, DescriptionNamesItsEndpointAndEveryOperation)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
    const MarlioSimProcess::Reply wsdl = sim.request("GET", u"/MarlioWsdl.wsdl?3_5_4"_s);
    ASSERT_EQ(wsdl.status, 200);
    const auto endpoint = bq::ReadServiceEndpoint(wsdl.body, QUrl(sim.baseUrl()));
    ASSERT_TRUE(endpoint.ok()) << endpoint.errorText().toStdString();
    // The endpoint read from the description is the sim's base URL plus /soap.
    EXPECT_EQ(endpoint->toString(), sim.baseUrl() + u"/soap"_s);
    for (const bq::WireOperation& operation : bq::MarlioOperations()) {
        // Each operation must appear with a quoted soapAction of namespace, slash and name, for
        // example "urn:x/getversions" for a namespace urn:x.
        const QByteArray action
            = "soapAction=\"" + sim.config().namespaceUri.toUtf8() + '/' + operation.name.toUtf8() + '"';
        EXPECT_TRUE(wsdl.body.contains(action)) << operation.name.toStdString();
    }
}

TEST(MarlioSim, RefusesCallsThatBreakTheProtocol)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
    // The body uses namespace urn:m rather than the sim's configured one; the correct case shows
    // that a call is served when its SOAPAction matches the namespace of its body.
    const QByteArray call = "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body>"
                            "<m:getversions xmlns:m='urn:m'><ifmodifiedsince>0</ifmodifiedsince></m:getversions>"
                            "</e:Body></e:Envelope>";
    const QByteArray xml = "text/xml; charset=\"utf-8\"";
    struct Case {
        const char* name;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        const char* fault; // empty: the call is answered
    };
    const Case cases[] = {
        {"correct", {{"Content-Type", xml}, {"SOAPAction", "\"urn:m/getversions\""}}, call, ""},
        {"action without quotes", {{"Content-Type", xml}, {"SOAPAction", "urn:m/getversions"}}, call, "SOAPAction"},
        {"action of another namespace",
         {{"Content-Type", xml}, {"SOAPAction", "\"urn:n/getversions\""}},
         call,
         "SOAPAction"},
        {"not xml",
         {{"Content-Type", "application/json"}, {"SOAPAction", "\"urn:m/getversions\""}},
         call,
         "tartalomtípus"},
        {"unknown operation",
         {{"Content-Type", xml}, {"SOAPAction", "\"urn:m/x\""}},
         QByteArray(call).replace("getversions", "x"),
         "Ismeretlen művelet"},
    };
    for (const Case& c : cases) {
        const MarlioSimProcess::Reply reply = sim.request("POST", u"/soap"_s, c.body, c.headers);
        // Every reply, faults included, must parse as a SOAP message.
        const auto body = bq::SoapMessageReader::Read(reply.body, {});
        ASSERT_TRUE(body.ok()) << c.name;
        if (QByteArray(c.fault).isEmpty()) {
            EXPECT_EQ(reply.status, 200) << c.name;
            EXPECT_EQ(body->elementName, u"getversionsResponse"_s);
            EXPECT_EQ(body->elementNamespace, u"urn:m"_s) << "answers in the caller's namespace";
        } else {
            // Refused calls come back as 500 with a Client fault whose text contains the expected
            // word.
            EXPECT_EQ(reply.status, 500) << c.name;
            ASSERT_TRUE(body->fault) << c.name;
            EXPECT_EQ(body->faultCode, u"SOAP-ENV:Client"_s) << c.name;
            EXPECT_TRUE(body->faultString.contains(QString::fromUtf8(c.fault))) << c.name;
        }
    }
}

// Sends, on a connected socket, a request announcing four times the size bound, a megabyte at a
// time, and checks that the sim cuts it off before the bound is passed twice; `servedMeanwhile`
// is a call of another caller made while the body is coming.
void ExpectHugeRequestCutOff(QTcpSocket& huge, const MarlioSimProcess& sim,
                             const std::function<bool()>& servedMeanwhile)
{
    // Announces four times the bound, so the body keeps coming long after the bound is passed.
    const qint64 announced = 4 * bq::MessageLimits::MaxBodyBytes;
    huge.write("POST /soap HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\nContent-Length: "
               + QByteArray::number(announced) + "\r\n\r\n");
    const QByteArray chunk(1024 * 1024, 'x');
    qint64 sent = 0;
    // A chunk counts as sent once all of it has left this process: a socket reports bytes written
    // as soon as some are, and a TLS socket would queue the rest here for as long as the server
    // still reads at all.
    auto* const tls = qobject_cast<QSslSocket*>(&huge);
    const auto leftThisProcess = [&huge, tls] {
        // Waits until both the plain and the encrypted queues are empty; five seconds without
        // progress counts as the chunk not leaving.
        while (huge.bytesToWrite() > 0 || (tls && tls->encryptedBytesToWrite() > 0)) {
            if (!huge.waitForBytesWritten(5000))
                return false;
        }
        return true;
    };
    const auto sendChunks = [&](int count) {
        // Stops after `count` chunks, once the announced length is reached, or when the server has
        // closed the connection.
        for (int i = 0; i < count && sent < announced && huge.state() == QAbstractSocket::ConnectedState; ++i) {
            huge.write(chunk);
            if (!leftThisProcess())
                break;
            // Only chunks that fully left this process are counted.
            sent += chunk.size();
        }
    };

    // Sends 8 MB first, so the other caller is served while the huge body is still open.
    sendChunks(8);
    EXPECT_TRUE(servedMeanwhile()) << "answered while the huge body is still coming";

    // Asks for enough chunks to finish the announced body; the loop stops earlier once the sim
    // cuts the connection.
    sendChunks(static_cast<int>(announced / chunk.size()));
    EXPECT_LT(sent, announced);
    EXPECT_LT(sent, 2 * bq::MessageLimits::MaxBodyBytes);
    huge.waitForReadyRead(2000);
    const QByteArray answer = huge.readAll();
    // The sim may close without a word or answer 413; either way it must keep running and keep
    // serving others.
    EXPECT_TRUE(answer.isEmpty() || answer.startsWith("HTTP/1.1 413")) << answer.left(200).toStdString();
    EXPECT_TRUE(sim.isRunning());
    EXPECT_TRUE(servedMeanwhile());
}

TEST(MarlioSim, HugeRequestIsCutOffWhileOtherCallersAreServed)
{
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();
    const QUrl base(sim.baseUrl());
    // A raw socket lets the header announce a length that no port call would send.
    QTcpSocket huge;
    huge.connectToHost(base.host(), static_cast<quint16>(base.port()));
    ASSERT_TRUE(huge.waitForConnected(5000));
    auto port = Port(sim);
    ExpectHugeRequestCutOff(huge, sim, [&port] { return port.getversions(0).ok(); });
}

// A TLS connection to the test's own self-signed sim.
std::unique_ptr<QSslSocket> ConnectTls(const QUrl& base)
{
    auto socket = std::make_unique<QSslSocket>();
    // Peer verification is off because the sim's certificate is self-signed; a handshake not done
    // within 10 seconds gives null.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->connectToHostEncrypted(base.host(), static_cast<quint16>(base.port()));
    if (!socket->waitForEncrypted(10000))
        return nullptr;
    return socket;
}

TEST(MarlioSim, HugeRequestOverTlsIsCutOffLikeAPlainOne)
{
    const TestCertificate certificate;
    // Without a certificate the test is skipped, not failed.
    if (!certificate.made)
        GTEST_SKIP() << "openssl is needed to make a test certificate";
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start(certificate.simArguments())) << sim.lastOutput().toStdString();
    const QUrl base(sim.baseUrl());
    ASSERT_EQ(base.scheme(), u"https"_s);
    const std::unique_ptr<QSslSocket> huge = ConnectTls(base);
    ASSERT_TRUE(huge);
    // Checks service for another caller over a separate TLS connection, reading until the closing
    // definitions tag arrives or a 5-second wait passes.
    const auto description = [&base] {
        const std::unique_ptr<QSslSocket> other = ConnectTls(base);
        if (!other)
            return false;
        other->write("GET /MarlioWsdl.wsdl?3_5_4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        while (!answer.contains("definitions>") && other->waitForReadyRead(5000))
            answer += other->readAll();
        return answer.startsWith("HTTP/1.1 200") && answer.contains("definitions>");
    };
    ExpectHugeRequestCutOff(*huge, sim, description);
}

} // namespace
