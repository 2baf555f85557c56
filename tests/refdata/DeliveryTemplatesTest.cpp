/*
 * Checks that DeliveryTemplateFiles writes delivery templates from the service's wire form into a
 * templates file and an items file, and that LoadDeliveryTemplates reads them back into a
 * DeliveryTemplateList and the bulk table's Payment column. Each test gets fresh folders, an empty
 * list and a new BulkFieldTable from the fixture. The cases cover how awkward names come back,
 * ways whose template is unknown, an empty answer, and a load that stops on a bad number.
 */
#include "refdata/DeliveryTemplates.h"
#include "bulk/BulkFieldTable.h"
#include "bulk/LoadDeliveryTemplates.h"
#include "core/TextHelpers.h"
#include "service/WireTypes.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Names and descriptions travel Base64-encoded in the wire type, so the helpers encode the UTF-8
// bytes just as the service would send them.
QString b64(const QString& text)
{
    return bq::EncodeBase64(text.toUtf8());
}

// Builds a template with `ways` delivery ways. Each way id is id * 10 + i, so template 7 with two
// ways gives ways 70 and 71. The six reduced-price fields are fixed at 1 to 6, which lets a test
// check their column order in the items file.
bq::deliverytemplate makeTemplate(qint32 id, const QString& name, const QString& description, int ways)
{
    bq::deliverytemplate t;
    t.delivery_template_id = id;
    t.delivery_template_name = b64(name);
    t.delivery_template_description = b64(description);
    for (int i = 0; i < ways; ++i) {
        bq::delivery way;
        way.id = id * 10 + i;
        way.delivery_type = i + 1;
        way.type_name = b64(u"Posta %1"_s.arg(i));
        way.default_price = 1000 + i;
        way.quantityreduced_rate = 1;
        way.quantityreduced_limit = 2;
        way.quantityreduced_price = 3;
        way.pricereduced_rate = 4;
        way.pricereduced_limit = 5;
        way.pricereduced_price = 6;
        t.list.append(way);
    }
    return t;
}

// A file that cannot be opened gives an empty array, so a missing file and an empty file compare
// the same.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DeliveryTemplatesTest : public ::testing::Test {
protected:
    TestFolders test;
    bq::DeliveryTemplateFiles files{test.folders};
    bq::BulkFieldTable bulk;
    bq::DeliveryTemplateList list;
    // Loading fills this entry's options with template names and its codes with template ids.
    const bq::BulkField& payment() { return *bulk.entryForColumn(u"Payment"_s); }
};

TEST_F(DeliveryTemplatesTest, WritesBothFilesAndLoadsThemBack)
{
    ASSERT_TRUE(files
                    .write({makeTemplate(7, u"Alap"_s, u"Postán vagy futárral"_s, 2),
                            makeTemplate(9, u"Ingyenes"_s, u"Átvétel"_s, 1)})
                    .ok());
    // Each template is one line of id;'name';'description' ending in CRLF. The text is decoded
    // from Base64 and stored one byte per accented letter, not as UTF-8.
    EXPECT_EQ(bytesOf(files.templatesFile()),
              QByteArray("7;'Alap';'Post\xE1n vagy fut\xE1rral'\r\n9;'Ingyenes';'\xC1tv\xE9tel'\r\n"));
    // The first items line holds the template id, the way id, the type, the quoted name, the
    // default price and then the six reduced fields in order. Splitting at '\n' leaves the '\r' on
    // it.
    EXPECT_EQ(bytesOf(files.itemsFile()).split('\n').first(), QByteArray("7;70;1;'Posta 0';1000;1;2;3;4;5;6\r"));

    ASSERT_TRUE(bq::LoadDeliveryTemplates(files, list, bulk).ok());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, u"Alap"_s);
    EXPECT_EQ(list[0].description, u"Postán vagy futárral"_s);
    ASSERT_EQ(list[0].items.size(), 2);
    EXPECT_EQ(list[0].items[1].id, 71);
    EXPECT_EQ(list[0].items[1].type_name, u"Posta 1"_s);
    EXPECT_EQ(list[0].items[1].pricereduced_price, 6);
    EXPECT_EQ(list[1].items.size(), 1);
    // Options and codes keep the order of the templates file.
    EXPECT_EQ(payment().options, (QStringList{u"Alap"_s, u"Ingyenes"_s}));
    EXPECT_EQ(payment().codes, (QStringList{u"7"_s, u"9"_s}));
}

