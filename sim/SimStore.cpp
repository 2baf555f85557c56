#include "SimStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// First marketplace product code handed out.
constexpr qint64 FirstProductCode = 4000000;

// Every statement uses IF NOT EXISTS, so opening an existing database leaves its tables and data
// in place. Column names in listings, sold_items and delivery_ways equal the wire field names,
// which ScalarColumns relies on. The AUTOINCREMENT on listings also makes SQLite create
// sqlite_sequence, which createSchema seeds.
const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, login TEXT UNIQUE NOT NULL, password_md5 TEXT NOT NULL,"
    " feature INTEGER NOT NULL DEFAULT 0, disabled INTEGER NOT NULL DEFAULT 0, full_name TEXT NOT NULL DEFAULT '',"
    " email TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS categories(id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL,"
    " description TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS categories_parent ON categories(parent_id)",
    "CREATE TABLE IF NOT EXISTS properties(id INTEGER PRIMARY KEY, description TEXT NOT NULL, type INTEGER NOT NULL,"
    " feature INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS property_options(property_id INTEGER NOT NULL, option_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS category_properties(category_id INTEGER NOT NULL, property_id INTEGER NOT NULL,"
    " position INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS category_properties_category ON category_properties(category_id)",
    "CREATE TABLE IF NOT EXISTS countries(id INTEGER PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS regions(id INTEGER PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS delivery_templates(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, description TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS delivery_ways(id INTEGER PRIMARY KEY, template_id INTEGER NOT NULL,"
    " delivery_type INTEGER, type_name TEXT, default_price INTEGER, quantityreduced_rate INTEGER,"
    " quantityreduced_limit INTEGER, quantityreduced_price INTEGER, pricereduced_rate INTEGER,"
    " pricereduced_limit INTEGER, pricereduced_price INTEGER)",
    "CREATE TABLE IF NOT EXISTS listings(product_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,"
    " state INTEGER NOT NULL, start_time INTEGER NOT NULL, tmpid INTEGER, product_title TEXT, product_subtitle TEXT,"
    " product_description TEXT, product_quantity INTEGER, product_start_price INTEGER, product_min_price INTEGER,"
    " product_fix_price INTEGER, product_bid_increment INTEGER, product_start_date TEXT, duration INTEGER,"
    " product_category_id INTEGER, product_region_id INTEGER, product_country_id INTEGER, product_place TEXT,"
    " product_delivery_template_id INTEGER, product_remaining_relist INTEGER, product_feature INTEGER,"
    " product_bestofferminpercent INTEGER, product_flag INTEGER, product_warranty INTEGER,"
    " product_item_template_id INTEGER)",
    "CREATE INDEX IF NOT EXISTS listings_user ON listings(user_id, product_id)",
    "CREATE TABLE IF NOT EXISTS listing_pictures(product_id INTEGER NOT NULL, position INTEGER NOT NULL,"
    " picid INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(product_id, position))",
    "CREATE TABLE IF NOT EXISTS listing_properties(product_id INTEGER NOT NULL, position INTEGER NOT NULL,"
    " csp_id INTEGER NOT NULL, value TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS listing_properties_product ON listing_properties(product_id)",
    "CREATE TABLE IF NOT EXISTS sold_items(id INTEGER PRIMARY KEY AUTOINCREMENT, seller_id INTEGER NOT NULL,"
    " end_time INTEGER NOT NULL, product_id INTEGER NOT NULL, product_title TEXT, product_quantity INTEGER,"
    " product_current_price INTEGER, product_delivery_flag INTEGER, userbase_login TEXT, userbase_name TEXT,"
    " userbase_email TEXT, userbase_phone1 TEXT)",
    "CREATE INDEX IF NOT EXISTS sold_items_seller ON sold_items(seller_id, product_id)",
};

// The scalar fields of a record type whose values live in columns of the same name.
QList<const bq::WireField*> ScalarColumns(const bq::WireType& type, const QStringList& skip)
{
    // Keeps Int and String fields only, in the type's own field order; other kinds such as the
    // picture and property lists live in their own tables. The order matters because ColumnList,
    // BindColumns and ReadColumns all walk the same list by position.
    QList<const bq::WireField*> columns;
    for (const bq::WireField& field : type.fields) {
        if ((field.kind == bq::WireKind::Int || field.kind == bq::WireKind::String) && !skip.contains(field.element))
            columns.append(&field);
    }
    return columns;
}

