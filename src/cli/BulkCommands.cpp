// brontalqor-cli bulk: the bulk modification of the window on listings named by ID, one page
// per call: field rows (several --field groups act like several rows), the category with its
// properties, the highlight and flag bits, or the description.
#include "bulk/BulkChoices.h"
#include "bulk/BulkFieldTable.h"
#include "bulk/BulkModification.h"
#include "bulk/LoadDeliveryTemplates.h"
#include "cli/CliCachedLists.h"
#include "cli/CliCommandRegistry.h"
#include "cli/CliContext.h"
#include "cli/CliDatabase.h"
#include "cli/CliListingIds.h"

#include <QFile>
#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Returned as the error for most malformed command lines.
const auto kUsage = u"Használat: bulk --ids 1,2,3 --field MEZŐ [--op MŰVELET] [--value ÉRTÉK] ... | --category ID "
                    "[csp.ID=érték ...] | --features N | --flags N | --description prepend|append|replace FÁJL"_s;
const auto kPropertyPrefix = u"csp."_s;
// 4 × 1024 × 1024 = 4194304 bytes; a larger description file is refused before it is read.
constexpr qint64 kMaxDescriptionBytes = 4LL * 1024 * 1024;

// The arguments of one --field group: the option names and their values; flags have no value.
class FieldGroup {
public:
    // takeFlag removes the flag it finds. rest() is what was not taken, and rowOf reports any of
    // it as unknown.
    explicit FieldGroup(QStringList args) : m_args(std::move(args)) { }

    QString take(const QString& name) { return TakeOptionValue(m_args, name); }
    bool has(const QString& name) const { return m_args.contains(name); }
    bool takeFlag(const QString& name) { return m_args.removeOne(name); }
    const QStringList& rest() const { return m_args; }

private:
    QStringList m_args;
};

// The row a --field group stands for; the message of what is wrong with it.
bq::Result<bq::BulkFieldRow> rowOf(const bq::BulkFieldTable& table, const QString& caption, FieldGroup group)
{
    bq::BulkFieldRow row;
    // Captions are matched exactly, and the last matching entry wins if a caption repeats.
    for (qsizetype i = 0; i < table.entries().size(); ++i) {
        if (table.entries().at(i).caption == caption)
            row.field = int(i);
    }
    if (row.field < 0)
        return bq::Error{u"Ismeretlen mező: "_s + caption};
    const bq::BulkField& field = table.entries().at(row.field);
    // An absent or malformed --date or --time gives an invalid QDate or QTime; the formats are
    // fixed to yyyy-MM-dd and HH:mm:ss.
    const auto dateTime = [&]() {
        row.date = QDate::fromString(group.take(u"--date"_s), u"yyyy-MM-dd"_s);
        row.time = QTime::fromString(group.take(u"--time"_s), u"HH:mm:ss"_s);
    };
    switch (field.kind) {
    case 1:
    case 6:
        // Without --op, the field's first option is used, or an empty string if the field has
        // none.
        row.operation = group.has(u"--op"_s) ? group.take(u"--op"_s) : field.options.value(0);
        row.value = group.take(u"--value"_s);
        break;
    case 2:
    case 5:
        row.value = group.take(u"--value"_s);
        break;
    case 3:
        // --at-upload picks StartWhenUploaded; otherwise the start is StartAtGivenTime, and the
        // date and time are read.
        row.operation = (group.takeFlag(u"--at-upload"_s) ? bq::StartWhenUploaded : bq::StartAtGivenTime).toString();
        if (row.operation == bq::StartAtGivenTime)
            dateTime();
        break;
    case 4:
        row.countryId = group.take(u"--country"_s).toInt();
        row.regionId = group.take(u"--region"_s).toInt();
        row.place = group.take(u"--place"_s);
        break;
    case 7: {
        row.value = group.take(u"--value"_s);
        // A bare number gets a percent sign, so "--value 10" becomes "10%"; an empty value and
        // BestOfferOff are kept as given.
        if (!row.value.isEmpty() && !row.value.endsWith(u'%') && row.value != bq::BestOfferOff)
            row.value += u'%';
        row.autoAccept = group.takeFlag(u"--auto-accept"_s);
        break;
    }
    case 9: {
        const QString step = group.take(u"--step"_s);
        // The step text builds the operation, e.g. "--step 5" gives "5 perces eltolással", and it
        // must be one of the field's options.
        row.operation = step + u" perces eltolással"_s;
        if (!field.options.contains(row.operation))
            return bq::Error{u"Az eltolás 1, 5, 10 vagy 30 perc lehet: "_s + step};
        dateTime();
        break;
    }
    case 10:
        row.find = group.take(u"--find"_s);
        row.value = group.take(u"--value"_s);
        break;
    }
    // Arguments left over, including any given to a kind with no case here, make the group an
    // error.
    if (!group.rest().isEmpty())
        return bq::Error{u"Ismeretlen argumentum a(z) „"_s + caption + u"” mezőnél: "_s + group.rest().join(u' ')};
    return row;
}

