/*
 * Runs the command-line program's preview and bulk commands on a listings file that holds two
 * listings built in SetUp. Each test gets its own base directory, output directory and listings
 * file. The connection is closed whenever the program runs and reopened only briefly to read back
 * a column. The tests check the written HTML page and its thumbnail, the column values after
 * combined bulk operations, and that a refused bulk call changes no listing.
 */
#include "support/ListingsDatabase.h"
#include "support/ProgramRun.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli preview and bulk on a real listings file, the program run as a user runs it.
class PreviewBulkCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        // The defaults make each row a complete waiting listing; `more` is added on top of them.
        const auto listing = [this](const QString& name, QVariantMap more = {}) {
            QVariantMap row{{u"ProductName"_s, name},     {u"Uploaded"_s, u"n"_s}, {u"ProductUpsetPrice"_s, 1000},
                            {u"ProductMinPrice"_s, 1000}, {u"ProductQt"_s, 1},     {u"Duration"_s, 10}};
            // QVariantMap::insert with a map replaces existing keys, so the second listing's
            // ProductMinPrice of 600 overrides the default 1000.
            row.insert(more);
            return db.insert(row);
        };
        // The angle brackets in the name and the HTML description show how preview escapes the
        // title but keeps the description as markup.
        first = listing(u"Tölgy <komód>"_s,
                        {{u"MainPic"_s, MakeTestJpeg(640, 480)},
                         {u"ProductDesc"_s, u"<p>Szép darab</p>"_s},
                         {u"ProductReBidTime"_s, 2}});
        second = listing(u"Fenyő komód"_s, {{u"ProductMinPrice"_s, 600}});
        db.connection.close();
    }

    ProgramRun onFile(const QStringList& args) { return RunCli(base.path(), QStringList{u"--db"_s, db.path} + args); }

    // The connection is opened only for this read and closed again, so the file is never held open
    // while the next command runs.
    QVariant value(qint64 id, const QString& column)
    {
        EXPECT_TRUE(db.connection.open(db.path).ok());
        const QVariant result = db.value(id, column);
        db.connection.close();
        return result;
    }

    QTemporaryDir base;
    QTemporaryDir out;
    ListingsDatabase db;
    qint64 first = 0;
    qint64 second = 0;
};

TEST_F(PreviewBulkCommandsTest, PreviewWritesThePageFromTheShippedTemplateWithItsThumbnails)
{
    const QString page = out.filePath(u"lap.html"_s);
    const ProgramRun run = onFile({u"--user"_s, u"kovacsbolt"_s, u"preview"_s, QString::number(first), page});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Running preview installs the page template into the base directory.
    EXPECT_TRUE(QFile::exists(QDir(base.path()).filePath(u"MarlioQor/install/preview.html"_s)));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.endsWith(u"</html>\r\n"_s));
    // Exactly one newline in the whole file, and the text ends with "</html>\r\n", so the page is
    // written as a single line ending in CRLF.
    EXPECT_EQ(text.count(u'\n'), 1);
    EXPECT_TRUE(text.contains(u"<h1>Tölgy &lt;komód&gt;</h1>"_s));
    EXPECT_TRUE(text.contains(u"<p>Szép darab</p>"_s));
    EXPECT_TRUE(text.contains(u"kovacsbolt"_s));
    EXPECT_TRUE(text.contains(u"<img src=\"segedMainPic.jpg\""_s));
    // No "<@" may remain, so every placeholder of the template was replaced.
    EXPECT_FALSE(text.contains(u"<@"_s)) << text.toStdString();
    EXPECT_TRUE(QFile::exists(out.filePath(u"segedMainPic.jpg"_s)));

    // Listing 9999 was never inserted, so preview must fail with exit code 1.
    const ProgramRun missing = onFile({u"preview"_s, u"9999"_s, page});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(u"Nincs ilyen aukció"_s));
}

