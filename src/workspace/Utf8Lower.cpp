#include "workspace/Utf8Lower.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace bq {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

// Eight ASCII bytes with A to Z lowered, all in one word.
std::uint64_t lowerAsciiWord(std::uint64_t word)
{
    const std::uint64_t fromA = word + (0x80 - 'A') * kEveryByte;     // high bit: byte >= 'A'
    const std::uint64_t pastZ = word + (0x80 - 'Z' - 1) * kEveryByte; // high bit: byte > 'Z'
    return word | (((fromA ^ pastZ) & (0x80 * kEveryByte)) >> 2);
}

} // namespace

void LowerUtf8(const unsigned char* text, int size, QByteArray& out)
{
    // A lowered character takes at most half as many bytes again as the character (U+023A, two
    // bytes, lowers to U+2C65, three).
    out.resize(qsizetype(size) + size / 2 + 4);
    char* to = out.data();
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
        i += LowerUtf8Character(text, i, size, to);
    }
    out.resize(to - out.data());
}

} // namespace bq
