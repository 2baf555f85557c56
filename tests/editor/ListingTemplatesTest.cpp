/*
 * Tests listing templates, which are rows of a templates database with their pictures kept as
 * files in a picture folder. It covers saving a TemplateSource, reading it back through
 * ApplyTemplate, making thumbnails and storing the result on a listing, and naming and deleting
 * files. It also checks that users are kept apart, that duplicate names are refused, and the
 * default and loaded marks. Each test gets a temporary folder holding the templates database and
 * the picture folder, beside a separate listings database. templatesOf builds a ListingTemplates
 * for one user id. fieldsOf reads a template's raw semicolon-separated field string straight from
 * sablontable, so tests can check stored fields by index.
 */
#include "editor/templates/ListingTemplates.h"
#include "core/DatabaseConnection.h"
#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/TextHelpers.h"
#include "editor/pictures/ListingPictureStore.h"
#include "editor/templates/TemplateFieldString.h"
#include "refdata/CategoryPropertyStore.h"
#include "refdata/CategoryPropertyText.h"
#include "support/ListingsDatabase.h"
#include "support/PropertyFixtures.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Two user ids, used to show that one user's templates stay apart from the other's.
constexpr int Seller = 1001;
constexpr int OtherSeller = 1003;

// A templates database and a picture folder in a temporary folder, a listings database, and a
// category 1003 with the properties 1 and 9.
class ListingTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loads the Hungarian message texts that the expected error strings below match.
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        ASSERT_TRUE(listings.created);
        ASSERT_TRUE(bq::CreateEmptyDatabase(templatesPath, bq::DatabaseKind::Templates));
        ASSERT_TRUE(templatesDb.open(templatesPath));
        // StoreTemplateOnListing is given these reference lists; category 1003 has properties 1
        // and 9, and 1004 has none.
        lists.CategoryList = {propertyfixtures::category(1003, {1, 9}), propertyfixtures::category(1004, {})};
    }

    bq::ListingTemplates templatesOf(int user) const
    {
        return bq::ListingTemplates(templatesDb.database(), user, bq::TemplatePictureFolder(pictureFolder));
    }

    // The files of the picture folder, relative to it.
    QStringList filesInFolder() const
    {
        QStringList files;
        // Walks subfolders too and sorts the result, so the comparisons below do not depend on
        // directory order.
        QDirIterator it(pictureFolder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(pictureFolder).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

    // Everything outside the picture folder and the two databases.
    QStringList filesElsewhere() const
    {
        QStringList files;
        // Skips the picture folder, every file whose path starts with the templates database path,
        // and the thumbnail work file; anything left means a template name wrote outside the
        // folder.
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(pictureFolder + u'/') && !file.startsWith(templatesPath)
                && !file.endsWith(u"work.jpg"_s))
                files.append(file);
        }
        return files;
    }

    // Slot k gets a (400 + 100k) × 300 picture, so widths tell slots apart: slot 0 is 400 wide and
    // slot 3 is 700.
    static bq::TemplateSource source(int pictureCount)
    {
        bq::TemplateSource s;
        s.values.name = u"Tölgy komód"_s;
        s.values.subtitle = u"akció"_s;
        s.values.categoryId = 1003;
        s.values.fixedPrice = 45000;
        s.values.auctionType = 3;
        s.values.flags = 512;
        s.values.description = u"<p>Kérdés? Válasz.</p>"_s;
        s.properties = {{1, u"103"_s}, {9, u"tölgyfa"_s}};
        for (int slot = 0; slot < pictureCount; ++slot)
            s.pictures[slot] = MakeTestJpeg(400 + 100 * slot, 300);
        return s;
    }

    QStringList fieldsOf(qint64 id) const
    {
        QSqlQuery query(templatesDb.database());
        query.prepare(u"SELECT SablonDesc FROM sablontable WHERE ID = ?"_s);
        query.addBindValue(id);
        // On a failed query or a missing row this returns an empty list, so the field checks fail
        // instead of indexing out of range.
        return query.exec() && query.next() ? bq::SplitFields(query.value(0).toString(), u';') : QStringList();
    }

    QTemporaryDir dir;
    QString templatesPath = dir.filePath(u"SablonDB_a.vdb"_s);
    QString pictureFolder = dir.filePath(u"MarlioQor/data/templateimg"_s);
    bq::DatabaseConnection templatesDb{u"templates-test"_s};
    ListingsDatabase listings;
    bq::ReferenceLists lists;
};

