/*
 * Reads and writes the rows of `sablontable` that belong to one user; the marker columns `Default`
 * and `loaded` hold "i" or "n". Every statement goes through run, which binds the values to the
 * "?" placeholders in order, and a failure becomes an Error carrying the driver's text.
 * MakeDefault and MarkLoaded first clear a marker on all of the user's rows and then set it on one
 * row, inside a transaction. Insert adds rows with neither marker set.
 */
#include "editor/templates/TemplateStore.h"

#include "core/ScopedTransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const auto Yes = u"i"_s;
const auto No = u"n"_s;

Error queryError(const QSqlQuery& query)
{
    return Error{u"Adatbázis hiba: "_s + query.lastError().text()};
}

bool run(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

TemplateEntry entryOf(const QSqlQuery& query)
{
    // The column order must match the SELECTs in List and firstEntry: ID, name, then the `Default`
    // marker, which is true only for "i".
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString() == Yes};
}

} // namespace

TemplateStore::TemplateStore(QSqlDatabase database, int userId) : m_database(std::move(database)), m_userId(userId) { }

Status TemplateStore::execute(const QString& statement, const QVariantList& values) const
{
    QSqlQuery query(m_database);
    return run(query, statement, values) ? Status() : Status(queryError(query));
}

Result<QList<TemplateEntry>> TemplateStore::List() const
{
    QSqlQuery query(m_database);
    if (!run(query, u"SELECT ID, sablonName, \"Default\" FROM sablontable WHERE UserId = ? ORDER BY sablonName, ID"_s,
             {m_userId}))
        return queryError(query);
    QList<TemplateEntry> entries;
    while (query.next())
        entries.append(entryOf(query));
    return entries;
}

// `condition` is pasted into the SQL text and must hold exactly one "?", which takes `value` after
// the user id; the callers below pass fixed conditions only. When several rows match, the lowest
// ID wins.
Result<std::optional<TemplateEntry>> TemplateStore::firstEntry(const QString& condition, const QVariant& value) const
{
    QSqlQuery query(m_database);
    if (!run(query,
             u"SELECT ID, sablonName, \"Default\" FROM sablontable WHERE UserId = ? AND "_s + condition
                 + u" ORDER BY ID LIMIT 1"_s,
             {m_userId, value}))
        return queryError(query);
    if (!query.next())
        return std::optional<TemplateEntry>();
    return std::optional<TemplateEntry>(entryOf(query));
}

Result<std::optional<TemplateEntry>> TemplateStore::Find(const QString& name) const
{
    return firstEntry(u"sablonName = ?"_s, name);
}

Result<std::optional<TemplateEntry>> TemplateStore::Entry(qint64 id) const
{
    return firstEntry(u"ID = ?"_s, id);
}

Result<std::optional<TemplateEntry>> TemplateStore::DefaultTemplate() const
{
    return firstEntry(u"\"Default\" = ?"_s, Yes);
}

Result<bool> TemplateStore::NameTaken(const QString& name) const
{
    const Result<std::optional<TemplateEntry>> found = Find(name);
    if (!found)
        return found.error();
    return found->has_value();
}

Result<qint64> TemplateStore::Count() const
{
    QSqlQuery query(m_database);
    // A query that returns no row is reported as an error too.
    if (!run(query, u"SELECT COUNT(ID) FROM sablontable WHERE UserId = ?"_s, {m_userId}) || !query.next())
        return queryError(query);
    return query.value(0).toLongLong();
}

Result<qint64> TemplateStore::Insert(const QString& name, const StoredTemplate& stored) const
{
    QSqlQuery query(m_database);
    if (!run(query,
             u"INSERT INTO sablontable (UserId, sablonName, \"Default\", SablonDesc, loaded, ProductDesc) "
             "VALUES (?, ?, ?, ?, ?, ?)"_s,
             {m_userId, name, No, stored.fieldString, No, stored.storedDescription}))
        return queryError(query);
    return query.lastInsertId().toLongLong();
}

Status TemplateStore::Rename(qint64 id, const QString& newName) const
{
    // Because the user id is in the WHERE clause, an id that belongs to another user changes
    // nothing and still returns success.
    return execute(u"UPDATE sablontable SET sablonName = ? WHERE ID = ? AND UserId = ?"_s, {newName, id, m_userId});
}

