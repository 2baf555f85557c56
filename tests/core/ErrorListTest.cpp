/*
 * Checks how ErrorList renders its (number, text) entries: as display text for the screen, and as
 * semicolon-separated Windows-1250 or UTF-8 bytes for export. ThreeLines gives the shared input,
 * with a quoted word and an empty entry numbered 0.
 */
#include "core/ErrorList.h"
#include "core/Cp1250.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bq::ErrorList ThreeLines()
{
    bq::ErrorList list;
    list.append(1, u"Sikeres feltöltés termékkód: 4711"_s);
    list.append(3, u"A \"Bolt\" kategória nem választható"_s);
    list.append(0, QString());
    return list;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ErrorListTest, ShowsEachLineAfterAnEmptyFirstLine)
{
    // Each entry adds CR LF, its number, ". sorban - " and its text, so the output begins with a
    // line break.
    EXPECT_EQ(ThreeLines().displayText(),
              u"\r\n1. sorban - Sikeres feltöltés termékkód: 4711"
              u"\r\n3. sorban - A \"Bolt\" kategória nem választható"
              u"\r\n0. sorban - "_s);
    EXPECT_EQ(bq::ErrorList().displayText(), QString());
}

TEST(ErrorListTest, ExportQuotesEachTextAndDoublesTheQuotesInsideInWindows1250)
{
    // Inner quotes are doubled, so "Bolt" becomes ""Bolt"", and the empty text still gets its pair
    // of quotes.
    const QString expected = u"1;\"Sikeres feltöltés termékkód: 4711\"\r\n"
                             u"3;\"A \"\"Bolt\"\" kategória nem választható\"\r\n"
                             u"0;\"\"\r\n"_s;
    const QByteArray bytes = ThreeLines().exportBytes();
    EXPECT_EQ(bytes, bq::Cp1250::encode(expected));
    EXPECT_TRUE(bytes.contains("\xF6")); // ö as one Windows-1250 byte
}

TEST(ErrorListTest, ExportKeepsCharactersOutsideTheCodePageAsUtf8)
{
    bq::ErrorList list;
    list.append(2, u"Ára 5 €, jele ✓"_s);
    const QByteArray bytes = list.exportBytes();
    // The euro sign and check mark lie outside Windows-1250, so the whole output switches to UTF-8
    // behind a byte order mark.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), u"2;\"Ára 5 €, jele ✓\"\r\n"_s);
}

TEST(ErrorListTest, ExportOverwritesAFileAndAFailedExportLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hibak.CSV"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is longer than the export, so the exact match below shows that the file was
    // truncated rather than written over in place.
    old.write("régi tartalom, sokkal hosszabb mint az új\r\n");
    old.close();

    EXPECT_EQ(ThreeLines().exportTo(path), QString());
    EXPECT_EQ(ReadFile(path), ThreeLines().exportBytes());

    const QString failure = ThreeLines().exportTo(dir.filePath(u"nincs/ilyen/mappa/hibak.CSV"_s));
    EXPECT_TRUE(failure.startsWith(u"A hibalista nem menthető ide:"_s)) << failure.toStdString();
}

TEST(ErrorListTest, ClearEmptiesTheList)
{
    bq::ErrorList list = ThreeLines();
    EXPECT_FALSE(list.isEmpty());
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(list.lines().isEmpty());
}

} // namespace