TEST_F(ListingTemplatesTest, ATemplateWithoutPicturesHasEmptyPictureFieldsAndNoFiles)
{
    const bq::Result<qint64> id = templatesOf(Seller).Save(u"üres"_s, source(0));
    ASSERT_TRUE(id) << id.errorText().toStdString();
    const QStringList fields = fieldsOf(*id);
    // Without pictures these picture fields are empty; value() falls back to "missing", which is
    // not empty, so an absent field also fails.
    for (const int field : {23, 24, 25, 26, 30, 31, 32})
        EXPECT_TRUE(fields.value(field, u"missing"_s).isEmpty()) << field;
    // The split yields one field fewer than TemplateFieldCount.
    EXPECT_EQ(fields.size(), bq::TemplateFieldCount - 1); // the empty last field
    // Saving without pictures does not create the picture folder at all.
    EXPECT_FALSE(QFileInfo::exists(pictureFolder));
}

TEST_F(ListingTemplatesTest, AListingSavedAndAppliedToANewOneGivesItsValuesDescriptionPropertiesAndPictures)
{
    const bq::ListingTemplates templates = templatesOf(Seller);
    const bq::TemplateSource saved = source(4);
    const bq::Result<qint64> id = templates.Save(u"komód"_s, saved);
    ASSERT_TRUE(id) << id.errorText().toStdString();
    // Files are named after the template, with slot numbers counted from 1.
    ASSERT_EQ(filesInFolder(), (QStringList{u"komód_1.jpg"_s, u"komód_2.jpg"_s, u"komód_3.jpg"_s, u"komód_4.jpg"_s}));
    QFile first(pictureFolder + u"/komód_1.jpg"_s);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), saved.pictures.at(0)); // stored unchanged

    // Stored returns a Result holding an optional, hence the double dereference.
    const std::optional<bq::StoredTemplate> stored = **templates.store().Stored(*id);
    EXPECT_EQ(stored->storedDescription, u"<p>Kérdés*/*/ Válasz.</p>"_s);

    // A new listing with a picture of its own in slot 6, which the template leaves alone.
    const qint64 listingId = listings.insert({{u"ProductName"_s, u""_s}});
    const QByteArray own = MakeTestJpeg(50, 40);
    ASSERT_TRUE(bq::ListingPictureStore(listings.connection.database()).store(listingId, u"Smallpic5"_s, own));
    bq::EditorValues current;
    current.listingId = listingId;
    // The listing id of the current values is kept in the applied values, not replaced by anything
    // from the template.
    const bq::AppliedTemplate applied = bq::ApplyTemplate(*stored, current);
    EXPECT_EQ(applied.values.listingId, listingId);
    EXPECT_EQ(applied.values.name, saved.values.name);
    EXPECT_EQ(applied.values.fixedPrice, 45000);
    EXPECT_EQ(applied.values.flags, 512);
    EXPECT_EQ(applied.values.description, saved.values.description);

    // No messages are expected because every picture file the template names is a valid JPEG.
    const bq::TemplateThumbnails thumbnails = bq::TemplatePictureThumbnails(applied, dir.filePath(u"work.jpg"_s));
    EXPECT_TRUE(thumbnails.messages.isEmpty());
    ASSERT_TRUE(bq::StoreTemplateOnListing(listings.connection.database(), lists, applied, thumbnails.pictures));

    const bq::ListingPictureStore pictures(listings.connection.database());
    for (int slot = 0; slot < 4; ++slot) {
        const DecodedJpeg picture = DecodeRgb(*pictures.load(listingId, QString(bq::PictureColumns[slot])));
        // Thumbnail size: at most 295 wide (the 700 × 300 picture of slot 4 shrinks).
        EXPECT_EQ(picture.width, std::min(400 + 100 * slot, 295)) << slot;
    }
    // The fifth column is cleared because the template has no picture there, while Smallpic5 keeps
    // its own bytes.
    EXPECT_EQ(*pictures.load(listingId, u"Smallpic4"_s), QByteArray());
    EXPECT_EQ(*pictures.load(listingId, u"Smallpic5"_s), own);
    EXPECT_EQ(listings.value(listingId, u"ProductDesc"_s).toString(), saved.values.description);
    EXPECT_EQ(listings.value(listingId, u"ProductName"_s).toString(), saved.values.name);
    // The template's two properties replace the listing's property text.
    EXPECT_EQ(propertyfixtures::describe(
                  *bq::CategoryPropertyStore(listings.connection.database()).GetCspFromTable(listingId)),
              u"1=103 | 9=tölgyfa"_s);
}

