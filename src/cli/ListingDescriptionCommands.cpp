// brontalqor-cli listing description: a listing's stored description printed, replaced by a
// file's text, or sent through the marketplace's description check as the editor does.
#include "appstate/AppState.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliLoginView.h"
#include "core/Cp1250.h"
#include "core/MessageTable.h"
#include "editor/description/ListingDescription.h"

#include <QDir>
#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// No description comes near this; a larger file is refused rather than read.
constexpr qint64 MaxDescriptionFileBytes = 16LL * 1024 * 1024;

// The usage text for every argument error of the description command.
const auto kUsage = u"Használat: listing description ID [--set FÁJL | --check]"_s;

bq::Result<QString> readDescriptionFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return bq::Error{u"A fájl nem olvasható: %1"_s.arg(QDir::toNativeSeparators(path))};
    // The size is checked before reading, so an oversized file is refused without being loaded
    // into memory.
    if (file.size() > MaxDescriptionFileBytes)
        return bq::Error{u"A fájl túl nagy egy leíráshoz (legfeljebb %1 bájt): %2"_s.arg(MaxDescriptionFileBytes)
                             .arg(QDir::toNativeSeparators(path))};
    // At most one byte past the limit is read, which bounds memory even if the file grew after the
    // size check.
    const QByteArray bytes = file.read(MaxDescriptionFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return bq::Error{u"A fájl nem olvasható: %1"_s.arg(QDir::toNativeSeparators(path))};
    // The bytes are decoded as UTF-8 or Windows-1250, as the command's help text states.
    return bq::DecodeTextFileBytes(bytes);
}

int checkDescription(CliContext& context, const bq::ListingDescription& description, qint64 listingId)
{
    // The data folder is created before the application state that works in it is built.
    QDir().mkpath(context.folders.dataDir());
    bq::AppState state(context.folders, context.interaction, context.serviceUrl);
    CliLoginView view(context, false);
    // A failed login returns only the exit code, without a text of its own here.
    if (!state.marketplace.login().StartLogin(view))
        return 1;
    const bq::Result<bq::OnlineCheckOutcome> checked
        = description.checkOnline(state.marketplace.editorPort(), listingId);
    if (!checked)
        return context.fail(checked.errorText());
    // A true flag means the marketplace's check changed the text; a notice is printed and the exit
    // code stays 0.
    if (checked->changed)
        context.out << bq::Messages().editorHtmlModified << Qt::endl;
    return 0;
}

int runDescription(CliContext& context)
{
    bool ok = false;
    const qint64 listingId = context.takePositional().toLongLong(&ok);
    const QString file = context.takeOption(u"--set"_s);
    const bool check = context.takeFlag(u"--check"_s);
    // The id must parse as a positive number, no argument may be left over, and --set and --check
    // are mutually exclusive; with neither, the stored description is printed.
    if (!ok || listingId <= 0 || !context.args.isEmpty() || (check && !file.isEmpty()))
        return context.fail(kUsage);
    bq::DatabaseConnection connection(u"cli-description"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    // The description works with the listings database and the seged.htm file in the data folder.
    const bq::ListingDescription description(connection.database(), context.folders.dataFile(u"seged.htm"_s));
    if (check)
        return checkDescription(context, description, listingId);
    if (!file.isEmpty()) {
        const bq::Result<QString> text = readDescriptionFile(file);
        if (!text)
            return context.fail(text.errorText());
        const bq::Status stored = description.store(listingId, *text);
        return stored ? 0 : context.fail(stored.errorText());
    }
    const bq::Result<QString> stored = description.stored(listingId);
    if (!stored)
        return context.fail(stored.errorText());
    context.out << *stored << Qt::endl;
    return 0;
}

const CliCommandRegistration descriptionCommand(
    u"listing description"_s,
    u"listing description ID [--set FILE | --check]\n"
    u"                              a leírás kiírása; --set: a fájl szövege lesz a leírás (UTF-8 vagy\n"
    u"                              Windows-1250); --check: a piactér leírás-ellenőrzése, a tisztított szöveg mentése"_s,
    runDescription);

} // namespace
