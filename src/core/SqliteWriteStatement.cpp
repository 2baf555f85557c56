#include "core/SqliteWriteStatement.h"

#include "core/SqliteHandle.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace bq {

SqliteWriteStatement::SqliteWriteStatement(const QSqlDatabase& db, const QString& sql) : m_handle(SqliteHandle(db))
{
    if (!m_handle) {
        m_prepareError = u"Az adatbázis nincs megnyitva."_s;
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_handle, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr)
        != SQLITE_OK) {
        // The connection's message names what was wrong (a missing table, a bad column).
        m_prepareError = QString::fromUtf8(sqlite3_errmsg(m_handle));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteWriteStatement::~SqliteWriteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteWriteStatement::bind(int position, qint64 value)
{
    if (m_statement && m_bindResult == SQLITE_OK)
        m_bindResult = sqlite3_bind_int64(m_statement, position + 1, value);
}

void SqliteWriteStatement::bind(int position, const QString& text)
{
    if (text.isNull()) {
        bindNull(position);
        return;
    }
    if (m_statement && m_bindResult == SQLITE_OK)
        m_bindResult = sqlite3_bind_text16(m_statement, position + 1, text.utf16(),
                                           static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_STATIC);
}

void SqliteWriteStatement::bindNull(int position)
{
    if (m_statement && m_bindResult == SQLITE_OK)
        m_bindResult = sqlite3_bind_null(m_statement, position + 1);
}

Result<qint64> SqliteWriteStatement::run()
{
    if (!m_statement)
        return Error{m_prepareError};
    const int bound = m_bindResult;
    const int stepped = bound == SQLITE_OK ? sqlite3_step(m_statement) : bound;
    const bool done = stepped == SQLITE_DONE || stepped == SQLITE_ROW;
    const Result<qint64> outcome = done ? Result<qint64>(static_cast<qint64>(sqlite3_last_insert_rowid(m_handle)))
                                        : Result<qint64>(Error{QString::fromUtf8(sqlite3_errmsg(m_handle))});
    // Reset keeps the statement for the next run; its bound texts are let go.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_bindResult = SQLITE_OK;
    return outcome;
}

} // namespace bq
