#include "workspace/HungarianOrder.h"

#include "core/SqliteHandle.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <cstring>
#include <sqlite3.h>
#include <unicode/ucol.h>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The Hungarian collator at secondary strength: letter case does not order, accents only
// between otherwise equal words. Opened once and used by one thread at a time: a list is made on
// one thread, and the sorter's threads work with copies of their own.
UCollator* hungarianCollator()
{
    static UCollator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open("hu_HU", &status);
        if (U_FAILURE(status))
            return static_cast<UCollator*>(nullptr);
        ucol_setStrength(opened, UCOL_SECONDARY);
        return opened;
    }();
    return collator;
}

QByteArray sortKey(const QString& text)
{
    QByteArray key;
    AppendHungarianSortKey(text, key);
    return key;
}

void hungarianKey(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QString value = QString::fromUtf8(text, sqlite3_value_bytes(arguments[0]));
    const QByteArray key = sortKey(value);
    sqlite3_result_blob(context, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool isTextColumn(const QString& field)
{
    static const QSet<QString> columns = {
        u"productname"_s,  u"subtitle"_s, u"productdesc"_s, u"comment"_s, u"mistake"_s,   u"custusername"_s,
        u"custrealname"_s, u"climail"_s,  u"cliaddress"_s,  u"status"_s,  u"actionmod"_s,
    };
    return columns.contains(field.toLower());
}

// Writes the key of `text` into `buffer` when it is shorter than `capacity`, and returns its
// length either way (without the terminating zero). Without a collator the key is the text.
qsizetype writeSortKey(const UCollator* collator, QStringView text, char* buffer, qsizetype capacity)
{
    if (!collator) {
        const QByteArray utf8 = text.toUtf8();
        if (utf8.size() < capacity)
            std::memcpy(buffer, utf8.constData(), size_t(utf8.size()));
        return utf8.size();
    }
    const int32_t needed
        = ucol_getSortKey(collator, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                          reinterpret_cast<uint8_t*>(buffer), static_cast<int32_t>(capacity));
    return needed > 0 ? needed - 1 : 0;
}

} // namespace

void AppendHungarianSortKey(QStringView text, QByteArray& out)
{
    // Most keys fit a buffer on the stack and are appended in one step.
    char local[256];
    const qsizetype length = writeSortKey(hungarianCollator(), text, local, sizeof local);
    if (length < qsizetype(sizeof local)) {
        out.append(local, length);
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + length + 1);
    out.resize(start + writeSortKey(hungarianCollator(), text, out.data() + start, length + 1));
}

HungarianCollator::HungarianCollator() : m_collator(nullptr)
{
    if (const UCollator* shared = hungarianCollator()) {
        UErrorCode status = U_ZERO_ERROR;
#if U_ICU_VERSION_MAJOR_NUM >= 71
        m_collator = ucol_clone(shared, &status);
#else
        m_collator = ucol_safeClone(shared, nullptr, nullptr, &status);
#endif
        if (U_FAILURE(status))
            m_collator = nullptr;
    }
}

HungarianCollator::~HungarianCollator()
{
    if (m_collator)
        ucol_close(m_collator);
}

bool HungarianCollator::ownCollator() const
{
    // Without the Hungarian collator at all the keys are the texts themselves.
    return m_collator || !hungarianCollator();
}

qsizetype HungarianCollator::sortKey(QStringView text, char* buffer, qsizetype capacity) const
{
    return writeSortKey(m_collator ? m_collator : hungarianCollator(), text, buffer, capacity);
}

std::optional<HungarianOrderTerm> ParseHungarianOrder(const QString& order)
{
    static const auto prefix = u"hungarian_key("_s;
    if (!order.startsWith(prefix))
        return std::nullopt;
    const qsizetype close = order.indexOf(u')', prefix.size());
    if (close < 0)
        return std::nullopt;
    HungarianOrderTerm term;
    term.column = order.mid(prefix.size(), close - prefix.size());
    const qsizetype comma = order.indexOf(u',', close);
    const QString direction = order.mid(close + 1, comma < 0 ? -1 : comma - close - 1).trimmed();
    if (!direction.isEmpty() && direction.compare(u"ASC"_s, Qt::CaseInsensitive) != 0
        && direction.compare(u"DESC"_s, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    term.descending = direction.compare(u"DESC"_s, Qt::CaseInsensitive) == 0;
    if (comma >= 0)
        term.rest = order.mid(comma + 1).trimmed();
    return term;
}

void InstallHungarianOrder(const QSqlDatabase& db)
{
    if (sqlite3* handle = SqliteHandle(db)) {
        // Fails harmlessly (busy) while a statement of the connection is still running; the
        // function is installed by then from an earlier call.
        sqlite3_create_function_v2(handle, "hungarian_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &hungarianKey, nullptr, nullptr, nullptr);
    }
}

QString HungarianOrderClause(const QString& order)
{
    const QStringList words = order.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2 || !isTextColumn(words.first()))
        return order;
    const QString direction = words.size() == 2 ? u' ' + words.at(1) : QString();
    return u"hungarian_key("_s + words.first() + u')' + direction;
}

} // namespace bq
