/*
 * Creates empty SQLite databases from SQL schema files in the program's resources and keeps the
 * three shipped copies in the install folder present and current. schemaStatements splits a schema
 * into statements, and runSchema executes them on a connection of its own after setting the page
 * size. CreateEmptyDatabase runs that on a side file and renames it into place.
 * EnsureShippedDatabases reads each shipped file's page size from its header to tell an earlier
 * version, and SchemaIndexStatement hands one index definition of a schema to other code.
 */
#include "core/EmptyDatabases.h"

#include "core/AppFolders.h"
#include "core/ListingCodes.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString schemaResource(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Listings:
        return u":/schema/listings.sql"_s;
    case DatabaseKind::Sold:
        return u":/schema/sold.sql"_s;
    case DatabaseKind::Templates:
        return u":/schema/templates.sql"_s;
    }
    return {};
}

// Non-empty lines that do not start with "--" are joined until one ends in ';', so a statement may
// span lines. Text after the last ';' is not returned, and an unreadable resource yields no
// statements.
QStringList schemaStatements(DatabaseKind kind)
{
    QFile file(schemaResource(kind));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList statements;
    QString current;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u"--"))
            continue;
        current += line + u' ';
        if (line.endsWith(u';')) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    return statements;
}

Status runSchema(const QString& path, DatabaseKind kind)
{
    // The path in the connection name gives schema runs on different files distinct entries in
    // Qt's named-connection list.
    const QString connection = u"bq-schema-"_s + path;
    Status result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            result = Error{db.lastError().text()};
        } else {
            QSqlQuery query(db);
            QStringList statements = schemaStatements(kind);
            // Before the first table, or the engine keeps its default.
            statements.prepend(u"PRAGMA page_size = "_s + QString::number(PageSizeOf(kind)));
            for (const QString& statement : std::as_const(statements)) {
                if (!query.exec(statement)) {
                    result = Error{query.lastError().text()};
                    break;
                }
            }
            // The query is released and the inner scope destroys the QSqlDatabase copy before
            // removeDatabase, which Qt expects so that no handle still uses the connection.
            query = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace

QString MainTableOf(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Listings:
        return ListingsTable;
    case DatabaseKind::Sold:
        return SoldTable;
    case DatabaseKind::Templates:
        return TemplatesTable;
    }
    return {};
}

Status CreateEmptyDatabase(const QString& path, DatabaseKind kind)
{
    // Building in "path.part" and renaming means `path` never holds a half-made database; a
    // leftover .part from an earlier failure is removed first.
    const QString partial = path + u".part"_s;
    QFile::remove(partial);
    if (Status made = runSchema(partial, kind); !made) {
        QFile::remove(partial);
        return made;
    }
    std::error_code failure;
    std::filesystem::rename(partial.toStdString(), path.toStdString(), failure);
    if (failure) {
        QFile::remove(partial);
        return Error{u"Az adatbázis nem hozható létre: "_s + path};
    }
    return {};
}

QString SchemaIndexStatement(DatabaseKind kind, QLatin1StringView name)
{
    const QString prefix = u"CREATE INDEX "_s + name + u' ';
    for (const QString& statement : schemaStatements(kind)) {
        if (statement.startsWith(prefix))
            return statement;
    }
    return {};
}

int PageSizeOf(DatabaseKind kind)
{
    return kind == DatabaseKind::Listings ? 8192 : 4096;
}

namespace {

// The page size a database file's header gives, or 0 when the header cannot be read.
int pageSizeInHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(18);
    if (header.size() < 18 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return 0;
    // Bytes 16 and 17 of an SQLite header hold the page size, big-endian: 0x20 0x00 gives 8192.
    // The value 1 stands for 65536, which two bytes cannot hold.
    const int size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    return size == 1 ? 65536 : size;
}

// A shipped file is laid again only when it is readable and of an earlier version.
bool isOfAnEarlierVersion(const QString& path, DatabaseKind kind)
{
    const int pageSize = pageSizeInHeader(path);
    return pageSize != 0 && pageSize != PageSizeOf(kind);
}

} // namespace

Status EnsureShippedDatabases(const AppFolders& folders)
{
    if (!QDir().mkpath(folders.installDir()))
        return Error{u"A telepítési mappa nem hozható létre: "_s + folders.installDir()};
    const struct {
        QString path;
        DatabaseKind kind;
    } shipped[] = {
        {folders.shippedListingsFile(), DatabaseKind::Listings},
        {folders.shippedSoldFile(), DatabaseKind::Sold},
        {folders.shippedTemplatesFile(), DatabaseKind::Templates},
    };
    for (const auto& file : shipped) {
        // A missing file is made, and so is a readable one whose page size differs from
        // PageSizeOf(kind). For example, a listings file with 4096-byte pages is replaced by one
        // with 8192.
        if (QFile::exists(file.path) && !isOfAnEarlierVersion(file.path, file.kind))
            continue;
        // The first failure ends the loop; files already laid stay in place.
        if (Status made = CreateEmptyDatabase(file.path, file.kind); !made)
            return made;
    }
    return {};
}

} // namespace bq
