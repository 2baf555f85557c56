/*
 * Runs the template subcommands and listing new --template end to end, each call a separate CLI
 * process working on a listings file from ListingsDatabase and using a simulator process for
 * logins and reference data. SetUpTestSuite starts that simulator once and runs refresh and
 * delivery-templates once into a shared base folder, so every test reuses that reference data.
 * SetUp then deletes the template file and the template picture folder, so each test starts with
 * no templates. Tests close the fixture's database connection before the CLI runs and reopen it
 * only to edit rows or pictures directly.
 */
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "editor/pictures/ListingPictureStore.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"
#include "support/ProgramRun.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// brontalqor-cli template list, save, default, rename and delete, and listing new --template, on
// a real listings file with a real marlio-sim for the logins and the reference data.
class TemplateCommandsTest : public ::testing::Test {
protected:
    // Runs once before any test in the suite; if an assertion fails here, the remaining setup
    // steps are skipped.
    static void SetUpTestSuite()
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        s_sim = new MarlioSimProcess;
        ASSERT_TRUE(s_sim->start()) << s_sim->lastOutput().toStdString();
        s_base = new QTemporaryDir;
        // refresh runs without a login and fills the shared base folder with reference data;
        // delivery-templates then runs as the demo login.
        const ProgramRun refreshed = RunCli(s_base->path(), {u"--service"_s, s_sim->baseUrl(), u"refresh"_s});
        ASSERT_EQ(refreshed.exitCode, 0) << refreshed.err.toStdString();
        const ProgramRun delivery = RunCli(s_base->path(),
                                           {u"--service"_s, s_sim->baseUrl(), u"--user"_s, u"demo"_s, u"--password"_s,
                                            u"demo"_s, u"delivery-templates"_s});
        ASSERT_EQ(delivery.exitCode, 0) << delivery.err.toStdString();
    }
    // Deleting the QTemporaryDir also removes the shared base folder and everything the tests
    // wrote into it.
    static void TearDownTestSuite()
    {
        delete s_sim;
        delete s_base;
    }

    void SetUp() override
    {
        // The connection is closed because a second open of a database file is refused, and the
        // CLI must be able to open this file.
        ASSERT_TRUE(db.created);
        db.connection.close();
        // Every test starts without templates.
        QFile::remove(s_base->filePath(u"MarlioQor/data/SablonDB_a.vdb"_s));
        QDir(s_base->filePath(u"MarlioQor/data/templateimg"_s)).removeRecursively();
    }

    // A run as `user` on the listings file.
    ProgramRun as(const QString& user, const QString& password, const QStringList& args)
    {
        // The global options come before the subcommand, and --db points every run at this test's
        // listings file.
        return RunCli(s_base->path(),
                      QStringList{u"--service"_s, s_sim->baseUrl(), u"--user"_s, user, u"--password"_s, password,
                                  u"--db"_s, db.path}
                          + args);
    }
    ProgramRun seller(const QStringList& args) { return as(u"demo"_s, u"demo"_s, args); }
    // A second seller login, used to show that templates and the default are kept apart per
    // seller.
    ProgramRun otherSeller(const QStringList& args) { return as(u"kovacsbolt"_s, u"kovacs123"_s, args); }

    // Parses listing show output into a column map, one key=value pair per line.
    QMap<QString, QString> shown(qint64 id)
    {
        const ProgramRun show = seller({u"listing"_s, u"show"_s, QString::number(id)});
        EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
        QMap<QString, QString> columns;
        // The key is the text before the first '=' and the value is everything after it, so a
        // value that contains '=' stays whole: "A=b=c" gives key A and value "b=c".
        for (const QString& line : show.out.split(u'\n', Qt::SkipEmptyParts))
            columns.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        return columns;
    }

    QStringList pictureFiles() const
    {
        return QDir(s_base->filePath(u"MarlioQor/data/templateimg"_s)).entryList(QDir::Files, QDir::Name);
    }

    // Static members shared by every test in the suite; they are created in SetUpTestSuite and
    // deleted in TearDownTestSuite.
    static inline MarlioSimProcess* s_sim = nullptr;
    static inline QTemporaryDir* s_base = nullptr;
    // Each test gets its own listings file.
    ListingsDatabase db;
};

