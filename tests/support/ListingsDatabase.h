#pragma once

#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

// A real listings (or sold-items) database file in a temporary folder, opened as the program
// opens it, with helpers to put rows in and read them back.
class ListingsDatabase {
public:
    explicit ListingsDatabase(bq::DatabaseKind kind = bq::DatabaseKind::Listings)
        : path(
            dir.filePath(kind == bq::DatabaseKind::Sold ? QStringLiteral("sold.vdb") : QStringLiteral("listings.vdb")))
    {
        created = bq::CreateEmptyDatabase(path, kind).ok() && connection.open(path).ok();
    }

    // Inserts a row of `table` with the given columns; returns its rowid (the listing's ID).
    qint64 insert(const QVariantMap& columns, const QString& table = QStringLiteral("MarlioQor"))
    {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        QSqlQuery query(connection.database());
        query.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.keys().join(u',')
                      + QStringLiteral(") VALUES (") + marks.join(u',') + u')');
        for (const QVariant& value : columns)
            query.addBindValue(value);
        if (!query.exec())
            qFatal("insert failed: %s", qPrintable(query.lastError().text()));
        return query.lastInsertId().toLongLong();
    }

    // The value of one column of the listing (or sold row) with `id`.
    QVariant value(qint64 id, const QString& column, const QString& table = QStringLiteral("MarlioQor")) const
    {
        QSqlQuery query(connection.database());
        query.prepare(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                      + QStringLiteral(" WHERE rowid = ?"));
        query.addBindValue(id);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

    qint64 count(const QString& condition = QStringLiteral("1"),
                 const QString& table = QStringLiteral("MarlioQor")) const
    {
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") + condition)
            || !query.next())
            return -1;
        return query.value(0).toLongLong();
    }

    QTemporaryDir dir;
    QString path;
    bq::DatabaseConnection connection{QStringLiteral("test")};
    bool created = false;
};
