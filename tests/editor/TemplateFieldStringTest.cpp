/*
 * Tests the semicolon-separated template field string. WriteTemplateFields turns TemplateFields
 * into TemplateFieldCount fields. ReadTemplateFields parses them back into the EditorValues it is
 * given and returns the property text and picture slots separately. Reading only touches fields
 * present in the string, so shorter strings from earlier versions leave other values alone. Old
 * letter flags in fields 7, 8, 11, 15 and 22 feed into flags, and EscapeTemplateText keeps
 * semicolons out of texts so the split stays aligned.
 */
#include "editor/templates/TemplateFieldString.h"
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bq::TemplateFields fullTemplate()
{
    bq::TemplateFields fields;
    bq::EditorValues& v = fields.values;
    v.categoryId = 1003;
    v.fixedPrice = 45000;
    v.minimumPrice = 40000;
    v.startingPrice = 1000;
    v.quantity = 3;
    v.bidIncrement = 100;
    v.features = 262144 + 4;
    v.relists = 2;
    v.deliveryTemplateId = 501;
    v.place = u"Vác; Fő utca"_s;
    v.auctionType = 3;
    v.duration = 14;
    v.start = u"2030. 01. 01. 10:00:00"_s;
    v.countryId = 506;
    v.regionId = 13;
    // The semicolons and the \x1f character in texts must survive writing and reading unchanged.
    v.name = u"Tölgy; komód \x1f régi"_s;
    v.subtitle = u"akció;"_s;
    v.bestOffer = 80;
    v.flags = 512 + 256 + 16;
    v.warrantyCode = 10;
    fields.propertyText = u"MTpmb287"_s;
    for (int slot = 0; slot < bq::PictureSlots; ++slot)
        fields.pictureFiles[slot] = slot == 2 || slot == 5 ? QString() : u"/képek/a;b_%1.jpg"_s.arg(slot + 1);
    return fields;
}

// A field string of an earlier version: `count` fields, the given ones set, the rest empty.
QString legacyString(int count, const QMap<int, QString>& set)
{
    // QStringList(count) holds count empty strings, so join gives count − 1 semicolons and unset
    // fields read as empty.
    QStringList fields(count);
    for (auto it = set.begin(); it != set.end(); ++it)
        fields[it.key()] = it.value();
    return fields.join(u';');
}

TEST(TemplateFieldStringTest, EveryFieldReadsBackUnchangedAlsoWithSemicolonsInTheTexts)
{
    const bq::TemplateFields written = fullTemplate();
    const QString fieldString = bq::WriteTemplateFields(written);
    // Semicolons inside the texts must not add fields.
    EXPECT_EQ(bq::SplitFields(fieldString, u';').size(), bq::TemplateFieldCount);
    // The legacy flag fields stay empty.
    for (const int legacy : {7, 8, 11, 15, 22})
        EXPECT_TRUE(bq::SplitFields(fieldString, u';').at(legacy).isEmpty()) << legacy;

    bq::EditorValues read;
    // listingId is not in the string, so the value set before reading must survive it.
    read.listingId = 77;
    const bq::TemplateFieldReading reading = bq::ReadTemplateFields(fieldString, read);
    bq::EditorValues expected = written.values;
    expected.listingId = 77;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(reading.propertyText, written.propertyText);
    for (int slot = 0; slot < bq::PictureSlots; ++slot)
        EXPECT_EQ(reading.pictureFiles.at(slot), written.pictureFiles.at(slot)) << slot;
}

