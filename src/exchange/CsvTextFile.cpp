#include "exchange/CsvTextFile.h"

#include "core/Cp1250.h"
#include "exchange/CsvExchangeTexts.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq::CsvTextFile {

Status Write(const QString& path, const QStringList& lines)
{
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n"_s;
    }
    QSaveFile file(path);
    const QByteArray bytes = EncodeTextFileBytes(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Error{CsvExchangeTexts::csvNotWritten(path)};
    return {};
}

Result<QStringList> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{CsvExchangeTexts::csvNotRead(path)};
    if (file.size() > MaxBytes)
        return Error{CsvExchangeTexts::csvTooLarge(path)};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return Error{CsvExchangeTexts::csvNotRead(path)};
    const QString text = DecodeTextFileBytes(bytes);

    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace bq::CsvTextFile
