// Every way a call can fail reaches the caller as an error with a clear text.
#include "service/MarlioServerPort.h"
#include "service/MessageLimits.h"
#include "service/ServiceDescription.h"
#include "service/ServiceWait.h"
#include "support/CancellingWaitObserver.h"
#include "support/CannedHttpServer.h"
#include "support/SimTestSuite.h"
#include "support/TestCertificate.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives MarlioServerPort against failing services and checks that each failure comes back as a
// non-ok status whose text names its kind. The InjectedFaults fixture shares the simulator from
// SimTestSuite. SetUp clears any fault plan, each test installs its own plan with injectFaults,
// and Versions makes one getversions call through a fresh port and reduces the answer to a status.
// The ServiceFailure tests need no shared simulator: they use a closed port, a CannedHttpServer
// that serves a description and fixed answers, direct calls to ReadServiceEndpoint, and a
// simulator process of their own started with a test certificate.
class InjectedFaults : public SimTestSuite {
protected:
    // Fault plans live in the shared simulator and outlast a test, so every test starts with none;
    // a failed clear is fatal in SetUp, so gtest skips the test body.
    void SetUp() override { ASSERT_TRUE(s_sim->clearFaults()); }

    // A new port for each call means no connection or state carries over between cases. An ok
    // answer becomes an empty Status, so callers only look at ok() and errorText().
    static bq::Status Versions(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        bq::MarlioServerPort port(s_sim->config(), timeout);
        const auto answer = port.getversions(0);
        return answer.ok() ? bq::Status() : answer.error();
    }
};

TEST_F(InjectedFaults, EachKindArrivesAsAnErrorOfItsOwn)
{
    struct Case {
        const char* plan;
        const char* text;
    };
    // Qt's HTTP client sends a request again when the server drops a kept-alive connection
    // without answering, so the dropping fault hits every call until cleared.
    const Case cases[] = {
        {"getversions:fault", "A Marlio szolgáltatás hibát jelzett: Szimulált szolgáltatáshiba"},
        {"getversions:http500", "HTTP-hibával válaszolt"},
        {"getversions:malformed", "A Marlio szolgáltatás válasza hibás: hibás XML"},
        {"getversions:drop:0", "Nem sikerült kapcsolódni a Marlio szolgáltatáshoz"},
        {"wsdl:http500", "HTTP-hibával válaszolt"},
        {"wsdl:malformed", "leírása nem használható"},
    };
    // Each case installs its plan, shows the call fails with its text, then clears the plan and
    // shows a call succeeds. A plan that survived clearFaults would therefore fail its own case at
    // the success check.
    for (const Case& c : cases) {
        ASSERT_TRUE(s_sim->injectFaults(QString::fromUtf8(c.plan)));
        const bq::Status failed = Versions();
        ASSERT_FALSE(failed.ok()) << c.plan;
        EXPECT_TRUE(failed.errorText().contains(QString::fromUtf8(c.text)))
            << c.plan << ": " << failed.errorText().toStdString();
        ASSERT_TRUE(s_sim->clearFaults());
        // The working call right after clearing shows the fault left neither the simulator nor a
        // new port broken.
        EXPECT_TRUE(Versions().ok()) << c.plan;
    }
}

TEST_F(InjectedFaults, ReceiveTimeOutEndsAWaitingCallButNotASlowOne)
{
    // With the timeout plan the simulator does not answer, so only the 400 ms receive time-out can
    // end the call.
    ASSERT_TRUE(s_sim->injectFaults(u"getversions:timeout"_s));
    const bq::Status timedOut = Versions(std::chrono::milliseconds(400));
    ASSERT_FALSE(timedOut.ok());
    EXPECT_TRUE(timedOut.errorText().contains(u"nem válaszolt időben"_s)) << timedOut.errorText().toStdString();

    // A 300 ms delay with a 5 s time-out is a slow call, not a silent one, and must succeed.
    ASSERT_TRUE(s_sim->injectFaults(u"getversions:delay=300"_s));
    EXPECT_TRUE(Versions(std::chrono::seconds(5)).ok());
}

