#include "service/DownloadToFile.h"

#include "core/UserInteraction.h"
#include "service/MessageLimits.h"
#include "service/ServiceWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

constexpr qint64 ChunkSize = 1024;
// The whole fetch may take this many receive time-outs.
constexpr int DeadlineFactor = 3;

class SystemProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

// Streams one reply into a file in chunks of at most ChunkSize bytes. The file is created only
// once the server has answered with a success status.
class ChunkedFileWriter {
public:
    ChunkedFileWriter(QNetworkReply* reply, const QString& path) : m_reply(reply), m_file(path) { }

    void pump()
    {
        if (m_failed)
            return;
        if (!m_opened && !openWhenAnswered())
            return;
        char chunk[ChunkSize];
        for (;;) {
            const qint64 read = m_reply->read(chunk, ChunkSize);
            if (read <= 0)
                return;
            if (m_file.write(chunk, read) != read) {
                fail();
                return;
            }
        }
    }

    // Closes the file; false when the last bytes could not be written.
    bool close()
    {
        if (!m_file.isOpen())
            return !m_failed;
        const bool flushed = m_file.flush();
        m_file.close();
        return flushed && !m_failed;
    }

    bool opened() const { return m_opened; }
    bool failed() const { return m_failed; }

private:
    bool openWhenAnswered()
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid() || status.toInt() < 200 || status.toInt() > 299)
            return false;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail();
            return false;
        }
        m_opened = true;
        return true;
    }

    void fail()
    {
        m_failed = true;
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    QFile m_file;
    bool m_opened = false;
    bool m_failed = false;
};

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

void ReportWriteError(UserInteraction& interaction)
{
    interaction.error(u"hiba történt!\r\nKérem próbálkozzon újra!"_s);
    interaction.endProgress();
}

} // namespace

bool DownloadToFile(const QString& address, const QString& targetFile, UserInteraction& interaction,
                    std::chrono::milliseconds receiveTimeout)
{
    const QUrl url(address.trimmed());
    if (!IsWebAddress(url))
        return false;

    QNetworkAccessManager network;
    network.setProxyFactory(new SystemProxyFactory); // the manager takes ownership
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    request.setTransferTimeout(static_cast<int>(receiveTimeout.count()));

    QNetworkReply* reply = network.get(request);
    ChunkedFileWriter writer(reply, targetFile);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&writer] { writer.pump(); });
    // The transfer time-out only watches for silence: a host that trickles is stopped by the
    // deadline, one that sends without end by the size bound.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MessageLimits::MaxBodyBytes)
            reply->abort();
    });
    deadline.start(DeadlineFactor * receiveTimeout);
    const bool awaited = AwaitReply(reply);
    writer.pump(); // whatever arrived with the end of the transfer

    const bool transferFailed = reply->error() != QNetworkReply::NoError;
    delete reply;
    const bool written = writer.close();
    if (!awaited)
        return false; // the user ended it; no error box for what they asked for
    if (writer.failed() || (writer.opened() && (transferFailed || !written))) {
        ReportWriteError(interaction);
        return false;
    }
    return writer.opened();
}

} // namespace bq
