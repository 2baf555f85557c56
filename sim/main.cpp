// marlio-sim: the substitute marketplace service. Serves the SOAP service, its description and
// listing pictures on 127.0.0.1 from a persistent SQLite state.
#include "SimGenerator.h"
#include "SimHttpServer.h"
#include "SimOptions.h"
#include "SimSeed.h"
#include "SimSslServer.h"
#include "SimStore.h"
#include "SimTcpServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Prints the message to standard error with the program's prefix and returns exit code 1, which
// main uses for every failure after option parsing.
int Fail(const QString& text)
{
    std::fprintf(stderr, "marlio-sim: %s\n", qPrintable(text));
    return 1;
}

// Creates the data folder and opens marlio-sim.sqlite in it. It seeds the store only when it is
// empty, records the tool version if one was given, and then runs the generators in a fixed order:
// categories, properties, listings with pictures, sold items. The first failing step's status is
// returned. One `now` value is shared by seeding and all the generators.
bq::Status PrepareStore(sim::SimStore& store, const sim::SimOptions& options)
{
    if (!QDir().mkpath(options.dataDir))
        return bq::Error{u"Az adatmappa nem hozható létre: "_s + options.dataDir};
    if (bq::Status opened = store.open(QDir(options.dataDir).filePath(u"marlio-sim.sqlite"_s)); !opened)
        return opened;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Seeding only an empty store keeps the state left by earlier runs, while the generators below
    // run on every start.
    if (store.isEmpty()) {
        if (bq::Status seeded = sim::SeedStore(store, now); !seeded)
            return seeded;
    }
    if (options.toolVersion)
        store.setSetting(u"qor_version"_s, QString::number(*options.toolVersion));
    if (bq::Status generated = sim::GenerateCategories(store, options.generateCategories); !generated)
        return generated;
    if (bq::Status generated = sim::GenerateProperties(store, options.generateProperties); !generated)
        return generated;
    if (bq::Status generated
        = sim::GenerateListings(store, options.generateListings, now, static_cast<int>(options.generatePictures));
        !generated)
        return generated;
    return sim::GenerateSoldItems(store, options.generateSold, now);
}

// The TLS settings of the certificate and key files; nothing (and `error` set) when unusable.
std::optional<QSslConfiguration> TlsConfiguration(const sim::SimOptions& options, QString* error)
{
    QFile certificateFile(options.tlsCertificate);
    QFile keyFile(options.tlsKey);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        *error = u"A tanúsítvány vagy a kulcs nem olvasható."_s;
        return std::nullopt;
    }
    // Both files are read as PEM, and the key is parsed as RSA. A certificate or key that fails to
    // parse comes out null and makes the configuration unusable.
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        *error = u"Érvénytelen tanúsítvány vagy kulcs."_s;
        return std::nullopt;
    }
    // Starting from the default configuration keeps every setting except the certificate, key and
    // protocol at its default.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setProtocol(QSsl::SecureProtocols);
    return configuration;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"marlio-sim"_s);
    const std::optional<sim::SimOptions> options = sim::SimOptions::Parse(QCoreApplication::arguments());
    // Bad options give exit code 2, which keeps them apart from the code 1 used for every failure
    // after them.
    if (!options)
        return 2;

    sim::SimStore store;
    if (bq::Status prepared = PrepareStore(store, *options); !prepared)
        return Fail(prepared.errorText());

    // TLS is chosen only by the presence of a certificate path; the key path is checked only when
    // the files are read.
    const bool tls = !options->tlsCertificate.isEmpty();
    sim::SimHttpServer server(store);
    QString error;
    // Fault rules are added before any listener exists, so a bad rule ends the program before the
    // port is taken.
    if (!server.faults().add(options->faults, &error))
        return Fail(error);
    QTcpServer* listener = nullptr;
    if (tls) {
        const std::optional<QSslConfiguration> configuration = TlsConfiguration(*options, &error);
        if (!configuration)
            return Fail(error);
        // The listener is a child of the server, so it is destroyed together with it.
        listener = new sim::SimSslServer(*configuration, &server);
    } else {
        listener = new sim::SimTcpServer(&server);
    }
    quint16 port = 0;
    // A requested port of 0 lets the system pick a free one, and serverPort then reports the port
    // actually bound. A failed listen leaves port at 0.
    if (listener->listen(QHostAddress::LocalHost, options->port)) {
        server.bind(listener);
        port = listener->serverPort();
    }
    if (port == 0)
        return Fail(u"A(z) %1. port nem használható."_s.arg(options->port));
    // When no public address is given, the scheme follows the TLS choice and the port is the one
    // actually bound, not the one requested.
    const QString publicUrl = options->publicUrl.isEmpty()
        ? (tls ? u"https"_s : u"http"_s) + u"://127.0.0.1:"_s + QString::number(port)
        : options->publicUrl;
    server.setPublicUrl(publicUrl);

    std::printf("marlio-sim: listening on %s (data: %s)\n", qPrintable(publicUrl),
                qPrintable(QDir::toNativeSeparators(options->dataDir)));
    // The flush is needed because stdout is block-buffered when it is a pipe, and this line would
    // otherwise wait until the event loop ends.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
