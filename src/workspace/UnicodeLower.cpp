#include "workspace/UnicodeLower.h"

#include "core/SqliteHandle.h"
#include "core/TextHelpers.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bq {

namespace {

// The lower case of every character of one or two UTF-8 bytes (U+0000 to U+07FF: Latin with its
// accents, Greek, Cyrillic), looked up instead of asked for one by one.
const std::array<char32_t, 0x800>& shortCharacterLower()
{
    static const std::array<char32_t, 0x800> table = [] {
        std::array<char32_t, 0x800> lower{};
        for (char32_t code = 0; code < lower.size(); ++code)
            lower[code] = QChar::toLower(code);
        return lower;
    }();
    return table;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

// Eight ASCII bytes with A to Z lowered, all in one word.
std::uint64_t lowerAsciiWord(std::uint64_t word)
{
    const std::uint64_t fromA = word + (0x80 - 'A') * kEveryByte;     // high bit: byte >= 'A'
    const std::uint64_t pastZ = word + (0x80 - 'Z' - 1) * kEveryByte; // high bit: byte > 'Z'
    return word | (((fromA ^ pastZ) & (0x80 * kEveryByte)) >> 2);
}

// Lowers UTF-8 text one character at a time, straight from bytes to bytes, into `out`: a search
// runs this over every description of the list, so it builds no strings, and runs of ASCII go
// eight bytes at a time. Bytes that are not valid UTF-8 are kept as they are.
void lowerUtf8(const unsigned char* text, int size, QByteArray& out)
{
    // A lowered character takes at most half as many bytes again as the character (U+023A, two
    // bytes, lowers to U+2C65, three).
    out.resize(qsizetype(size) + size / 2 + 4);
    char* to = out.data();
    const std::array<char32_t, 0x800>& shortLower = shortCharacterLower();
    for (int i = 0; i < size;) {
        if (size - i >= 8) {
            // The ASCII bytes before the first other one, lowered together; the bytes written
            // past them are written again.
            std::uint64_t word;
            std::memcpy(&word, text + i, 8);
            const std::uint64_t high = word & (0x80 * kEveryByte);
            const int firstOther
                = std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high);
            const int ascii = high == 0 ? 8 : firstOther / 8;
            if (ascii > 0) {
                word = lowerAsciiWord(word & (0x7F * kEveryByte));
                std::memcpy(to, &word, 8);
                to += ascii;
                i += ascii;
                continue;
            }
        }
        const unsigned char lead = text[i];
        if (lead < 0x80) {
            *to++ = static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead);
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
            *to++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        const char32_t lowered = code < 0x800 ? shortLower[code] : QChar::toLower(code);
        if (lowered >= 0x80 && lowered < 0x800) { // most accented letters: inline
            *to++ = static_cast<char>(0xC0 | (lowered >> 6));
            *to++ = static_cast<char>(0x80 | (lowered & 0x3F));
        } else {
            to = WriteUtf8(to, lowered);
        }
        i += length;
    }
    out.resize(to - out.data());
}

void unicodeLower(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    const int size = sqlite3_value_bytes(arguments[0]);
    QByteArray lowered;
    lowerUtf8(text, size, lowered);
    sqlite3_result_text(context, lowered.constData(), static_cast<int>(lowered.size()), SQLITE_TRANSIENT);
}

// lower_contains(text, part): whether `part` occurs in the lowered text, a missing text counting
// as empty; the same as lower(ifnull(text, '')) LIKE '%' || part || '%' for a part without "%"
// and "_", without a new text and a pattern match per row. The lowered text goes into one buffer
// that the connection's statements reuse.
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
    auto* lowered = static_cast<QByteArray*>(sqlite3_user_data(context));
    lowerUtf8(text, size, *lowered);
    const std::string_view haystack(lowered->constData(), static_cast<size_t>(lowered->size()));
    const std::string_view needle(reinterpret_cast<const char*>(part), static_cast<size_t>(partSize));
    sqlite3_result_int(context, haystack.find(needle) != std::string_view::npos ? 1 : 0);
}

void deleteBuffer(void* buffer)
{
    delete static_cast<QByteArray*>(buffer);
}

} // namespace

void InstallUnicodeLower(const QSqlDatabase& db)
{
    if (sqlite3* handle = SqliteHandle(db)) {
        // Fails harmlessly (busy) while a statement of the connection is still running; the
        // function is installed by then from an earlier call.
        sqlite3_create_function_v2(handle, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &unicodeLower,
                                   nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(handle, "lower_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new QByteArray,
                                   &lowerContains, nullptr, nullptr, &deleteBuffer);
    }
}

} // namespace bq
