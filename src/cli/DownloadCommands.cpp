// brontalqor-cli download and sold download: the seller's listings and sold items from the
// marketplace into a listings or sold-items database.
#include "appstate/AppState.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliLoginView.h"
#include "core/MessageTable.h"
#include "download/DownloadDateFilter.h"
#include "download/DownloadResumePoint.h"
#include "download/DownloadTexts.h"
#include "download/ListingDownload.h"
#include "download/SoldItemsDownload.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

struct CliMarketplace {
    // The data folder is created in the constructor body, after the state member has been built.
    explicit CliMarketplace(CliContext& context) : state(context.folders, context.interaction, context.serviceUrl)
    {
        QDir().mkpath(context.folders.dataDir());
    }
    bq::AppState state;
};

// The mask of --types: "all", or listing kinds from 2, 4, 8 and 16 separated by commas.
std::optional<qint32> ParseTypes(const QString& text)
{
    // An empty --types means all kinds, the same as "all".
    if (text.isEmpty() || text == u"all")
        return bq::AllListingKinds;
    qint32 mask = 0;
    for (const QString& part : text.split(u',')) {
        const int kind = part.trimmed().toInt();
        // Any part that is not one of the four kinds rejects the whole text; toInt gives 0 for a
        // non-number. Accepted kinds are OR-ed, so "2,8" gives 10 and a repeated kind changes
        // nothing.
        if (kind != bq::ListingsOnSale && kind != bq::ListingsWithBids && kind != bq::ListingsSold
            && kind != bq::ListingsExpired)
            return std::nullopt;
        mask |= kind;
    }
    return mask;
}

// An empty text, or the filter text of a YYYY-MM-DD day.
std::optional<QString> ParseDay(const QString& text)
{
    // An absent option gives an empty filter text rather than a failure.
    if (text.isEmpty())
        return QString();
    const QDate day = QDate::fromString(text, u"yyyy-MM-dd"_s);
    // An impossible day, or another layout such as day first, is refused.
    if (!day.isValid())
        return std::nullopt;
    return bq::DateFilterText(day);
}

void PrintProgressLabels(CliContext& context)
{
    context.interaction.setProgressSink([&context](const bq::ScriptedInteraction::ProgressEvent& event) {
        // Only non-empty progress labels are printed, one per line, to standard output.
        if (event.kind == bq::ScriptedInteraction::ProgressEvent::Kind::Label && !event.label.isEmpty())
            context.out << event.label << Qt::endl;
    });
}

int downloadListings(CliContext& context)
{
    const bool resume = context.takeFlag(u"--resume"_s);
    const bool fresh = context.takeFlag(u"--fresh"_s);
    const std::optional<qint32> mask = ParseTypes(context.takeOption(u"--types"_s));
    const std::optional<QString> from = ParseDay(context.takeOption(u"--from"_s));
    const std::optional<QString> until = ParseDay(context.takeOption(u"--to"_s));
    // All options are taken before any is checked, and the checks run in this order, so a clash of
    // --resume and --fresh is reported first.
    if (resume && fresh)
        return context.fail(u"A --resume és a --fresh közül csak az egyik adható meg."_s);
    if (!mask)
        return context.fail(u"A --types értéke all, vagy a 2, 4, 8, 16 számok vesszővel elválasztva."_s);
    if (!from || !until)
        return context.fail(u"A --from és a --to dátuma ÉÉÉÉ-HH-NN alakú."_s);

    bq::DatabaseConnection listings(u"cli-download"_s);
    // The database is opened before logging in, so a missing or wrong file stops the command
    // without a marketplace login.
    if (!OpenCliDatabase(context, listings, bq::DatabaseKind::Listings))
        return 1;
    CliMarketplace program(context);
    CliLoginView view(context, false);
    if (!program.state.marketplace.EnsureLoggedIn(view))
        return 1;
    const bq::SessionState& session = program.state.marketplace.session().state();

    bq::ListingDownloadRequest request{session.userName, session.passwordDigest, *mask, *from, *until};
    const bq::DownloadResumePoint point(program.state.settings, session.userName);
    // Without --resume or --fresh the question is printed and answered "Nem", as a cautious
    // seller would: the download starts afresh (listings already stored are skipped).
    if (point.offered() && !fresh && (resume || context.interaction.confirm(bq::Messages().downloadResumeQuestion))) {
        request.mask = point.mask();
        request.startCursor = point.cursor();
    }
    PrintProgressLabels(context);
    bq::ListingDownload download(program.state.marketplace.mainPort(), listings, program.state.settings,
                                 context.folders.dataFile(u"seged.jpg"_s), context.interaction);
    const bq::ListingDownloadOutcome outcome = download.run(request);
    context.out << bq::ListingDownloadSummary(outcome.stored, outcome.skipped, outcome.failedCodes.size()) << Qt::endl;
    // The summary is printed in every case, but a broken-off run or any listing that failed gives
    // exit code 1.
    return outcome.brokenOff || !outcome.failedCodes.isEmpty() ? 1 : 0;
}

int downloadSold(CliContext& context)
{
    bq::DatabaseConnection sold(u"cli-sold-download"_s);
    // Same order as the listings download, database first and then login, with no options of its
    // own.
    if (!OpenCliDatabase(context, sold, bq::DatabaseKind::Sold))
        return 1;
    CliMarketplace program(context);
    CliLoginView view(context, false);
    if (!program.state.marketplace.EnsureLoggedIn(view))
        return 1;
    const bq::SessionState& session = program.state.marketplace.session().state();
    bq::SoldItemsDownload download(program.state.marketplace.mainPort(), sold, program.state.settings,
                                   context.interaction);
    // Only a broken-off run fails the command.
    return download.run(session.userName, session.passwordDigest).brokenOff ? 1 : 0;
}

// The second usage line is indented to the description column of the help.
const CliCommandRegistration downloadCommand(
    u"download"_s,
    u"download [--types all|2,4,8,16] [--from ÉÉÉÉ-HH-NN --to ÉÉÉÉ-HH-NN] [--resume|--fresh]\n"
    "                              az eladó aukcióinak letöltése a piactérről (--db, különben az alapértelmezett)"_s,
    downloadListings);
const CliCommandRegistration
    soldDownloadCommand(u"sold download"_s,
                        u"sold download               az eladott tételek letöltése az eladott tételek adatbázisába"_s,
                        downloadSold);

} // namespace
