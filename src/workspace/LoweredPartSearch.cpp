#include "workspace/LoweredPartSearch.h"

#include "workspace/Utf8Lower.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bq {

namespace {

using ByteSet = std::bitset<256>;

// The first byte of the UTF-8 form WriteUtf8 gives a character.
unsigned char firstUtf8Byte(char32_t code)
{
    return static_cast<unsigned char>(code < 0x80          ? code
                                          : code < 0x800   ? 0xC0 | (code >> 6)
                                          : code < 0x10000 ? 0xE0 | (code >> 12)
                                                           : 0xF0 | (code >> 18));
}

// For every byte a lowered character can start with, the bytes found where such a character
// starts before lowering: both cases of a letter, the lead bytes of the letters that lower to it
// (the Kelvin sign lowers to "k"), longer forms of the same character that LowerUtf8Character()
// decodes too, and the byte itself kept when it does not start valid UTF-8. Worked out once from
// every sequence LowerUtf8Character() decodes.
const std::array<ByteSet, 256>& startsLoweringTo()
{
    static const std::array<ByteSet, 256> table = [] {
        std::array<ByteSet, 256> starts{};
        for (int byte = 0; byte < 0x100; ++byte) {
            starts[byte].set(byte);
            if (byte >= 'A' && byte <= 'Z')
                starts[byte + 32].set(byte);
        }
        const auto addLowered = [&starts](int lead, char32_t from, char32_t count) {
            for (char32_t code = from; code < from + count; ++code)
                starts[firstUtf8Byte(QChar::toLower(code))].set(lead);
        };
        for (int lead = 0xC0; lead < 0xE0; ++lead)
            addLowered(lead, char32_t(lead & 0x1F) << 6, 0x40);
        for (int lead = 0xE0; lead < 0xF0; ++lead)
            addLowered(lead, char32_t(lead & 0x0F) << 12, 0x1000);
        // A four-byte lead carries three bits, so 0xF8 and up decode as 0xF0 to 0xF7 do.
        std::array<ByteSet, 256> fourByteStarts{};
        for (int bits = 0; bits < 8; ++bits) {
            const char32_t from = char32_t(bits) << 18;
            for (char32_t code = from; code < from + 0x40000; ++code)
                fourByteStarts[firstUtf8Byte(QChar::toLower(code))].set(bits);
        }
        for (int first = 0; first < 0x100; ++first) {
            for (int bits = 0; bits < 8; ++bits) {
                if (fourByteStarts[first].test(bits)) {
                    starts[first].set(0xF0 | bits);
                    starts[first].set(0xF8 | bits);
                }
            }
        }
        return starts;
    }();
    return table;
}

// Whether every character of the text is valid UTF-8 that lowers to itself: where a text holds
// the same bytes as such a part, its lowered form holds them too.
bool keptByLowering(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < size;) {
        char lowered[4];
        char* end = lowered;
        const int length = LowerUtf8Character(bytes, i, size, end);
        if ((length == 1 && bytes[i] >= 0x80) || end - lowered != length
            || std::memcmp(lowered, bytes + i, static_cast<size_t>(length)) != 0)
            return false;
        i += length;
    }
    return true;
}

// The number of leading bytes two texts share.
size_t sharedPrefix(const unsigned char* a, size_t aSize, const unsigned char* b, size_t bSize)
{
    const size_t most = std::min(aSize, bSize);
    size_t same = 0;
    for (; same + 8 <= most; same += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + same, 8);
        std::memcpy(&y, b + same, 8);
        if (x != y)
            return same
                + static_cast<size_t>(std::endian::native == std::endian::little ? std::countr_zero(x ^ y) / 8
                                                                                 : std::countl_zero(x ^ y) / 8);
    }
    while (same < most && a[same] == b[same])
        ++same;
    return same;
}

} // namespace

void LoweredPartSearch::setPart(std::string_view part)
{
    if (m_prepared && part == m_part)
        return;
    m_part = part;
    m_prepared = true;
    m_keptByLowering = keptByLowering(m_part);
    const auto first = m_part.empty() ? 0 : static_cast<unsigned char>(m_part.front());
    // Any byte but a continuation byte starts a character, so lowering from there goes as
    // lowering the whole text does; a part that starts with a continuation byte may begin inside
    // a lowered character.
    const ByteSet& starts = startsLoweringTo()[first];
    m_usable = (first & 0xC0) != 0x80 && starts.count() <= MostStarts;
    if (!m_usable)
        return;
    int count = 0;
    for (int byte = 0; byte < 0x100; ++byte) {
        if (starts.test(byte))
            m_starts[count++] = static_cast<unsigned char>(byte);
    }
    for (; count < MostStarts; ++count)
        m_starts[count] = m_starts[0];
    preparePairFilter(starts);
}

void LoweredPartSearch::preparePairFilter(const std::bitset<256>& starts)
{
    // A part that starts with an ASCII byte: an ASCII start counts only when the byte after it
    // may start a character lowering to the part's second byte. That is one of the two cases of
    // an ASCII letter, or a byte past ASCII, whatever it starts. Other starts count as they are.
    m_pairFilter = false;
    const auto first = static_cast<unsigned char>(m_part.size() >= 2 ? m_part[0] : 0x80);
    if (first >= 0x80)
        return;
    m_firstAscii.fill(first);
    m_firstOtherCount = 0;
    for (int byte = 0; byte < 0x100; ++byte) {
        if (!starts.test(byte) || byte == first)
            continue;
        if (byte < 0x80)
            m_firstAscii[1] = static_cast<unsigned char>(byte);
        else
            m_firstOther[m_firstOtherCount++] = static_cast<unsigned char>(byte);
    }
    for (int k = m_firstOtherCount; k < MostStarts; ++k)
        m_firstOther[k] = m_firstOther[0];
    const auto second = static_cast<unsigned char>(m_part[1]);
    // A byte past ASCII counts anyway, so 0x80 stands for "no ASCII byte".
    m_secondAscii.fill(second < 0x80 ? second : 0x80);
    if (second >= 'a' && second <= 'z')
        m_secondAscii[1] = second - 32;
    m_pairFilter = true;
}

