#pragma once

#include "core/Result.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace bq {

// One statement run straight on the SQLite handle of a connection, for reads of many rows:
// the values come out as numbers and UTF-8 bytes without a QVariant or QString per cell.
class SqliteStatement final {
public:
    // Prepares `sql` and binds `values` to its `?` placeholders in order.
    SqliteStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
    // The same on the handle itself, for a thread that works on the connection while its owner
    // waits.
    SqliteStatement(sqlite3* handle, const QString& sql, const QVariantList& values = {});
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Steps to the next row; false at the end and on a failure (then status() tells why).
    bool next();
    Status status() const;

    qint64 integer(int column) const;
    // The UTF-8 text of a column; empty for NULL. Valid until the next step.
    QByteArrayView text(int column) const;
    bool isNull(int column) const;

private:
    void fail();

    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_error;
};

} // namespace bq
