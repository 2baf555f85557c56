// brontalqor-cli listing show, new and set: a listing's row printed, and the editor's reading
// and validation of a listing's values run on values given as Column=value arguments.
#include "cli/CliCachedLists.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliMarketplaceUser.h"
#include "core/DateTimeText.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/WarrantyList.h"
#include "editor/CategoryChoice.h"
#include "editor/ListingEditorStore.h"
#include "editor/ListingFieldRules.h"
#include "editor/templates/ListingTemplates.h"
#include "editor/templates/TemplatesDatabase.h"
#include "refdata/CategoryPropertyRules.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/CategoryPropertyText.h"
#include "refdata/DeliveryTemplates.h"
#include "refdata/ReferenceCacheFiles.h"
#include "refdata/ReferenceListLoader.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The prefix that marks a category property in Column=value arguments and in show's output, as in
// csp.12=3; input is matched without regard to case.
const auto kPropertyPrefix = u"csp."_s;

bool isPictureColumn(const QString& column)
{
    // A column counts as a picture column when it equals one of the picture column names, ignoring
    // case.
    for (const QLatin1StringView picture : bq::PictureColumns) {
        if (column.compare(picture, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<qint64> listingIdArgument(CliContext& context)
{
    bool ok = false;
    const qint64 id = context.takePositional().toLongLong(&ok);
    // A missing, non-numeric, zero or negative id all give an empty optional, which callers turn
    // into their usage text.
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

int showListing(CliContext& context)
{
    const std::optional<qint64> id = listingIdArgument(context);
    if (!id)
        return context.fail(u"Használat: listing show ID"_s);
    bq::DatabaseConnection connection(u"cli-listing"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    const bq::Result<QList<bq::StoredColumn>> columns
        = bq::ListingEditorStore(connection.database()).ReadAllColumns(*id);
    if (!columns)
        return context.fail(columns.errorText());
    // The sizes are keyed by the lower-cased column name, so the case-insensitive match above and
    // the lookup below agree.
    QHash<QString, qsizetype> pictureSizes;
    for (const bq::StoredColumn& column : *columns) {
        if (isPictureColumn(column.name))
            pictureSizes.insert(column.name.toLower(), column.value.toByteArray().size());
        else
            context.out << column.name << '=' << column.value.toString() << Qt::endl;
    }
    // Picture sizes come after the other columns, in the order of the picture column list; a
    // picture column the row did not return prints 0 bytes, the default of QHash::value.
    for (const QLatin1StringView picture : bq::PictureColumns)
        context.out << picture << '=' << pictureSizes.value(QString(picture).toLower()) << " bytes" << Qt::endl;
    const bq::Result<bq::SelectedPropertyList> properties
        = bq::CategoryPropertyStore(connection.database()).GetCspFromTable(*id);
    if (!properties)
        return context.fail(properties.errorText());
    // The category properties come last, one csp.ID=value line each.
    for (const bq::SelectedProperty& pair : *properties)
        context.out << kPropertyPrefix << pair.propertyId << '=' << pair.value << Qt::endl;
    return 0;
}

// Where a Column=value argument goes in the editor's values.
using IntegerField = qint32 bq::EditorValues::*;
using TextField = QString bq::EditorValues::*;

std::optional<IntegerField> integerColumn(const QString& column)
{
    // The names are matched without regard to case; each maps to a 32-bit integer field of the
    // editor's values.
    static const QList<std::pair<QString, IntegerField>> columns = {
        {u"Category"_s, &bq::EditorValues::categoryId},
        {u"Country"_s, &bq::EditorValues::countryId},
        {u"region"_s, &bq::EditorValues::regionId},
        {u"ProductReBidTime"_s, &bq::EditorValues::relists},
        {u"Duration"_s, &bq::EditorValues::duration},
        {u"AuktionType"_s, &bq::EditorValues::auctionType},
        {u"ProductBidInc"_s, &bq::EditorValues::bidIncrement},
        {u"ProductFixPrice"_s, &bq::EditorValues::fixedPrice},
        {u"ProductMinPrice"_s, &bq::EditorValues::minimumPrice},
        {u"ProductUpsetPrice"_s, &bq::EditorValues::startingPrice},
        {u"ProductQt"_s, &bq::EditorValues::quantity},
        {u"ProductFlag"_s, &bq::EditorValues::flags},
        {u"Features"_s, &bq::EditorValues::features},
        {u"BestofferPercent"_s, &bq::EditorValues::bestOffer},
        {u"Payment"_s, &bq::EditorValues::deliveryTemplateId},
        {u"Warranty"_s, &bq::EditorValues::warrantyCode},
    };
    for (const auto& [name, field] : columns) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

std::optional<TextField> textColumn(const QString& column)
{
    // Text values are stored as given; only the start time is checked later, in applyArguments.
    static const QList<std::pair<QString, TextField>> columns = {
        {u"ProductName"_s, &bq::EditorValues::name},
        {u"Subtitle"_s, &bq::EditorValues::subtitle},
        {u"ProductPlace"_s, &bq::EditorValues::place},
        {u"ProductBidstartDate"_s, &bq::EditorValues::start},
    };
    for (const auto& [name, field] : columns) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

// Replaces or removes (empty value) the value of one property.
void setProperty(bq::SelectedPropertyList& pairs, qint32 propertyId, const QString& value)
{
    // Every existing entry for the id is removed first, so the list keeps at most one value per
    // property and the last argument wins.
    pairs.removeIf([propertyId](const bq::SelectedProperty& pair) { return pair.propertyId == propertyId; });
    if (!value.isEmpty())
        pairs.append({propertyId, value});
}

// Applies the Column=value arguments; the error text of the first wrong one.
QString applyArguments(const QStringList& arguments, bq::EditorValues& values, bq::SelectedPropertyList& properties)
{
    // The arguments are applied in order, so a later one overrides an earlier one for the same
    // column.
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        // A value of -1 means no '=' at all and 0 means an empty column name; both are refused.
        if (equals <= 0)
            return u"Oszlop=érték alakú argumentum kell: "_s + argument;
        const QString column = argument.left(equals);
        // The split is at the first '=', so ProductName=a=b sets the name to "a=b".
        const QString value = argument.mid(equals + 1);
        bool ok = false;
        // The csp. prefix is tested before the column tables, so csp.12=3 sets property 12 to 3.
        if (column.startsWith(kPropertyPrefix, Qt::CaseInsensitive)) {
            const qint32 propertyId = column.mid(kPropertyPrefix.size()).toInt(&ok);
            if (!ok)
                return u"Ismeretlen tulajdonság: "_s + column;
            setProperty(properties, propertyId, value);
        } else if (const std::optional<IntegerField> integer = integerColumn(column)) {
            // Surrounding spaces are trimmed for numbers; toInt fails for anything outside the
            // 32-bit range, as in 3000000000.
            const qint32 number = value.trimmed().toInt(&ok);
            if (!ok)
                return u"Nem egész szám (32 bites): "_s + argument;
            values.*(*integer) = number;
        } else if (const std::optional<TextField> text = textColumn(column)) {
            values.*(*text) = value;
        } else {
            return u"Ismeretlen oszlop: "_s + column;
        }
    }
    // The start time is checked only after all arguments are applied: empty or the upload-time
    // marker is accepted, anything else must parse as a date and time.
    if (!values.start.isEmpty() && values.start != bq::StartAtUpload && !bq::ParseDateTimeText(values.start))
        return u"Érvénytelen kezdési idő (\"éééé. hh. nn. ó:pp:mm\" alakban): "_s + values.start;
    return {};
}

// The list-type values that name no option of their property: the window could not show them.
QString unknownOption(const bq::ReferenceLists& lists, const bq::SelectedPropertyList& pairs)
{
    // Only properties whose definition has type 1 are checked; ids without a definition are
    // skipped here.
    for (const bq::SelectedProperty& pair : pairs) {
        const bq::CategoryPropertyDefinition* definition = lists.PropertyDefinition(pair.propertyId);
        if (!definition || definition->propertyType != 1)
            continue;
        bool isNumber = false;
        const qint32 optionId = pair.value.toInt(&isNumber);
        // The value must be an integer equal to one of the definition's option ids; a value such
        // as "abc", or 7 when the options are 3 and 5, is reported.
        const bool known = isNumber
            && std::any_of(definition->options.begin(), definition->options.end(),
                           [optionId](const bq::PropertyOption& o) { return o.optionId == optionId; });
        if (!known)
            return u"Ismeretlen érték: "_s + kPropertyPrefix + QString::number(pair.propertyId) + u'=' + pair.value;
    }
    return {};
}

// What a template gives a new listing before its Column=value arguments.
struct TemplateStart {
    bq::EditorValues values;
    bq::SelectedPropertyList properties;
    // One picture buffer per picture slot; an empty buffer leaves that slot without a picture.
    std::array<QByteArray, bq::PictureSlots> pictures;
};

// The template `name` ("default": the default one) of the logged-in user applied to a new
// listing as "Sablon betöltése" applies it; nothing once the reason was printed.
std::optional<TemplateStart> startFromTemplate(CliContext& context, const QString& name,
                                               const bq::ReferenceLists& lists)
{
    const std::optional<int> user = LoggedInUserId(context);
    if (!user)
        return std::nullopt;
    bq::DatabaseConnection connection(u"cli-templates"_s);
    if (const bq::Status opened = bq::OpenTemplatesDatabase(connection, context.folders, context.interaction);
        !opened) {
        context.fail(opened.errorText());
        return std::nullopt;
    }
    const bq::TemplateStore store(connection.database(), *user);
    const bq::Result<std::optional<bq::TemplateEntry>> entry
        = name == u"default"_s ? store.DefaultTemplate() : store.Find(name);
    // A failed read reports its own error; a successful read that found nothing reports a missing
    // default or a missing named template.
    if (!entry || !*entry) {
        context.fail(!entry                     ? entry.errorText()
                         : name == u"default"_s ? u"Nincs alapértelmezett sablon."_s
                                                : QString(u"Nincs ilyen sablon: "_s + name));
        return std::nullopt;
    }
    const bq::Result<std::optional<bq::StoredTemplate>> stored = store.Stored((*entry)->id);
    // The entry may vanish between the lookup and the read; an empty result is then reported as a
    // missing template.
    if (!stored || !*stored) {
        context.fail(stored ? QString(u"Nincs ilyen sablon: "_s + name) : stored.errorText());
        return std::nullopt;
    }
    // The template is applied to empty editor values, so whatever it leaves unset keeps its
    // default.
    const bq::AppliedTemplate applied = bq::ApplyTemplate(**stored, bq::EditorValues{});
    TemplateStart start{applied.values, {}, {}};
    // The template's property text is parsed and narrowed to the properties of the template's
    // category.
    if (applied.propertyText)
        start.properties
            = bq::PairsOfCategory(lists, applied.values.categoryId, bq::CSPValuesFromText(*applied.propertyText));
    const bq::TemplateThumbnails thumbnails
        = bq::TemplatePictureThumbnails(applied, context.folders.dataFile(u"seged.jpg"_s));
    // Thumbnail messages are only warnings on the error stream; the listing is still created.
    for (const QString& message : thumbnails.messages)
        context.err << message << Qt::endl;
    start.pictures = thumbnails.pictures;
    return start;
}

int editListing(CliContext& context, std::optional<qint64> listingId,
                const std::optional<QString>& templateName = std::nullopt)
{
    bq::DatabaseConnection connection(u"cli-listing"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    // The flow runs in fixed order: template start values, then the stored row for set, then the
    // arguments, then category choice and field validation, and only then the save.
    const bq::ListingEditorStore store(connection.database());
    CliCachedLists cached;
    loadCachedLists(context, cached);
    bq::EditorValues values;
    bq::SelectedPropertyList properties;
    std::array<QByteArray, bq::PictureSlots> pictures;
    // An unknown or unreadable template stops the command; startFromTemplate has already reported
    // why.
    if (templateName) {
        std::optional<TemplateStart> start = startFromTemplate(context, *templateName, cached.refdata);
        if (!start)
            return 1;
        values = start->values;
        properties = start->properties;
        pictures = start->pictures;
    }
    // For set, the stored row and its properties replace whatever the template supplied.
    if (listingId) {
        const bq::Result<bq::EditedListing> stored = store.GetAllDataFromTable(*listingId);
        if (!stored)
            return context.fail(stored.errorText());
        values = stored->values;
        const bq::Result<bq::SelectedPropertyList> storedProperties
            = bq::CategoryPropertyStore(connection.database()).GetCspFromTable(*listingId);
        if (!storedProperties)
            return context.fail(storedProperties.errorText());
        properties = *storedProperties;
    }
    // The first wrong argument stops the command before any category or field check.
    if (const QString wrong = applyArguments(context.args, values, properties); !wrong.isEmpty())
        return context.fail(wrong);

    const bq::ReferenceLists& refdata = cached.refdata;
    // The control values are built from the edited values and the current time, as the editor's
    // form would hold them.
    bq::EditorControlValues controls = bq::ControlValuesOf(values, cached.lists(), QDateTime::currentDateTime());
    const qsizetype position = bq::CategoryTreePosition(refdata, values.categoryId);
    // The category is chosen from the tree at that position, with the listing name passed along; a
    // failed choice adds a message instead of stopping at once.
    const bq::CategoryChoice category = bq::GetCategoryFromTree(refdata, position, values.name);
    controls.categoryId = category.categoryId;

    QStringList messages;
    if (!category.chosen())
        messages.append(category.message);
    std::optional<bq::SelectedPropertyList> categoryProperties;
    // Properties are handled only when the category is found in the tree and has properties;
    // otherwise the save gets no property list at all.
    if (position >= 0 && refdata.CategoryList.at(position).hasProperties == 1) {
        categoryProperties = bq::PairsOfCategory(refdata, values.categoryId, properties);
        // A list value naming no option fails at once, ahead of the collected messages.
        if (const QString unknown = unknownOption(refdata, *categoryProperties); !unknown.isEmpty())
            return context.fail(unknown);
        if (!bq::MandatoryCSPFilled(refdata, position, *categoryProperties))
            messages.append(bq::Messages().editorRequiredCategoryProperties);
    }
    const bq::ListingFieldReading reading = bq::ReadListingFields(values, controls, cached.lists());
    messages += reading.messages;
    // All collected messages are printed together and nothing is saved when there is at least one.
    if (!messages.isEmpty()) {
        for (const QString& message : messages)
            context.err << message << Qt::endl;
        return 1;
    }
    if (listingId) {
        // The values as read and corrected by the field reading are saved, not the raw argument
        // values; pictures are not passed, so only the columns set here change.
        if (const bq::Status saved = store.SaveListing(reading.values, categoryProperties); !saved)
            return context.fail(saved.errorText());
        return 0;
    }
    // A new listing gets the template's pictures, or empty slots without a template; its new id is
    // printed.
    const bq::Result<qint64> created = store.SaveNewListing(reading.values, categoryProperties, pictures);
    if (!created)
        return context.fail(created.errorText());
    context.out << *created << Qt::endl;
    return 0;
}

int newListing(CliContext& context)
{
    if (const qsizetype at = context.args.indexOf(u"--template"_s); at >= 0) {
        // A --template with no word after it gives the usage text before the option is taken.
        if (at + 1 >= context.args.size())
            return context.fail(u"Használat: listing new --template NÉV|default [Column=value ...]"_s);
        const QString templateName = context.takeOption(u"--template"_s);
        return editListing(context, std::nullopt, templateName);
    }
    return editListing(context, std::nullopt);
}

int setListing(CliContext& context)
{
    const std::optional<qint64> id = listingIdArgument(context);
    if (!id)
        return context.fail(u"Használat: listing set ID [Oszlop=érték ...]"_s);
    // The id is taken before editListing so that only Column=value arguments remain for
    // applyArguments.
    return editListing(context, id);
}

// The show, new and set commands are registered with their help text the same way as the other
// commands.
const CliCommandRegistration
    showCommand(u"listing show"_s,
                u"listing show ID             minden oszlop (Oszlop=érték), a képek mérete és a csp.ID=érték sorok"_s,
                showListing);
const CliCommandRegistration newCommand(
    u"listing new"_s,
    u"listing new [--template NÉV|default] [Column=value ...] [csp.ID=value ...]\n"
    u"                              új aukció (a sablonból kiindulva), ellenőrizve és mentve, ahogy a szerkesztő\n"
    u"                              teszi; kiírja az azonosítóját"_s,
    newListing);
const CliCommandRegistration
    setCommand(u"listing set"_s,
               u"listing set ID [Column=value ...] [csp.ID=value ...]\n"
               u"                              aukció módosítása, ellenőrizve és mentve, ahogy a szerkesztő teszi"_s,
               setListing);

} // namespace
