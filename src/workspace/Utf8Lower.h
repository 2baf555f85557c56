#pragma once

#include "core/TextHelpers.h"

#include <QByteArray>
#include <QChar>

#include <array>

namespace bq {

// The lower case of every character of one or two UTF-8 bytes (U+0000 to U+07FF: Latin with its
// accents, Greek, Cyrillic), looked up instead of asked for one by one.
inline const std::array<char32_t, 0x800>& ShortCharacterLower()
{
    static const std::array<char32_t, 0x800> table = [] {
        std::array<char32_t, 0x800> lower{};
        for (char32_t code = 0; code < lower.size(); ++code)
            lower[code] = QChar::toLower(code);
        return lower;
    }();
    return table;
}

// Lowers the character that starts at `text[i]` into `to` and returns the bytes it takes; a byte
// that does not start a valid UTF-8 character is kept as it is and takes one byte. A lowered
// character takes at most four bytes.
inline int LowerUtf8Character(const unsigned char* text, int i, int size, char*& to)
{
    const unsigned char lead = text[i];
    if (lead < 0x80) {
        *to++ = static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead);
        return 1;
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
        return 1;
    }
    const char32_t lowered = code < 0x800 ? ShortCharacterLower()[code] : QChar::toLower(code);
    if (lowered >= 0x80 && lowered < 0x800) { // most accented letters: inline
        *to++ = static_cast<char>(0xC0 | (lowered >> 6));
        *to++ = static_cast<char>(0x80 | (lowered & 0x3F));
    } else {
        to = WriteUtf8(to, lowered);
    }
    return length;
}

// Lowers UTF-8 text one character at a time, straight from bytes to bytes, into `out`: a search
// runs this over every description of the list, so it builds no strings, and runs of ASCII go
// eight bytes at a time. Bytes that are not valid UTF-8 are kept as they are.
void LowerUtf8(const unsigned char* text, int size, QByteArray& out);

} // namespace bq
