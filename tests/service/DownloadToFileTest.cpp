// DownloadToFile against the picture addresses of a real marlio-sim.
#include "service/DownloadToFile.h"
#include "core/ScriptedInteraction.h"
#include "core/TextHelpers.h"
#include "service/MarlioServerPort.h"
#include "support/MarlioSimProcess.h"
#include "support/TestJpeg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DownloadToFileTest : public ::testing::Test {
protected:
    // Runs once before the first test. If the start fails, the assertion stops the setup and puts
    // the sim's last output in the failure message.
    static void SetUpTestSuite()
    {
        s_sim = new MarlioSimProcess;
        ASSERT_TRUE(s_sim->start()) << s_sim->lastOutput().toStdString();
        // The first test asserts that this picture is exactly 2500 bytes, so that the overwrite
        // check has a known length to compare against.
        s_picture = MakeTestJpeg(16, 16, 2500);
        // An empty address here means the upload failed. The first test checks for that with
        // ASSERT_FALSE instead of letting every download fail for an unclear reason.
        s_address = UploadWithPicture(s_picture);
    }
    static void TearDownTestSuite()
    {
        // Resetting the pointer after the delete keeps the static from pointing at a destroyed
        // object if the suite is set up again.
        delete s_sim;
        s_sim = nullptr;
    }

    // Uploads a listing with one picture and returns the picture's address on the sim.
    static QString UploadWithPicture(const QByteArray& jpeg)
    {
        // A port of its own with a 20-second receive time-out, used only for this one upload.
        bq::MarlioServerPort port(s_sim->config(), std::chrono::seconds(20));
        bq::marlioproduct product;
        product.product_title = u"Képes termék"_s;
        product.product_quantity = 1;
        product.product_start_price = 100;
        product.duration = 7;
        product.product_category_id = 1004; // "Asztal, szék", no mandatory property but "Állapot"
        product.product_csp = {{1, u"101"_s}};
        product.product_region_id = 1;
        product.product_country_id = 506;
        // The one picture is given index 1, which is why the address built below ends in "/1.jpg".
        product.product_image = bq::Array_Of_marlioimage{{1, jpeg, {}}};
        const auto answer = port.doupload(u"demo"_s, bq::Md5Hex("demo"), product);
        // Any failure, whether in transport, a missing result or a product id of 0, gives an empty
        // address instead of an error.
        if (!answer.ok() || !answer->result || answer->result->product_id == 0)
            return {};
        // The sim's picture path is built from the returned product id. For example, product id 7
        // gives baseUrl + "/kepek/7/1.jpg".
        return s_sim->baseUrl() + u"/kepek/%1/1.jpg"_s.arg(answer->result->product_id);
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as the text "(missing)", so a comparison with the
        // expected bytes fails visibly instead of comparing an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT_TRUE inside a void helper returns only from this helper. The calling test goes on
        // running after a failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static MarlioSimProcess* s_sim;
    static QByteArray s_picture;
    static QString s_address;
    // A fresh temporary folder for each test, so target files never carry over between tests.
    QTemporaryDir m_folder;
    // Records the message boxes and progress events that DownloadToFile raises, so tests can count
    // them afterwards.
    bq::ScriptedInteraction m_interaction;
};

MarlioSimProcess* DownloadToFileTest::s_sim = nullptr;
QByteArray DownloadToFileTest::s_picture;
QString DownloadToFileTest::s_address;

TEST_F(DownloadToFileTest, PictureOf2500BytesOverwritesTheTargetWithExactly2500Bytes)
{
    ASSERT_EQ(s_picture.size(), 2500);
    ASSERT_FALSE(s_address.isEmpty());
    const QString target = m_folder.filePath(u"seged.jpg"_s);
    Write(target, QByteArray(5000, 'z')); // an older, longer file

    // The old file was 5000 bytes. Expecting exactly the 2500 picture bytes afterwards proves that
    // the target was truncated, and not written over in place with a 2500-byte tail of 'z' left
    // behind.
    EXPECT_TRUE(bq::DownloadToFile(s_address, target, m_interaction));
    EXPECT_EQ(Contents(target), s_picture);
    // A successful download raises no message box.
    EXPECT_TRUE(m_interaction.messages().isEmpty());
}

