#include "core/TextFileLines.h"

#include "core/Cp1250.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace bq {

QStringList ReadTextFileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = DecodeTextFileBytes(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace bq