// A string of only 29 fields sets the category in field 0, the name in field 19 and the first
// picture path in field 23; everything else is empty.
TEST_F(ListingTemplatesTest, ALegacyStringLeavesPropertiesAndSlotsFiveToEightAlone)
{
    const qint64 listingId = listings.insert({{u"ProductName"_s, u""_s}});
    const bq::CategoryPropertyStore properties(listings.connection.database());
    ASSERT_TRUE(properties.SaveCSPDB(listingId, {{1, u"101"_s}}));
    QStringList fields(29);
    fields[0] = u"1003"_s;
    fields[19] = u"régi sablon"_s;
    fields[23] = pictureFolder + u"/missing_1.jpg"_s;
    bq::EditorValues current;
    current.listingId = listingId;
    // A StoredTemplate built directly from the joined string and an empty description.
    const bq::AppliedTemplate applied = bq::ApplyTemplate({fields.join(u';'), u""_s}, current);
    // With no property text and no files for slots 5 to 8, storing leaves the earlier property
    // 1=101 and those slots untouched.
    EXPECT_FALSE(applied.propertyText.has_value());
    for (int slot = 4; slot < bq::PictureSlots; ++slot)
        EXPECT_FALSE(applied.pictureFiles.at(slot).has_value());
    // A missing picture file leaves its slot empty without a message.
    const bq::TemplateThumbnails thumbnails = bq::TemplatePictureThumbnails(applied, dir.filePath(u"work.jpg"_s));
    EXPECT_TRUE(thumbnails.messages.isEmpty());
    ASSERT_TRUE(bq::StoreTemplateOnListing(listings.connection.database(), lists, applied, thumbnails.pictures));
    EXPECT_EQ(propertyfixtures::describe(*properties.GetCspFromTable(listingId)), u"1=101"_s);
    EXPECT_EQ(listings.value(listingId, u"ProductName"_s).toString(), u"régi sablon"_s);
}

TEST_F(ListingTemplatesTest, APictureFileThatIsNoJpegIsReported)
{
    QDir().mkpath(pictureFolder);
    QFile broken(pictureFolder + u"/broken_1.jpg"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    bq::AppliedTemplate applied;
    applied.pictureFiles[0] = broken.fileName();
    const bq::TemplateThumbnails thumbnails = bq::TemplatePictureThumbnails(applied, dir.filePath(u"work.jpg"_s));
    // A file that is no JPEG gives exactly one editorPictureInvalid message and leaves its
    // thumbnail empty.
    EXPECT_EQ(thumbnails.messages, QStringList{bq::Messages().editorPictureInvalid});
    EXPECT_TRUE(thumbnails.pictures.at(0).isEmpty());
}

TEST_F(ListingTemplatesTest, NamesBecomeSafeFileNamesInsideTheFolderAndReadBackUnchanged)
{
    const bq::ListingTemplates templates = templatesOf(Seller);
    // The names include path separators, parent-folder steps, semicolons, accented letters, quote
    // and wildcard characters, backslashes, an empty name and a single dot.
    const QString names[] = {
        u"a/b"_s, u"../../kint"_s, u"x;y;z"_s, u"Árvíztűrő tükörfúrógép"_s, u"idéző\"jel'*?<>|"_s, u"..\\..\\windows"_s,
        u""_s,    u"."_s};
    for (const QString& name : names) {
        bq::TemplateSource s = source(2);
        s.values.name = name;
        s.values.place = name;
        const bq::Result<qint64> id = templates.Save(name, s);
        ASSERT_TRUE(id) << name.toStdString() << ": " << id.errorText().toStdString();
        // The listed name comes back exactly as given, whatever characters the file names had to
        // avoid.
        EXPECT_EQ((*templates.store().Entry(*id))->name, name);
        const QStringList fields = fieldsOf(*id);
        // Semicolons in a name add no fields, and the unchanged fixed price below shows the later
        // fields did not shift.
        EXPECT_EQ(fields.size(), bq::TemplateFieldCount - 1) << name.toStdString();
        const bq::AppliedTemplate applied = bq::ApplyTemplate(**templates.store().Stored(*id), {});
        EXPECT_EQ(applied.values.name, name);
        EXPECT_EQ(applied.values.place, name);
        EXPECT_EQ(applied.values.fixedPrice, 45000) << name.toStdString();
        for (int slot = 0; slot < 2; ++slot) {
            const QString file = *applied.pictureFiles.at(slot);
            // Each picture file sits directly in the picture folder, not in a subfolder and not
            // outside it.
            EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(pictureFolder).absoluteFilePath())
                << file.toStdString();
            EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        }
    }
    EXPECT_TRUE(filesElsewhere().isEmpty()) << filesElsewhere().join(u", "_s).toStdString();
    // Two files per name: no two names, not even the empty one and ".", share a file.
    EXPECT_EQ(filesInFolder().size(), qsizetype(std::size(names) * 2));
    // The space becomes an underscore and the accented letters are kept.
    EXPECT_TRUE(filesInFolder().contains(u"Árvíztűrő_tükörfúrógép_1.jpg"_s));
}

