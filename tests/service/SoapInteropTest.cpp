// Interoperability with a SOAP 1.1 RPC/encoded toolkit that we did not write: Perl's SOAP::Lite,
// as a client of marlio-sim and as a server answering our port.
#include "core/TextHelpers.h"
#include "service/MarlioServerPort.h"
#include "support/MarlioSimProcess.h"
#include "support/TestJpeg.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs Perl's SOAP::Lite in both directions. As a client it calls a started marlio-sim process:
// its printed summary is compared, then the port searches the listings for the listing the script
// uploaded inline. As a server it answers calls the port makes. Script finds the Perl scripts
// under the test source folder, and SoapLiteAvailable decides whether the tests skip.
// SoapLiteServer starts the server script, waits for the URL it prints, and kills it on
// destruction.
QString Script(const char* name)
{
    // The test sources' folder as the build names it: __FILE__ may be relative to the build folder.
    return QString::fromUtf8(QT_TESTCASE_SOURCEDIR) + u"/service/interop/"_s + QString::fromLatin1(name);
}

bool SoapLiteAvailable()
{
    const QString perl = QStandardPaths::findExecutable(u"perl"_s);
    // perl -MSOAP::Lite -e1 loads the module and runs nothing, so exit code 0 means the module is
    // installed.
    return !perl.isEmpty() && QProcess::execute(perl, {u"-MSOAP::Lite"_s, u"-e1"_s}) == 0;
}

TEST(SoapInterop, SoapLiteClientUnderstandsMarlioSim)
{
    if (!SoapLiteAvailable())
        GTEST_SKIP() << "Perl's SOAP::Lite (Debian: libsoap-lite-perl) is not installed";
    MarlioSimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.lastOutput().toStdString();

    QProcess client;
    client.start(u"perl"_s, {Script("soaplite-client.pl"), sim.baseUrl() + u"/soap"_s, sim.config().namespaceUri});
    // The client script gets 60 s to finish; if it takes longer, the test stops before reading its
    // output.
    ASSERT_TRUE(client.waitForFinished(60000));
    const QString output = QString::fromUtf8(client.readAllStandardOutput());
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_EQ(output,
              u"qor_version=27\nregions=21\nregion20=Budapest\nuserbase_id=1001\nupload=1 tmpid=77 product_id=yes\n"_s);

    // The listing it sent inline is stored as sent.
    bq::MarlioServerPort port(sim.config(), std::chrono::seconds(30));
    bool found = false;
    // Walks the listings page by page. Each answer's result.product_id is the next cursor, 0 ends
    // the walk, and the loop stops early once the wanted title turns up.
    for (qint32 cursor = 1; cursor != 0 && !found;) {
        const auto answer = port.dodownload(u"demo"_s, bq::Md5Hex("demo"), 30, cursor, {}, {});
        ASSERT_TRUE(answer.ok() && answer->result);
        cursor = answer->result->product_id;
        // The stored title is Base64 text, so it is decoded before comparing.
        found = answer->product && bq::DecodeBase64Text(answer->product->product_title) == u"Inline küldött tétel"_s;
    }
    EXPECT_TRUE(found);
}

class SoapLiteServer {
public:
    bool start()
    {
        m_process.start(u"perl"_s, {Script("soaplite-server.pl")});
        static const QRegularExpression listening(u"listening on (\\S+)"_s);
        QString output;
        QElapsedTimer clock;
        clock.start();
        // Polls in 200 ms steps for at most 30 s and gives up at once if the script exits. Output
        // accumulates, so a line split across reads still matches.
        while (clock.elapsed() < 30000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(200);
            output += QString::fromUtf8(m_process.readAllStandardOutput());
            if (const auto match = listening.match(output); match.hasMatch()) {
                m_url = QUrl(match.captured(1));
                return true;
            }
        }
        return false;
    }
    ~SoapLiteServer()
    {
        // Killing and waiting up to 5 s keeps the Perl process from outliving the test.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The namespace is fixed, and the URL is whatever the script printed; before a successful
    // start it is empty.
    bq::ServiceConfig config() const { return {m_url, u"urn:MarlioServer"_s}; }

private:
    QProcess m_process;
    QUrl m_url;
};

TEST(SoapInterop, PortTalksToASoapLiteServer)
{
    if (!SoapLiteAvailable())
        GTEST_SKIP() << "Perl's SOAP::Lite (Debian: libsoap-lite-perl) is not installed";
    SoapLiteServer server;
    ASSERT_TRUE(server.start());
    bq::MarlioServerPort port(server.config(), std::chrono::seconds(30));

    const auto versions = port.getversions(0);
    ASSERT_TRUE(versions.ok()) << versions.errorText().toStdString();
    EXPECT_EQ(versions->returntext, u"rendben ő"_s);
    ASSERT_TRUE(versions->data.has_value());
    EXPECT_EQ(versions->data->qor_version, 27);
    EXPECT_EQ(versions->data->countries, u"30"_s);

    bq::marlioproduct product;
    product.product_id = 12;
    product.product_title = u"Zsolnay váza"_s;
    // Two pictures of different sizes. The first is made with 2500 as a third argument, which
    // comes back in the server's first=1/2500 summary.
    product.product_image = bq::Array_Of_marlioimage{{1, MakeTestJpeg(16, 16, 2500), {}}, {4, MakeTestJpeg(8, 8), {}}};
    product.product_csp = {{1, u"102"_s}, {16, u"Zsolnay"_s}};
    const auto upload = port.doupload(u"demo"_s, bq::Md5Hex("demo"), product);
    ASSERT_TRUE(upload.ok()) << upload.errorText().toStdString();
    EXPECT_EQ(upload->returntext, u"login=demo title=Zsolnay váza pictures=2 first=1/2500 properties=2/Zsolnay"_s);
    ASSERT_TRUE(upload->result.has_value());
    EXPECT_EQ(upload->result->product_id, 4242);
    EXPECT_EQ(upload->result->tmpid, 12);

    // The server answers dologin with a Fault, which the port turns into an error carrying the
    // faultstring.
    const auto login = port.dologin(u"demo"_s, bq::Md5Hex("demo"), {});
    ASSERT_FALSE(login.ok());
    EXPECT_EQ(login.errorText(), u"A Marlio szolgáltatás hibát jelzett: A bejelentkezés szünetel"_s);
}

} // namespace
