#include "core/SqliteWriteStatement.h"

#include "core/SqliteHandle.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

bool holdsSurrogate(QStringView text)
{
    // Four units at a time: a unit is a surrogate when its top five bits are 11011.
    constexpr std::uint64_t topBits = 0xF800F800F800F800ULL;
    constexpr std::uint64_t surrogates = 0xD800D800D800D800ULL;
    constexpr std::uint64_t ones = 0x0001000100010001ULL;
    constexpr std::uint64_t highs = 0x8000800080008000ULL;
    const char16_t* units = text.utf16();
    qsizetype i = 0;
    for (std::uint64_t word; i + 4 <= text.size(); i += 4) {
        std::memcpy(&word, units + i, sizeof word);
        const std::uint64_t differs = (word & topBits) ^ surrogates;
        if (((differs - ones) & ~differs & highs) != 0)
            return true;
    }
    for (; i < text.size(); ++i) {
        if ((units[i] & 0xF800) == 0xD800)
            return true;
    }
    return false;
}

} // namespace

SqliteWriteStatement::SqliteWriteStatement(const QSqlDatabase& db, const QString& sql)
    : m_handle(SqliteHandle(db)), m_encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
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
    if (!m_statement || m_bindResult != SQLITE_OK)
        return;
    // SQLite would turn UTF-16 into UTF-8 itself, more slowly. It reads an unpaired surrogate its
    // own way and takes a leading U+FEFF or U+FFFE for a byte-order mark, so such texts are left
    // to it.
    const bool startsWithMark = text.startsWith(QChar(0xFEFF)) || text.startsWith(QChar(0xFFFE));
    if (startsWithMark || holdsSurrogate(text)) {
        m_bindResult = sqlite3_bind_text16(m_statement, position + 1, text.utf16(),
                                           static_cast<int>(text.size() * sizeof(char16_t)), SQLITE_STATIC);
        return;
    }
    if (m_utf8.size() <= position)
        m_utf8.resize(position + 1);
    QByteArray& utf8 = m_utf8[position];
    utf8.resize(m_encoder.requiredSpace(text.size()));
    utf8.truncate(m_encoder.appendToBuffer(utf8.data(), text) - utf8.constData());
    m_bindResult
        = sqlite3_bind_text(m_statement, position + 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_STATIC);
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