TEST_F(PreviewBulkCommandsTest, BulkAppliesSeveralRowsInOneCallAndPrintsTheCount)
{
    const QString ids = QString::number(first) + u',' + QString::number(second);
    // Three field operations are given in one call, each --field followed by its own options, and
    // the output is the number of rows changed.
    const ProgramRun run
        = onFile({u"bulk"_s, u"--ids"_s, ids, u"--field"_s, u"Kikiáltási ár"_s, u"--op"_s, u"Növel"_s, u"--value"_s,
                  u"100"_s, u"--field"_s, u"Hosszabítások száma"_s, u"--value"_s, u"Amíg el nem adom"_s, u"--field"_s,
                  u"Terméknévben csere"_s, u"--find"_s, u"KOMÓD"_s, u"--value"_s, u"szekrény"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"2\n"_s);
    // The first listing's upset and minimum prices were both 1000 and both become 1100. The second
    // keeps its minimum of 600, so the increase does not reach that value.
    EXPECT_EQ(value(first, u"ProductUpsetPrice"_s).toInt(), 1100);
    EXPECT_EQ(value(first, u"ProductMinPrice"_s).toInt(), 1100);
    EXPECT_EQ(value(second, u"ProductMinPrice"_s).toInt(), 600);
    EXPECT_EQ(value(second, u"ProductReBidTime"_s).toInt(), 999);
    // The find text is in capitals but still replaces the lower-case word in the name, so the
    // match ignores case.
    EXPECT_EQ(value(second, u"ProductName"_s).toString(), u"Fenyő szekrény"_s);

    const ProgramRun scheduled = onFile({u"bulk"_s, u"--ids"_s, ids, u"--field"_s, u"Aukciók időzítése"_s, u"--step"_s,
                                         u"30"_s, u"--date"_s, u"2030-06-01"_s, u"--time"_s, u"23:45:00"_s});
    ASSERT_EQ(scheduled.exitCode, 0) << scheduled.err.toStdString();
    // With a 30-minute step from 23:45:00, the second listing starts one step later at 0:15:00 on
    // the next day, so the schedule crosses midnight.
    EXPECT_EQ(value(second, u"ProductBidstartDate"_s).toString(), u"2030. 06. 02. 0:15:00"_s);

    QFile description(out.filePath(u"leiras.html"_s));
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    description.write("<html><body><b>Akció!</b></body></html>");
    description.close();
    const ProgramRun prepended = onFile(
        {u"bulk"_s, u"--ids"_s, QString::number(first), u"--description"_s, u"prepend"_s, description.fileName()});
    ASSERT_EQ(prepended.exitCode, 0) << prepended.err.toStdString();
    // Only the body content of the file is kept, and it is placed before the existing description.
    EXPECT_EQ(value(first, u"ProductDesc"_s).toString(), u"<b>Akció!</b><p>Szép darab</p>"_s);

    // After --flags 20, the second listing's ProductFlag reads exactly 20.
    const ProgramRun flags = onFile({u"bulk"_s, u"--ids"_s, ids, u"--flags"_s, u"20"_s});
    ASSERT_EQ(flags.exitCode, 0) << flags.err.toStdString();
    EXPECT_EQ(value(second, u"ProductFlag"_s).toInt(), 20);
}

TEST_F(PreviewBulkCommandsTest, BulkRefusesWrongInputAndChangesNothing)
{
    const QString ids = QString::number(first) + u',' + QString::number(second);
    // Each case must end with exit code 1 and an error containing its text fragment.
    const struct {
        const char* name;
        QStringList args;
        QString message;
    } cases[] = {
        {"value pasted as SQL",
         {u"--ids"_s, ids, u"--field"_s, u"Darabszám"_s, u"--value"_s, u"1 --"_s},
         u"nem egész szám"_s},
        {"unknown field", {u"--ids"_s, ids, u"--field"_s, u"Nincs ilyen"_s}, u"Ismeretlen mező"_s},
        {"unknown listing",
         {u"--ids"_s, ids + u",9999"_s, u"--field"_s, u"Darabszám"_s, u"--value"_s, u"5"_s},
         u"Nincs ilyen aukció: 9999"_s},
        {"category that cannot be chosen", {u"--ids"_s, ids, u"--category"_s, u"1"_s}, u"Kérem válasszon"_s},
        {"step not offered",
         {u"--ids"_s, ids, u"--field"_s, u"Aukciók időzítése"_s, u"--step"_s, u"7"_s},
         u"1, 5, 10 vagy 30"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = onFile(QStringList{u"bulk"_s} + c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // ProductQt is still 1 in both listings after every case, so no refused call wrote anything,
    // not even to the valid ids.
    EXPECT_EQ(value(first, u"ProductQt"_s).toInt(), 1);
    EXPECT_EQ(value(second, u"ProductQt"_s).toInt(), 1);
}

} // namespace
