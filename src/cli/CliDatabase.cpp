/*
 * Finds a command's database file from --db or the settings' default for the kind, and opens it
 * through the shared opener. Each open failure is turned into one printed message.
 */
#include "cli/CliDatabase.h"

#include "cli/CliContext.h"
#include "core/DefaultDatabases.h"
#include "core/MessageTable.h"
#include "core/OpenDatabaseFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const auto kNoDatabase
    = u"Nincs megadott adatbázis: adja meg a --db FÁJL kapcsolót, vagy tegyen egy adatbázist alapértelmezetté."_s;

} // namespace

bool OpenCliDatabase(CliContext& context, bq::DatabaseConnection& connection, bq::DatabaseKind kind)
{
    // --db wins over the default; with neither, the command stops here.
    const QString file
        = context.databaseFile.isEmpty() ? bq::DefaultDatabases(context.settings).fileOf(kind) : context.databaseFile;
    if (file.isEmpty()) {
        context.fail(kNoDatabase);
        return false;
    }
    // The absolute path is both opened and named in every failure message, so a relative --db
    // shows where it was looked for.
    const QString absolute = QFileInfo(file).absoluteFilePath();
    const bq::DatabaseOpenResult opened = bq::OpenDatabaseFile(connection, absolute, kind, context.interaction);
    if (opened)
        return true;
    switch (opened.error().failure) {
    case bq::DatabaseOpenFailure::NotADatabase:
        context.fail(bq::Messages().databaseLoadWrongKind + absolute);
        break;
    case bq::DatabaseOpenFailure::CannotOpen:
        context.fail(bq::Messages().databaseLoadConnectError + absolute + u"\n"_s + opened.error().engineText);
        break;
    case bq::DatabaseOpenFailure::WrongKind:
    case bq::DatabaseOpenFailure::UpgradeFailed:
        context.fail(u"Nem megfelelő adatbázisfájl: "_s + absolute);
        break;
    }
    return false;
}
