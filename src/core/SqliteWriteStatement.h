#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace bq {

// One writing statement prepared once on the SQLite handle of a connection and run many times,
// for work on many rows inside one transaction of the caller. Values are stored as Qt's SQLite
// driver stores them (a null text as NULL), without a QVariant each.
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
    QStringEncoder m_encoder;
    QList<QByteArray> m_utf8; // the texts bound, by position; kept to be filled again
};

} // namespace bq
