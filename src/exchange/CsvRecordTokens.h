#pragma once

#include "exchange/CsvTokenizer.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace bq {

// The tokens of one record of an exchange file, as views into the record's text in the file's
// coding; a token becomes text only when a column needs it.
class CsvRecordTokens final {
public:
    enum class Coding { Cp1250, Utf8 };

    CsvRecordTokens(QByteArrayView text, const QList<CsvTokenSpan>& tokens, Coding coding)
        : m_text(text), m_tokens(tokens), m_coding(coding)
    {
    }

    qsizetype size() const { return m_tokens.size(); }
    QByteArrayView bytes(qsizetype k) const
    {
        const CsvTokenSpan& token = m_tokens.at(k);
        return m_text.sliced(token.start, token.length);
    }
    // The token as text; the empty first token of a record that starts with ";" is a null text.
    QString text(qsizetype k) const;
    // Bytes of the record's coding as text.
    QString decode(QByteArrayView bytes) const;
    // True when every character is one byte (Windows-1250).
    bool singleByteCoding() const { return m_coding == Coding::Cp1250; }

private:
    QByteArrayView m_text;
    const QList<CsvTokenSpan>& m_tokens;
    Coding m_coding;
};

} // namespace bq
