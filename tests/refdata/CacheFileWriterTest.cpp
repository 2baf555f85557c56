// A cache file is encoded line by line as it is written, with the same bytes as encoding its
// whole text at once: Windows-1250 while every character fits, else UTF-8 with a byte-order mark.
#include "core/Cp1250.h"
#include "refdata/CacheFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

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

// The same lines, each written as its leading whole numbers and the text after them.
QByteArray WrittenAsFields(const QStringList& lines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cache.csv"_s);
    bq::CacheFileWriter writer(path);
    for (const QString& line : lines) {
        QList<qint32> numbers;
        qsizetype textStart = 0;
        for (const QStringView field : QStringView(line).split(u';')) {
            bool isNumber = false;
            const qint32 number = field.toInt(&isNumber);
            if (!isNumber)
                break;
            numbers.append(number);
            textStart += field.size() + 1;
        }
        const auto first = [&](qsizetype k) { return numbers.value(k); };
        if (textStart > line.size()) // numbers only
            numbers.size() == 1 ? writer.writeNumbers({first(0)}) : writer.writeNumbers({first(0), first(1)});
        else if (numbers.size() == 1)
            writer.writeNumbersAndText({first(0)}, QStringView(line).sliced(textStart));
        else
            writer.writeNumbersAndText({first(0), first(1)}, QStringView(line).sliced(textStart));
    }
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
        {u"1003;9"_s, u"-5;0;név"_s, u"7;"_s, u"2147483647;-2147483648;'ő''s'"_s, u"8;日本"_s, u"9;10"_s},
    };
    for (const QStringList& lines : files) {
        QString text;
        for (const QString& line : lines)
            text += line + u"\r\n"_s;
        EXPECT_EQ(Written(lines), bq::EncodeTextFileBytes(text)) << text.toStdString();
        EXPECT_EQ(WrittenAsFields(lines), bq::EncodeTextFileBytes(text)) << text.toStdString();
    }
}

// Every field of every line, as the records give them.
QStringList FieldsOf(bq::CacheFileRecords records)
{
    QStringList fields;
    while (records.next()) {
        for (qsizetype k = 0; k < records.fieldCount(); ++k)
            fields.append(records.field(k).toString());
        fields.append(u"<line end>"_s);
    }
    return fields;
}

// The lists of a refresh are loaded from the bytes a writer holds instead of its file.
TEST(CacheFileWriter, TheHeldBytesAreTheFileAndReadAsItsRecords)
{
    const QList<QStringList> files = {
        {u"1;0;Antikvitás"_s, u"2;1;  Győr; Sopron  "_s},
        {u"1;ascii"_s, u"2;Kőszeg"_s, u"3;日本 😀"_s},
    };
    for (const QStringList& lines : files) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cache.csv"_s);
        bq::CacheFileWriter writer(path);
        for (const QString& line : lines)
            writer.writeLine(line);
        ASSERT_TRUE(writer.commit());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(writer.bytes(), file.readAll());
        const QStringList fromBytes = FieldsOf(bq::CacheFileRecords::FromBytes(writer.bytes()));
        EXPECT_EQ(fromBytes, FieldsOf(bq::CacheFileRecords(path)));
        EXPECT_TRUE(fromBytes.contains(lines.last().split(u';').last())) << "the text reads back whole";
    }
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read");
}

// A file may be prepared on a worker thread while an answer is still being read elsewhere: it
// reaches its name only on commit, and a writer dropped before that leaves nothing behind.
TEST(CacheFileWriter, PreparedOnAnotherThreadIsInPlaceOnlyAfterCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cache.csv"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
    }
    {
        bq::CacheFileWriter writer(path);
        writer.writeNumbersAndText({1}, u"új"_s);
        bool prepared = false;
        std::thread([&] { prepared = writer.prepare(); }).join();
        ASSERT_TRUE(prepared);
        EXPECT_EQ(ReadAll(path), "old\r\n");
        ASSERT_TRUE(writer.commit());
    }
    EXPECT_EQ(ReadAll(path), bq::EncodeTextFileBytes(u"1;új\r\n"_s));
    {
        bq::CacheFileWriter dropped(path);
        dropped.writeLine(u"2;más"_s);
        bool prepared = false;
        std::thread([&] { prepared = dropped.prepare(); }).join();
        EXPECT_TRUE(prepared);
    }
    EXPECT_EQ(ReadAll(path), bq::EncodeTextFileBytes(u"1;új\r\n"_s));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"cache.csv"_s});
}

} // namespace
