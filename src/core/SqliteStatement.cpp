/*
 * Wraps one prepared SQLite statement for reading rows. The constructor prepares and binds. Any
 * failure there or while stepping goes through fail(), which records the connection's message and
 * finalizes the statement, so a null m_statement marks both a finished and a failed statement.
 * status() then tells a clean end from an error. Column reads assume the row from the last next()
 * that returned true.
 */
#include "core/SqliteStatement.h"

#include "core/SqliteHandle.h"

#include <QSqlDatabase>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

int bindValue(sqlite3_stmt* statement, int position, const QVariant& value)
{
    // Null is checked first, so a null QVariant of any type becomes SQL NULL.
    if (value.isNull())
        return sqlite3_bind_null(statement, position);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        // Bool binds as 0 or 1, and UInt fits in 64 bits.
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `bytes` is destroyed at the end of
        // this block.
        return sqlite3_bind_blob64(statement, position, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        // Any other type is bound as its QString form in UTF-8.
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, position, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

} // namespace

SqliteStatement::SqliteStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
    : SqliteStatement(SqliteHandle(db), sql, values)
{
}

SqliteStatement::SqliteStatement(sqlite3* handle, const QString& sql, const QVariantList& values) : m_handle(handle)
{
    if (!handle) {
        m_error = u"Az adatbázis nincs megnyitva."_s;
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr)
        != SQLITE_OK) {
        fail();
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        // SQLite counts placeholders from 1, so values.at(0) fills the first "?".
        if (bindValue(m_statement, i + 1, values.at(i)) != SQLITE_OK) {
            fail();
            return;
        }
    }
}

SqliteStatement::~SqliteStatement()
{
    // sqlite3_finalize accepts nullptr, so this also holds for a failed or finished statement.
    sqlite3_finalize(m_statement);
}

void SqliteStatement::fail()
{
    // The connection's message names what was wrong, also when the statement did not prepare.
    m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
    sqlite3_finalize(m_statement);
    // Clearing the pointer makes next() return false from then on and keeps the destructor from
    // finalizing twice.
    m_statement = nullptr;
}

bool SqliteStatement::next()
{
    if (!m_statement)
        return false;
    const int stepped = sqlite3_step(m_statement);
    if (stepped == SQLITE_ROW)
        return true;
    // Any result other than a row or done, such as SQLITE_BUSY, is recorded as an error.
    if (stepped != SQLITE_DONE) {
        fail();
    } else {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    return false;
}

Status SqliteStatement::status() const
{
    if (m_error.isEmpty())
        return {};
    return Error{m_error};
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QByteArrayView SqliteStatement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // sqlite3_column_text gives null for a NULL column; the length is read after the text, so it
    // counts UTF-8 bytes.
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

} // namespace bq
