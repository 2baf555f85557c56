// A cache file is encoded line by line as it is written, with the same bytes as encoding its
// whole text at once: Windows-1250 while every character fits, else UTF-8 with a byte-order mark.
#include "core/Cp1250.h"
#include "refdata/CacheFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Written(const QStringList& lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cache.csv"_s);
    bq::CacheFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    if (!writer.commit())
        return "not written";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read");
}

TEST(CacheFileWriter, BytesAreThoseOfTheWholeTextEncodedAtOnce)
{
    const QList<QStringList> files = {
        {},
        {u"1;Antikvitás"_s, u"2;'Győr–Sopron €'"_s},
        {u"1;ascii"_s, u"2;Kőszeg"_s, u"3;日本 😀"_s, u"4;után ő"_s},
        {u"1;Ω first"_s, u"2;Pécs"_s},
    };
    for (const QStringList& lines : files) {
        QString text;
        for (const QString& line : lines)
            text += line + u"\r\n"_s;
        EXPECT_EQ(Written(lines), bq::EncodeTextFileBytes(text)) << text.toStdString();
    }
}

} // namespace
