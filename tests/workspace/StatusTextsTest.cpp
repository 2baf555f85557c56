/*
 * Checks the Hungarian status-bar texts, where thousands are separated by a no-break space
 * (U+00A0).
 */
#include "workspace/StatusTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StatusTextsTest, CountsAreGroupedAsHungarianWritesThem)
{
    EXPECT_EQ(bq::MovedListingsText(1234, 17), u"1\u00A0234 aukció áthelyezve, 17 hibás"_s);
    // A zero fault count drops the fault clause.
    EXPECT_EQ(bq::MovedListingsText(5, 0), u"5 aukció áthelyezve"_s);
    EXPECT_EQ(bq::SearchHitsText(0), u"Nincs találat"_s);
    EXPECT_EQ(bq::SearchHitsText(100000), u"100\u00A0000 találat"_s);
}