QString ColumnList(const QList<const bq::WireField*>& columns)
{
    QStringList names;
    for (const bq::WireField* field : columns)
        names.append(field->element);
    return names.join(u", ");
}

void BindColumns(QSqlQuery& query, const QList<const bq::WireField*>& columns, const void* record)
{
    // Binds by position with addBindValue, so callers must add any fixed leading values first and
    // the list must match the statement's column order; Int fields are read as qint32.
    for (const bq::WireField* field : columns) {
        const void* value = field->valueIn(record);
        if (field->kind == bq::WireKind::Int)
            query.addBindValue(*static_cast<const qint32*>(value));
        else
            query.addBindValue(*static_cast<const QString*>(value));
    }
}

// Reads `columns` from the query's current row, starting at column `first`.
void ReadColumns(const QSqlQuery& query, int first, const QList<const bq::WireField*>& columns, void* record)
{
    int at = first;
    for (const bq::WireField* field : columns) {
        // Writes each value into the storage that emplace returns for the field; NULL column
        // values convert to 0 or an empty text.
        void* value = field->emplace(record);
        if (field->kind == bq::WireKind::Int)
            *static_cast<qint32*>(value) = query.value(at).toInt();
        else
            *static_cast<QString*>(value) = query.value(at).toString();
        ++at;
    }
}

const QList<const bq::WireField*>& ListingColumns()
{
    // Built once on first use. product_id is skipped because it is the table's autoincrement key,
    // and the client's own id is stored in tmpid instead.
    static const auto columns = ScalarColumns(bq::WireTypeFor<bq::marlioproduct>(), {u"product_id"_s});
    return columns;
}

const QList<const bq::WireField*>& SoldColumns()
{
    // product_end_date is skipped because sold_items keeps the end as the integer end_time.
    static const auto columns = ScalarColumns(bq::WireTypeFor<bq::soldproduct>(), {u"product_end_date"_s});
    return columns;
}

const QList<const bq::WireField*>& DeliveryColumns()
{
    static const auto columns = ScalarColumns(bq::WireTypeFor<bq::delivery>(), {});
    return columns;
}

QString ListingCondition(const ListingFilter& filter)
{
    // A listing matches when its state shares at least one bit with the mask, so mask 6 matches
    // states 2 and 4 but not 8. A negative bound adds no condition.
    QString condition = u"user_id = :user AND (state & :mask) != 0"_s;
    if (filter.startFrom >= 0)
        condition += u" AND start_time >= :from"_s;
    if (filter.startUntil >= 0)
        condition += u" AND start_time <= :until"_s;
    return condition;
}

void BindListingFilter(QSqlQuery& query, const ListingFilter& filter)
{
    // Binds exactly the placeholders that ListingCondition emitted, using the same negative-bound
    // tests, so the two must change together.
    query.bindValue(u":user"_s, filter.userId);
    query.bindValue(u":mask"_s, filter.stateMask);
    if (filter.startFrom >= 0)
        query.bindValue(u":from"_s, filter.startFrom);
    if (filter.startUntil >= 0)
        query.bindValue(u":until"_s, filter.startUntil);
}

} // namespace

