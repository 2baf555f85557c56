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
    const QString connection = u"bq-schema-"_s + path;
    Status result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            result = Error{db.lastError().text()};
        } else {
            QSqlQuery query(db);
            for (const QString& statement : schemaStatements(kind)) {
                if (!query.exec(statement)) {
                    result = Error{query.lastError().text()};
                    break;
                }
            }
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
        if (QFile::exists(file.path))
            continue;
        if (Status made = CreateEmptyDatabase(file.path, file.kind); !made)
            return made;
    }
    return {};
}

} // namespace bq
