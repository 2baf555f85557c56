/*
 * Turns the marlio-sim command line into a SimOptions value. Parse declares all options with
 * QCommandLineParser, checks each numeric option against its own range through ReadNumber, and
 * copies the text options as given. An unreadable or out-of-range number, or a certificate given
 * without its key (or a key without its certificate), prints a message to stderr and yields no
 * options. --help prints the usage and ends the process.
 */
#include "SimOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// Leaves *value untouched when the option is absent, so the caller's default stands. An option
// that is given but is not a whole number in [min, max] is reported with its name and value, and
// the read fails. For example, --port 70000 parses as a number but exceeds 65535, so it is
// refused.
bool ReadNumber(const QCommandLineParser& parser, const QString& name, qint64 min, qint64 max, qint64* value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    *value = parser.value(name).toLongLong(&ok);
    if (!ok || *value < min || *value > max) {
        std::fprintf(stderr, "marlio-sim: invalid --%s value: %s\n", qPrintable(name), qPrintable(parser.value(name)));
        return false;
    }
    return true;
}

} // namespace

std::optional<SimOptions> SimOptions::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"marlio-sim: a substitute for the Marlio marketplace's SOAP service, listening on 127.0.0.1."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"port"_s, u"TCP port on 127.0.0.1 (default 8765; 0 = any free port, printed at start)."_s, u"N"_s},
        {u"data"_s, u"Folder of the persistent state (default: the user's data folder/marlio-sim)."_s, u"DIR"_s},
        {u"public-url"_s, u"Address named in the service description and picture addresses."_s, u"URL"_s},
        {u"qor-version"_s, u"Newest program version reported by getversions (default 27)."_s, u"N"_s},
        {u"generate-categories"_s, u"Add generated categories until the tree has N."_s, u"N"_s},
        {u"generate-listings"_s, u"Add generated listings of the demo account until it has N."_s, u"N"_s},
        {u"generate-sold"_s, u"Add generated sold items of the demo account until it has N."_s, u"N"_s},
        {u"generate-pictures"_s, u"Give each generated listing N pictures (0-8, default 0)."_s, u"N"_s},
        {u"generate-properties"_s, u"Add generated category-specific properties until there are N."_s, u"N"_s},
        {u"faults"_s, u"Injected faults, e.g. doupload:fault:2,getversions:delay=300,*:drop:1,doupload:drop-after."_s,
         u"PLAN"_s},
        {u"tls-cert"_s, u"Serve HTTPS with this PEM certificate (needs --tls-key)."_s, u"FILE"_s},
        {u"tls-key"_s, u"PEM private key of --tls-cert."_s, u"FILE"_s},
    });
    // Unknown options and options missing their value stop here, with the parser's reason followed
    // by the full usage text.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "marlio-sim: %s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return std::nullopt;
    }
    if (parser.isSet(u"help"_s)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        // Exits with status 0, so a help request never reaches the caller as options or as an
        // error.
        std::exit(0);
    }

    SimOptions options;
    qint64 port = DefaultPort;
    // -1 marks "not given". The accepted range starts at 0, so any value that passed ReadNumber
    // sets toolVersion, and an absent option leaves it empty.
    qint64 version = -1;
    // The checks short-circuit, so only the first bad number is reported.
    if (!ReadNumber(parser, u"port"_s, 0, 65535, &port) || !ReadNumber(parser, u"qor-version"_s, 0, 1000000, &version)
        || !ReadNumber(parser, u"generate-categories"_s, 0, 10000000, &options.generateCategories)
        || !ReadNumber(parser, u"generate-listings"_s, 0, 10000000, &options.generateListings)
        || !ReadNumber(parser, u"generate-sold"_s, 0, 10000000, &options.generateSold)
        || !ReadNumber(parser, u"generate-pictures"_s, 0, 8, &options.generatePictures)
        || !ReadNumber(parser, u"generate-properties"_s, 0, 10000000, &options.generateProperties))
        return std::nullopt;
    // The cast cannot lose digits because ReadNumber already confined the port to 0–65535.
    options.port = static_cast<quint16>(port);
    if (version >= 0)
        options.toolVersion = static_cast<int>(version);
    options.dataDir = parser.value(u"data"_s);
    if (options.dataDir.isEmpty())
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/marlio-sim"_s;
    options.publicUrl = parser.value(u"public-url"_s);
    options.faults = parser.value(u"faults"_s);
    options.tlsCertificate = parser.value(u"tls-cert"_s);
    options.tlsKey = parser.value(u"tls-key"_s);
    // Refused when exactly one of the two is empty. Both empty means plain HTTP; both set means
    // HTTPS.
    if (options.tlsCertificate.isEmpty() != options.tlsKey.isEmpty()) {
        std::fputs("marlio-sim: --tls-cert and --tls-key go together\n", stderr);
        return std::nullopt;
    }
    return options;
}

} // namespace sim
