#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sim {

inline constexpr quint16 DefaultPort = 8765;

// The command line of marlio-sim.
struct SimOptions {
    quint16 port = DefaultPort; // 0: any free port (the one taken is printed)
    QString dataDir;
    QString publicUrl; // empty: http(s)://127.0.0.1:<port>
    std::optional<int> toolVersion;
    qint64 generateCategories = 0;
    qint64 generateListings = 0;
    qint64 generateSold = 0;
    qint64 generatePictures = 0; // pictures of each generated listing
    qint64 generateProperties = 0;
    QString faults;
    QString tlsCertificate;
    QString tlsKey;

    // Reads the options; on error prints the reason and usage and returns nothing.
    static std::optional<SimOptions> Parse(const QStringList& arguments);
};

} // namespace sim