Status TemplateStore::MakeDefault(qint64 id) const
{
    ScopedTransaction transaction(m_database);
    if (!transaction.started())
        return Error{u"Adatbázis hiba: "_s + m_database.lastError().text()};
    // All of the user's rows are cleared first, so an id that matches nothing leaves the user with
    // no default.
    if (Status cleared = execute(u"UPDATE sablontable SET \"Default\" = ? WHERE UserId = ?"_s, {No, m_userId});
        !cleared)
        return cleared;
    if (Status set
        = execute(u"UPDATE sablontable SET \"Default\" = ? WHERE ID = ? AND UserId = ?"_s, {Yes, id, m_userId});
        !set)
        return set;
    if (!transaction.commit())
        return Error{u"Adatbázis hiba: "_s + m_database.lastError().text()};
    return {};
}

Status TemplateStore::Delete(qint64 id) const
{
    return execute(u"DELETE FROM sablontable WHERE ID = ? AND UserId = ?"_s, {id, m_userId});
}

Result<std::optional<StoredTemplate>> TemplateStore::Stored(qint64 id) const
{
    QSqlQuery query(m_database);
    // Scoped to the user, so another user's id reads as no template.
    if (!run(query, u"SELECT SablonDesc, ProductDesc FROM sablontable WHERE ID = ? AND UserId = ?"_s, {id, m_userId}))
        return queryError(query);
    if (!query.next())
        return std::optional<StoredTemplate>();
    return std::optional<StoredTemplate>(StoredTemplate{query.value(0).toString(), query.value(1).toString()});
}

Result<QStringList> TemplateStore::OtherFieldStrings(qint64 id) const
{
    QSqlQuery query(m_database);
    // There is no user filter because the picture folder is shared, so Delete sees every user's
    // field strings before it removes a file.
    if (!run(query, u"SELECT SablonDesc FROM sablontable WHERE ID <> ?"_s, {id}))
        return queryError(query);
    QStringList fieldStrings;
    while (query.next())
        fieldStrings.append(query.value(0).toString());
    return fieldStrings;
}

Status TemplateStore::ResetLoadedTemplate() const
{
    return execute(u"UPDATE sablontable SET loaded = ? WHERE UserId = ?"_s, {No, m_userId});
}

Status TemplateStore::MarkLoaded(qint64 id) const
{
    ScopedTransaction transaction(m_database);
    if (!transaction.started())
        return Error{u"Adatbázis hiba: "_s + m_database.lastError().text()};
    // All of the user's rows are cleared before `id` is marked, and both updates share one
    // transaction.
    if (Status reset = ResetLoadedTemplate(); !reset)
        return reset;
    if (Status marked
        = execute(u"UPDATE sablontable SET loaded = ? WHERE ID = ? AND UserId = ?"_s, {Yes, id, m_userId});
        !marked)
        return marked;
    if (!transaction.commit())
        return Error{u"Adatbázis hiba: "_s + m_database.lastError().text()};
    return {};
}

Status TemplateStore::MarkDefaultLoaded() const
{
    // The `loaded` marker of the other rows is not cleared here.
    return execute(u"UPDATE sablontable SET loaded = ? WHERE UserId = ? AND \"Default\" = ?"_s, {Yes, m_userId, Yes});
}

Result<std::optional<StoredTemplate>> TemplateStore::LoadedTemplate() const
{
    QSqlQuery query(m_database);
    // LIMIT 2 is enough to tell one loaded row from several; when two rows match, no template is
    // returned.
    if (!run(query, u"SELECT SablonDesc, ProductDesc FROM sablontable WHERE UserId = ? AND loaded = ? LIMIT 2"_s,
             {m_userId, Yes}))
        return queryError(query);
    if (!query.next())
        return std::optional<StoredTemplate>();
    StoredTemplate stored{query.value(0).toString(), query.value(1).toString()};
    if (query.next())
        return std::optional<StoredTemplate>();
    return std::optional<StoredTemplate>(std::move(stored));
}

} // namespace bq