// A fresh UUID in the connection name keeps two stores from sharing or replacing one connection in
// Qt's process-wide registry.
SimStore::SimStore() : m_connectionName(u"marlio-sim-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) { }

SimStore::~SimStore()
{
    {
        // The handle is scoped so it is destroyed before removeDatabase, which Qt warns about
        // while a QSqlDatabase still refers to the connection; passing false does not open a
        // connection that is closed.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bq::Status SimStore::open(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    db.setDatabaseName(path);
    if (!db.open())
        return bq::Error{u"Az adatbázis nem nyitható meg (%1): %2"_s.arg(path, db.lastError().text())};
    QSqlQuery pragma(db);
    pragma.exec(u"PRAGMA journal_mode=WAL"_s);
    pragma.exec(u"PRAGMA synchronous=NORMAL"_s);
    if (!createSchema())
        return bq::Error{u"Az adatbázis szerkezete nem hozható létre: %1"_s.arg(db.lastError().text())};
    return {};
}

bool SimStore::createSchema()
{
    QSqlDatabase db = database();
    // All schema statements and the seeding run in one transaction; an early return leaves it
    // uncommitted, so the Transaction destructor rolls back.
    Transaction transaction(*this);
    QSqlQuery query(db);
    for (const char* statement : Schema) {
        if (!query.exec(QString::fromLatin1(statement)))
            return false;
    }
    // Seeds the listings sequence with FirstProductCode - 1 only when no entry exists, so the
    // first listing gets product_id 4000000 and reopening never resets the counter.
    query.prepare(u"INSERT INTO sqlite_sequence(name, seq) SELECT 'listings', ? "
                  "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'listings')"_s);
    query.addBindValue(FirstProductCode - 1);
    if (!query.exec())
        return false;
    return transaction.commit();
}

QSqlDatabase SimStore::database() const
{
    return QSqlDatabase::database(m_connectionName);
}

bool SimStore::isEmpty() const
{
    QSqlQuery query(database());
    query.exec(u"SELECT COUNT(*) FROM users"_s);
    // Counts as empty when there are no users or the query returns no row.
    return !query.next() || query.value(0).toInt() == 0;
}

// m_outermost is true only for the scope that raised the depth from 0, and nested scopes share its
// transaction. createSchema's Transaction goes from 0 to 1 and begins; one opened inside it goes
// from 1 to 2 and begins nothing.
SimStore::Transaction::Transaction(SimStore& store) : m_store(store), m_outermost(store.m_transactionDepth++ == 0)
{
    if (m_outermost)
        m_store.database().transaction();
}

SimStore::Transaction::~Transaction()
{
    // Only an outermost scope without a successful commit rolls back, so a nested scope that never
    // committed cannot undo the outer work.
    --m_store.m_transactionDepth;
    if (m_outermost && !m_done)
        m_store.database().rollback();
}

bool SimStore::Transaction::commit()
{
    // A nested commit only reports true, and the real commit happens in the outermost scope; if
    // that fails, m_done stays false and the destructor rolls back.
    m_done = !m_outermost || m_store.database().commit();
    return m_done;
}

QString SimStore::setting(const QString& key, const QString& fallback) const
{
    QSqlQuery query(database());
    query.prepare(u"SELECT value FROM settings WHERE key = ?"_s);
    query.addBindValue(key);
    // The fallback covers both a missing key and a failed query.
    if (query.exec() && query.next())
        return query.value(0).toString();
    return fallback;
}

void SimStore::setSetting(const QString& key, const QString& value)
{
    QSqlQuery query(database());
    // INSERT OR REPLACE overwrites the value of an existing key; the result of exec is not
    // reported to the caller.
    query.prepare(u"INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"_s);
    query.addBindValue(key);
    query.addBindValue(value);
    query.exec();
}

std::optional<SimUser> SimStore::userByLogin(const QString& login) const
{
    QSqlQuery query(database());
    query.prepare(u"SELECT id, login, password_md5, feature, disabled FROM users WHERE login = ?"_s);
    query.addBindValue(login);
    // The login must match exactly under SQLite's default case-sensitive comparison; any nonzero
    // disabled value marks the user disabled.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return SimUser{query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(), query.value(3).toInt(),
                   query.value(4).toInt() != 0};
}

bq::categoryresultlist SimStore::categories() const
{
    bq::categoryresultlist result;
    // positions maps each category id to its index in result, so the second query can attach
    // property ids without a search.
    QHash<qint32, qsizetype> positions;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.exec(u"SELECT id, parent_id, description FROM categories ORDER BY position, id"_s);
    while (query.next()) {
        positions.insert(query.value(0).toInt(), result.size());
        result.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(), {}});
    }
    query.exec(u"SELECT category_id, property_id FROM category_properties ORDER BY category_id, position"_s);
    while (query.next()) {
        const auto at = positions.constFind(query.value(0).toInt());
        // Links for category ids not in the table are skipped; the rest are appended in each
        // category's position order.
        if (at != positions.constEnd())
            result[*at].csp_ids.append(bq::csp_ids{query.value(1).toInt()});
    }
    return result;
}

