/*
 * Exercises the program's listing commands (list, check, move, duplicate and delete) on a real
 * listings file, plus the sold list and delete-finished commands on a sold-items file. SetUp seeds
 * three listings: cheap and plain in state n, and waiting in state c with a stored fault text. It
 * also adds one CatSpecProp row that belongs to plain, and keeps the ids for building --ids
 * arguments. The value helper reopens the file, reads one column and closes it again, so the next
 * program run finds the file free. Ids can be given inline, from a file named after @, or from
 * standard input with -.
 */
#include "core/ListingCodes.h"
#include "core/TextHelpers.h"
#include "support/ListingsDatabase.h"

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli's listing commands on a real listings file, the program run as a user runs it.
class ListingCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.created);
        // more is merged over the base row, so its keys override defaults such as ProductMinPrice.
        const auto listing = [this](const QString& name, const QString& state, QVariantMap more = {}) {
            QVariantMap row{{u"ProductName"_s, name},
                            {u"Uploaded"_s, state},
                            {u"ProductUpsetPrice"_s, 1000},
                            {u"ProductMinPrice"_s, 1000},
                            {u"ProductQt"_s, 1},
                            {u"ProductDesc"_s, u"leírás"_s},
                            {u"Warranty"_s, 1}};
            row.insert(more);
            return db.insert(row);
        };
        // cheap has a minimum price of 800 where the others have 1000; it is the row the numeric
        // search and check below single out.
        cheap = listing(u"Új telefon"_s, u"n"_s, {{u"ProductMinPrice"_s, 800}});
        // plain has a start date set, so the test can show that duplicate leaves it off the copy.
        plain = listing(u"régi rádió"_s, u"n"_s, {{u"ProductBidstartDate"_s, u"2031. 01. 01. 10:00:00"_s}});
        // waiting starts in state c with a stored fault text, which list shows as an extra field.
        waiting = listing(u"lámpa"_s, u"c"_s, {{u"Mistake"_s, u"Garancia Kötelező!"_s}});
        // The property row belongs to plain, so duplicating plain has a property to carry over.
        db.insert({{u"product_id"_s, plain}, {u"Property_id"_s, 3}, {u"Property"_s, u"5"_s}}, u"CatSpecProp"_s);
        db.connection.close();
    }

    // cli alone relies on the settings' default database, while onFile points the run at the
    // seeded file.
    ProgramRun cli(const QStringList& args) { return RunCli(base.path(), args); }
    ProgramRun onFile(const QStringList& args) { return cli(QStringList{u"--db"_s, db.path} + args); }

    // EXPECT is used because ASSERT cannot appear in a function returning a value. The connection
    // is closed again so the next program run can open the file.
    QVariant value(qint64 id, const QString& column)
    {
        EXPECT_TRUE(db.connection.open(db.path).ok());
        const QVariant result = db.value(id, column);
        db.connection.close();
        return result;
    }

    QTemporaryDir base;
    ListingsDatabase db;
    qint64 cheap = 0;
    qint64 plain = 0;
    qint64 waiting = 0;
};

QString line(qint64 id, const QString& rest)
{
    // Each listed row is the id, a tab, the remaining tab-separated fields and a newline.
    return QString::number(id) + u'\t' + rest + u'\n';
}

TEST_F(ListingCommandsTest, ListsSearchesAndSortsLikeTheWindow)
{
    ProgramRun list = onFile({u"list"_s, u"--state"_s, u"editing"_s});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // The state-n listings come out as plain then cheap.
    EXPECT_EQ(list.out, line(plain, u"régi rádió"_s) + line(cheap, u"Új telefon"_s));

    ProgramRun waitingList = onFile({u"list"_s, u"--state"_s, u"waiting"_s});
    EXPECT_EQ(waitingList.out, line(waiting, u"lámpa\tGarancia Kötelező!"_s));

    // The search value ÚJ still finds Új telefon, so the match ignores case.
    ProgramRun found
        = onFile({u"list"_s, u"--state"_s, u"editing"_s, u"--search"_s, u"Terméknév"_s, u"Tartalmazza"_s, u"ÚJ"_s});
    EXPECT_EQ(found.out, line(cheap, u"Új telefon"_s));
    // A column can also be named by its position; position 2 with kisebb and 800 matches only
    // cheap.
    ProgramRun byPosition
        = onFile({u"list"_s, u"--state"_s, u"editing"_s, u"--search"_s, u"2"_s, u"kisebb"_s, u"800"_s});
    EXPECT_EQ(byPosition.out, line(cheap, u"Új telefon"_s));
    ProgramRun descending
        = onFile({u"list"_s, u"--state"_s, u"editing"_s, u"--order"_s, u"productname"_s, u"--desc"_s});
    EXPECT_EQ(descending.out, line(cheap, u"Új telefon"_s) + line(plain, u"régi rádió"_s));

    // A value that is not a number is refused, and standard error names the value.
    ProgramRun notANumber = onFile({u"list"_s, u"--state"_s, u"editing"_s, u"--search"_s, u"4"_s, u"0"_s, u"ezer"_s});
    EXPECT_NE(notANumber.exitCode, 0);
    EXPECT_TRUE(notANumber.err.contains(u"ezer"_s));
    // Ordering by MainPic is refused as well.
    ProgramRun noColumn = onFile({u"list"_s, u"--state"_s, u"editing"_s, u"--order"_s, u"MainPic"_s});
    EXPECT_NE(noColumn.exitCode, 0);

    // Without --db the default database of the settings is used.
    QDir().mkpath(base.filePath(u"MarlioQor/data"_s));
    // The path is given Base64-encoded, as EncodeBase64Text produces, after the MarlioQor/data
    // directory is created under base.
    EXPECT_EQ(cli({u"settings"_s, u"set"_s, u"GDD"_s, bq::EncodeBase64Text(db.path)}).exitCode, 0);
    EXPECT_EQ(cli({u"list"_s, u"--state"_s, u"uploaded"_s}).exitCode, 0);
    EXPECT_EQ(cli({u"list"_s, u"--state"_s, u"waiting"_s}).out, waitingList.out);
}

