/*
 * Writes the built-in seed data into a store in one pass. SeedStore loads SeedData and hands it to
 * a Seeder, whose run calls each seeding step in a fixed order inside one SimStore transaction and
 * stops at the first failure. The steps share the Seeder's state: seedCategories fills the
 * path-to-id map that addListing later resolves listing categories through, and m_localId numbers
 * the listings and seeds their pictures. Listing and sold-item times are counted back from the
 * caller's `now`.
 */
#include "SimSeed.h"

#include "SeedData.h"
#include "SimPictures.h"
#include "core/TextHelpers.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// Seconds in a day, used to turn the ages in days of listings and sold items into timestamps.
constexpr qint64 Day = 86400;

// Option ids: property id × 100 + position from 1.
qint32 OptionId(qint32 propertyId, int position)
{
    // Property 9's third option gets id 903. Ids stay distinct only while a property has fewer
    // than 100 options.
    return propertyId * 100 + position;
}

class Seeder {
public:
    Seeder(SimStore& store, const SeedData& data, qint64 now)
        : m_store(store), m_db(store.database()), m_data(data), m_now(now)
    {
    }

    bq::Status run()
    {
        SimStore::Transaction transaction(m_store);
        // The order matters: categories must exist before listings, which look up their category
        // by path, and && stops at the first step that fails.
        const bool seeded = seedSettings() && seedUsers() && seedCountriesAndRegions() && seedProperties()
            && seedCategories() && seedDeliveryTemplates() && seedListings() && seedSoldItems();
        // When a step fails, commit is never called for the rows written so far.
        if (!seeded || !transaction.commit()) {
            // m_problem holds a reason the seeder found itself, such as an unknown listing
            // category; otherwise the database's last error is reported.
            const QString reason = m_problem.isEmpty() ? m_db.lastError().text() : m_problem;
            return bq::Error{u"A kezdő adatok nem írhatók be: %1"_s.arg(reason)};
        }
        return {};
    }

private:
    // Values bind by position, so the list must follow the order of the ? placeholders in the
    // statement.
    bool exec(const QString& statement, const QVariantList& values)
    {
        QSqlQuery query(m_db);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec();
    }

    bool seedSettings()
    {
        const QString stamp = QString::number(m_now);
        return exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('qor_version', ?)"_s, {DefaultToolVersion})
            && exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('categories_stamp', ?)"_s, {stamp})
            && exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('countries_stamp', ?)"_s, {stamp})
            && exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('regions_stamp', ?)"_s, {stamp});
    }