bq::catspecpropresultlist SimStore::properties() const
{
    bq::catspecpropresultlist result;
    QHash<qint32, qsizetype> positions;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.exec(u"SELECT id, description, type, feature FROM properties ORDER BY id"_s);
    while (query.next()) {
        // Uses the same two-pass pattern as categories: options are attached to their property in
        // position order, and options of unknown properties are dropped.
        positions.insert(query.value(0).toInt(), result.size());
        result.append(
            {query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toInt(), {}});
    }
    query.exec(u"SELECT property_id, option_id, name FROM property_options ORDER BY property_id, position"_s);
    while (query.next()) {
        const auto at = positions.constFind(query.value(0).toInt());
        if (at != positions.constEnd())
            result[*at].val_desc.append({query.value(1).toInt(), query.value(2).toString()});
    }
    return result;
}

namespace {

bq::itemlist Items(const QSqlDatabase& db, const QString& table)
{
    bq::itemlist items;
    QSqlQuery query(db);
    // table is concatenated, not bound, and is only ever "countries" or "regions" here. With id as
    // INTEGER PRIMARY KEY, rowid equals id, so items come in id order.
    query.exec(u"SELECT id, name FROM "_s + table + u" ORDER BY rowid"_s);
    while (query.next())
        items.append({query.value(0).toInt(), query.value(1).toString()});
    return items;
}

bool Exists(const QSqlDatabase& db, const QString& statement, qint32 id)
{
    QSqlQuery query(db);
    query.prepare(statement);
    query.addBindValue(id);
    // True when the statement returns at least one row; a failed query counts as absent.
    return query.exec() && query.next();
}

} // namespace

bq::itemlist SimStore::countries() const
{
    return Items(database(), u"countries"_s);
}

bq::itemlist SimStore::regions() const
{
    return Items(database(), u"regions"_s);
}

bool SimStore::isSelectableCategory(qint32 categoryId) const
{
    QSqlQuery query(database());
    // Only a leaf is selectable: the category must exist and no category may name it as parent. If
    // 10 has a child 11, 10 is refused and 11 accepted while it has no children.
    query.prepare(u"SELECT 1 FROM categories WHERE id = ? AND NOT EXISTS "
                  "(SELECT 1 FROM categories c WHERE c.parent_id = ?)"_s);
    query.addBindValue(categoryId);
    query.addBindValue(categoryId);
    return query.exec() && query.next();
}

