#include "exchange/CsvRecordReader.h"
#include "exchange/CsvRecordAssembler.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Where the reader cuts the file into blocks.
constexpr qsizetype BlockBytes = 256 * 1024;

struct ReadFile {
    bq::Status opened;
    qsizetype counted = 0;
    QList<QStringList> records; // the tokens of each record; {"<too long>"} for one over the limit
};

class CsvRecordReaderTest : public ::testing::Test {
protected:
    ReadFile read(const QByteArray& bytes)
    {
        const QString path = dir.filePath(u"lista.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        ReadFile result;
        bq::CsvRecordReader reader(path);
        result.opened = reader.open();
        result.counted = reader.recordCount();
        if (!result.opened)
            return result;
        const bq::Status done = reader.readRecords([&result](bool tooLong, const bq::CsvRecordTokens& tokens) {
            QStringList texts;
            for (qsizetype k = 0; k < tokens.size(); ++k)
                texts.append(tokens.text(k));
            result.records.append(tooLong ? QStringList{u"<too long>"_s} : texts);
            return bq::Status{};
        });
        EXPECT_TRUE(done.ok());
        return result;
    }

    QTemporaryDir dir;
};

// A character of two bytes cut by the end of the first block still makes the file UTF-8.
TEST_F(CsvRecordReaderTest, Utf8CharacterAcrossTheBlockBoundary)
{
    const QByteArray title = "\"" + QByteArray(BlockBytes - 2, 'a') + "\xC5\x91\"";
    const QByteArray bytes = title + ";\"/*\"\r\n\"\xC3\xA9rt\xC3\xA9k\";\"/*\"\r\n";
    ASSERT_EQ(bytes.mid(BlockBytes - 1, 2), QByteArray("\xC5\x91"));
    const ReadFile file = read(bytes);
    ASSERT_TRUE(file.opened.ok());
    EXPECT_EQ(file.counted, 2);
    ASSERT_EQ(file.records.size(), 2);
    EXPECT_EQ(file.records.at(0).at(0), QString(u'"' + QString(BlockBytes - 2, u'a') + u"ő\""_s));
    EXPECT_EQ(file.records.at(1), (QStringList{u"\"érték\""_s, u"\"/*\""_s}));
}

TEST_F(CsvRecordReaderTest, CodingDecidedForTheWholeFile)
{
    // Windows-1250: the same letters as single bytes, and a record over two lines.
    ReadFile file = read("\"\xE9rt\xE9k \xF5\";1;\"/*\"\r\n\"els\xF5\r\nm\xE1sodik\";\"/*\"\r\n");
    EXPECT_EQ(file.records,
              (QList<QStringList>{{u"\"érték ő\""_s, u"1"_s, u"\"/*\""_s}, {u"\"elsőmásodik\""_s, u"\"/*\""_s}}));
    // Valid UTF-8 up to a stray byte at the very end: the whole file is Windows-1250.
    file = read("\"\xC3\xA9\";\"/*\"\n\xFF");
    EXPECT_EQ(file.records, (QList<QStringList>{{u"\"Ă©\""_s, u"\"/*\""_s}}));
    // After a byte-order mark, UTF-8 even with a fault, which reads as a replacement character.
    file = read("\xEF\xBB\xBF\"a\xFF\xC3\xA9\";\"/*\"\r\n");
    EXPECT_EQ(file.records, (QList<QStringList>{{u"\"a\uFFFDé\""_s, u"\"/*\""_s}}));
}

TEST_F(CsvRecordReaderTest, MissingFileAndNoEndMarker)
{
    bq::CsvRecordReader missing(dir.filePath(u"nincs.csv"_s));
    EXPECT_FALSE(missing.open().ok());
    const ReadFile file = read("a;b\r\nc;d");
    ASSERT_TRUE(file.opened.ok());
    EXPECT_EQ(file.counted, 0);
    EXPECT_TRUE(file.records.isEmpty());
}

// A record longer than the limit is not kept, and the records after it are read as usual.
TEST(CsvRecordAssemblerTest, RecordOverTheLimitIsMarkedAndSkipped)
{
    bq::CsvRecordAssembler assembler(true, 64);
    const auto line = [&assembler](const QByteArray& text) {
        assembler.addToLine(text);
        return assembler.endLine();
    };
    EXPECT_FALSE(line("\"" + QByteArray(40, 'x')));
    EXPECT_TRUE(line(QByteArray(40, 'y') + "\";\"/*\""));
    EXPECT_TRUE(assembler.recordTooLong());
    EXPECT_TRUE(assembler.tokens().isEmpty());
    EXPECT_TRUE(line("\"r\xC3\xB6vid\";;\"/*\""));
    EXPECT_FALSE(assembler.recordTooLong());
    ASSERT_EQ(assembler.tokens().size(), 3);
    EXPECT_EQ(assembler.text(), QByteArrayView("\"r\xC3\xB6vid\"; ;\"/*\""));
}

} // namespace
