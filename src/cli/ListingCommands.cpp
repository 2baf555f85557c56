// brontalqor-cli list, move, duplicate, delete, check and sold: the listing lists of the main
// window and the moves between them, on a listings file (--db, else the default database).
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliLinePrinter.h"
#include "cli/CliListingIds.h"
#include "cli/CliListingOptions.h"
#include "core/DatabaseConnection.h"
#include "core/DefaultDatabases.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/OpenDatabaseFile.h"
#include "core/ScopedTransaction.h"
#include "core/TextHelpers.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"
#include "upload/CheckListingsForUpload.h"
#include "workspace/ListingLists.h"
#include "workspace/ListingMoves.h"
#include "workspace/SearchCondition.h"
#include "workspace/SoldItems.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The one refusal text shared by delete and sold delete-finished when the deletion was not
// confirmed.
const auto kDeleteNeedsYes = u"Nem történt törlés; a törlést a --yes kapcsoló erősíti meg."_s;

// The categories from the reference-data caches, for the category rule of the check.
bq::ReferenceLists cachedCategories(CliContext& context)
{
    // The lists are returned even when loading failed or found no categories, so callers go on
    // with an empty category list instead of stopping.
    bq::ReferenceLists lists;
    const bq::ReferenceCacheFiles files(context.folders);
    // The data folder is created before the cache files are read from it, so a fresh data folder
    // does not break the load.
    QDir().mkpath(context.folders.dataDir());
    const bq::Status loaded = bq::ReferenceListLoader(files, lists).loadCategoriesAndProperties();
    // Only a warning on the error stream: the command still runs, and the check then reports every
    // category as a fault.
    if (!loaded || lists.CategoryList.isEmpty())
        context.err << "Figyelem: nincsenek letöltött kategóriák, így minden kategória érvénytelennek számít "
                       "(a kategóriák a refresh paranccsal tölthetők le)."
                    << Qt::endl;
    return lists;
}

// Prints one tab-separated line per fault, the listing id and then the fault text; move and check
// both print their faults this way.
void printFaults(CliContext& context, const QList<bq::ListingFault>& faults)
{
    for (const bq::ListingFault& fault : faults)
        context.out << fault.id << '\t' << fault.text << Qt::endl;
}

int listListings(CliContext& context)
{
    const QString usage
        = u"Használat: list --state editing|waiting|uploaded [--search MEZŐ HOGYAN SZÖVEG] [--order OSZLOP] [--desc]"_s;
    // An empty optional here, when --state is missing or names no known list, leads to the usage
    // text below.
    const std::optional<int> tab = TabOfStateWord(context.takeOption(u"--state"_s));
    const bool descending = context.takeFlag(u"--desc"_s);
    const QString orderColumn = context.takeOption(u"--order"_s);
    // The search option's own error text is reported before the usage check, so a malformed
    // --search gives its specific message.
    const CliSearchOption search = TakeSearchOption(context, usage);
    if (!search.error.isEmpty())
        return context.fail(search.error);
    // Every option is taken from the arguments before this test, so any argument still left over
    // is unknown and gets the usage text.
    if (!tab || !context.args.isEmpty())
        return context.fail(usage);

    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    QString order = u"ProductName"_s;
    // With neither --order nor --desc, the plain ProductName order is used without asking the
    // table for its columns; --desc alone means ProductName descending.
    if (!orderColumn.isEmpty() || descending) {
        // The column name is checked against the actual columns of the listings table; an empty
        // clause means the column does not exist.
        order = bq::ListingOrderClause(connection.columnNames(bq::ListingsTable),
                                       orderColumn.isEmpty() ? u"ProductName"_s : orderColumn, descending);
        if (order.isEmpty())
            return context.fail(u"Nincs ilyen oszlop: "_s + orderColumn);
    }

    // The stream is flushed first so that text already buffered in context.out is not mixed into
    // the printer's lines.
    context.out.flush();
    CliLinePrinter printer;
    // Only the waiting-for-upload list gets a third field with the listing's faults.
    const bool withFaults = *tab == bq::TabWaiting;
    const bq::Status listed = bq::VisitListingLines(connection, *tab, search.condition, order,
                                                    [&](qint64 id, QByteArrayView title, QByteArrayView faults) {
                                                        printer.number(id);
                                                        printer.field(title);
                                                        if (withFaults)
                                                            printer.field(faults);
                                                        printer.endLine();
                                                    });
    // Flushed before the status is looked at, so the lines printed before a failure still appear
    // ahead of the error.
    printer.flush();
    return listed ? 0 : context.fail(listed.errorText());
}

int moveListings(CliContext& context)
{
    const QString target = context.takeOption(u"--to"_s);
    const std::optional<QList<qint64>> ids = takeIds(context);
    // A missing --to gives an empty target, which fails this test like any other word, and so does
    // a missing or unreadable --ids.
    if ((target != u"waiting"_s && target != u"editing"_s) || !ids)
        return context.fail(u"Használat: move --to waiting|editing --ids 1,2,3"_s);
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    // The existence check reports the missing ids itself, so only the exit code is returned here.
    if (!allListingsExist(context, connection, *ids))
        return 1;
    bq::ListingMoves moves(connection, context.interaction);
    // Moving back to editing needs neither categories nor a time; only moving to waiting runs the
    // upload check.
    if (target == u"editing"_s) {
        const bq::Status moved = moves.MoveToEditing(*ids);
        return moved ? 0 : context.fail(moved.errorText());
    }
    const bq::ReferenceLists categories = cachedCategories(context);
    // The move to waiting checks the listings against the cached categories and the current time.
    const bq::Result<bq::WaitingMove> moved = moves.MoveToWaiting(*ids, categories, QDateTime::currentDateTime());
    if (!moved)
        return context.fail(moved.errorText());
    // The faults are printed even when the check stopped; a non-empty stop reason then turns the
    // exit code into a failure with that text.
    printFaults(context, moved->faults);
    return moved->checkStopped.isEmpty() ? 0 : context.fail(moved->checkStopped);
}

