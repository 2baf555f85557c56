// brontalqor-cli listing picture: the eight pictures of a listing handled as the editor's picture
// page handles them (add under the size limit, delete with moving up, rotate) and saved to files.
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "editor/pictures/ListingPictures.h"

#include <QDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Usage text printed for every argument error of runPicture; slots are numbered 1 to 8 here, as
// the user sees them.
const auto kUsage = u"Használat: listing picture ID add HELY FÁJL | delete HELY | rotate HELY left|right | "
                    u"save HELY FÁJL   (HELY: 1–8)"_s;

// Parses a positive 64-bit number; empty, non-numeric, zero or negative text gives nothing, e.g.
// "3" gives 3 but "0" or "x" gives nullopt.
std::optional<qint64> positive(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value > 0 ? std::optional<qint64>(value) : std::nullopt;
}

// Turns a Status into the exit code: 0 on success, otherwise whatever context.fail returns after
// printing the error text.
int finish(CliContext& context, const bq::Status& status)
{
    return status ? 0 : context.fail(status.errorText());
}

int runPicture(CliContext& context)
{
    // The four positionals are read in a fixed order (ID, action, slot, argument); the checks
    // below treat an empty argument as not given.
    const std::optional<qint64> listingId = positive(context.takePositional());
    const QString action = context.takePositional();
    const std::optional<qint64> slot = positive(context.takePositional());
    const QString argument = context.takePositional();
    // add, save and rotate need the fourth argument and delete must not have one, so needsArgument
    // == argument.isEmpty() catches both cases, e.g. "delete 2 x" gives false == false and prints
    // usage; leftover arguments are refused too.
    const bool needsArgument = action == u"add"_s || action == u"save"_s || action == u"rotate"_s;
    const bool known = needsArgument || action == u"delete"_s;
    if (!listingId || !known || !slot || !bq::ListingPictures::ValidSlot(int(*slot))
        || needsArgument == argument.isEmpty() || !context.args.isEmpty())
        return context.fail(kUsage);
    // rotate accepts only the words left and right.
    if (action == u"rotate"_s && argument != u"left"_s && argument != u"right"_s)
        return context.fail(kUsage);

    bq::DatabaseConnection connection(u"cli-pictures"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    // The data folder is created before ListingPictures is given its path.
    QDir().mkpath(context.folders.dataDir());
    const bq::ListingPictures pictures(connection.database(), context.folders.dataDir());
    // Safe to narrow to int: ValidSlot has already accepted the value.
    const int place = int(*slot);
    if (action == u"add"_s) {
        // The returned bytes are not used; only success or failure decides the exit code.
        const bq::Result<QByteArray> added = pictures.add(*listingId, place, argument);
        return added ? 0 : context.fail(added.errorText());
    }
    if (action == u"delete"_s)
        return finish(context, pictures.remove(*listingId, place));
    if (action == u"rotate"_s) {
        const bq::Result<QByteArray> turned
            = pictures.rotate(*listingId, place, argument == u"left"_s ? bq::Rotation::Left : bq::Rotation::Right);
        return turned ? 0 : context.fail(turned.errorText());
    }
    // Only save is left after the add, delete and rotate branches, since `known` already excluded
    // anything else.
    return finish(context, pictures.save(*listingId, place, argument));
}

const CliCommandRegistration pictureCommand(
    u"listing picture"_s,
    u"listing picture ID add|delete|rotate|save SLOT ...\n"
    u"                              add SLOT FILE (149000 bájt alá hozva), delete SLOT (a többi feljebb lép),\n"
    u"                              rotate SLOT left|right, save SLOT FILE (a tárolt JPEG kiírása)"_s,
    runPicture);

} // namespace