// The --field groups of the arguments in order.
bq::Result<QList<bq::BulkFieldRow>> fieldRows(const bq::BulkFieldTable& table, const QStringList& args)
{
    // The arguments must open with --field.
    if (args.value(0) != u"--field"_s)
        return bq::Error{kUsage};
    QList<bq::BulkFieldRow> rows;
    qsizetype at = 0;
    while (at < args.size()) {
        // Each group runs from one --field to the next. For "--field A --value 1 --field B", A
        // gets ["--value", "1"] and B gets []. The word after --field is the caption.
        qsizetype next = args.indexOf(u"--field"_s, at + 1);
        if (next < 0)
            next = args.size();
        const bq::Result<bq::BulkFieldRow> row
            = rowOf(table, args.value(at + 1), FieldGroup(args.mid(at + 2, next - at - 2)));
        // The first bad group stops the whole command.
        if (!row)
            return row.error();
        rows.append(*row);
        at = next;
    }
    return rows;
}

// The csp.ID=value arguments as the category's property values.
bq::Result<bq::SelectedPropertyList> propertyValues(const bq::ReferenceLists& lists, qint32 categoryId,
                                                    const QStringList& args)
{
    // An unknown category id is not reported until a property argument is checked.
    const auto category = std::find_if(lists.CategoryList.begin(), lists.CategoryList.end(),
                                       [categoryId](const bq::CategoryEntry& c) { return c.id == categoryId; });
    bq::SelectedPropertyList pairs;
    for (const QString& argument : args) {
        bool ok = false;
        // "csp.12=34" gives property 12 with value "34". The value is everything after the first
        // '=', so it may contain more '=' signs.
        const qint32 propertyId = argument.startsWith(kPropertyPrefix)
            ? argument.section(u'=', 0, 0).mid(kPropertyPrefix.size()).toInt(&ok)
            : 0;
        const QString value = argument.section(u'=', 1);
        if (!ok || !argument.contains(u'='))
            return bq::Error{u"csp.ID=érték alakú argumentum kell: "_s + argument};
        const bq::CategoryPropertyDefinition* definition = lists.PropertyDefinition(propertyId);
        if (category == lists.CategoryList.end() || !category->propertyIds.contains(propertyId) || !definition)
            return bq::Error{u"A kategóriának nincs ilyen tulajdonsága: "_s + argument};
        // For property type 1 the value must be one of the option ids written in decimal, so an
        // empty value fails there.
        if (definition->propertyType == 1
            && std::none_of(definition->options.begin(), definition->options.end(),
                            [&value](const bq::PropertyOption& o) { return QString::number(o.optionId) == value; }))
            return bq::Error{u"Ismeretlen érték: "_s + argument};
        // For other types an empty value passes the checks but is left out of the list.
        if (!value.isEmpty())
            pairs.append({propertyId, value});
    }
    return pairs;
}

bq::Result<QString> descriptionFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return bq::Error{u"A fájl nem olvasható: "_s + path};
    if (file.size() > kMaxDescriptionBytes)
        return bq::Error{u"A leírás fájlja túl nagy: "_s + path};
    // The file is read as UTF-8, and only its body markup is kept.
    return bq::BodyMarkup(QString::fromUtf8(file.readAll()));
}

