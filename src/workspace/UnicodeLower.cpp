#include "workspace/UnicodeLower.h"

#include "core/SqliteHandle.h"
#include "core/TextHelpers.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <sqlite3.h>

namespace bq {

namespace {

// Lowers UTF-8 text one character at a time, straight from bytes to bytes: a search runs this
// over every description of the list, so it avoids building strings. Bytes that are not valid
// UTF-8 are kept as they are.
QByteArray lowerUtf8(const unsigned char* text, int size)
{
    QByteArray out;
    out.reserve(size);
    for (int i = 0; i < size;) {
        const unsigned char lead = text[i];
        if (lead < 0x80) {
            out.append(static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead));
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
        bool valid = length > 1 && i + length <= size;
        for (int k = 1; valid && k < length; ++k) {
            valid = (text[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (text[i + k] & 0x3F);
        }
        if (!valid) {
            out.append(static_cast<char>(lead));
            ++i;
            continue;
        }
        AppendUtf8(out, QChar::toLower(code));
        i += length;
    }
    return out;
}

void unicodeLower(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    const int size = sqlite3_value_bytes(arguments[0]);
    const QByteArray lowered = lowerUtf8(text, size);
    sqlite3_result_text(context, lowered.constData(), static_cast<int>(lowered.size()), SQLITE_TRANSIENT);
}

} // namespace

void InstallUnicodeLower(const QSqlDatabase& db)
{
    if (sqlite3* handle = SqliteHandle(db)) {
        // Fails harmlessly (busy) while a statement of the connection is still running; the
        // function is installed by then from an earlier call.
        sqlite3_create_function_v2(handle, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &unicodeLower,
                                   nullptr, nullptr, nullptr);
    }
}

} // namespace bq
