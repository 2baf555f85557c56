/*
 * Adds generated benchmark data to a SimStore with SQL. Each Generate function first measures what
 * already exists and returns at once when the target is met. Otherwise it inserts the rest inside
 * one SimStore::Transaction and, on the first failure, reports the database's last error. Values
 * are derived from a running index n, so the output is fixed by the starting count. Properties and
 * listings attach to leaf categories found by SelectableCategories, so categories generated
 * earlier become their targets.
 */
#include "SimGenerator.h"

#include "SimPictures.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// Owner of every generated listing and sold item; the counts in GenerateListings and
// GenerateSoldItems are taken for this user only.
constexpr qint32 DemoUserId = 1001;
// A full group has 1 top category, 10 second-level, 100 third-level and 500 leaves, 611 categories
// in all.
constexpr int ChildrenPerLevel = 10;
constexpr int LeavesPerGroup = 5;
constexpr int PictureVariants = 8;

bq::Error Failed(const SimStore& store)
{
    return {u"A generált adatok nem írhatók be: %1"_s.arg(store.database().lastError().text())};
}

// Leaves are categories that no other category names as parent, ordered by id so that the
// round-robin picks below are repeatable.
QList<qint32> SelectableCategories(const SimStore& store)
{
    QList<qint32> ids;
    QSqlQuery query(store.database());
    query.exec(u"SELECT id FROM categories c WHERE NOT EXISTS (SELECT 1 FROM categories d WHERE d.parent_id = c.id)"
               " ORDER BY id"_s);
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

class CategoryGenerator {
public:
    CategoryGenerator(SimStore& store, qint64 missing) : m_store(store), m_missing(missing), m_insert(store.database())
    {
        QSqlQuery query(store.database());
        // In an empty table, new ids start at 1001 and positions at 1; otherwise both continue
        // after the current maximum.
        query.exec(u"SELECT COALESCE(MAX(id), 1000), COALESCE(MAX(position), 0) FROM categories"_s);
        query.next();
        m_nextId = query.value(0).toInt() + 1;
        m_position = query.value(1).toInt() + 1;
        m_insert.prepare(u"INSERT INTO categories(id, parent_id, description, position) VALUES(?, ?, ?, ?)"_s);
        m_property.prepare(u"INSERT INTO category_properties(category_id, property_id, position) VALUES(?, ?, ?)"_s);
    }

    bool run()
    {
        // m_missing drops with every insert, so the last group may be partial. For example, 3
        // missing gives one top, one second-level and one third-level category and no leaf, and
        // that third-level category then counts as a leaf itself.
        for (int group = 1; m_missing > 0; ++group) {
            const qint32 top = add(0, u"Nagykereskedelmi tételek %1"_s.arg(group), false);
            if (!top)
                return false;
            for (int i = 1; i <= ChildrenPerLevel && m_missing > 0; ++i) {
                const qint32 second = add(top, u"Árucsoport %1.%2"_s.arg(group).arg(i), false);
                // The loop conditions test second and third, so a failed insert skips its
                // children; the check after each loop then returns false.
                for (int j = 1; second && j <= ChildrenPerLevel && m_missing > 0; ++j) {
                    const qint32 third = add(second, u"Alcsoport %1.%2.%3"_s.arg(group).arg(i).arg(j), false);
                    for (int k = 1; third && k <= LeavesPerGroup && m_missing > 0; ++k) {
                        if (!add(third, u"Tétel %1.%2.%3.%4"_s.arg(group).arg(i).arg(j).arg(k), true))
                            return false;
                    }
                    if (!third)
                        return false;
                }
                if (!second)
                    return false;
            }
        }
        return true;
    }

private:
    // Returns the new id, or 0 on failure; ids are always at least 1, and 0 is the parent value of
    // top categories.
    qint32 add(qint32 parent, const QString& name, bool withProperties)
    {
        // The id is used up even when the insert fails, but a failure ends the run anyway.
        const qint32 id = m_nextId++;
        m_insert.addBindValue(id);
        m_insert.addBindValue(parent);
        m_insert.addBindValue(name);
        m_insert.addBindValue(m_position++);
        if (!m_insert.exec())
            return 0;
        --m_missing;
        if (withProperties) {
            // Each leaf gets property 1 at position 0 and property 2 at position 1.
            for (int position = 0; position < 2; ++position) {
                m_property.addBindValue(id);
                m_property.addBindValue(position + 1); // Állapot, Márka
                m_property.addBindValue(position);
                if (!m_property.exec())
                    return 0;
            }
        }
        return id;
    }

    SimStore& m_store;
    qint64 m_missing;
    QSqlQuery m_insert;
    // Initialised from m_store, which is declared earlier and so already bound; it is prepared in
    // the constructor body.
    QSqlQuery m_property{m_store.database()};
    qint32 m_nextId = 0;
    int m_position = 0;
};

} // namespace

