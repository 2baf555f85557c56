#include "exchange/CsvFieldText.h"

using namespace Qt::StringLiterals;

namespace bq::CsvFieldText {

QString Quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(u'"', u"\"\""_s);
    return u'"' + doubled + u'"';
}

QString Plain(const QString& text)
{
    for (const QChar c : text) {
        if (c == Separator || c == u'"' || c == u'\r' || c == u'\n')
            return Quoted(text);
    }
    return text;
}

QString Description(const QString& html)
{
    QString oneLine = html;
    oneLine.replace(u'\r', u' ');
    oneLine.replace(u'\n', u' ');
    return Quoted(oneLine);
}

} // namespace bq::CsvFieldText