TEST_F(TemplateCommandsTest, ASellersListingBecomesTheDefaultTemplateOfHisNextListing)
{
    const ProgramRun created
        = seller({u"listing"_s, u"new"_s, u"ProductName=Tölgy komód"_s, u"Subtitle=akció; ma"_s, u"Category=1003"_s,
                  u"region=13"_s, u"ProductPlace=Vác"_s, u"AuktionType=3"_s, u"ProductFixPrice=5000"_s,
                  u"ProductFlag=512"_s, u"Payment=501"_s, u"csp.1=103"_s});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // listing new prints the id of the new listing on standard output.
    const qint64 source = created.out.trimmed().toLongLong();
    // The file is reopened to write a description and pictures directly, because the listing new
    // call above sets neither.
    ASSERT_TRUE(db.connection.open(db.path));
    {
        QSqlQuery describe(db.connection.database());
        describe.prepare(u"UPDATE MarlioQor SET ProductDesc = ? WHERE ID = ?"_s);
        describe.addBindValue(u"<p>Kérdése van? Írjon!</p>"_s);
        describe.addBindValue(source);
        ASSERT_TRUE(describe.exec());
        const bq::ListingPictureStore pictures(db.connection.database());
        // Fills the first four picture columns, each with a 500-pixel-wide JPEG of a different
        // height (300 to 303).
        for (int slot = 0; slot < 4; ++slot)
            ASSERT_TRUE(pictures.store(source, QString(bq::PictureColumns[slot]), MakeTestJpeg(500, 300 + slot)));
    }
    db.connection.close();

    // Each of the four characters '/', '.', '.', '/' becomes '_' in the picture file names, giving
    // "komód____új_1.jpg" to "komód____új_4.jpg", one file for each stored picture.
    const QString name = u"komód/../új"_s;
    const ProgramRun saved = seller({u"template"_s, u"save"_s, QString::number(source), name});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(
        pictureFiles(),
        (QStringList{u"komód____új_1.jpg"_s, u"komód____új_2.jpg"_s, u"komód____új_3.jpg"_s, u"komód____új_4.jpg"_s}));
    // Saving the same name a second time exits with code 1 and the duplicate-name message.
    const ProgramRun again = seller({u"template"_s, u"save"_s, QString::number(source), name});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err.trimmed(), u"Ilyen nevű sablon már létezik!"_s);

    EXPECT_EQ(seller({u"template"_s, u"list"_s}).out, name + u"\n"_s);
    ASSERT_EQ(seller({u"template"_s, u"default"_s, name}).exitCode, 0);
    // Once it is made the default, the template's line in list gets a tab and '*' after the name.
    EXPECT_EQ(seller({u"template"_s, u"list"_s}).out, name + u"\t*\n"_s);
    // The other seller sees an empty list and has no default, so listing new --template default
    // fails for that seller.
    const ProgramRun others = otherSeller({u"template"_s, u"list"_s});
    EXPECT_EQ(others.exitCode, 0) << others.err.toStdString();
    EXPECT_EQ(others.out, QString());
    EXPECT_EQ(otherSeller({u"listing"_s, u"new"_s, u"--template"_s, u"default"_s}).err.trimmed(),
              u"Nincs alapértelmezett sablon."_s);

    // ProductFixPrice=6000 on the command line replaces the template's 5000, while every other
    // column checked below comes from the template.
    const ProgramRun fromTemplate
        = seller({u"listing"_s, u"new"_s, u"--template"_s, u"default"_s, u"ProductFixPrice=6000"_s});
    ASSERT_EQ(fromTemplate.exitCode, 0) << fromTemplate.err.toStdString();
    const QMap<QString, QString> columns = shown(fromTemplate.out.trimmed().toLongLong());
    EXPECT_EQ(columns.value(u"ProductName"_s), u"Tölgy komód"_s);
    EXPECT_EQ(columns.value(u"Subtitle"_s), u"akció; ma"_s);
    EXPECT_EQ(columns.value(u"ProductPlace"_s), u"Vác"_s);
    EXPECT_EQ(columns.value(u"ProductFixPrice"_s), u"6000"_s);
    EXPECT_EQ(columns.value(u"Payment"_s), u"501"_s);
    EXPECT_EQ(columns.value(u"ProductDesc"_s), u"<p>Kérdése van? Írjon!</p>"_s);
    EXPECT_EQ(columns.value(u"csp.1"_s), u"103"_s);
    // Slots 0 to 3 carry the template's pictures; every later slot shows "0 bytes".
    for (int slot = 0; slot < bq::PictureSlots; ++slot) {
        const QString size = columns.value(QString(bq::PictureColumns[slot]));
        EXPECT_EQ(size == u"0 bytes"_s, slot >= 4) << slot << ' ' << size.toStdString();
    }
    ASSERT_TRUE(db.connection.open(db.path));
    // The source picture was 500 pixels wide, but the new listing's main picture decodes 295 wide.
    const DecodedJpeg thumbnail = DecodeRgb(
        *bq::ListingPictureStore(db.connection.database()).load(fromTemplate.out.trimmed().toLongLong(), u"MainPic"_s));
    EXPECT_EQ(thumbnail.width, 295);
    db.connection.close();
}