TEST_F(InjectedFaults, CancelEndsAWaitingCallAtOnceWithItsOwnText)
{
    CancellingWaitObserver observer;
    // The observer is installed before the call so it sees the wait begin; the test expects the
    // call to end with the cancel text rather than by time-out.
    bq::SetServiceWaitObserver(&observer);
    ASSERT_TRUE(s_sim->injectFaults(u"getversions:timeout"_s));
    QElapsedTimer clock;
    clock.start();
    const bq::Status cancelled = Versions(std::chrono::seconds(20));
    // The observer is removed before any ASSERT, which returns early, so a failure cannot leave it
    // installed for later tests.
    bq::SetServiceWaitObserver(nullptr);
    ASSERT_FALSE(cancelled.ok());
    // Ten seconds is half the 20 s time-out, so passing here means the call ended by cancelling,
    // not at its deadline.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(cancelled.errorText().contains(u"hívását megszakította"_s)) << cancelled.errorText().toStdString();
    EXPECT_GE(observer.started, 1);
    // Equal counts mean every wait the observer saw starting was also reported as ended.
    EXPECT_EQ(observer.started, observer.ended);

    ASSERT_TRUE(s_sim->clearFaults());
    EXPECT_TRUE(Versions().ok());
}

TEST_F(InjectedFaults, CountedFaultHitsThatManyCallsOfItsOperation)
{
    // The count of 2 limits the fault to two getversions calls. One port is reused, so the third
    // call, past the count, must succeed.
    ASSERT_TRUE(s_sim->injectFaults(u"getversions:fault:2"_s));
    bq::MarlioServerPort port(s_sim->config(), std::chrono::seconds(20));
    EXPECT_TRUE(port.getregions(0).ok()); // another operation is not hit
    EXPECT_FALSE(port.getversions(0).ok());
    EXPECT_FALSE(port.getversions(0).ok());
    EXPECT_TRUE(port.getversions(0).ok());
}

TEST(ServiceFailure, NoServiceListening)
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port, and closing it at once leaves a port number with
    // no listener, so the connection is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const QUrl url(u"http://127.0.0.1:%1"_s.arg(port));
    bq::MarlioServerPort client({url, bq::DefaultServiceNamespace(url)}, std::chrono::seconds(5));
    const auto answer = client.getversions(0);
    ASSERT_FALSE(answer.ok());
    // startsWith also checks that the text goes on to name the URL that was tried.
    EXPECT_TRUE(
        answer.errorText().startsWith(u"Nem sikerült kapcsolódni a Marlio szolgáltatáshoz (http://127.0.0.1:"_s))
        << answer.errorText().toStdString();
}

TEST(ServiceFailure, HttpAnswersOfAFaultyService)
{
    CannedHttpServer server;
    // The answers below are registered at /soap, the same path passed to serveDescription, so the
    // port's calls reach them.
    server.serveDescription(u"/soap"_s);
    const bq::ServiceConfig config{QUrl(server.baseUrl()), u"urn:x"_s};
    bq::MarlioServerPort port(config, std::chrono::seconds(5));

    // A SOAP Fault sent with status 500 must be reported with its faultstring, not as an HTTP
    // error; the whole text is compared exactly.
    server.answer(u"/soap"_s, 500,
                  "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body><e:Fault>"
                  "<faultcode>e:Server</faultcode><faultstring>Karbantartás miatt zárva</faultstring>"
                  "</e:Fault></e:Body></e:Envelope>");
    EXPECT_EQ(port.getversions(0).errorText(), u"A Marlio szolgáltatás hibát jelzett: Karbantartás miatt zárva"_s);

    // An HTML 404 is an HTTP error, and its text must carry the status code.
    server.answer(u"/soap"_s, 404, "<html>nincs</html>", "text/html");
    EXPECT_TRUE(port.getversions(0).errorText().contains(u"HTTP-hibával válaszolt"_s));
    EXPECT_TRUE(port.getversions(0).errorText().contains(u"404"_s));

    // A 200 whose body is not a SOAP envelope is refused by the reader.
    server.answer(u"/soap"_s, 200, "<html>nem SOAP</html>", "text/html");
    EXPECT_TRUE(port.getversions(0).errorText().contains(u"nem SOAP 1.1 boríték"_s));
}

