/*
 * Splits one record's bytes into token spans with a PCRE2 pattern that is compiled once and shared
 * by all tokenizers, while each tokenizer owns its own match data. tokenize matches again and
 * again from a moving offset, keeps quoted texts and runs of other bytes as spans, and drops
 * separators and line breaks.
 */
#include "exchange/CsvTokenizer.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdlib>

namespace bq {

namespace {

// A full record has 34 tokens.
constexpr qsizetype ExpectedTokens = 40;

class CompiledPattern final {
public:
    CompiledPattern()
    {
        // Alternatives are tried in order at each position, so a quoted text, which may hold ";"
        // and line breaks, wins over a run; an empty pair of quotes fails the first alternative
        // and is taken by the run.
        static constexpr char pattern[] = "\"[^\"]+\"|[^;\\r\\n]+|;|\\r?\\n";
        int error = 0;
        PCRE2_SIZE errorOffset = 0;
        m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                               PCRE2_MULTILINE | PCRE2_DOTALL, &error, &errorOffset, nullptr);
        // The pattern is fixed: failing to compile it is a broken build, not bad input.
        if (!m_code)
            std::abort();
        // pcre2_jit_compile returns 0 on success; otherwise match uses the interpreter on the same
        // compiled pattern.
        m_jit = pcre2_jit_compile(m_code, PCRE2_JIT_COMPLETE) == 0;
    }
    ~CompiledPattern() { pcre2_code_free(m_code); }
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;

    int match(QByteArrayView text, qsizetype from, pcre2_match_data* data) const
    {
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        const auto length = static_cast<PCRE2_SIZE>(text.size());
        const auto offset = static_cast<PCRE2_SIZE>(from);
        return m_jit ? pcre2_jit_match(m_code, subject, length, offset, 0, data, nullptr)
                     : pcre2_match(m_code, subject, length, offset, 0, data, nullptr);
    }

    const pcre2_code* code() const { return m_code; }

private:
    pcre2_code* m_code = nullptr;
    bool m_jit = false;
};

const CompiledPattern& tokenPattern()
{
    static const CompiledPattern pattern;
    return pattern;
}

bool isSeparatorOrLineBreak(QByteArrayView token)
{
    return token == ";" || token == "\n" || token == "\r\n";
}

} // namespace

struct CsvTokenizer::MatchData {
    // Sized from the compiled pattern, so the ovector has room for the whole-match pair that
    // tokenize reads.
    MatchData() : data(pcre2_match_data_create_from_pattern(tokenPattern().code(), nullptr))
    {
        if (!data)
            std::abort();
    }
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;

    pcre2_match_data* data;
};

CsvTokenizer::CsvTokenizer() : m_match(std::make_unique<MatchData>()) { }

CsvTokenizer::~CsvTokenizer() = default;

void CsvTokenizer::tokenize(QByteArrayView text, QList<CsvTokenSpan>& tokens)
{
    tokens.clear();
    tokens.reserve(ExpectedTokens);
    // Only the first column gets an empty span; an empty column between two ";" gives no token,
    // since "a;;b" yields just a and b.
    if (text.startsWith(';'))
        tokens.append(CsvTokenSpan{});
    const CompiledPattern& pattern = tokenPattern();
    const PCRE2_SIZE* found = pcre2_get_ovector_pointer(m_match->data);
    qsizetype at = 0;
    // Traced on "a;b\r\n": a at 0..1, the search skips to 2, b at 2..3, the line break at 3..5 is
    // dropped, leaving two spans; a non-positive return ends the loop.
    while (at < text.size() && pattern.match(text, at, m_match->data) > 0) {
        const auto start = static_cast<qsizetype>(found[0]);
        const auto end = static_cast<qsizetype>(found[1]);
        if (!isSeparatorOrLineBreak(text.sliced(start, end - start)))
            tokens.append(CsvTokenSpan{start, end - start});
        // No alternative matches the empty text, so every match moves on. A ";" right after a
        // token is what the pattern matches next and drops, so the search starts behind it.
        at = end < text.size() && text[end] == ';' ? end + 1 : end;
    }
}

} // namespace bq