// The page is chosen by which option appears, checked in this order: category, features or flags,
// description, and otherwise field rows. Each call applies one page only.
bq::Result<int> applyPage(CliContext& context, const bq::BulkModification& bulk, const bq::BulkFieldTable& table,
                          const bq::ReferenceLists& lists, const QList<qint64>& ids)
{
    QStringList& args = context.args;
    if (args.contains(u"--category"_s)) {
        bool ok = false;
        const qint32 category = context.takeOption(u"--category"_s).toInt(&ok);
        if (!ok)
            return bq::Error{kUsage};
        // Whatever remains after --category is taken are the csp arguments; with none, properties
        // are left unset rather than sent empty.
        if (args.isEmpty())
            return bulk.ApplyCategory(ids, category, std::nullopt);
        const bq::Result<bq::SelectedPropertyList> pairs = propertyValues(lists, category, args);
        if (!pairs)
            return pairs.error();
        return bulk.ApplyCategory(ids, category, *pairs);
    }
    if (args.contains(u"--features"_s) || args.contains(u"--flags"_s)) {
        std::optional<qint32> features;
        std::optional<qint32> flags;
        bool ok = true;
        if (args.contains(u"--features"_s))
            features = context.takeOption(u"--features"_s).toInt(&ok);
        if (ok && args.contains(u"--flags"_s))
            flags = context.takeOption(u"--flags"_s).toInt(&ok);
        // A non-numeric value or any leftover argument is a usage error.
        if (!ok || !args.isEmpty())
            return bq::Error{kUsage};
        return bulk.ApplyHighlights(ids, features, flags);
    }
    if (args.value(0) == u"--description"_s) {
        static const QMap<QString, bq::DescriptionChange> modes = {{u"prepend"_s, bq::DescriptionChange::Prepend},
                                                                   {u"append"_s, bq::DescriptionChange::Append},
                                                                   {u"replace"_s, bq::DescriptionChange::Replace}};
        // Exactly "--description MODE FILE" is accepted.
        if (args.size() != 3 || !modes.contains(args.at(1)))
            return bq::Error{kUsage};
        const bq::Result<QString> markup = descriptionFile(args.at(2));
        if (!markup)
            return markup.error();
        return bulk.ApplyDescription(ids, modes.value(args.at(1)), *markup);
    }
    const bq::Result<QList<bq::BulkFieldRow>> rows = fieldRows(table, args);
    if (!rows)
        return rows.error();
    return bulk.ApplyFields(ids, *rows);
}

int bulkModify(CliContext& context)
{
    // Loads the cached lists and fills the field table from the delivery templates, ignoring that
    // load's result. It then opens the listings database and checks that every id exists before
    // applying the page. It prints the number of changed listings and returns 0, or 1 on any
    // failure.
    const std::optional<QList<qint64>> ids = takeIds(context);
    if (!ids)
        return context.fail(kUsage);
    CliCachedLists cached;
    loadCachedLists(context, cached);
    bq::BulkFieldTable table;
    (void)bq::LoadDeliveryTemplates(bq::DeliveryTemplateFiles(context.folders), cached.deliveryTemplates, table);
    bq::DatabaseConnection connection(u"cli-bulk"_s);
    if (!OpenCliDatabase(context, connection, bq::DatabaseKind::Listings))
        return 1;
    if (!allListingsExist(context, connection, *ids))
        return 1;
    bq::BulkModification bulk(connection.database(), table, cached.refdata);
    bulk.setProgress(&context.interaction);
    const bq::Result<int> changed = applyPage(context, bulk, table, cached.refdata, *ids);
    if (!changed)
        return context.fail(changed.errorText());
    context.out << *changed << Qt::endl;
    return 0;
}

// Registered at static initialisation under the name "bulk".
const CliCommandRegistration bulkCommand(
    u"bulk"_s,
    u"bulk --ids 1,2,3 --field MEZŐ [--op MŰVELET] [--value ÉRTÉK] ...   tömeges módosítás (egy gombnyomás, "
    "egy tranzakció); --category ID [csp.ID=érték ...], --features N, --flags N, --description "
    "prepend|append|replace FÁJL; kiírja a módosított aukciók számát"_s,
    bulkModify);

} // namespace