TEST(ServiceFailure, TricklingServiceIsStoppedAtTheCallDeadline)
{
    CannedHttpServer server;
    server.serveDescription(u"/soap"_s);
    // A whole, valid answer, one byte every 50 ms: far longer than the deadline, but never
    // silent for as long as the receive time-out.
    server.trickle(u"/soap"_s, 200,
                   "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'><e:Body>"
                   "<m:getversionsResponse xmlns:m='urn:x'><returncode>1</returncode></m:getversionsResponse>"
                   "</e:Body></e:Envelope>",
                   50);
    // The envelope is roughly 190 bytes at 50 ms each, several seconds in all, but each gap stays
    // under the 500 ms passed here, so only the call deadline can stop it.
    bq::MarlioServerPort port({QUrl(server.baseUrl()), u"urn:x"_s}, std::chrono::milliseconds(500));
    const auto answer = port.getversions(0);
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.errorText().contains(u"nem érkezett meg 2 másodperc alatt"_s))
        << answer.errorText().toStdString();
}

TEST(ServiceFailure, AnswerPastTheSizeBoundIsRefused)
{
    CannedHttpServer server;
    server.serveDescription(u"/soap"_s);
    // One byte past MaxBodyBytes is the smallest body that must be refused.
    server.answer(u"/soap"_s, 200, QByteArray(bq::MessageLimits::MaxBodyBytes + 1, ' '));
    bq::MarlioServerPort port({QUrl(server.baseUrl()), u"urn:x"_s}, std::chrono::seconds(20));
    const auto answer = port.getversions(0);
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.errorText().contains(u"válasza túl nagy"_s)) << answer.errorText().toStdString();
}

TEST(ServiceFailure, DescriptionMustNameAUsableEndpoint)
{
    // The description's own URL is the base for relative locations, and its scheme is the one an
    // endpoint may not fall below.
    const QUrl plain(u"http://piac.example/MarlioWsdl.wsdl?3_5_4"_s);
    const QUrl secure(u"https://piac.example/MarlioWsdl.wsdl?3_5_4"_s);
    const auto wsdl = [](const char* location) -> QByteArray {
        return "<d xmlns:s='http://schemas.xmlsoap.org/wsdl/soap/'><s:address location='" + QByteArray(location)
            + "'/></d>";
    };
    // An absolute location keeps its own port and path.
    const auto absolute = bq::ReadServiceEndpoint(wsdl("http://piac.example:81/soap"), plain);
    ASSERT_TRUE(absolute.ok()) << absolute.errorText().toStdString();
    EXPECT_EQ(absolute->toString(), u"http://piac.example:81/soap"_s);
    // A relative location takes its scheme and host from the https description URL.
    const auto relative = bq::ReadServiceEndpoint(wsdl("/soap"), secure);
    ASSERT_TRUE(relative.ok()) << relative.errorText().toStdString();
    EXPECT_EQ(relative->toString(), u"https://piac.example/soap"_s);
    EXPECT_FALSE(bq::ReadServiceEndpoint(wsdl("http://piac.example/soap"), secure).ok()); // no downgrade
    // A location that is not HTTP or HTTPS is refused.
    EXPECT_FALSE(bq::ReadServiceEndpoint(wsdl("file:///etc/passwd"), plain).ok());
    // A description with no soap address element is an error.
    EXPECT_FALSE(bq::ReadServiceEndpoint("<d/>", plain).ok());
}

TEST(ServiceFailure, UntrustedCertificateIsRefused)
{
    const TestCertificate certificate;
    // openssl makes the certificate; without it the test is skipped rather than failed.
    if (!certificate.made)
        GTEST_SKIP() << "openssl is needed to make a test certificate";
    // A separate simulator is started with the certificate's arguments; the next check confirms it
    // serves HTTPS.
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start(certificate.simArguments())) << sim.lastOutput().toStdString();
    ASSERT_TRUE(sim.baseUrl().startsWith(u"https://"_s));

    // sim.config() is used as it is, and the call is expected to fail on the certificate rather
    // than reach the service.
    bq::MarlioServerPort port(sim.config(), std::chrono::seconds(10));
    const auto answer = port.getversions(0);
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.errorText().contains(u"tanúsítványa nem megbízható"_s)) << answer.errorText().toStdString();
}

} // namespace