    bool seedUsers()
    {
        for (const SeedAccount& account : m_data.accounts) {
            if (!exec(u"INSERT INTO users(id, login, password_md5, feature, disabled, full_name, email, phone)"
                      " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {account.id, account.login, bq::Md5Hex(account.password.toUtf8()), account.feature,
                       account.disabled, account.fullName, account.email, account.phone}))
                return false;
        }
        return true;
    }

    bool seedCountriesAndRegions()
    {
        for (const auto& [id, name] : m_data.countries) {
            if (!exec(u"INSERT INTO countries(id, name) VALUES(?, ?)"_s, {id, name}))
                return false;
        }
        for (const auto& [id, name] : m_data.regions) {
            if (!exec(u"INSERT INTO regions(id, name) VALUES(?, ?)"_s, {id, name}))
                return false;
        }
        return true;
    }

    bool seedProperties()
    {
        for (const SeedProperty& property : m_data.properties) {
            if (!exec(u"INSERT INTO properties(id, description, type, feature) VALUES(?, ?, ?, ?)"_s,
                      {property.id, property.description, property.type, property.feature}))
                return false;
            // Options are numbered from 1 in list order, and that number is both their stored
            // position and part of their id.
            for (qsizetype i = 0; i < property.options.size(); ++i) {
                const int position = static_cast<int>(i) + 1;
                if (!exec(u"INSERT INTO property_options(property_id, option_id, name, position) VALUES(?, ?, ?, ?)"_s,
                          {property.id, OptionId(property.id, position), property.options.at(i), position}))
                    return false;
            }
        }
        return true;
    }

    // Reads the indented tree (lines starting with '#' are notes): ids from 1001 in tree order;
    // the leaves get the properties of the nearest "[..]" mark above them.
    bool seedCategories()
    {
        struct Open {
            qint32 id;
            QString path;
            QList<qint32> properties;
        };
        QList<Open> open;
        struct Pending {
            qint32 id;
            QList<qint32> properties;
        };
        QList<Pending> pending; // properties wait until we know whether the category has children
        QSet<qint32> parents;
        qint32 nextId = 1001;
        int position = 0;
        for (const QString& rawLine : m_data.categoryTree.split(u'\n', Qt::SkipEmptyParts)) {
            if (rawLine.startsWith(u'#'))
                continue;
            // Depth is the count of leading blanks halved: "    Herendi" has four leading blanks
            // and is at depth 2.
            const int depth = static_cast<int>((rawLine.size() - QStringView(rawLine).trimmed().size()) / 2);
            QString name = rawLine.trimmed();
            QList<qint32> properties;
            // For "Processzor [1,2,14]", the text after " [" is "1,2,14]". Dropping the last
            // character leaves "1,2,14", which gives properties 1, 2 and 14 and the name
            // "Processzor".
            if (const qsizetype mark = name.indexOf(u" ["); mark >= 0) {
                for (const QString& id : name.mid(mark + 2).chopped(1).split(u','))
                    properties.append(id.toInt());
                name = name.left(mark);
            }
            // open holds the chain of ancestors of the previous line. Cutting it to this line's
            // depth leaves only this line's ancestors, whose last entry is the parent (0 at the
            // top level).
            open.resize(depth);
            const qint32 parent = open.isEmpty() ? 0 : open.last().id;
            // A category without its own mark takes its parent's list, which may itself be
            // inherited, so the nearest mark above wins.
            if (properties.isEmpty() && !open.isEmpty())
                properties = open.last().properties;
            if (parent != 0)
                parents.insert(parent);
            // Paths keep repeated names apart, such as the two "Regény" categories, because each
            // sits under a different parent.
            const QString path = open.isEmpty() ? name : open.last().path + u'/' + name;
            if (!exec(u"INSERT INTO categories(id, parent_id, description, position) VALUES(?, ?, ?, ?)"_s,
                      {nextId, parent, name, position++}))
                return false;
            m_categoryIds.insert(path, nextId);
            open.append({nextId, path, properties});
            // Properties are held back because a category only proves to be a parent when a later,
            // deeper line names it.
            pending.append({nextId, properties});
            ++nextId;
        }
        // Only leaves get property rows, positioned from 0 in the order of their list.
        for (const Pending& category : pending) {
            if (parents.contains(category.id))
                continue;
            for (qsizetype i = 0; i < category.properties.size(); ++i) {
                if (!exec(u"INSERT INTO category_properties(category_id, property_id, position) VALUES(?, ?, ?)"_s,
                          {category.id, category.properties.at(i), static_cast<int>(i)}))
                    return false;
            }
        }
        return true;
    }

    bool seedDeliveryTemplates()
    {
        for (const SeedDeliveryTemplate& deliveryTemplate : m_data.deliveryTemplates) {
            if (!exec(u"INSERT INTO delivery_templates(id, user_id, name, description) VALUES(?, ?, ?, ?)"_s,
                      {deliveryTemplate.id, deliveryTemplate.userId, deliveryTemplate.name,
                       deliveryTemplate.description}))
                return false;
        }
        for (const SeedDeliveryWay& way : m_data.deliveryWays) {
            QVariantList values{way.templateId};
            values.append(way.values);
            if (!exec(u"INSERT INTO delivery_ways(template_id, delivery_type, type_name, default_price,"
                      " quantityreduced_rate, quantityreduced_limit, quantityreduced_price, pricereduced_rate,"
                      " pricereduced_limit, pricereduced_price) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      values))
                return false;
        }
        return true;
    }

    // Yields 0 for an unknown path, which addListing treats as failure.
    qint32 category(const QString& path) const { return m_categoryIds.value(path); }

    bool addListing(const SeedListing& listing)
    {
        const qint32 categoryId = category(listing.categoryPath);
        if (categoryId == 0) {
            m_problem = u"ismeretlen kategória: %1"_s.arg(listing.categoryPath);
            return false;
        }
        // A listing 3 days old starts at now − 259200 seconds.
        const qint64 startTime = m_now - listing.ageDays * Day;
        bq::marlioproduct product;
        product.product_id = ++m_localId;
        product.product_title = listing.title;
        product.product_description = u"<p>"_s + listing.description + u"</p>"_s;
        product.product_quantity = 1;
        product.product_start_price = listing.price;
        product.product_min_price = listing.price;
        product.product_fix_price = listing.fixPrice;
        // A price of 10000 or more bids in steps of 500; a lower price bids in steps of 100.
        product.product_bid_increment = listing.price >= 10000 ? 500 : 100;
        product.product_start_date = QString::number(startTime);
        product.duration = 14;
        product.product_category_id = categoryId;
        product.product_region_id = 20; // Budapest
        product.product_country_id = 506;
        product.product_place = listing.place;
        product.product_delivery_template_id = 501;
        product.product_flag = 2 + 8 + 512;
        product.product_warranty = 1;
        // The picture list is created even for a listing with no pictures, so it is present but
        // empty.
        product.product_image.emplace();
        for (int i = 0; i < listing.pictureCount; ++i)
            product.product_image->append({i + 1, MakeJpeg(320, 240, static_cast<quint32>(m_localId * 10 + i)), {}});
        for (const auto& [id, value] : listing.properties)
            product.product_csp.append({id, value});
        // Every seeded listing belongs to account 1001. An empty result from insertListing counts
        // as failure.
        return m_store.insertListing(1001, product, listing.state, startTime).has_value();
    }

    bool seedListings()
    {
        for (const SeedListing& listing : m_data.listings) {
            if (!addListing(listing))
                return false;
        }
        return true;
    }

    bool seedSoldItems()
    {
        for (const SeedSoldItem& sold : m_data.soldItems) {
            bq::soldproduct item;
            item.product_id = sold.productId;
            item.product_title = sold.title;
            item.product_quantity = sold.quantity;
            item.product_current_price = sold.price;
            item.product_delivery_flag = sold.deliveryFlag;
            item.userbase_login = sold.login;
            item.userbase_name = sold.name;
            item.userbase_email = sold.email;
            item.userbase_phone1 = sold.phone;
            // Sold items also go to account 1001, dated ageDays back from now.
            if (!m_store.insertSoldItem(1001, item, m_now - sold.ageDays * Day))
                return false;
        }
        return true;
    }

    SimStore& m_store;
    QSqlDatabase m_db;
    const SeedData& m_data;
    qint64 m_now;
    QHash<QString, qint32> m_categoryIds;
    qint32 m_localId = 0;
    QString m_problem; // why seeding stopped, when the database is not the reason
};

} // namespace

bq::Status SeedStore(SimStore& store, qint64 now)
{
    // A load failure is returned as is, before the store is touched.
    const bq::Result<SeedData> data = SeedData::Load();
    if (!data)
        return data.error();
    return Seeder(store, *data, now).run();
}

} // namespace sim