// Runs the same upload check as move --to waiting without moving anything; found faults are
// printed but the exit code stays 0.
int checkListings(CliContext& context)
{
    const std::optional<QList<qint64>> ids = takeIds(context);
    if (!ids)
        return context.fail(u"Használat: check --ids 1,2,3"_s);
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    if (!allListingsExist(context, connection, *ids))
        return 1;
    const bq::ReferenceLists categories = cachedCategories(context);
    const bq::Result<QList<bq::ListingFault>> faults = bq::EvaluateListingsForUpload(
        connection.database(), *ids, categories, QDateTime::currentDateTime(), context.interaction);
    if (!faults)
        return context.fail(faults.errorText());
    printFaults(context, *faults);
    return 0;
}

int duplicateListings(CliContext& context)
{
    const std::optional<QList<qint64>> ids = takeIds(context);
    if (!ids)
        return context.fail(u"Használat: duplicate --ids 1,2,3"_s);
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    if (!allListingsExist(context, connection, *ids))
        return 1;
    const bq::Result<QList<qint64>> created = bq::ListingMoves(connection, context.interaction).Duplicate(*ids);
    if (!created)
        return context.fail(created.errorText());
    // The new listing ids are printed one per line, in the order the duplication returned them.
    for (const qint64 id : *created)
        context.out << id << Qt::endl;
    return 0;
}

// The deletions ask first, as in the window; --yes answers "Igen", otherwise nothing is deleted.
bool confirmDeletion(CliContext& context)
{
    // Taking the flag here removes --yes from the arguments whatever the command goes on to do.
    if (context.takeFlag(u"--yes"_s))
        context.interaction.queueAnswer(u"Igen"_s);
    return context.interaction.confirm(bq::Messages().confirmDeleteSelected);
}

int deleteListings(CliContext& context)
{
    const std::optional<QList<qint64>> ids = takeIds(context);
    // The confirmation is asked before the ids are validated, so --yes is consumed either way; a
    // usage error is still reported ahead of a missing confirmation.
    const bool confirmed = confirmDeletion(context);
    if (!ids)
        return context.fail(u"Használat: delete --ids 1,2,3 --yes"_s);
    if (!confirmed)
        return context.fail(kDeleteNeedsYes);
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    if (!allListingsExist(context, connection, *ids))
        return 1;
    const bq::Status deleted = bq::ListingMoves(connection, context.interaction).Delete(*ids);
    return deleted ? 0 : context.fail(deleted.errorText());
}

int listSold(CliContext& context)
{
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Sold))
        return 1;
    const bq::Result<QList<bq::SoldItemLine>> lines = bq::ReadSoldItemLines(connection);
    if (!lines)
        return context.fail(lines.errorText());
    for (const bq::SoldItemLine& line : *lines)
        context.out << line.productCode << '\t' << line.title << '\t' << line.buyer << '\t' << line.status << '\n';
    context.out.flush();
    return 0;
}

int deleteFinishedSold(CliContext& context)
{
    // The confirmation comes before the sold database is opened, so without --yes no database is
    // touched.
    if (!confirmDeletion(context))
        return context.fail(kDeleteNeedsYes);
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Sold))
        return 1;
    const bq::Status deleted = bq::DeleteFinishedSoldItems(connection);
    return deleted ? 0 : context.fail(deleted.errorText());
}

// Each registration pairs the command words with its help text and handler; the help text's
// continuation lines are indented to line up under the description column.
const CliCommandRegistration listCommand(
    u"list"_s,
    u"list --state editing|waiting|uploaded [--search FIELD HOW TEXT] [--order COLUMN] [--desc]\n"
    u"                              aukciónként egy sor: azonosító, cím (a feltöltésre várók listáján a hibák is)"_s,
    listListings);
const CliCommandRegistration moveCommand(
    u"move"_s,
    u"move --to waiting|editing --ids 1,2,3   aukciók áthelyezése; feltöltésre áthelyezéskor ellenőriz és kiírja a hibákat"_s,
    moveListings);
const CliCommandRegistration
    checkCommand(u"check"_s,
                 u"check --ids 1,2,3           csak a feltöltés előtti ellenőrzés: kiírja a hibákat, nem ment semmit"_s,
                 checkListings);
const CliCommandRegistration duplicateCommand(
    u"duplicate"_s,
    u"duplicate --ids 1,2,3       aukciók másolása szerkesztés alatti újakba; kiírja az új azonosítókat"_s,
    duplicateListings);
const CliCommandRegistration
    deleteCommand(u"delete"_s, u"delete --ids 1,2,3 --yes     aukciók törlése (--yes nélkül semmi sem törlődik)"_s,
                  deleteListings);
const CliCommandRegistration
    soldListCommand(u"sold list"_s,
                    u"sold list                   eladott tételenként egy sor: kód, cím, vevő, állapot"_s, listSold);
const CliCommandRegistration
    soldDeleteFinishedCommand(u"sold delete-finished"_s,
                              u"sold delete-finished --yes  törli a \"Befejezve\" állapotú eladott tételeket"_s,
                              deleteFinishedSold);

} // namespace