TEST_F(ListingCommandsTest, ChecksMovesAndStoresTheFaults)
{
    const QString ids = QString::number(cheap) + u',' + QString::number(plain);
    // check prints a fault for both ids but stores nothing, so Mistake stays empty and the state
    // stays n.
    ProgramRun check = onFile({u"check"_s, u"--ids"_s, ids});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    // No categories were downloaded, so every category counts as not selectable.
    EXPECT_EQ(check.out, line(cheap, u"Minimálár hiba! etc..."_s) + line(plain, u"Érvénytelen kategória"_s));
    EXPECT_TRUE(value(cheap, u"Mistake"_s).toString().isEmpty());
    EXPECT_EQ(value(cheap, u"Uploaded"_s).toString(), u"n"_s);

    // move prints the same check results, moves both listings to state c even though they have
    // faults, and stores each fault text in Mistake.
    ProgramRun move = onFile({u"move"_s, u"--to"_s, u"waiting"_s, u"--ids"_s, ids});
    EXPECT_EQ(move.exitCode, 0) << move.err.toStdString();
    EXPECT_EQ(move.out, check.out);
    EXPECT_EQ(value(cheap, u"Uploaded"_s).toString(), u"c"_s);
    EXPECT_EQ(value(cheap, u"Mistake"_s).toString(), u"Minimálár hiba! etc..."_s);

    // Moving back to editing sets state n and clears Mistake to an empty string.
    ProgramRun back = onFile({u"move"_s, u"--to"_s, u"editing"_s, u"--ids"_s, QString::number(cheap)});
    EXPECT_EQ(back.exitCode, 0);
    EXPECT_EQ(value(cheap, u"Uploaded"_s).toString(), u"n"_s);
    EXPECT_EQ(value(cheap, u"Mistake"_s).toString(), u""_s);

    // Moving to uploaded is refused, and so is an id list that contains a non-number.
    EXPECT_NE(onFile({u"move"_s, u"--to"_s, u"uploaded"_s, u"--ids"_s, ids}).exitCode, 0);
    EXPECT_NE(onFile({u"move"_s, u"--to"_s, u"editing"_s, u"--ids"_s, u"1,x"_s}).exitCode, 0);
}

TEST_F(ListingCommandsTest, DuplicatesAndDeletesOnlyWhenConfirmed)
{
    // duplicate prints the new id, which is larger than every seeded id, and the copy has no start
    // date.
    ProgramRun duplicate = onFile({u"duplicate"_s, u"--ids"_s, QString::number(plain)});
    EXPECT_EQ(duplicate.exitCode, 0) << duplicate.err.toStdString();
    const qint64 copy = duplicate.out.trimmed().toLongLong();
    EXPECT_GT(copy, waiting);
    EXPECT_TRUE(value(copy, u"ProductBidstartDate"_s).isNull());

    // Without --yes, delete only prints the confirmation question, exits with a non-zero code and
    // keeps the row.
    ProgramRun refused = onFile({u"delete"_s, u"--ids"_s, QString::number(copy)});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.out.contains(u"Biztosan szeretné törölni a kijelölteket?"_s));
    EXPECT_EQ(value(copy, u"ProductName"_s).toString(), u"régi rádió"_s);

    ProgramRun deleted = onFile({u"delete"_s, u"--ids"_s, QString::number(copy), u"--yes"_s});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
    EXPECT_TRUE(value(copy, u"ProductName"_s).isNull());
    ASSERT_TRUE(db.connection.open(db.path).ok());
    // One property row with the copy's id still exists after the delete, so the duplicate got its
    // own CatSpecProp row and delete left it in place.
    EXPECT_EQ(db.count(u"product_id = "_s + QString::number(copy), u"CatSpecProp"_s), 1);
}

