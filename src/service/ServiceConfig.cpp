/*
 * Resolves the service address, namespace and optional receive time-out from the command line and
 * the settings, trimming each value and stripping trailing slashes so that joined paths have
 * exactly one slash.
 */
#include "service/ServiceConfig.h"

#include "core/SettingsFile.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

constexpr int MinReceiveTimeoutMs = 100;
constexpr int MaxReceiveTimeoutMs = 600'000;

QString WithoutTrailingSlash(QString url)
{
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

} // namespace

QUrl ServiceConfig::wsdlUrl() const
{
    // A path in the base, such as /svc, stays in front of the fixed WSDL path and query.
    return QUrl(WithoutTrailingSlash(baseUrl.toString()) + QLatin1StringView(WsdlPathAndQuery));
}

QString DefaultServiceNamespace(const QUrl& baseUrl)
{
    return WithoutTrailingSlash(baseUrl.toString()) + u"/MarlioServer"_s;
}

ServiceConfig ResolveServiceConfig(const SettingsFile& settings, const QString& commandLineUrl)
{
    QString url = commandLineUrl.trimmed();
    if (url.isEmpty())
        url = settings.ReadSetting(QString::fromLatin1(ServiceUrlKey)).trimmed();
    if (url.isEmpty())
        url = QString::fromLatin1(DefaultServiceUrl);

    ServiceConfig config;
    config.baseUrl = QUrl(WithoutTrailingSlash(url));
    config.namespaceUri = settings.ReadSetting(QString::fromLatin1(ServiceNamespaceKey)).trimmed();
    if (config.namespaceUri.isEmpty())
        config.namespaceUri = DefaultServiceNamespace(config.baseUrl);
    bool isNumber = false;
    // Text that is not a number leaves isNumber false; numbers outside 100..600000 are dropped
    // too. Either way receiveTimeout stays unset: "50" is ignored, "5000" sets 5 s.
    const int timeout = settings.ReadSetting(QString::fromLatin1(ServiceTimeoutKey)).trimmed().toInt(&isNumber);
    if (isNumber && timeout >= MinReceiveTimeoutMs && timeout <= MaxReceiveTimeoutMs)
        config.receiveTimeout = std::chrono::milliseconds(timeout);
    return config;
}

} // namespace bq
