/*
 * Checks the message table that FillMessageTable fills: 323 texts in a fixed order, with wording
 * only for the language code "hu" and web addresses built from a given site base. inTableOrder
 * lists the texts so that text number n sits at index n - 1. The tests compare chosen entries word
 * for word, keeping leading and trailing blanks and CR LF breaks.
 */
#include "core/MessageTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The number of texts; an unfilled table and a filled one must both list this many.
constexpr int kTextCount = 323;
const QString kSite = u"https://www.example.hu"_s;

// Every test that needs wording builds a fresh table this way, with the same site base.
bq::MessageTable hungarianTable()
{
    bq::MessageTable table;
    bq::FillMessageTable(table, u"hu"_s, kSite);
    return table;
}

// Position in the numbered list (1-based) of a text and its exact wording.
struct NumberedText {
    int number;
    QString text;
};

TEST(MessageTableTest, HoldsEveryTextInTableOrder)
{
    // A default-constructed table already lists every slot, only with empty texts.
    EXPECT_EQ(bq::MessageTable().inTableOrder().size(), kTextCount);
    EXPECT_EQ(hungarianTable().inTableOrder().size(), kTextCount);
}

TEST(MessageTableTest, TextsAreAssignedOnlyForHungarian)
{
    const bq::MessageTable unfilled;
    for (const QString& text : unfilled.inTableOrder())
        EXPECT_TRUE(text.isEmpty());

    bq::MessageTable table = hungarianTable();
    // Filling again with another code sets languageCode and empties every text, so no Hungarian
    // wording stays behind.
    bq::FillMessageTable(table, u"en"_s, kSite);
    EXPECT_EQ(table.languageCode, u"en"_s);
    for (const QString& text : table.inTableOrder())
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

TEST(MessageTableTest, OnlyTheKnownGapsAreEmpty)
{
    const bq::MessageTable table = hungarianTable();
    EXPECT_EQ(table.languageCode, u"hu"_s);
    const QStringList texts = table.inTableOrder();
    for (int number = 1; number <= kTextCount; ++number) {
        // 30, 37 and 38 are empty by design; the wording of 281 is not known.
        const bool emptyByDesign = number == 30 || number == 37 || number == 38 || number == 281;
        EXPECT_EQ(texts.at(number - 1).isEmpty(), emptyByDesign) << "text " << number;
    }
}

TEST(MessageTableTest, LineBreaksAreRealCrLf)
{
    for (const QString& text : hungarianTable().inTableOrder()) {
        // Any backslash fails, and a lone \n makes the two counts differ, so every break must be a
        // full CR LF.
        EXPECT_FALSE(text.contains(u'\\')) << text.toStdString();
        EXPECT_EQ(text.count(u'\n'), text.count(u"\r\n"_s)) << text.toStdString();
    }
}

TEST(MessageTableTest, KeepsWordingBlanksAndLineBreaks)
{
    // Leading and trailing blanks are part of each expected text, because texts such as those in
    // the SaveAs test are joined directly to other strings.
    const NumberedText cases[] = {
        {1, u"Üdvözlünk, "_s},
        {8, u"Mégse"_s},
        {12, u"Database file - "_s},
        {30, QString()},
        {37, QString()},
        {38, QString()},
        {44, u" befejeződött a következő fájlba "_s},
        {47, u"Hiba ay adatbázis fájl megnyitása közben "_s},
        {48, u"Database file - "_s},
        {111, u"Mégse"_s},
        {171, u"Hagyományos árverés "_s},
        {209, u"Mégse"_s},
        {235,
         u"Amennyiben az exe file-al megegyező könyvtárba\r\na felhasználónevén elment egy "
         u"adatbázist,\r\nakkor az indításkor automatikusan betöltésre kerül"_s},
        {245, u" Automatikus elfogadás"_s},
        {253, u" Szerkeszés online javítása"_s},
        {276,
         u"Nem megfelelő adatbázisfile!\r\n(Az aukció kezelő file-ja nem nyitható meg az "
         u"aukciókövetőben!)"_s},
        {279,
         u" sz. terméknél a letöltés a hálózat és/vagy szerver foglaltsága miatt megszakadt!\r\n"
         u"A következő letöltés indításakor az innen folytatható!"_s},
        {280,
         u"Előzőleg a termékek letöltése hálózati okokból megszakadt!\r\n"
         u"Szeretné folytatni azt a letöltést?"_s},
        {282, u"Kategóriaspec. tulajdonságok"_s},
        {285, u"Nem indiítható fix áras aukció 1 ft-tal"_s},
        {297, u"Szállítási és fizetési sablon tulajdonságai: \r\n"_s},
        {302, u" Ft/db "_s},
        {305, u"Megjegyzés: \r\n"_s},
        {306, u" Alapdíj: "_s},
        {323, u"db Minimálár* (Kufrix) - "_s},
    };
    const QStringList texts = hungarianTable().inTableOrder();
    // number - 1 turns the 1-based text number into the list index.
    for (const NumberedText& expected : cases)
        EXPECT_EQ(texts.at(expected.number - 1), expected.text) << "text " << expected.number;
}

TEST(MessageTableTest, BuildsWebAddressesFromTheSiteBase)
{
    // Each address is the site base followed by a fixed path, placed inside the wording.
    const NumberedText cases[] = {
        {236,
         u"Az alkalmazás újabb verziója elérhető a weboldalon\r\nKérem töltse le és telepítse!\r\n"
         u"https://www.example.hu/info/letoltes"_s},
        {293,
         u"Egyetlen szállítási sablonod sincs, létrehozni a "
         u"https://www.example.hu/item/mod/delivey_template/index.php címen tudsz!"_s},
        {318,
         u"Amennyiben rendelkezik saját webshoppal, abban az esetben érdemes a termékek feltöltését "
         u"és frissítését automatizálni egy egyszerű adatexportálással.\r\nEzzel lényegesen "
         u"leegyszerűsítheti, és meggyorsíthatja termékeinek feltöltését a Marliora, így "
         u"elsősorban időt és pénzt is spórolhat magának.\r\nA lehetőségről további információkat "
         u"tudhat meg ezen az oldalon: https://www.example.hu/item/upload/ (bejelentkezés "
         u"szükséges).\r\n\r\nAmennyiben szeretné, hogy többet ne jelenjen meg ez az üzenet, "
         u"kattintson a \"Nem\" gombra!"_s},
    };
    const QStringList texts = hungarianTable().inTableOrder();
    for (const NumberedText& expected : cases)
        EXPECT_EQ(texts.at(expected.number - 1), expected.text) << "text " << expected.number;

    bq::MessageTable other;
    // A different base, here with a port, shows that the address comes from the argument; it sits
    // between single blanks in the text.
    bq::FillMessageTable(other, u"hu"_s, u"http://127.0.0.1:8080"_s);
    EXPECT_TRUE(other.noDeliveryTemplates.contains(u" http://127.0.0.1:8080/item/mod/delivey_template/index.php "_s));
}

TEST(MessageTableTest, SaveAsReportHasOneBlankAroundTheFileName)
{
    const bq::MessageTable table = hungarianTable();
    // The two halves already carry their blanks, so the caller adds only the quoted names and the
    // CR LF before the second name.
    const QString report = table.saveAsDoneStart + u"'old.vdb'"_s + table.saveAsDoneMiddle + u"\r\n'new.vdb'"_s;
    EXPECT_EQ(report, u"Az adatbázis exportálás 'old.vdb' befejeződött a következő fájlba \r\n'new.vdb'"_s);
}

} // namespace