bq::Status GenerateCategories(SimStore& store, qint64 total)
{
    // categoryCount includes the seeded categories, so total is the size of the whole tree.
    const qint64 missing = total - store.categoryCount();
    if (missing <= 0)
        return {};
    SimStore::Transaction transaction(store);
    if (!CategoryGenerator(store, missing).run() || !transaction.commit())
        return Failed(store);
    // The stamp is written only after a successful commit and records the current time in seconds.
    store.setSetting(u"categories_stamp"_s, QString::number(QDateTime::currentSecsSinceEpoch()));
    return {};
}

bq::Status GenerateProperties(SimStore& store, qint64 total)
{
    QSqlQuery query(store.database());
    query.exec(u"SELECT COUNT(*), COALESCE(MAX(id), 0) FROM properties"_s);
    query.next();
    const qint64 existing = query.value(0).toLongLong();
    // n continues from the row count while ids continue from the largest id, so the two differ
    // when ids have gaps.
    qint32 nextId = query.value(1).toInt() + 1;
    if (existing >= total)
        return {};
    const QList<qint32> leaves = SelectableCategories(store);
    SimStore::Transaction transaction(store);
    QSqlQuery property(store.database());
    property.prepare(u"INSERT INTO properties(id, description, type, feature) VALUES(?, ?, ?, ?)"_s);
    QSqlQuery option(store.database());
    option.prepare(u"INSERT INTO property_options(property_id, option_id, name, position) VALUES(?, ?, ?, ?)"_s);
    QSqlQuery attach(store.database());
    attach.prepare(u"INSERT INTO category_properties(category_id, property_id, position) VALUES(?, ?, ?)"_s);
    for (qint64 n = existing; n < total; ++n, ++nextId) {
        // Even n gives a list property (type 1) with five options and odd n a free-text property
        // (type 0); n divisible by 10 sets feature 1.
        const bool isList = n % 2 == 0;
        property.addBindValue(nextId);
        property.addBindValue(u"Jellemző %1"_s.arg(nextId));
        property.addBindValue(isList ? 1 : 0);
        property.addBindValue(n % 10 == 0 ? 1 : 0);
        if (!property.exec())
            return Failed(store);
        for (int k = 1; isList && k <= 5; ++k) {
            option.addBindValue(nextId);
            // Option ids are nextId*10+k, so property 57 gets options 571 to 575.
            option.addBindValue(nextId * 10 + k);
            option.addBindValue(u"Érték %1/%2"_s.arg(nextId).arg(k));
            option.addBindValue(k);
            if (!option.exec())
                return Failed(store);
        }
        // Each property goes to three leaves chosen round-robin by (n*3+k) mod the leaf count, at
        // positions 10 to 12. With 7 leaves, n=2 picks indexes 6, 0 and 1. With no leaves, nothing
        // is attached.
        for (qsizetype k = 0; k < 3 && !leaves.isEmpty(); ++k) {
            attach.addBindValue(leaves.at((n * 3 + k) % leaves.size()));
            attach.addBindValue(nextId);
            attach.addBindValue(static_cast<int>(10 + k));
            if (!attach.exec())
                return Failed(store);
        }
    }
    if (!transaction.commit())
        return Failed(store);
    store.setSetting(u"categories_stamp"_s, QString::number(QDateTime::currentSecsSinceEpoch()));
    return {};
}