TEST_F(ListingTemplatesTest, TemplatesOfTwoUsersWithOneNameKeepTheirOwnFiles)
{
    const bq::ListingTemplates mine = templatesOf(Seller);
    const bq::ListingTemplates theirs = templatesOf(OtherSeller);
    const bq::Result<qint64> myId = mine.Save(u"komód"_s, source(1));
    bq::TemplateSource other = source(1);
    other.pictures[0] = MakeTestJpeg(90, 90);
    const bq::Result<qint64> theirId = theirs.Save(u"komód"_s, other);
    ASSERT_TRUE(myId && theirId);
    // The second user's same-named template gets a "-2" suffix; '-' sorts before '_', so its file
    // is listed first.
    EXPECT_EQ(filesInFolder(), (QStringList{u"komód-2_1.jpg"_s, u"komód_1.jpg"_s}));
    const QString theirFile = pictureFolder + u"/komód-2_1.jpg"_s;
    QFile file(theirFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), other.pictures.at(0));

    // Neither sees, changes nor deletes the other's template.
    EXPECT_EQ(mine.store().List()->size(), 1);
    EXPECT_FALSE(*mine.store().Entry(*theirId));
    // Calls on the other user's id report success yet change nothing; the checks below find that
    // template still listed, not default, with its old name and its file.
    EXPECT_TRUE(mine.store().MakeDefault(*theirId));
    EXPECT_TRUE(mine.Rename(*theirId, u"elvitt"_s));
    EXPECT_TRUE(mine.Delete(*theirId));
    const QList<bq::TemplateEntry> kept = *theirs.store().List();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first(), (bq::TemplateEntry{*theirId, u"komód"_s, false}));
    EXPECT_TRUE(QFileInfo::exists(theirFile));

    // Deleting one's own template removes only its own file.
    ASSERT_TRUE(mine.Delete(*myId));
    EXPECT_EQ(filesInFolder(), QStringList{u"komód-2_1.jpg"_s});
    EXPECT_TRUE(mine.store().List()->isEmpty());
}