TEST_F(DownloadToFileTest, AddressThatCannotBeOpenedLeavesTheTargetAlone)
{
    const QString target = m_folder.filePath(u"seged.jpg"_s);
    Write(target, QByteArray("old"));
    // Picture 9 of listing 1 is an address on the live sim that this test expects to be absent. It
    // stands beside a file URL, an ftp URL and a text that is not an address at all.
    const QString missing = s_sim->baseUrl() + u"/kepek/1/9.jpg"_s;
    // Every address is tried against the same target. The "old" content must survive each one in
    // turn, not just the first.
    for (const QString& address : {missing, u"file:///etc/hostname"_s, u"ftp://127.0.0.1/kep.jpg"_s, u"nem cím"_s}) {
        EXPECT_FALSE(bq::DownloadToFile(address, target, m_interaction)) << address.toStdString();
        EXPECT_EQ(Contents(target), QByteArray("old")) << address.toStdString();
    }
    // Failing to open an address shows no box. The write-error test below shows one, so the two
    // kinds of failure are told apart.
    EXPECT_TRUE(m_interaction.messages().isEmpty());
}

// A host that sends a byte at a time, never silent for a whole receive time-out, is stopped at
// the deadline of the fetch (three time-outs) instead of holding the download for a minute.
TEST_F(DownloadToFileTest, TricklingHostIsStoppedAtTheDeadline)
{
    const QString target = m_folder.filePath(u"seged.jpg"_s);
    Write(target, QByteArray("old"));
    // The fault text is passed to the sim as it stands and is removed again below.
    ASSERT_TRUE(s_sim->injectFaults(u"kep1:trickle=20"_s));
    // Only the deadline is changed. With 900 ms it is reached long before a byte-at-a-time answer
    // could finish.
    const bq::DownloadLimits quick{.deadline = std::chrono::milliseconds(900)};
    EXPECT_FALSE(bq::DownloadToFile(s_address, target, m_interaction, quick));
    // The fault is cleared before the second download, so that call must succeed with the same
    // short limits.
    ASSERT_TRUE(s_sim->clearFaults());
    EXPECT_EQ(Contents(target), QByteArray("old")); // the answer's head never came whole
    EXPECT_TRUE(m_interaction.messages().isEmpty());
    // The same 900 ms limits succeed once the fault is gone. This shows the deadline is not too
    // short for an ordinary fetch of this picture.
    EXPECT_TRUE(bq::DownloadToFile(s_address, target, m_interaction, quick));
    EXPECT_EQ(Contents(target), s_picture);
}

TEST_F(DownloadToFileTest, WriteErrorShowsTheErrorBoxAndClosesTheProgressWindow)
{
    // The target path names a folder, so opening it as a file for writing fails after the download
    // itself has worked.
    const QString target = m_folder.filePath(u"mappa"_s);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"mappa"_s)); // a folder cannot be written as a file
    // A progress window is opened first, so the test can check that the error path closes it.
    m_interaction.beginProgress(u"Művelet állapota"_s, 3);

    EXPECT_FALSE(bq::DownloadToFile(s_address, target, m_interaction));
    // Exactly one box is expected, and the checks below fix its icon, caption, text and single
    // button.
    ASSERT_EQ(m_interaction.messages().size(), 1);
    const bq::UserInteraction::MessageBox& box = m_interaction.messages().first();
    EXPECT_EQ(box.icon, bq::UserInteraction::Icon::Error);
    EXPECT_EQ(box.caption, u"Hiba"_s);
    EXPECT_EQ(box.text, u"hiba történt!\r\nKérem próbálkozzon újra!"_s);
    EXPECT_EQ(box.buttons, QStringList{u"Ok"_s});
    ASSERT_FALSE(m_interaction.progress().isEmpty());
    // The last recorded progress event must be End, meaning the window opened above was closed.
    EXPECT_EQ(m_interaction.progress().last().kind, bq::ScriptedInteraction::ProgressEvent::Kind::End);
}

