#include "exchange/CsvRecordAssembly.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const QRegularExpression& tokenPattern()
{
    static const QRegularExpression pattern(u"\"[^\"]+\"|[^;\\r\\n]+|;|\\r?\\n"_s,
                                            QRegularExpression::MultilineOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The record text as the tokenizer takes it: "" marked, empty fields made blank, no line breaks.
QString preparedRecordText(const QString& buffer)
{
    QString marked = buffer;
    marked.replace(u"\"\""_s, QString(DoubledQuoteMark));
    QString text;
    text.reserve(marked.size() + marked.size() / 8);
    QChar previous;
    for (const QChar c : marked) {
        if (c == u'\r' || c == u'\n')
            continue;
        if (c == u';' && previous == u';')
            text += u' ';
        text += c;
        previous = c;
    }
    return text;
}

} // namespace

bool EndsCsvRecord(QStringView line)
{
    if (line.size() < 4)
        return false;
    return line.endsWith(u";\"/*\""_s) || line.endsWith(u";/*"_s) || line.endsWith(u"/*;"_s);
}

QStringList TokenizeCsvRecord(const QString& recordText)
{
    QStringList tokens;
    if (recordText.startsWith(u';'))
        tokens.append(QString());
    QRegularExpressionMatchIterator matches = tokenPattern().globalMatch(recordText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QStringView token = match.capturedView();
        if (token == u";"_s || token == u"\n"_s || token == u"\r\n"_s)
            continue;
        tokens.append(token.toString());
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
