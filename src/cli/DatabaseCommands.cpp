// brontalqor-cli db new|upgrade|info: listings and sold-items database files.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "core/DatabaseConnection.h"
#include "core/DatabaseSummary.h"
#include "core/DatabaseTexts.h"
#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/OpenDatabaseFile.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

int databaseNew(CliContext& context)
{
    const bool sold = context.takeFlag(u"--sold"_s);
    const QString file = context.takePositional();
    if (file.isEmpty())
        return context.fail(u"Használat: db new [--sold] FÁJL"_s);
    // An existing file is never overwritten.
    if (QFile::exists(file))
        return context.fail(u"A fájl már létezik: "_s + file);
    // The shipped empty databases are made sure of before one is copied as the new file.
    if (bq::Status shipped = bq::EnsureShippedDatabases(context.folders); !shipped)
        return context.fail(shipped.errorText());
    // --sold copies the shipped sold-items file instead of the listings one.
    const QString source = sold ? context.folders.shippedSoldFile() : context.folders.shippedListingsFile();
    if (!QFile::copy(source, file))
        return context.fail(bq::Messages().saveAsFailedStart + u'\'' + source + u'\''
                            + bq::Messages().saveAsFailedMiddle + u'\'' + file + u'\'');
    // QFile::copy carries the source's permissions over, so the copy is then made readable and
    // writable by its owner.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    context.out << QFileInfo(file).absoluteFilePath() << Qt::endl;
    return 0;
}

// A file that opened, with its kind and the columns the open added.
struct KnownDatabase {
    bq::DatabaseKind kind;
    QStringList addedColumns;
};

// Prints why `file` did not open as a database of the kind asked for.
void printOpenFailure(CliContext& context, const QString& file, const bq::DatabaseOpenError& error)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    switch (error.failure) {
    case bq::DatabaseOpenFailure::NotADatabase:
        context.err << bq::Messages().databaseLoadWrongKind << absolute << Qt::endl;
        return;
    case bq::DatabaseOpenFailure::CannotOpen:
        context.err << bq::Messages().databaseLoadConnectError << absolute << Qt::endl << error.engineText << Qt::endl;
        return;
    case bq::DatabaseOpenFailure::WrongKind:
    case bq::DatabaseOpenFailure::UpgradeFailed:
        // A file of the other kind and a failed upgrade print the same wrong-file text.
        context.err << bq::DatabaseTexts::wrongDatabaseFile() << Qt::endl;
        return;
    }
}

// Opens a listings or sold-items file, whichever it is; prints the wrong-file message when it is
// neither.
std::optional<KnownDatabase> openKnownDatabase(CliContext& context, const QString& file,
                                               bq::DatabaseConnection& connection)
{
    // The loop runs at least once, so lastError is set whenever it ends without a return.
    std::optional<bq::DatabaseOpenError> lastError;
    for (const bq::DatabaseKind kind : {bq::DatabaseKind::Listings, bq::DatabaseKind::Sold}) {
        const bq::DatabaseOpenResult opened
            = bq::OpenDatabaseFile(connection, file, kind, context.interaction, bq::SchemaCheck::None);
        if (opened)
            return KnownDatabase{kind, opened->addedColumns};
        lastError = opened.error();
        // Only a wrong-kind failure moves on to the next kind. A sold-items file fails as Listings
        // and opens as Sold, while a file that cannot be opened stops at the first try.
        if (lastError->failure != bq::DatabaseOpenFailure::WrongKind)
            break;
    }
    printOpenFailure(context, file, *lastError);
    return std::nullopt;
}

// The listings upgrade (the main window's open) by default; with --sold the sold-items upgrade
// (the open of the sold-items view). A file of the other kind is refused as the window refuses
// it, so that a sold-items file given by mistake is not reported as upgraded.
int databaseUpgrade(CliContext& context)
{
    const bool sold = context.takeFlag(u"--sold"_s);
    const QString file = context.takePositional();
    if (file.isEmpty())
        return context.fail(u"Használat: db upgrade [--sold] FÁJL"_s);
    const bq::DatabaseKind kind = sold ? bq::DatabaseKind::Sold : bq::DatabaseKind::Listings;
    bq::DatabaseConnection connection(u"cli"_s);
    // With SchemaCheck::Upgrade the open reports the columns it added. Each is printed on its own
    // line, and an empty list prints nothing and still returns 0.
    const bq::DatabaseOpenResult opened
        = bq::OpenDatabaseFile(connection, file, kind, context.interaction, bq::SchemaCheck::Upgrade);
    if (!opened) {
        printOpenFailure(context, file, opened.error());
        return 1;
    }
    for (const QString& column : opened->addedColumns)
        context.out << column << Qt::endl;
    return 0;
}

int databaseInfo(CliContext& context)
{
    const QString file = context.takePositional();
    if (file.isEmpty())
        return context.fail(u"Használat: db info FÁJL"_s);
    bq::DatabaseConnection connection(u"cli"_s);
    // The kind is found by trying both, so db info takes either kind of file without --sold.
    const std::optional<KnownDatabase> opened = openKnownDatabase(context, file, connection);
    if (!opened)
        return 1;
    const bq::DatabaseSummary summary = bq::SummarizeDatabase(connection, opened->kind);
    // connection.path() is printed rather than FILE as typed.
    context.out << "Fájl: " << connection.path() << Qt::endl << "Táblák: " << summary.tables.join(u", "_s) << Qt::endl;
    // A sold-items file gets only its item count; a listings file gets one count per state.
    if (opened->kind == bq::DatabaseKind::Sold) {
        context.out << "Eladott tételek: " << summary.soldItems << Qt::endl;
        return 0;
    }
    context.out << "Szerkesztés alatt álló aukciók: " << summary.editing << Qt::endl
                << "Feltöltésre váró aukciók: " << summary.waiting << Qt::endl
                << "Feltöltött aukciók: " << summary.uploaded << Qt::endl;
    return 0;
}

// Each registration adds its command when the program's static objects are initialized. The usage
// lines are padded so the descriptions line up in --help.
const CliCommandRegistration newCommand(
    u"db new"_s,
    u"db new [--sold] FILE        üres aukciós (vagy --sold: eladott tételek) adatbázist készít, és kiírja az útvonalát"_s,
    databaseNew);
const CliCommandRegistration upgradeCommand(
    u"db upgrade"_s,
    u"db upgrade [--sold] FILE    régebbi aukciós (--sold: eladott tételek) adatbázist frissít; kiírja a hozzáadott oszlopokat"_s,
    databaseUpgrade);
const CliCommandRegistration infoCommand(u"db info"_s,
                                         u"db info FILE                a táblák és az aukciók száma állapotonként"_s,
                                         databaseInfo);

} // namespace
