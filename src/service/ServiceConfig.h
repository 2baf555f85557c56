#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace bq {

class SettingsFile;

// Where the marketplace service lives: the base address (scheme, host, port, optional path) and
// the namespace URI of its port type. Both are settings with defaults that point at a local
// marlio-sim; `--service URL` on the command line overrides the address.
struct ServiceConfig {
    QUrl baseUrl;
    QString namespaceUri;
    // How long a call may wait for data, when the settings fix it for every connection (a slow
    // line, or tests and scripts that want a failing service to fail fast); else each connection
    // keeps its own default.
    std::optional<std::chrono::milliseconds> receiveTimeout{};

    // The service description on the service host.
    QUrl wsdlUrl() const;
};

inline constexpr auto ServiceUrlKey = "SERVICEURL";
inline constexpr auto ServiceNamespaceKey = "SERVICENS";
// Milliseconds, 100 to 600 000; anything else is ignored.
inline constexpr auto ServiceTimeoutKey = "SERVICETIMEOUT";
inline constexpr auto DefaultServiceUrl = "http://127.0.0.1:8765";
// The path and query of the service description, fixed for this program version.
inline constexpr auto WsdlPathAndQuery = "/MarlioWsdl.wsdl?3_5_4";

// The namespace URI used when none is configured: an address on the service host.
QString DefaultServiceNamespace(const QUrl& baseUrl);

// `commandLineUrl` (the value of --service) first, else the settings key, else the default.
ServiceConfig ResolveServiceConfig(const SettingsFile& settings, const QString& commandLineUrl);

} // namespace bq
