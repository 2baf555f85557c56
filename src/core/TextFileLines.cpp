/*
 * Reads 8-bit text files in two ways: as lines, where a file that cannot be opened has none, and
 * as whole text, where a missing file is empty but one that exists and cannot be read is an error.
 */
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
    // Only CR LF and LF end lines here; a lone CR stays inside a line.
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    // A trailing line end would leave an empty last entry, and an empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Result<QString> ReadTextFileText(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return Error{u"A fájl nem olvasható: %1 (%2)"_s.arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when the read failed, so the device error is checked
    // separately.
    if (file.error() != QFileDevice::NoError)
        return Error{u"A fájl nem olvasható: %1 (%2)"_s.arg(path, file.errorString())};
    return DecodeTextFileBytes(bytes);
}

} // namespace bq