QList<qint32> SimStore::mandatoryProperties(qint32 categoryId) const
{
    QList<qint32> ids;
    QSqlQuery query(database());
    // A property is mandatory when its feature is 1; ids come in the category's display order.
    query.prepare(u"SELECT p.id FROM category_properties cp JOIN properties p ON p.id = cp.property_id "
                  "WHERE cp.category_id = ? AND p.feature = 1 ORDER BY cp.position"_s);
    query.addBindValue(categoryId);
    query.exec();
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

bool SimStore::countryExists(qint32 id) const
{
    return Exists(database(), u"SELECT 1 FROM countries WHERE id = ?"_s, id);
}

bool SimStore::regionExists(qint32 id) const
{
    return Exists(database(), u"SELECT 1 FROM regions WHERE id = ?"_s, id);
}

qint64 SimStore::categoryCount() const
{
    QSqlQuery query(database());
    query.exec(u"SELECT COUNT(*) FROM categories"_s);
    // Gives 0 when the query yields no row.
    return query.next() ? query.value(0).toLongLong() : 0;
}

bq::deliverytemplatelist SimStore::deliveryTemplates(qint32 userId) const
{
    bq::deliverytemplatelist templates;
    QSqlQuery query(database());
    // Only the given user's templates are read, in id order.
    query.prepare(u"SELECT id, name, description FROM delivery_templates WHERE user_id = ? ORDER BY id"_s);
    query.addBindValue(userId);
    query.exec();
    while (query.next()) {
        bq::deliverytemplate entry;
        entry.delivery_template_id = query.value(0).toInt();
        entry.delivery_template_name = query.value(1).toString();
        entry.delivery_template_description = query.value(2).toString();
        templates.append(entry);
    }
    QSqlQuery ways(database());
    ways.prepare(u"SELECT "_s + ColumnList(DeliveryColumns())
                 + u" FROM delivery_ways WHERE template_id = ? ORDER BY id"_s);
    // One prepared statement runs once per template with that template's id, and each returned row
    // is read from column 0 into a new entry appended to that template's list.
    for (bq::deliverytemplate& entry : templates) {
        ways.addBindValue(entry.delivery_template_id);
        ways.exec();
        while (ways.next())
            ReadColumns(ways, 0, DeliveryColumns(), &entry.list.emplace_back());
    }
    return templates;
}

bool SimStore::ownsDeliveryTemplate(qint32 userId, qint32 templateId) const
{
    QSqlQuery query(database());
    // Both id and owner must match, so another seller's template id counts as not owned.
    query.prepare(u"SELECT 1 FROM delivery_templates WHERE id = ? AND user_id = ?"_s);
    query.addBindValue(templateId);
    query.addBindValue(userId);
    return query.exec() && query.next();
}

std::optional<qint32> SimStore::insertListing(qint32 userId, const bq::marlioproduct& product, ListingState state,
                                              qint64 startTime)
{
    // A failure at any step returns before commit, so the Transaction rolls back the listing row
    // together with any pictures or properties already inserted.
    Transaction transaction(*this);
    QSqlQuery query(database());
    const QString columns = ColumnList(ListingColumns());
    // Four fixed placeholders for user_id, state, start_time and tmpid, then one per listing
    // column; with 20 columns the statement has 24.
    QString placeholders = u"?, ?, ?, ?"_s;
    for (qsizetype i = 0; i < ListingColumns().size(); ++i)
        placeholders += u", ?"_s;
    query.prepare(u"INSERT INTO listings(user_id, state, start_time, tmpid, "_s + columns + u") VALUES("_s
                  + placeholders + u')');
    query.addBindValue(userId);
    query.addBindValue(static_cast<int>(state));
    query.addBindValue(startTime);
    // The client's product_id goes into tmpid, while the stored product_id comes from the
    // autoincrement sequence.
    query.addBindValue(product.product_id);
    BindColumns(query, ListingColumns(), &product);
    if (!query.exec())
        return std::nullopt;
    // lastInsertId is the new listing's product_id.
    const qint32 productId = query.lastInsertId().toInt();

    QSqlQuery picture(database());
    picture.prepare(u"INSERT INTO listing_pictures(product_id, position, picid, data) VALUES(?, ?, ?, ?)"_s);
    const bq::Array_Of_marlioimage images = product.product_image.value_or(bq::Array_Of_marlioimage{});
    for (qsizetype i = 0; i < images.size(); ++i) {
        picture.addBindValue(productId);
        // Picture positions are 1-based in array order and are what picture() and the picture
        // address use, with picid kept alongside; property positions below start at 0.
        picture.addBindValue(static_cast<int>(i) + 1);
        picture.addBindValue(images.at(i).picid);
        picture.addBindValue(images.at(i).pic);
        if (!picture.exec())
            return std::nullopt;
    }
    QSqlQuery property(database());
    property.prepare(u"INSERT INTO listing_properties(product_id, position, csp_id, value) VALUES(?, ?, ?, ?)"_s);
    for (qsizetype i = 0; i < product.product_csp.size(); ++i) {
        property.addBindValue(productId);
        property.addBindValue(static_cast<int>(i));
        property.addBindValue(product.product_csp.at(i).csp_id);
        property.addBindValue(product.product_csp.at(i).csp_value);
        if (!property.exec())
            return std::nullopt;
    }
    if (!transaction.commit())
        return std::nullopt;
    return productId;
}

qint64 SimStore::countListings(const ListingFilter& filter) const
{
    QSqlQuery query(database());
    query.prepare(u"SELECT COUNT(*) FROM listings WHERE "_s + ListingCondition(filter));
    BindListingFilter(query, filter);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

std::optional<bq::marlioproduct> SimStore::nextListing(const ListingFilter& filter, qint32 cursor) const
{
    QSqlQuery query(database());
    // Takes the first matching listing above the cursor in product_id order, so cursor 0 returns
    // the seller's lowest match; product_id is column 0, so the other columns are read from 1.
    query.prepare(u"SELECT product_id, "_s + ColumnList(ListingColumns()) + u" FROM listings WHERE "_s
                  + ListingCondition(filter) + u" AND product_id > :cursor ORDER BY product_id LIMIT 1"_s);
    BindListingFilter(query, filter);
    query.bindValue(u":cursor"_s, cursor);
    if (!query.exec() || !query.next())
        return std::nullopt;
    bq::marlioproduct product;
    product.product_id = query.value(0).toInt();
    ReadColumns(query, 1, ListingColumns(), &product);

    QSqlQuery pictures(database());
    pictures.prepare(u"SELECT position, picid FROM listing_pictures WHERE product_id = ? ORDER BY position"_s);
    pictures.addBindValue(product.product_id);
    pictures.exec();
    // The list is set even when there are no pictures, so callers can dereference it; picture data
    // stays empty and picurl holds the position as text.
    product.product_image.emplace();
    while (pictures.next())
        product.product_image->append({pictures.value(1).toInt(), {}, QString::number(pictures.value(0).toInt())});

    QSqlQuery properties(database());
    properties.prepare(u"SELECT csp_id, value FROM listing_properties WHERE product_id = ? ORDER BY position"_s);
    properties.addBindValue(product.product_id);
    properties.exec();
    while (properties.next())
        product.product_csp.append({properties.value(0).toInt(), properties.value(1).toString()});
    return product;
}

qint64 SimStore::listingCount(qint32 userId) const
{
    QSqlQuery query(database());
    // Counts every listing of the user, whatever its state or start time.
    query.prepare(u"SELECT COUNT(*) FROM listings WHERE user_id = ?"_s);
    query.addBindValue(userId);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

QList<SimListingLine> SimStore::listingLines(qint32 userId) const
{
    QSqlQuery query(database());
    // tmpid is the client's own id, stored at upload.
    query.prepare(u"SELECT product_id, tmpid, product_title FROM listings WHERE user_id = ? ORDER BY product_id"_s);
    query.addBindValue(userId);
    QList<SimListingLine> lines;
    if (!query.exec())
        return lines;
    while (query.next())
        lines.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString()});
    return lines;
}

QByteArray SimStore::picture(qint32 productId, qint32 position) const
{
    QSqlQuery query(database());
    query.prepare(u"SELECT data FROM listing_pictures WHERE product_id = ? AND position = ?"_s);
    query.addBindValue(productId);
    query.addBindValue(position);
    // An empty array when no picture has that product and position.
    return query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
}

bool SimStore::insertSoldItem(qint32 sellerId, const bq::soldproduct& item, qint64 endTime)
{
    QSqlQuery query(database());
    // Two fixed placeholders for seller_id and end_time, then one per sold column; this insert
    // opens no Transaction.
    QString placeholders = u"?, ?"_s;
    for (qsizetype i = 0; i < SoldColumns().size(); ++i)
        placeholders += u", ?"_s;
    query.prepare(u"INSERT INTO sold_items(seller_id, end_time, "_s + ColumnList(SoldColumns()) + u") VALUES("_s
                  + placeholders + u')');
    query.addBindValue(sellerId);
    query.addBindValue(endTime);
    BindColumns(query, SoldColumns(), &item);
    return query.exec();
}

qint64 SimStore::countSold(qint32 sellerId, qint64 endedFrom) const
{
    QSqlQuery query(database());
    // Counts items with end_time at or after endedFrom, so 0 counts every item whose end time is
    // not negative.
    query.prepare(u"SELECT COUNT(*) FROM sold_items WHERE seller_id = ? AND end_time >= ?"_s);
    query.addBindValue(sellerId);
    query.addBindValue(endedFrom);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

std::optional<std::pair<bq::soldproduct, qint64>> SimStore::nextSold(qint32 sellerId, qint64 endedFrom,
                                                                     qint32 cursor) const
{
    QSqlQuery query(database());
    // Paged by product_id like nextListing; end_time is column 0 and becomes the pair's second
    // member, and the item's fields are read from column 1.
    query.prepare(u"SELECT end_time, "_s + ColumnList(SoldColumns())
                  + u" FROM sold_items WHERE seller_id = ? AND end_time >= ? AND product_id > ?"
                    " ORDER BY product_id LIMIT 1"_s);
    query.addBindValue(sellerId);
    query.addBindValue(endedFrom);
    query.addBindValue(cursor);
    if (!query.exec() || !query.next())
        return std::nullopt;
    bq::soldproduct item;
    ReadColumns(query, 1, SoldColumns(), &item);
    return std::pair{item, query.value(0).toLongLong()};
}

qint64 SimStore::soldCount(qint32 sellerId) const
{
    // Counts all of the seller's sold items with end_time from 0.
    return countSold(sellerId, 0);
}

} // namespace sim
