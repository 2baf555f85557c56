/*
 * Runs the sim as a child process and talks to its admin addresses over HTTP. start launches it on
 * port 0 with the temporary data folder, then reads its output until a "listening on" line names
 * the base URL, which config, request and the listing queries all build on. stop, which start and
 * the destructor also run, ends the process and clears that URL. request is a blocking call on its
 * own network manager and local event loop, and the listing helpers parse its tab-separated body.
 */
#include "support/MarlioSimProcess.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

MarlioSimProcess::MarlioSimProcess() = default;

MarlioSimProcess::~MarlioSimProcess()
{
    stop();
}

bool MarlioSimProcess::start(const QStringList& arguments)
{
    stop();
    m_process = std::make_unique<QProcess>();
    // Merged, so the listening line is found whichever channel the sim prints it on.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
    // A test process that dies (a crash, a time-out kill) takes its sim along instead of leaving
    // it running.
    m_process->setChildProcessModifier([parent = getpid()] {
        // The child gets SIGTERM when its parent dies; if the parent was already gone before this
        // took effect, the child exits at once instead of running on.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
    });
#endif
    m_process->start(QString::fromUtf8(BQ_SIM_PATH),
                     QStringList{u"--port"_s, u"0"_s, u"--data"_s, m_dataDir.path()} + arguments);
    static const QRegularExpression listening(u"listening on (\\S+)"_s);
    m_output.clear();
    QElapsedTimer clock;
    clock.start();
    // Polls every 200 ms for at most 60 s, collecting output as it comes; a sim that exits early
    // ends the wait, and start returns false.
    while (clock.elapsed() < 60000 && m_process->state() != QProcess::NotRunning) {
        m_process->waitForReadyRead(200);
        m_output += QString::fromUtf8(m_process->readAll());
        if (const QRegularExpressionMatch match = listening.match(m_output); match.hasMatch()) {
            m_baseUrl = match.captured(1);
            return true;
        }
    }
    m_output += QString::fromUtf8(m_process->readAll());
    return false;
}

void MarlioSimProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // A sim that has not ended within 5 s of the terminate request is killed.
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    m_baseUrl.clear();
}

bool MarlioSimProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bq::ServiceConfig MarlioSimProcess::config() const
{
    return {QUrl(m_baseUrl), bq::DefaultServiceNamespace(QUrl(m_baseUrl))};
}

MarlioSimProcess::Reply MarlioSimProcess::request(const QByteArray& method, const QString& path, const QByteArray& body,
                                                  const QList<std::pair<QByteArray, QByteArray>>& headers) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(m_baseUrl + path));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // text/plain only when there is a body and the caller gave no Content-Type of their own.
    if (!body.isEmpty() && !request.hasRawHeader("Content-Type"))
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    request.setTransferTimeout(20000);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // The status attribute is missing when no HTTP answer came, so toInt gives 0.
    Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    delete reply;
    return result;
}

bool MarlioSimProcess::injectFaults(const QString& plan)
{
    return request("POST", u"/admin/faults"_s, plan.toUtf8()).status == 200;
}

QList<MarlioSimProcess::Listing> MarlioSimProcess::listings(const QString& user) const
{
    const Reply reply = request("GET", u"/admin/listings?user="_s + QString::fromUtf8(QUrl::toPercentEncoding(user)));
    QList<Listing> listings;
    for (const QString& line : QString::fromUtf8(reply.body).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // Lines that do not split into exactly three fields are skipped; a field that is not a
        // number reads as 0.
        if (fields.size() == 3)
            listings.append({fields.at(0).toInt(), fields.at(1).toInt(), fields.at(2)});
    }
    return listings;
}

QList<MarlioSimProcess::Listing> MarlioSimProcess::listingsAfter(const QString& user, int productId) const
{
    QList<Listing> after = listings(user);
    // For example, ids 1, 2 and 5 with productId 2 keep only 5.
    after.removeIf([productId](const Listing& listing) { return listing.productId <= productId; });
    return after;
}

int MarlioSimProcess::lastProductId(const QString& user) const
{
    const QList<Listing> all = listings(user);
    // The last entry in the sim's order, which need not be the largest id; 0 when the seller has
    // none.
    return all.isEmpty() ? 0 : all.last().productId;
}

bool MarlioSimProcess::clearFaults()
{
    return request("DELETE", u"/admin/faults"_s).status == 200;
}

bool MarlioSimProcess::setToolVersion(int version)
{
    return request("POST", u"/admin/qor-version"_s, QByteArray::number(version)).status == 200;
}
