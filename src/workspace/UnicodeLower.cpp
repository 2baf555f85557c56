#include "workspace/UnicodeLower.h"

#include "core/SqliteHandle.h"
#include "workspace/LoweredPartSearch.h"
#include "workspace/Utf8Lower.h"

#include <QByteArray>

#include <sqlite3.h>

#include <optional>
#include <string_view>

namespace bq {

namespace {

// What lower_contains() keeps between the rows of a statement: the part prepared for searching,
// and the buffer a text is lowered into when it must be lowered whole.
struct LowerContainsState {
    LoweredPartSearch search;
    QByteArray lowered;
};

void unicodeLower(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    const int size = sqlite3_value_bytes(arguments[0]);
    QByteArray lowered;
    LowerUtf8(text, size, lowered);
    sqlite3_result_text(context, lowered.constData(), static_cast<int>(lowered.size()), SQLITE_TRANSIENT);
}

// lower_contains(text, part): whether `part` occurs in the lowered text, a missing text counting
// as empty; the same as lower(ifnull(text, '')) LIKE '%' || part || '%' for a part without "%"
// and "_", without a new text and a pattern match per row. Where the text is lowered whole, it
// goes into one buffer that the connection's statements reuse.
void lowerContains(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* part = sqlite3_value_text(arguments[1]);
    const int partSize = sqlite3_value_bytes(arguments[1]);
    if (!part) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = sqlite3_value_text(arguments[0]);
    const int size = text ? sqlite3_value_bytes(arguments[0]) : 0;
    const std::string_view needle(reinterpret_cast<const char*>(part), static_cast<size_t>(partSize));
    auto* state = static_cast<LowerContainsState*>(sqlite3_user_data(context));
    state->search.setPart(needle);
    if (const std::optional<bool> found = state->search.foundIn(text, size)) {
        sqlite3_result_int(context, *found ? 1 : 0);
        return;
    }
    LowerUtf8(text, size, state->lowered);
    const std::string_view haystack(state->lowered.constData(), static_cast<size_t>(state->lowered.size()));
    sqlite3_result_int(context, haystack.find(needle) != std::string_view::npos ? 1 : 0);
}

void deleteState(void* state)
{
    delete static_cast<LowerContainsState*>(state);
}

} // namespace

void InstallUnicodeLower(const QSqlDatabase& db)
{
    if (sqlite3* handle = SqliteHandle(db)) {
        // Fails harmlessly (busy) while a statement of the connection is still running; the
        // function is installed by then from an earlier call.
        sqlite3_create_function_v2(handle, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &unicodeLower,
                                   nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(handle, "lower_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   new LowerContainsState, &lowerContains, nullptr, nullptr, &deleteState);
    }
}

} // namespace bq
