/*
 * Builds SeedData from files compiled in under :/seed/. Each .tsv file is read by SeedTable::Read
 * against a list of field kinds, and categories.txt is read as plain text. A Loader keeps the
 * first error and turns every later read into a no-op, so Load issues all reads in a row and
 * checks only once. After every file has been read, one function per table turns the records into
 * Seed* structs by column index. Only the listings conversion can still fail, on an unknown state
 * name or a malformed property list.
 */
#include "SeedData.h"

#include "SeedTable.h"

#include <QFile>
#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

using Field = SeedTable::Field;
// Short names so that each column list in Load fits on one line.
constexpr Field N = Field::Number;
constexpr Field T = Field::Text;

const QString Folder = u":/seed/"_s;

bq::Error BadValue(const QString& fileName, const QString& value)
{
    return {u"A kezdő adatok hibásak (%1): érvénytelen érték: %2"_s.arg(fileName, value)};
}

// Column 0 is the id and column 1 the name; countries and regions share this layout.
QList<std::pair<qint32, QString>> NamedIds(const SeedTable& table)
{
    QList<std::pair<qint32, QString>> items;
    for (const SeedTable::Record& record : table.records())
        items.append({record.id(0), record.text(1)});
    return items;
}

QList<SeedProperty> Properties(const SeedTable& table)
{
    QList<SeedProperty> properties;
    for (const SeedTable::Record& r : table.records()) {
        // An empty column yields no options, because splitting an empty string on '|' would give
        // one empty option.
        const QStringList options = r.text(4).isEmpty() ? QStringList() : r.text(4).split(u'|');
        properties.append({r.id(0), r.text(1), r.id(2), r.id(3), options});
    }
    return properties;
}

QList<SeedAccount> Accounts(const SeedTable& table)
{
    QList<SeedAccount> accounts;
    for (const SeedTable::Record& r : table.records())
        accounts.append({r.id(0), r.text(1), r.text(2), r.id(3), r.id(4), r.text(5), r.text(6), r.text(7)});
    return accounts;
}

QList<SeedDeliveryTemplate> DeliveryTemplates(const SeedTable& table)
{
    QList<SeedDeliveryTemplate> templates;
    for (const SeedTable::Record& r : table.records())
        templates.append({r.id(0), r.id(1), r.text(2), r.text(3)});
    return templates;
}

QList<SeedDeliveryWay> DeliveryWays(const SeedTable& table)
{
    QList<SeedDeliveryWay> ways;
    for (const SeedTable::Record& r : table.records()) {
        // Column 0 is the template id. Columns 1 to 9 go into values in order: column 1 as a
        // number, column 2 as text and columns 3 to 9 as numbers, ten columns in all, matching the
        // field list in Load.
        QVariantList values{r.id(1), r.text(2)};
        for (int field = 3; field < 10; ++field)
            values.append(r.id(field));
        ways.append({r.id(0), values});
    }
    return ways;
}

std::optional<SimStore::ListingState> ListingState(const QString& name)
{
    // Only these four exact names are accepted; any other text, including a different letter case,
    // gives nullopt, which Listings reports as a bad value.
    static const QHash<QString, SimStore::ListingState> States = {
        {u"on-sale"_s, SimStore::OnSale},
        {u"with-bids"_s, SimStore::WithBids},
        {u"sold"_s, SimStore::Sold},
        {u"expired"_s, SimStore::Expired},
    };
    const auto state = States.constFind(name);
    return state == States.cend() ? std::nullopt : std::optional(*state);
}