TEST_F(ListingTemplatesTest, DeletingRemovesOnlyFilesInsideTheFolderThatNoOtherTemplateNames)
{
    const bq::ListingTemplates templates = templatesOf(Seller);
    const bq::Result<qint64> id = templates.Save(u"törlendő"_s, source(3));
    ASSERT_TRUE(id);
    // An older row whose field string names a file outside the folder and one of the files above.
    const QString outside = dir.filePath(u"kint.jpg"_s);
    QFile outsideFile(outside);
    ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write(MakeTestJpeg(10, 10));
    outsideFile.close();
    QStringList legacy(29);
    legacy[23] = outside;
    // The legacy row names the outside file and one of the three files just saved, and is inserted
    // directly under the other user.
    legacy[24] = pictureFolder + u"/törlendő_2.jpg"_s;
    QSqlQuery insert(templatesDb.database());
    insert.prepare(
        u"INSERT INTO sablontable (UserId, sablonName, \"Default\", SablonDesc, loaded) VALUES (?, ?, 'n', ?, 'n')"_s);
    insert.addBindValue(OtherSeller);
    insert.addBindValue(u"régi"_s);
    insert.addBindValue(legacy.join(u';'));
    ASSERT_TRUE(insert.exec());
    const qint64 legacyId = insert.lastInsertId().toLongLong();

    ASSERT_TRUE(templates.Delete(*id));
    EXPECT_TRUE(templates.store().List()->isEmpty());
    // Deleting the saved template keeps the file still named by the legacy row.
    EXPECT_EQ(filesInFolder(), QStringList{u"törlendő_2.jpg"_s});

    ASSERT_TRUE(templatesOf(OtherSeller).Delete(legacyId));
    // Deleting the legacy row removes that last file but never touches the file outside the
    // folder.
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST_F(ListingTemplatesTest, DuplicateNamesAreRefusedForTheSameUserOnly)
{
    const bq::ListingTemplates templates = templatesOf(Seller);
    ASSERT_TRUE(templates.Save(u"egy"_s, source(1)));
    const bq::Result<qint64> two = templates.Save(u"kettő"_s, source(0));
    ASSERT_TRUE(two);
    const bq::Result<qint64> again = templates.Save(u"egy"_s, source(1));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.errorText(), u"Ilyen nevű sablon már létezik!"_s);
    // A refused save writes no picture file.
    EXPECT_EQ(filesInFolder(), QStringList{u"egy_1.jpg"_s}); // no file of the refused one
    EXPECT_EQ(templates.Rename(*two, u"egy"_s).errorText(), u"Ilyen nevű sablon már létezik!"_s);
    // A 101-character name is over the limit given in the message.
    EXPECT_EQ(templates.Rename(*two, QString(101, u'x')).errorText(),
              u"A sablon neve legfeljebb 100 karakter lehet."_s);
    // Another user may reuse a name that is already taken.
    EXPECT_TRUE(templatesOf(OtherSeller).Save(u"egy"_s, source(0)));
    ASSERT_TRUE(templates.Rename(*two, u"három"_s));
    const auto listed = templates.store().List();
    ASSERT_TRUE(listed);
    QStringList names;
    for (const bq::TemplateEntry& entry : *listed)
        names.append(entry.name);
    EXPECT_EQ(names, (QStringList{u"egy"_s, u"három"_s}));
}

TEST_F(ListingTemplatesTest, TheDefaultAndTheLoadedMarkStayWithTheirUser)
{
    const bq::TemplateStore mine = templatesOf(Seller).store();
    const bq::TemplateStore theirs = templatesOf(OtherSeller).store();
    const qint64 a = *templatesOf(Seller).Save(u"a"_s, source(0));
    bq::TemplateSource second = source(0);
    second.values.name = u"második"_s;
    const qint64 b = *templatesOf(Seller).Save(u"b"_s, second);
    const qint64 theirDefault = *templatesOf(OtherSeller).Save(u"c"_s, source(0));
    ASSERT_TRUE(theirs.MakeDefault(theirDefault));

    // No default: marking the default loads nothing.
    ASSERT_TRUE(mine.ResetLoadedTemplate());
    ASSERT_TRUE(mine.MarkDefaultLoaded());
    // With no default set, marking the default loaded leaves no template loaded.
    EXPECT_FALSE(*mine.LoadedTemplate());
    EXPECT_FALSE(*mine.DefaultTemplate());

    ASSERT_TRUE(mine.MakeDefault(a));
    // Making b the default replaces a; each user has at most one default, and the other user's
    // default stays.
    ASSERT_TRUE(mine.MakeDefault(b));
    EXPECT_EQ((*mine.DefaultTemplate())->id, b);
    EXPECT_EQ((*theirs.DefaultTemplate())->id, theirDefault);
    ASSERT_TRUE(mine.MarkDefaultLoaded());
    // The loaded template is b, whose name was set to "második".
    EXPECT_EQ(bq::ApplyTemplate(**mine.LoadedTemplate(), {}).values.name, u"második"_s);

    ASSERT_TRUE(theirs.MarkLoaded(theirDefault));
    ASSERT_TRUE(mine.MarkLoaded(a));
    EXPECT_EQ(bq::ApplyTemplate(**mine.LoadedTemplate(), {}).values.name, u"Tölgy komód"_s);
    // Resetting clears only this user's loaded mark; the other user's stays set.
    ASSERT_TRUE(mine.ResetLoadedTemplate());
    EXPECT_FALSE(*mine.LoadedTemplate());
    EXPECT_TRUE(*theirs.LoadedTemplate());
}

} // namespace
