#include "exchange/CsvRecordAssembly.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The record text as the tokenizer takes it: "" marked, empty fields made blank, no line breaks.
QString preparedRecordText(const QString& buffer)
{
    QString marked = buffer;
    marked.replace(u"\"\""_s, QString(DoubledQuoteMark));
    // At most one blank is added per character.
    QString text(2 * marked.size(), Qt::Uninitialized);
    QChar* out = text.data();
    QChar previous;
    for (const QChar c : std::as_const(marked)) {
        if (c == u'\r' || c == u'\n')
            continue;
        if (c == u';' && previous == u';')
            *out++ = u' ';
        *out++ = c;
        previous = c;
    }
    text.truncate(out - text.constData());
    return text;
}

// A full record has 34 tokens.
constexpr qsizetype ExpectedTokens = 40;

bool endsPlainRun(QChar c)
{
    return c == u';' || c == u'\r' || c == u'\n';
}

} // namespace

bool EndsCsvRecord(QStringView line)
{
    if (line.size() < 4)
        return false;
    return line.endsWith(u";\"/*\""_s) || line.endsWith(u";/*"_s) || line.endsWith(u"/*;"_s);
}

// Finds the tokens of the pattern "[^"]+"|[^;\r\n]+|;|\r?\n left to right, as a global match of
// that regular expression does, without building a match object per token.
QStringList TokenizeCsvRecord(const QString& recordText)
{
    QStringList tokens;
    tokens.reserve(ExpectedTokens);
    if (recordText.startsWith(u';'))
        tokens.append(QString());
    const qsizetype size = recordText.size();
    qsizetype at = 0;
    while (at < size) {
        const QChar c = recordText.at(at);
        if (c == u'"') {
            const qsizetype closing = recordText.indexOf(u'"', at + 1);
            if (closing > at + 1) {
                tokens.append(recordText.sliced(at, closing + 1 - at));
                at = closing + 1;
                continue;
            }
        }
        if (endsPlainRun(c)) {
            // A separator or a line break, dropped; a CR without LF after it matches nothing.
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        while (end < size && !endsPlainRun(recordText.at(end)))
            ++end;
        tokens.append(recordText.sliced(at, end - at));
        at = end;
    }
    return tokens;
}

CsvRecords AssembleCsvRecords(const QStringList& lines)
{
    CsvRecords result;
    QString buffer;
    for (const QString& line : lines) {
        buffer += line;
        if (!EndsCsvRecord(line))
            continue;
        result.records.append(TokenizeCsvRecord(preparedRecordText(buffer)));
        result.anyRecordEnd = true;
        buffer.clear();
    }
    return result;
}

} // namespace bq