bq::Status GenerateListings(SimStore& store, qint64 total, qint64 now, int pictures)
{
    const qint64 existing = store.listingCount(DemoUserId);
    if (existing >= total)
        return {};
    const QList<qint32> categories = SelectableCategories(store);
    const SimStore::ListingState states[] = {SimStore::OnSale, SimStore::WithBids, SimStore::Sold, SimStore::Expired};
    // A few distinct pictures, shared by the listings: encoding one per listing would take longer
    // than the runs that use them.
    QList<QByteArray> jpegs;
    // Up to eight distinct pictures with seeds 1 to 8; none are made when pictures is 0, so jpegs
    // is only read when there are slots to fill.
    for (int i = 0; i < PictureVariants && pictures > 0; ++i)
        jpegs.append(MakeJpeg(640, 480, static_cast<quint32>(i + 1)));
    SimStore::Transaction transaction(store);
    // Product ids equal n, so they continue from the listing count of the demo user.
    for (qint64 n = existing + 1; n <= total; ++n) {
        bq::marlioproduct product;
        product.product_id = static_cast<qint32>(n);
        product.product_title = u"Generált termék %1"_s.arg(n);
        product.product_description = u"<p>Tesztadat a(z) %1. termékhez: <b>raktáron</b>.</p>"_s.arg(n);
        product.product_quantity = static_cast<qint32>(1 + n % 5);
        product.product_start_price = static_cast<qint32>(1000 + (n * 37) % 50000);
        product.product_min_price = product.product_start_price;
        product.product_bid_increment = 100;
        product.duration = 14;
        // Categories are picked round-robin over the leaves; the region cycles through 1 to 21.
        product.product_category_id = categories.at(n % categories.size());
        product.product_region_id = static_cast<qint32>(1 + n % 21);
        product.product_country_id = 506;
        product.product_place = u"Budapest"_s;
        product.product_flag = 2 + 8 + 512;
        product.product_warranty = 1;
        product.product_image.emplace();
        for (int slot = 1; slot <= pictures; ++slot)
            product.product_image->append({slot, jpegs.at((n + slot) % jpegs.size()), {}});
        product.product_csp = {{1, u"103"_s}};
        // Start times spread over the last 90 days, so n=95 starts 5 days before now; the state
        // cycles through the four states by n mod 4.
        const qint64 start = now - (n % 90) * 86400;
        if (!store.insertListing(DemoUserId, product, states[n % 4], start))
            return Failed(store);
    }
    if (!transaction.commit())
        return Failed(store);
    return {};
}

bq::Status GenerateSoldItems(SimStore& store, qint64 total, qint64 now)
{
    const qint64 existing = store.soldCount(DemoUserId);
    if (existing >= total)
        return {};
    SimStore::Transaction transaction(store);
    for (qint64 n = existing + 1; n <= total; ++n) {
        bq::soldproduct item;
        // Sold product ids are n offset by 5000000.
        item.product_id = static_cast<qint32>(5000000 + n);
        item.product_title = u"Eladott generált termék %1"_s.arg(n);
        item.product_quantity = 1;
        item.product_current_price = static_cast<qint32>(500 + (n * 53) % 30000);
        item.product_delivery_flag = static_cast<qint32>(n % 3);
        // Buyer data repeats every 977 items, so items n and n+977 share a login, name, email and
        // phone.
        item.userbase_login = u"vevo%1"_s.arg(n % 977);
        item.userbase_name = u"Vásárló %1"_s.arg(n % 977);
        item.userbase_email = u"vevo%1@example.hu"_s.arg(n % 977);
        item.userbase_phone1 = u"+36 30 %1"_s.arg(1000000 + n % 977);
        // Sale times spread over the past 365 days.
        if (!store.insertSoldItem(DemoUserId, item, now - (n % 365) * 86400))
            return Failed(store);
    }
    if (!transaction.commit())
        return Failed(store);
    return {};
}

} // namespace sim