TEST_F(ListingCommandsTest, IdsComeFromAFileOrStandardInput)
{
    // The list mixes CRLF, a comma and blank lines, and all of them separate ids. The three ids
    // give three new rows and three printed lines.
    const QString list
        = QString::number(cheap) + u"\r\n"_s + QString::number(plain) + u',' + QString::number(waiting) + u"\n\n"_s;
    const QString file = base.filePath(u"ids.txt"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(list.toLatin1());
    }
    const ProgramRun fromFile = onFile({u"duplicate"_s, u"--ids"_s, u'@' + file});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_EQ(fromFile.out.split(u'\n', Qt::SkipEmptyParts).size(), 3) << fromFile.out.toStdString();

    QProcess fromInput;
    // Run directly through QProcess because the ids are written to standard input. Closing the
    // write channel gives the program the end of its input.
    fromInput.start(QString::fromUtf8(BQ_CLI_PATH),
                    {u"--base"_s, base.path(), u"--db"_s, db.path, u"duplicate"_s, u"--ids"_s, u"-"_s});
    ASSERT_TRUE(fromInput.waitForStarted());
    fromInput.write(list.toLatin1());
    fromInput.closeWriteChannel();
    ASSERT_TRUE(fromInput.waitForFinished(60000));
    EXPECT_EQ(fromInput.exitCode(), 0) << fromInput.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(fromInput.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size(), 3);

    // A missing @ file is refused with a message on standard error.
    const ProgramRun missing = onFile({u"duplicate"_s, u"--ids"_s, u'@' + base.filePath(u"nincs.txt"_s)});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains(u"nem olvasható"_s)) << missing.err.toStdString();
}

TEST_F(ListingCommandsTest, IdsThatNameNoListingAreRefusedByNameAndNothingChanges)
{
    // One existing id and two unknown ones. Every command refuses the whole list, naming only the
    // unknown ids.
    const QString ids = QString::number(cheap) + u",9998,9999"_s;
    const QList<QStringList> commands{{u"check"_s, u"--ids"_s, ids},
                                      {u"move"_s, u"--to"_s, u"waiting"_s, u"--ids"_s, ids},
                                      {u"duplicate"_s, u"--ids"_s, ids},
                                      {u"delete"_s, u"--ids"_s, ids, u"--yes"_s}};
    for (const QStringList& command : commands) {
        const ProgramRun run = onFile(command);
        EXPECT_EQ(run.exitCode, 1) << command.first().toStdString();
        EXPECT_EQ(run.err.trimmed(), u"Nincs ilyen aukció: 9998, 9999"_s) << command.first().toStdString();
    }
    EXPECT_EQ(value(cheap, u"Uploaded"_s).toString(), u"n"_s);
    ASSERT_TRUE(db.connection.open(db.path).ok());
    // Still exactly the three seeded listings, so neither duplicate nor delete was partly carried
    // out.
    EXPECT_EQ(db.count(u"1 = 1"_s), 3);
}

// Uses its own sold file and base directory and calls QProcess directly, because this test does
// not use the listings fixture.
TEST(SoldCommands, ListsAndDeletesTheFinishedItems)
{
    ListingsDatabase sold(bq::DatabaseKind::Sold);
    ASSERT_TRUE(sold.created);
    sold.insert({{u"Procod"_s, 7},
                 {u"ProductName"_s, u"váza"_s},
                 {u"CustUserName"_s, u"vevő"_s},
                 {u"Status"_s, u"Befejezve"_s}},
                u"QorSold"_s);
    sold.insert(
        {{u"Procod"_s, 8}, {u"ProductName"_s, u"tál"_s}, {u"CustUserName"_s, u"más"_s}, {u"Status"_s, u"Postázva"_s}},
        u"QorSold"_s);
    sold.connection.close();
    QTemporaryDir base;
    const auto cli = [&](const QStringList& args) {
        QProcess process;
        process.start(QString::fromUtf8(BQ_CLI_PATH),
                      QStringList{u"--base"_s, base.path(), u"--db"_s, sold.path} + args);
        process.waitForFinished(120000);
        return std::pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()));
    };
    // Each sold row shows code, name, buyer and status, separated by tabs.
    EXPECT_EQ(cli({u"sold"_s, u"list"_s}).second, u"7\tváza\tvevő\tBefejezve\n8\ttál\tmás\tPostázva\n"_s);
    // delete-finished fails without --yes. With --yes, only the Befejezve item is removed and the
    // Postázva item stays.
    EXPECT_NE(cli({u"sold"_s, u"delete-finished"_s}).first, 0);
    EXPECT_EQ(cli({u"sold"_s, u"delete-finished"_s, u"--yes"_s}).first, 0);
    EXPECT_EQ(cli({u"sold"_s, u"list"_s}).second, u"8\ttál\tmás\tPostázva\n"_s);
}

} // namespace
