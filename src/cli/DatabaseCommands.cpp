// brontalqor-cli db new|upgrade|info: listings and sold-items database files.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "core/DatabaseConnection.h"
#include "core/DatabaseTexts.h"
#include "core/EmptyDatabases.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/SchemaUpgrade.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

int databaseNew(CliContext& context)
{
    const bool sold = context.takeFlag(u"--sold"_s);
    const QString file = context.takePositional();
    if (file.isEmpty())
        return context.fail(u"Használat: db new [--sold] FÁJL"_s);
    if (QFile::exists(file))
        return context.fail(u"A fájl már létezik: "_s + file);
    if (bq::Status shipped = bq::EnsureShippedDatabases(context.folders); !shipped)
        return context.fail(shipped.errorText());
    const QString source = sold ? context.folders.shippedSoldFile() : context.folders.shippedListingsFile();
    if (!QFile::copy(source, file))
        return context.fail(bq::Messages().saveAsFailedStart + u'\'' + source + u'\'' + bq::Messages().saveAsFailedMiddle
                            + u'\'' + file + u'\'');
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return 0;
}

// Opens a listings or sold-items file; prints the wrong-file message when it is neither.
bool openKnownDatabase(CliContext& context, const QString& file, bq::DatabaseConnection& connection,
                       bq::DatabaseKind* kind)
{
    if (!bq::DatabaseConnection::IsDatabaseFile(file)) {
        context.err << bq::Messages().databaseLoadWrongKind << QFileInfo(file).absoluteFilePath() << Qt::endl;
        return false;
    }
    if (bq::Status opened = connection.open(file); !opened) {
        context.err << bq::Messages().databaseLoadConnectError << QFileInfo(file).absoluteFilePath() << Qt::endl
                    << opened.errorText() << Qt::endl;
        return false;
    }
    if (connection.hasTable(bq::ListingsTable)) {
        *kind = bq::DatabaseKind::Listings;
        return true;
    }
    if (connection.hasTable(bq::SoldTable)) {
        *kind = bq::DatabaseKind::Sold;
        return true;
    }
    context.err << bq::DatabaseTexts::wrongDatabaseFile() << Qt::endl;
    return false;
}

int databaseUpgrade(CliContext& context)
{
    const QString file = context.takePositional();
    if (file.isEmpty())
        return context.fail(u"Használat: db upgrade FÁJL"_s);
    bq::DatabaseConnection connection(u"cli"_s);
    bq::DatabaseKind kind;
    if (!openKnownDatabase(context, file, connection, &kind))
        return 1;
    QStringList added;
    if (!bq::UpgradeSchema(connection, kind, context.interaction, &added)) {
        context.err << bq::DatabaseTexts::wrongDatabaseFile() << Qt::endl;
        return 1;
    }
    for (const QString& column : added)
        context.out << column << Qt::endl;
    return 0;
}

int databaseInfo(CliContext& context)
{
    const QString file = context.takePositional();
    if (file.isEmpty())
        return context.fail(u"Használat: db info FÁJL"_s);
    bq::DatabaseConnection connection(u"cli"_s);
    bq::DatabaseKind kind;
    if (!openKnownDatabase(context, file, connection, &kind))
        return 1;
    QStringList tables;
    QSqlQuery query(connection.database());
    query.exec(u"SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name"_s);
    while (query.next())
        tables.append(query.value(0).toString());
    context.out << "Fájl: " << connection.path() << Qt::endl << "Táblák: " << tables.join(u", "_s) << Qt::endl;
    if (kind == bq::DatabaseKind::Sold) {
        context.out << "Eladott tételek: " << connection.rowCount(bq::SoldTable) << Qt::endl;
        return 0;
    }
    const struct {
        QLatin1StringView state;
        const char* caption;
    } states[] = {
        {bq::StateEditing, "Szerkesztés alatt álló aukciók"},
        {bq::StateWaiting, "Feltöltésre váró aukciók"},
        {bq::StateUploaded, "Feltöltött aukciók"},
    };
    QSqlQuery count(connection.database());
    count.prepare(u"SELECT count(*) FROM MarlioQor WHERE Uploaded = ?"_s);
    for (const auto& state : states) {
        count.addBindValue(QString(state.state));
        count.exec();
        count.next();
        context.out << QString::fromUtf8(state.caption) << ": " << count.value(0).toLongLong() << Qt::endl;
    }
    return 0;
}

const CliCommandRegistration newCommand(u"db new"_s, u"db new [--sold] FILE        make an empty listings (or sold-items) database"_s, databaseNew);
const CliCommandRegistration upgradeCommand(u"db upgrade"_s, u"db upgrade FILE             bring an older database up to date; prints the added columns"_s, databaseUpgrade);
const CliCommandRegistration infoCommand(u"db info"_s, u"db info FILE                tables and the number of listings in each state"_s, databaseInfo);

} // namespace
