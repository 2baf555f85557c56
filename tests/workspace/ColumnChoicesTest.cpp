/*
 * Tests the column-choice helpers. Each entry holds a shown label, a field name, a visible flag
 * and two integers. Entries are written to a string and read back, and a chosen list is built from
 * the current list with the visible labels first. That chosen list is then applied to a field
 * order and a hidden set, and column widths make their own string round trip.
 */
#include "workspace/ColumnChoices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Five entries where only Country starts hidden, and both integers equal the entry's position, so
// any renumbering shows up in the expectations below.
const bq::ColumnChoiceList kCurrent = {
    {u"Terméknév"_s, u"ProductName"_s, true, 0, 0},
    {u"Darabszám"_s, u"ProductQt"_s, true, 1, 1},
    {u"Ország"_s, u"Country"_s, false, 2, 2},
    {u"Fixár / villámár"_s, u"ProductFixPrice"_s, true, 3, 3},
    {u"ID"_s, u"ID"_s, true, 4, 4},
};

TEST(ColumnChoices, TheStoredFormReadsBackAndSkipsBrokenEntries)
{
    const QString stored = bq::FormatColumnChoices(kCurrent);
    // Entries are joined by ';' and fields by ':', with the flag written as 1 or 0. Only the
    // prefix is compared.
    EXPECT_TRUE(stored.startsWith(u"Terméknév:ProductName:1:0:0;Darabszám:ProductQt:1:1:1;Ország:Country:0:2:2;"_s));
    EXPECT_EQ(bq::ParseColumnChoices(stored), kCurrent);
    // "Hiba:Mistake:1" has three fields instead of five and is dropped. The empty pieces left by
    // ";;" add nothing, so only the Alcím entry survives, with its flag read as false.
    EXPECT_EQ(bq::ParseColumnChoices(u"Hiba:Mistake:1;Alcím:Subtitle:0:3:1;;"_s),
              (bq::ColumnChoiceList{{u"Alcím"_s, u"Subtitle"_s, false, 3, 1}}));
    EXPECT_TRUE(bq::ParseColumnChoices(QString()).isEmpty());
}

TEST(ColumnChoices, TheChosenListPutsTheVisibleEntriesFirst)
{
    // ID, Terméknév and Ország are shown, and Ország becomes visible though it was hidden.
    // Darabszám and Fixár follow as hidden, while "nincs ilyen" names no entry and is dropped. The
    // last integer is renumbered 1 to 5 in the new order, and the fourth keeps its old value.
    const bq::ColumnChoiceList chosen = bq::BuildChosenList(kCurrent, {u"ID"_s, u"Terméknév"_s, u"Ország"_s},
                                                            {u"Darabszám"_s, u"nincs ilyen"_s, u"Fixár / villámár"_s});
    EXPECT_EQ(chosen,
              (bq::ColumnChoiceList{
                  {u"ID"_s, u"ID"_s, true, 4, 1},
                  {u"Terméknév"_s, u"ProductName"_s, true, 0, 2},
                  {u"Ország"_s, u"Country"_s, true, 2, 3},
                  {u"Darabszám"_s, u"ProductQt"_s, false, 1, 4},
                  {u"Fixár / villámár"_s, u"ProductFixPrice"_s, false, 3, 5},
              }));
}

TEST(ColumnChoices, ApplyingSkipsUnknownFieldsAndKeepsTheOthersAfterThePlacedOnes)
{
    const QStringList order{u"ProductName"_s, u"ProductQt"_s, u"Country"_s, u"ProductFixPrice"_s, u"ID"_s};
    const bq::ColumnChoiceList chosen = {
        {u"ID"_s, u"ID"_s, true, 4, 1},
        {u"Régi"_s, u"ProductType"_s, true, 7, 2},
        {u"Darabszám"_s, u"ProductQt"_s, false, 1, 3},
    };
    // ID goes first. ProductType is not in the order, so it is skipped. ProductQt comes second and
    // is hidden. The fields not chosen keep their old relative order after the placed ones, and
    // Country stays hidden from the second argument.
    const bq::ColumnArrangement arranged = bq::ArrangeColumns(order, {u"Country"_s}, chosen);
    EXPECT_EQ(arranged.order,
              (QStringList{u"ID"_s, u"ProductQt"_s, u"ProductName"_s, u"Country"_s, u"ProductFixPrice"_s}));
    EXPECT_EQ(arranged.hidden, (QSet<QString>{u"ProductQt"_s, u"Country"_s}));
}

TEST(ColumnChoices, WidthsReadBackWithBadEntriesAsZero)
{
    EXPECT_EQ(bq::FormatColumnWidths({120, 64, 0}), u"120;64;0"_s);
    // Text that is not a number reads as 0, while -5 is kept as it is.
    EXPECT_EQ(bq::ParseColumnWidths(u"120;x;-5;80"_s), (QList<int>{120, 0, -5, 80}));
}

} // namespace