TEST(TemplateFieldStringTest, TheReadingRulesOfEarlierFieldStrings)
{
    struct Case {
        const char* what;
        QString fieldString;
        qint32 flags;
        qint32 fixedPrice;
    };
    // Flags come from field 27 only when the legacy letter fields add nothing. With V or c in
    // field 7, flags become 8 and 514 is ignored. All the legacy flags together give 283, with
    // field 27's 512 left out. Letters that add nothing let 512 through.
    const Case cases[] = {
        {"field 27 alone", legacyString(34, {{27, u"514"_s}, {1, u"5000"_s}}), 514, 5000},
        {"V in field 7: 8, field 27 not read", legacyString(34, {{7, u"V"_s}, {27, u"514"_s}}), 8, 0},
        {"c in field 7", legacyString(34, {{7, u"c"_s}, {27, u"514"_s}}), 8, 0},
        {"every legacy flag",
         legacyString(34, {{7, u"C"_s}, {8, u"UJ"_s}, {11, u"y"_s}, {15, u"Y"_s}, {22, u"1"_s}, {27, u"512"_s}}),
         8 + 16 + 1 + 2 + 256, 0},
        {"letters that add nothing", legacyString(34, {{7, u"x"_s}, {8, u"uj"_s}, {11, u"n"_s}, {27, u"512"_s}}), 512,
         0},
        {"digits only: a minus sign and letters are lost", legacyString(34, {{1, u"-12a3"_s}, {27, u"-2"_s}}), 2, 123},
        {"a number past 32 bits reads as 0", legacyString(34, {{1, u"99999999999"_s}}), 0, 0},
    };
    // Numbers keep only their digits, so -12a3 reads as 123 and -2 reads as 2, while a digit run
    // beyond 32 bits reads as 0.
    for (const Case& c : cases) {
        bq::EditorValues values;
        // fixedPrice starts at 9, so an expected 0 shows that an empty field present in the string
        // sets the value to 0.
        values.fixedPrice = 9;
        (void)bq::ReadTemplateFields(c.fieldString, values);
        EXPECT_EQ(values.flags, c.flags) << c.what;
        EXPECT_EQ(values.fixedPrice, c.fixedPrice) << c.what;
    }
}

TEST(TemplateFieldStringTest, AShorterStringLeavesTheMissingFieldsAlone)
{
    bq::EditorValues values;
    values.warrantyCode = 7;
    bq::TemplateFieldReading reading = bq::ReadTemplateFields(
        legacyString(29, {{0, u"1003"_s}, {19, u"régi"_s}, {23, u"/a_1.jpg"_s}, {28, u"10"_s}}), values);
    EXPECT_EQ(values.categoryId, 1003);
    EXPECT_EQ(values.name, u"régi"_s);
    EXPECT_EQ(values.warrantyCode, 10);
    EXPECT_FALSE(reading.propertyText.has_value());
    EXPECT_EQ(reading.pictureFiles.at(0), u"/a_1.jpg"_s);
    EXPECT_EQ(reading.pictureFiles.at(1), QString());
    for (int slot = 4; slot < bq::PictureSlots; ++slot)
        EXPECT_FALSE(reading.pictureFiles.at(slot).has_value()) << slot;

    // With only 12 fields, name (field 19) and warrantyCode (field 28) lie beyond the end and keep
    // their earlier values.
    values = bq::EditorValues{};
    values.warrantyCode = 7;
    values.name = u"marad"_s;
    (void)bq::ReadTemplateFields(legacyString(12, {{1, u"5"_s}}), values);
    EXPECT_EQ(values.fixedPrice, 5);
    EXPECT_EQ(values.name, u"marad"_s);
    EXPECT_EQ(values.warrantyCode, 7);

    // The empty last field is not written out by the split: slot 8 is then simply not read.
    const QString endsEmpty = bq::WriteTemplateFields(bq::TemplateFields{});
    EXPECT_TRUE(endsEmpty.endsWith(u';'));
    EXPECT_EQ(bq::SplitFields(endsEmpty, u';').size(), bq::TemplateFieldCount - 1);
}

TEST(TemplateFieldStringTest, TheEscapeLeavesOtherTextAlone)
{
    // The texts include the empty one, trailing semicolons, and \x1f alone, before a letter and
    // doubled before a semicolon.
    for (const QString& text : {u""_s, u"a;b;;"_s, u"\x1f"_s, u"\x1fs"_s, u"\x1f\x1f;"_s, u"Árvíztűrő"_s}) {
        EXPECT_FALSE(bq::EscapeTemplateText(text).contains(u';')) << text.toStdString();
        EXPECT_EQ(bq::UnescapeTemplateText(bq::EscapeTemplateText(text)), text) << text.toStdString();
    }
    // Unescaping leaves a backslash as it is.
    EXPECT_EQ(bq::UnescapeTemplateText(u"plain x\\y"_s), u"plain x\\y"_s);
}

} // namespace
