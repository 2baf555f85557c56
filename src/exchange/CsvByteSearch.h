#pragma once

#include <cstdint>
#include <cstring>

namespace bq {

// The first of `from` … `end` that is one of `Bytes`, or `end`. Looks at eight bytes at a time:
// the bytes sought are rare in a record, so most words hold none of them.
template <char... Bytes> const char* FindFirstOf(const char* from, const char* end)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto holdsZeroByte = [](std::uint64_t word) { return ((word - ones) & ~word & highs) != 0; };
    while (end - from >= 8) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        if ((holdsZeroByte(word ^ (ones * static_cast<unsigned char>(Bytes))) || ...))
            break;
        from += 8;
    }
    for (; from < end; ++from) {
        if (((*from == Bytes) || ...))
            return from;
    }
    return end;
}

} // namespace bq
