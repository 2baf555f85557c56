#pragma once

#include <QByteArrayView>
#include <QList>

#include <memory>

namespace bq {

// Where one token lies in a record's text.
struct CsvTokenSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Cuts a record's text into the tokens of the exchange file's regular expression
// "[^"]+"|[^;\r\n]+|;|\r?\n, found left to right as a global match does: a text in double quotes,
// a run of bytes other than ";" and line breaks, a single ";", a line break. The separators and
// line breaks are dropped. A record that starts with ";" has an empty first token, so the columns
// after it keep their places.
//
// The pattern is compiled once (with PCRE2's JIT where it has one) and matched on the record's
// bytes: every byte the pattern names is ASCII, which never occurs inside a multi-byte UTF-8
// character, so the tokens are the same in Windows-1250 and in UTF-8.
class CsvTokenizer final {
public:
    CsvTokenizer();
    ~CsvTokenizer();
    CsvTokenizer(const CsvTokenizer&) = delete;
    CsvTokenizer& operator=(const CsvTokenizer&) = delete;

    // Replaces `tokens` with the tokens of `text`.
    void tokenize(QByteArrayView text, QList<CsvTokenSpan>& tokens);

private:
    struct MatchData;
    std::unique_ptr<MatchData> m_match;
};

} // namespace bq
