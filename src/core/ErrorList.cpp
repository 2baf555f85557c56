/*
 * Renders the shared error list as window text or as a semicolon-separated export and writes the
 * export through QSaveFile. CurrentErrorList returns a function-local static, so the one list is
 * created on first use and shared afterwards.
 */
#include "core/ErrorList.h"

#include "core/Cp1250.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace bq {

QString ErrorList::displayText() const
{
    QString text;
    for (const ErrorListLine& line : m_lines)
        text += u"\r\n"_s + QString::number(line.lineNo) + u". sorban - "_s + line.text;
    return text;
}

QByteArray ErrorList::exportBytes() const
{
    QString text;
    for (const ErrorListLine& line : m_lines) {
        QString quoted = line.text;
        // A quote inside a text is doubled, so `say "hi"` is written as `"say ""hi"""`.
        quoted.replace(u'"', u"\"\""_s);
        text += QString::number(line.lineNo) + u";\""_s + quoted + u"\"\r\n"_s;
    }
    return EncodeTextFileBytes(text);
}

QString ErrorList::exportTo(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return u"A hibalista nem menthető ide: %1 (%2)"_s.arg(path, file.errorString());
    file.write(exportBytes());
    // Only commit replaces the target file; on a failed commit the old file stays as it was.
    if (!file.commit())
        return u"A hibalista mentése nem sikerült: %1 (%2)"_s.arg(path, file.errorString());
    return {};
}

ErrorList& CurrentErrorList()
{
    static ErrorList list;
    return list;
}

} // namespace bq