// "id=value|id=value"; a value may hold any character but '|'.
std::optional<QList<std::pair<qint32, QString>>> PropertyValues(const QString& text)
{
    QList<std::pair<qint32, QString>> values;
    // Empty items are skipped, so "" gives an empty list and "1=a||2=b" gives two pairs. The split
    // is at the first '=', so "3=x=y" gives (3, "x=y"). An item with no '=' or with a non-integer
    // before it rejects the whole text.
    for (const QString& item : text.split(u'|', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        bool isNumber = false;
        const qint32 id = item.left(equals).toInt(&isNumber);
        if (equals < 0 || !isNumber)
            return std::nullopt;
        values.append({id, item.mid(equals + 1)});
    }
    return values;
}

bq::Result<QList<SeedListing>> Listings(const SeedTable& table, const QString& fileName)
{
    QList<SeedListing> listings;
    for (const SeedTable::Record& r : table.records()) {
        // Column 5 holds the state and column 8 the properties; the first bad record ends the
        // conversion with an error quoting the offending text.
        const std::optional<SimStore::ListingState> state = ListingState(r.text(5));
        if (!state)
            return BadValue(fileName, r.text(5));
        const auto properties = PropertyValues(r.text(8));
        if (!properties)
            return BadValue(fileName, r.text(8));
        // Column 7, the picture count, is narrowed from 64 bits to int.
        listings.append({r.text(0), r.text(1), r.text(2), r.id(3), r.id(4), *state, r.number(6),
                         static_cast<int>(r.number(7)), *properties, r.text(9)});
    }
    return listings;
}

QList<SeedSoldItem> SoldItems(const SeedTable& table)
{
    QList<SeedSoldItem> items;
    for (const SeedTable::Record& r : table.records()) {
        items.append(
            {r.id(0), r.text(1), r.id(2), r.id(3), r.id(4), r.number(5), r.text(6), r.text(7), r.text(8), r.text(9)});
    }
    return items;
}

// Reads every table of the seed, stopping at the first file that cannot be used.
class Loader {
public:
    // Once an error is stored, each later read returns false without opening its file and leaves
    // the target table as it was.
    bool read(SeedTable& table, const QString& name, const QList<Field>& fields)
    {
        if (!m_error.isEmpty())
            return false;
        bq::Result<SeedTable> read = SeedTable::Read(Folder + name, fields);
        if (!read) {
            m_error = read.errorText();
            return false;
        }
        table = std::move(read).value();
        return true;
    }

    bool readText(QString& text, const QString& name)
    {
        QFile file(Folder + name);
        // Short-circuit evaluation means the file is not opened after an earlier error, and that
        // earlier message is kept rather than replaced.
        if (!m_error.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            m_error = m_error.isEmpty() ? u"A kezdő adatok nem olvashatók: %1"_s.arg(name) : m_error;
            return false;
        }
        text = QString::fromUtf8(file.readAll());
        return true;
    }

    QString error() const { return m_error; }

private:
    QString m_error;
};

} // namespace

// Runs in two phases: all reads first, then all conversions. Conversion never starts if any file
// failed to read.
bq::Result<SeedData> SeedData::Load()
{
    Loader loader;
    SeedTable countries, regions, properties, accounts, templates, ways, listings, soldItems;
    SeedData data;
    // The return values are ignored; the loader's stored error is checked once after the last
    // read, so tables of failed or skipped reads are never converted.
    loader.read(countries, u"countries.tsv"_s, {N, T});
    loader.read(regions, u"regions.tsv"_s, {N, T});
    loader.read(properties, u"properties.tsv"_s, {N, T, N, N, T});
    loader.readText(data.categoryTree, u"categories.txt"_s);
    loader.read(accounts, u"accounts.tsv"_s, {N, T, T, N, N, T, T, T});
    loader.read(templates, u"delivery-templates.tsv"_s, {N, N, T, T});
    loader.read(ways, u"delivery-ways.tsv"_s, {N, N, T, N, N, N, N, N, N, N});
    loader.read(listings, u"listings.tsv"_s, {T, T, T, N, N, T, N, N, T, T});
    loader.read(soldItems, u"sold-items.tsv"_s, {N, T, N, N, N, N, T, T, T, T});
    if (!loader.error().isEmpty())
        return bq::Error{loader.error()};

    data.countries = NamedIds(countries);
    data.regions = NamedIds(regions);
    data.properties = Properties(properties);
    data.accounts = Accounts(accounts);
    data.deliveryTemplates = DeliveryTemplates(templates);
    data.deliveryWays = DeliveryWays(ways);
    data.soldItems = SoldItems(soldItems);
    // Listings are converted last because this conversion alone can fail; its error replaces the
    // whole result.
    bq::Result<QList<SeedListing>> seedListings = Listings(listings, u"listings.tsv"_s);
    if (!seedListings)
        return seedListings.error();
    data.listings = std::move(seedListings).value();
    return data;
}

} // namespace sim