// A web server that answers every request with 200 and a body that never ends: `chunk` bytes
// every `intervalMs` milliseconds, with a Content-Length of `announced` when that is not zero.
class EndlessServer {
public:
    // Each accepted connection gets a handler of its own. One server can therefore feed several
    // requests, each with its own timer.
    EndlessServer(qsizetype chunk, int intervalMs, qint64 announced = 0)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, chunk, intervalMs, announced] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, chunk, intervalMs, announced] {
                // The request is read and thrown away unparsed, so any path or method gets the
                // same endless answer.
                socket->readAll();
                // Without a Content-Length line the answer has no stated end, so only the
                // downloader's limits can stop it.
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n";
                if (announced > 0)
                    head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
                socket->write(head + "\r\n");
                // The timer is a child of the socket, so it stops and is destroyed together with
                // the connection.
                auto* timer = new QTimer(socket);
                QObject::connect(timer, &QTimer::timeout, socket,
                                 [socket, chunk] { socket->write(QByteArray(chunk, 'x')); });
                timer->start(intervalMs);
            });
        });
        // QTcpServer::listen with no port picks a free one on the loopback address; address()
        // reads it back.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString address() const { return u"http://127.0.0.1:%1/kep.jpg"_s.arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

TEST_F(DownloadToFileTest, AnEndlessOrTricklingAnswerIsCutOffAtItsLimit)
{
    const QString target = m_folder.filePath(u"seged.jpg"_s);
    // One endless answer together with the limits it should hit, and whether the target file had
    // been started by then.
    struct Case {
        const char* what;
        qsizetype chunk;
        int intervalMs;
        qint64 announced;
        bq::DownloadLimits limits;
        bool boxShown; // the file was begun
    };
    // "past the size": 64 KiB every 1 ms passes the 200 KiB limit after four chunks (256 KiB).
    // "announced past the size": a 10 GiB Content-Length is over the limit before any body
    // arrives. "trickling": 1 byte every 100 ms gives about 7 bytes by the 700 ms deadline.
    const Case cases[] = {
        {"past the size", 64 * 1024, 1, 0, {200 * 1024, std::chrono::seconds(20)}, true},
        {"announced past the size", 10, 50, 10LL * 1024 * 1024 * 1024, {200 * 1024, std::chrono::seconds(20)}, false},
        {"trickling past the deadline", 1, 100, 0, {200 * 1024, std::chrono::milliseconds(700)}, true},
    };
    for (const Case& c : cases) {
        // A new server for each case, closed when the loop iteration ends.
        EndlessServer server(c.chunk, c.intervalMs, c.announced);
        Write(target, QByteArray("old"));
        // A fresh interaction for each case, so the box count below belongs to that case alone.
        bq::ScriptedInteraction interaction;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(bq::DownloadToFile(server.address(), target, interaction, c.limits)) << c.what;
        // Ten seconds is a generous ceiling. Passing it would mean a limit was not applied.
        EXPECT_LT(clock.elapsed(), 10000) << c.what;
        // Even a download that was cut off after the file was started must not leave more than
        // maxBytes on disk.
        EXPECT_LE(QFileInfo(target).size(), c.limits.maxBytes) << c.what;
        EXPECT_EQ(interaction.messages().size(), c.boxShown ? 1 : 0) << c.what;
        // Only when no box was shown must the old content still be there. In the other cases the
        // file was begun and may hold partial data.
        if (!c.boxShown) {
            EXPECT_EQ(Contents(target), QByteArray("old")) << c.what;
        }
    }
}

} // namespace