inline bool LoweredPartSearch::secondByteDisagrees(const unsigned char* text, int at, int size) const
{
    // Most places a part's first letter is found at are followed by another letter than its
    // second: told apart here when both bytes are ASCII, each then a character of its own.
    if (m_part.size() < 2 || at + 1 >= size || text[at] >= 0x80)
        return false;
    const unsigned char next = text[at + 1];
    return next < 0x80 && (next >= 'A' && next <= 'Z' ? next + 32 : next) != static_cast<unsigned char>(m_part[1]);
}

bool LoweredPartSearch::lowersToPartAt(const unsigned char* text, int at, int size) const
{
    const auto* part = reinterpret_cast<const unsigned char*>(m_part.data());
    const size_t partSize = m_part.size();
    size_t matched = 0;
    for (int i = at; matched < partSize;) {
        if (m_keptByLowering) {
            // The bytes the text shares with the part, up to where a character of the part starts,
            // are the same characters, and lower to themselves.
            size_t same = sharedPrefix(text + i, static_cast<size_t>(size - i), part + matched, partSize - matched);
            while (matched + same < partSize && same > 0 && (part[matched + same] & 0xC0) == 0x80)
                --same;
            matched += same;
            i += static_cast<int>(same);
            if (matched == partSize)
                return true;
        }
        if (i >= size)
            return false;
        if (const unsigned char byte = text[i]; byte < 0x80) {
            if ((byte >= 'A' && byte <= 'Z' ? byte + 32 : byte) != part[matched])
                return false;
            ++matched;
            ++i;
            continue;
        }
        char lowered[4];
        char* end = lowered;
        i += LowerUtf8Character(text, i, size, end);
        for (const char* byte = lowered; byte < end && matched < partSize; ++byte, ++matched) {
            if (static_cast<unsigned char>(*byte) != part[matched])
                return false;
        }
    }
    return true;
}

std::optional<bool> LoweredPartSearch::foundIn(const unsigned char* text, int size) const
{
    if (!m_usable)
        return std::nullopt;
    if (m_part.empty())
        return true;
    int i = 0;
#if defined(__SSE2__)
    if (m_pairFilter)
        return foundByPairs(text, size);
    __m128i starts[MostStarts];
    for (int k = 0; k < MostStarts; ++k)
        starts[k] = _mm_set1_epi8(static_cast<char>(m_starts[k]));
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        __m128i hits = _mm_cmpeq_epi8(block, starts[0]);
        for (int k = 1; k < MostStarts; ++k)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, starts[k]));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1) {
            const int at = i + std::countr_zero(mask);
            if (!secondByteDisagrees(text, at, size) && lowersToPartAt(text, at, size))
                return true;
        }
    }
#endif
    return foundFrom(text, i, size);
}

bool LoweredPartSearch::foundFrom(const unsigned char* text, int from, int size) const
{
    for (int i = from; i < size; ++i) {
        for (const unsigned char start : m_starts) {
            if (text[i] == start) {
                if (!secondByteDisagrees(text, i, size) && lowersToPartAt(text, i, size))
                    return true;
                break;
            }
        }
    }
    return false;
}

#if defined(__SSE2__)
bool LoweredPartSearch::foundByPairs(const unsigned char* text, int size) const
{
    const auto repeated = [](unsigned char byte) { return _mm_set1_epi8(static_cast<char>(byte)); };
    const __m128i firstLower = repeated(m_firstAscii[0]), firstUpper = repeated(m_firstAscii[1]);
    const __m128i secondLower = repeated(m_secondAscii[0]), secondUpper = repeated(m_secondAscii[1]);
    __m128i others[MostStarts];
    for (int k = 0; k < MostStarts; ++k)
        others[k] = repeated(m_firstOther[k]);
    const auto maskOf = [](__m128i bytes) { return static_cast<unsigned>(_mm_movemask_epi8(bytes)); };
    int i = 0;
    for (; i + 17 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
        const unsigned ascii
            = maskOf(_mm_or_si128(_mm_cmpeq_epi8(block, firstLower), _mm_cmpeq_epi8(block, firstUpper)));
        const unsigned second
            = maskOf(_mm_or_si128(_mm_cmpeq_epi8(next, secondLower), _mm_cmpeq_epi8(next, secondUpper))) | maskOf(next);
        unsigned mask = ascii & second;
        if (m_firstOtherCount > 0) {
            __m128i hits = _mm_cmpeq_epi8(block, others[0]);
            for (int k = 1; k < MostStarts; ++k)
                hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, others[k]));
            mask |= maskOf(hits);
        }
        for (; mask != 0; mask &= mask - 1) {
            if (lowersToPartAt(text, i + std::countr_zero(mask), size))
                return true;
        }
    }
    return foundFrom(text, i, size);
}
#endif

} // namespace bq
