#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace bq {

// Looks for a lowered part in the lowered form of UTF-8 texts without lowering them whole: the
// text is lowered only where it holds a byte that starts a character lowering to the part's first
// byte, one character at a time and only as far as it agrees with the part. The answer is the
// same as finding the part's bytes in the whole lowered text (LowerUtf8), whatever the bytes.
class LoweredPartSearch {
public:
    // Prepares for `part`; nothing to do when it is the part already prepared.
    void setPart(std::string_view part);

    // Whether the lowered text contains the part, or nullopt when the text must be lowered whole
    // to tell: a part that starts inside a character, or one whose first byte too many kinds of
    // bytes lower to.
    std::optional<bool> foundIn(const unsigned char* text, int size) const;

private:
    void preparePairFilter(const std::bitset<256>& starts);
    bool foundFrom(const unsigned char* text, int from, int size) const;
    bool foundByPairs(const unsigned char* text, int size) const;
    bool secondByteDisagrees(const unsigned char* text, int at, int size) const;
    bool lowersToPartAt(const unsigned char* text, int at, int size) const;

    static constexpr int MostStarts = 8;
    std::string m_part;
    bool m_prepared = false;
    bool m_usable = false;
    // The part is valid UTF-8 that lowers to itself, so bytes of a text equal to its own match
    // without being lowered.
    bool m_keptByLowering = false;
    // The bytes a character lowering to the part's first byte starts with; unused places repeat
    // the first, so they can all be compared each time.
    std::array<unsigned char, MostStarts> m_starts{};
    // The same split for a part that starts with an ASCII byte, with the ASCII bytes the
    // character after such a start may begin with (see preparePairFilter()).
    bool m_pairFilter = false;
    std::array<unsigned char, 2> m_firstAscii{};
    std::array<unsigned char, MostStarts> m_firstOther{};
    int m_firstOtherCount = 0;
    std::array<unsigned char, 2> m_secondAscii{};
};

} // namespace bq