TEST_F(DeliveryTemplatesTest, EmptyNamesSemicolonsAndQuotesReadBackAsStored)
{
    ASSERT_TRUE(files
                    .write({makeTemplate(1, QString(), u"leírás"_s, 0), makeTemplate(2, u"Bolt; hétvégén"_s, u"x"_s, 0),
                            makeTemplate(3, u"Józsi's"_s, u"y"_s, 0)})
                    .ok());
    ASSERT_TRUE(bq::LoadDeliveryTemplates(files, list, bulk).ok());
    ASSERT_EQ(list.size(), 3);
    // An empty name still yields a list entry, but the expected options show it is left out of the
    // Payment column.
    EXPECT_EQ(list[0].name, QString()) << "kept in the list";
    // The stored field 'Bolt; hétvégén' is cut at the ';' to 'Bolt. Then its first and last
    // characters are dropped as quotes, which gives Bol.
    EXPECT_EQ(list[1].name, u"Bol"_s) << "cut at the first ;, then the quotes stripped";
    // The apostrophe is doubled when written, and loading does not undo it.
    EXPECT_EQ(list[2].name, u"Józsi''s"_s);
    EXPECT_EQ(payment().options, (QStringList{u"Bol"_s, u"Józsi''s"_s}));
}

TEST_F(DeliveryTemplatesTest, WaysOfUnknownTemplatesAreNeverLoadedAndNoFileKeepsTheList)
{
    // With no templates file on disk, loading succeeds and the list passed in is neither cleared
    // nor replaced.
    bq::DeliveryTemplateList untouched = {{5, u"régi"_s, QString(), {}}};
    ASSERT_TRUE(bq::LoadDeliveryTemplates(files, untouched, bulk).ok());
    EXPECT_EQ(untouched.size(), 1) << "no template file: the list stays as it is";

    ASSERT_TRUE(files.write({makeTemplate(1, u"a"_s, u"b"_s, 1)}).ok());
    QFile items(files.itemsFile());
    ASSERT_TRUE(items.open(QIODevice::Append));
    // This way names template 99, which the templates file does not hold.
    items.write("99;1;1;'x';1;1;1;1;1;1;1\r\n");
    items.close();
    ASSERT_TRUE(bq::LoadDeliveryTemplates(files, list, bulk).ok());
    ASSERT_EQ(list.size(), 1);
    // Only template 1's own way is attached, and the unknown one is dropped without failing the
    // load.
    EXPECT_EQ(list[0].items.size(), 1);
}

TEST_F(DeliveryTemplatesTest, AnEmptyAnswerEmptiesBothFilesAndTheList)
{
    ASSERT_TRUE(files.write({makeTemplate(1, u"a"_s, u"b"_s, 1)}).ok());
    ASSERT_TRUE(bq::LoadDeliveryTemplates(files, list, bulk).ok());
    // An empty answer rewrites both files as empty rather than leaving the old contents.
    ASSERT_TRUE(files.write({}).ok());
    ASSERT_TRUE(bq::LoadDeliveryTemplates(files, list, bulk).ok());
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(payment().options.isEmpty());
    EXPECT_TRUE(bytesOf(files.itemsFile()).isEmpty());
}

TEST_F(DeliveryTemplatesTest, AMalformedNumberStopsTheLoadKeepingWhatWasRead)
{
    QFile file(files.templatesFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first record is valid, and the second has x where the id should be.
    file.write("1;'a';'b'\r\nx;'c';'d'\r\n");
    file.close();
    const bq::Status loaded = bq::LoadDeliveryTemplates(files, list, bulk);
    EXPECT_FALSE(loaded.ok());
    // The record read before the bad line stays in the list.
    EXPECT_EQ(list.size(), 1);
}

} // namespace
