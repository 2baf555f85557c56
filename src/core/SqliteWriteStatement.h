#pragma once

#include "core/Result.h"

#include <QString>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace bq {

// One writing statement prepared once on the SQLite handle of a connection and run many times,
// for work on many rows inside one transaction of the caller. Values are bound as Qt's SQLite
// driver binds them (a null text as NULL, other texts as UTF-16), without a QVariant each.
class SqliteWriteStatement final {
public:
    SqliteWriteStatement(const QSqlDatabase& db, const QString& sql);
    ~SqliteWriteStatement();
    SqliteWriteStatement(const SqliteWriteStatement&) = delete;
    SqliteWriteStatement& operator=(const SqliteWriteStatement&) = delete;

    // Binds the `?` placeholder at `position` (from 0). A text is not copied: it must stay as it
    // is until run().
    void bind(int position, qint64 value);
    void bind(int position, const QString& text);
    void bindNull(int position);

    // Runs the statement with the values bound; the key of the row inserted (for an INSERT).
    Result<qint64> run();

private:
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_prepareError;
    int m_bindResult = 0;
};

} // namespace bq
