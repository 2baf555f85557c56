// brontalqor-cli export and import: the CSV exchange file of the main window's File menu, on a
// listings file (--db, else the default database).
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliListingOptions.h"
#include "core/DatabaseConnection.h"
#include "core/ErrorList.h"
#include "exchange/CsvExportRun.h"
#include "exchange/CsvImport.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceListLoader.h"
#include "refdata/ReferenceLists.h"
#include "workspace/HungarianOrder.h"
#include "workspace/ListingLists.h"
#include "workspace/PagedSqlModel.h"
#include "workspace/SoldItems.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Given back for any misuse of export, including a bad --search.
const auto kExportUsage = u"Használat: export FÁJL [--state editing|waiting|uploaded] [--search MEZŐ HOGYAN SZÖVEG]\n"
                          u"           export --sold FÁJL"_s;

// The keys of the rows a grid on `query` shows, in its order.
bq::Result<QList<qint64>> keysOf(const bq::DatabaseConnection& connection, const bq::PagedQuery& query)
{
    // The keys come from the same paged model a grid loads, so the export follows the grid's row
    // order. A failed load returns its error.
    bq::PagedSqlModel rows;
    rows.setConnection(&connection);
    if (const bq::Status loaded = rows.load(query); !loaded)
        return loaded.error();
    return rows.keys();
}

int exportCsv(CliContext& context)
{
    const bool sold = context.takeFlag(u"--sold"_s);
    // --state and --search are removed before the positional is taken, so none of their values is
    // mistaken for FILE.
    const QString state = context.takeOption(u"--state"_s);
    const CliSearchOption search = TakeSearchOption(context, kExportUsage);
    if (!search.error.isEmpty())
        return context.fail(search.error);
    // Without --state the editing list is exported. An unknown state word leaves tab empty and
    // ends in the usage text.
    const std::optional<int> tab = TabOfStateWord(state.isEmpty() ? u"editing"_s : state);
    const QString file = context.takePositional();
    // Leftover arguments are refused, and --sold cannot be combined with --state or --search.
    if (file.isEmpty() || !tab || !context.args.isEmpty() || (sold && (!state.isEmpty() || search.condition)))
        return context.fail(kExportUsage);

    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, sold ? bq::DatabaseKind::Sold : bq::DatabaseKind::Listings))
        return 1;
    bq::CsvExportChoice choice;
    // The sold list has no filter; listings are ordered by ProductName in Hungarian order.
    const bq::PagedQuery query = sold
        ? bq::SoldListQuery(std::nullopt, QString())
        : bq::ListingListQuery(*tab, search.condition, bq::HungarianOrderClause(u"ProductName"_s));
    bq::Result<QList<qint64>> keys = keysOf(connection, query);
    if (!keys)
        return context.fail(keys.errorText());
    choice.list = sold ? bq::CsvExportChoice::List::Sold : bq::CsvExportListOfTab(*tab);
    choice.searchResult = search.condition.has_value();
    choice.keys = std::move(keys).value();
    // The absolute target path is queued on the scripted interaction before RunCsvExport runs.
    context.interaction.queueFile(QFileInfo(file).absoluteFilePath());
    return bq::RunCsvExport(connection, choice, QString(), context.interaction) ? 0 : 1;
}

// Categories, countries and regions from the reference-data caches, for the checks of the import.
bq::ReferenceLists cachedReferenceLists(CliContext& context)
{
    QDir().mkpath(context.folders.dataDir());
    bq::ReferenceLists lists;
    const bq::ReferenceCacheFiles files(context.folders);
    // The loader results are ignored. A cache that is missing or unreadable leaves its list empty,
    // and only empty categories or countries are warned about.
    bq::ReferenceListLoader loader(files, lists);
    (void)loader.loadCategoriesAndProperties();
    (void)loader.loadCountries();
    (void)loader.loadRegions();
    // The import still runs after this warning.
    if (lists.CategoryList.isEmpty() || lists.CountryList.isEmpty())
        context.err << "Figyelem: nincsenek letöltött kategóriák vagy országok, így minden sor hibás lesz "
                       "(a refresh paranccsal tölthetők le)."
                    << Qt::endl;
    return lists;
}

int importCsv(CliContext& context)
{
    const QString file = context.takePositional();
    if (file.isEmpty() || !context.args.isEmpty())
        return context.fail(u"Használat: import FÁJL [--db ADATBÁZIS]"_s);
    // The reference lists are loaded before the database is opened.
    const bq::ReferenceLists lists = cachedReferenceLists(context);
    bq::DatabaseConnection connection(u"cli"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    bq::ErrorList errors;
    const bq::Result<bq::CsvImportOutcome> imported
        = bq::CsvImport(connection, lists, context.folders.dataFile(u"seged.jpg"_s), errors, context.interaction)
              .importFile(QFileInfo(file).absoluteFilePath());
    // The lines of the error list window, "N. sorban - text", one per line.
    for (const QString& line : errors.displayText().split(u"\r\n"_s, Qt::SkipEmptyParts))
        context.out << line << '\n';
    // Row errors have already been printed when a failure of the whole import is reported.
    if (!imported)
        return context.fail(imported.errorText());
    context.out << imported->stored << " aukció betöltve" << Qt::endl;
    // Stored rows are counted and printed, yet any row error makes the exit code 1.
    return errors.isEmpty() ? 0 : 1;
}

// Both forms of export share one help entry, and the description continues on an indented line.
const CliCommandRegistration exportCommand(
    u"export"_s,
    u"export FILE [--state editing|waiting|uploaded] [--search FIELD HOW TEXT] | export --sold FILE\n"
    u"                              a lista (alapból a szerkesztés alattiak) CSV-fájlba, a képek a fájl melletti "
    u"mappába"_s,
    exportCsv);

const CliCommandRegistration importCommand(
    u"import"_s,
    u"import FILE                 aukciók betöltése CSV-fájlból (képekkel) a --db adatbázisba; kiírja a hibalistát"_s,
    importCsv);

} // namespace