TEST_F(TemplateCommandsTest, RenameAndDeleteWorkOnTheSellersOwnTemplatesByName)
{
    const ProgramRun created = seller(
        {u"listing"_s, u"new"_s, u"ProductName=Szék"_s, u"Category=1004"_s, u"region=13"_s, u"ProductPlace=Vác"_s,
         u"AuktionType=3"_s, u"ProductFixPrice=900"_s, u"ProductFlag=512"_s, u"Payment=501"_s, u"csp.1=103"_s});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    const QString id = created.out.trimmed();
    ASSERT_TRUE(db.connection.open(db.path));
    ASSERT_TRUE(
        bq::ListingPictureStore(db.connection.database()).store(id.toLongLong(), u"MainPic"_s, MakeTestJpeg(100, 100)));
    db.connection.close();
    ASSERT_EQ(seller({u"template"_s, u"save"_s, id, u"szék"_s}).exitCode, 0);
    ASSERT_EQ(seller({u"template"_s, u"save"_s, id, u"asztal"_s}).exitCode, 0);
    // The other seller may save a template named szék too, because each seller's template names
    // are checked only against that seller's own.
    ASSERT_EQ(otherSeller({u"template"_s, u"save"_s, id, u"szék"_s}).exitCode, 0);

    // Renaming onto a name the seller already uses exits with code 1, and an unknown source name
    // gets a message that repeats the name.
    const ProgramRun taken = seller({u"template"_s, u"rename"_s, u"asztal"_s, u"szék"_s});
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_EQ(taken.err.trimmed(), u"Ilyen nevű sablon már létezik!"_s);
    EXPECT_EQ(seller({u"template"_s, u"rename"_s, u"nincs"_s, u"x"_s}).err.trimmed(), u"Nincs ilyen sablon: nincs"_s);
    ASSERT_EQ(seller({u"template"_s, u"rename"_s, u"asztal"_s, u"pad"_s}).exitCode, 0);
    // list prints the seller's template names sorted: pad, then szék.
    EXPECT_EQ(seller({u"template"_s, u"list"_s}).out, u"pad\nszék\n"_s);

    const QStringList before = pictureFiles();
    // Three templates with one picture each: the seller's szék and pad, and the other seller's
    // szék.
    ASSERT_EQ(before.size(), 3);
    ASSERT_EQ(seller({u"template"_s, u"delete"_s, u"szék"_s}).exitCode, 0);
    EXPECT_EQ(seller({u"template"_s, u"list"_s}).out, u"pad\n"_s);
    EXPECT_EQ(otherSeller({u"template"_s, u"list"_s}).out, u"szék\n"_s);
    // Deleting the seller's szék removes exactly one picture file, and the other seller's template
    // of the same name is kept.
    EXPECT_EQ(pictureFiles().size(), 2);
    EXPECT_FALSE(pictureFiles().contains(u"szék_1.jpg"_s));
}

} // namespace
