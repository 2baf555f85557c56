/*
 * Writes field text for the CSV exchange records. appendInQuotes is the one quoting routine. The
 * Append forms add to a record being built, while Quoted, Plain and Description return a fresh
 * field built the same way. Plain and AppendPlain leave a text bare unless it holds a character
 * breaksRecord flags.
 */
#include "exchange/CsvFieldText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bq::CsvFieldText {

namespace {

bool breaksRecord(QChar c)
{
    return c == Separator || c == u'"' || c == u'\r' || c == u'\n';
}

// Appends `text` in double quotes with every double quote doubled; with `oneLine`, every CR and LF
// becomes a blank.
void appendInQuotes(QString& record, QStringView text, bool oneLine)
{
    record += u'"';
    qsizetype from = 0;
    // Unchanged runs are copied one slice at a time rather than per character; `from` marks the
    // start of the run not yet copied. Example: a"b becomes "a""b" inside the outer quotes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            record += text.sliced(from, i + 1 - from);
            record += u'"';
            from = i + 1;
        } else if (oneLine && (c == u'\r' || c == u'\n')) {
            record += text.sliced(from, i - from);
            record += u' ';
            from = i + 1;
        }
    }
    record += text.sliced(from);
    record += u'"';
}

} // namespace

void AppendQuoted(QString& record, QStringView text)
{
    appendInQuotes(record, text, false);
}

void AppendPlain(QString& record, QStringView text)
{
    if (std::any_of(text.begin(), text.end(), breaksRecord))
        appendInQuotes(record, text, false);
    else
        record += text;
}

void AppendDescription(QString& record, QStringView html)
{
    appendInQuotes(record, html, true);
}

QString Quoted(const QString& text)
{
    QString field;
    AppendQuoted(field, text);
    return field;
}

QString Plain(const QString& text)
{
    // This is the same test as AppendPlain, so both forms quote exactly the same texts.
    if (std::none_of(text.begin(), text.end(), breaksRecord))
        return text;
    return Quoted(text);
}

QString Description(const QString& html)
{
    QString field;
    AppendDescription(field, html);
    return field;
}

} // namespace bq::CsvFieldText
