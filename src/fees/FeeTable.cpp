/*
 * Holds the fee table, built once from the message table, the order in which the fee message lists
 * its rows, and the bands of the graded upload fee. Row positions are the indexes of
 * FeeEstimate::rowCounts and of the subtitle row constants, so a row must keep its place.
 */
#include "fees/FeeTable.h"

#include "core/ListingCodes.h"
#include "core/MessageTable.h"

namespace bq {

const QList<FeeTableRow>& FeeTable()
{
    // The lambda runs on the first call only, so the labels are read from Messages() once.
    static const QList<FeeTableRow> table = [] {
        const MessageTable& m = Messages();
        // Rows priced 0 are still counted and listed, with amount 0.
        return QList<FeeTableRow>{
            {FeatBold, 100, m.feeBoldMarlioLabel},
            {FeatTopOfList, 400, m.feeTopOfListMarlioLabel},
            {FeatFrame, 100, m.feeFrameMarlioLabel},
            {FeatColourBackground, 150, m.feeColourBackgroundMarlioLabel},
            {FeatFiveMinutes, 50, m.feeFiveMinutesMarlioLabel},
            {FeatMainPage, 700, m.feeMainPageMarlioLabel},
            {FeatSubtitle, 100, m.feeSubtitleMarlioLabel},
            {FeatGiftIcon, 50, m.feeGiftIconMarlioLabel},
            {FeatClosedAuction, 500, m.feeClosedAuctionLabel},
            {FeatHideBidders, 50, m.feeHideBiddersMarlioLabel},
            {FeatBestOffer, 0, m.feeBestOfferLabel},
            {FeatPreListing, 100, m.feePreListingMarlioLabel},
            {FeatMainCategoryPage, 150, m.feeMainCategoryPageMarlioLabel},
            {FeatBoldKufrix, 100, m.feeBoldKufrixLabel},
            {FeatTopOfListKufrix, 600, m.feeTopOfListKufrixLabel},
            {FeatFrameKufrix, 100, m.feeFrameKufrixLabel},
            {FeatColourBackgroundKufrix, 200, m.feeColourBackgroundKufrixLabel},
            {FeatFiveMinutesKufrix, 50, m.feeFiveMinutesKufrixLabel},
            {FeatMainPageKufrix, 990, m.feeMainPageKufrixLabel},
            {FeatSubtitleKufrix, 100, m.feeSubtitleKufrixLabel},
            {FeatHideBiddersKufrix, 50, m.feeHideBiddersKufrixLabel},
            {FeatPreListingKufrix, 100, m.feePreListingKufrixLabel},
            {FeatMainCategoryPageKufrix, 300, m.feeMainCategoryPageKufrixLabel},
            {FeatExchangeKufrix, 30, m.feeExchangeLabel},
            {FeatExchangeLimitKufrix, 0, m.feeValueLimitedExchangeLabel},
        };
    }();
    return table;
}

const QList<int>& FeeMessageRowOrder()
{
    // Rows 1 to 8, 10, 12, 13, 14 to 21, 24, 25, 22, 23, 9, 11 (counted from 1).
    static const QList<int> order
        = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 21, 22, 8, 10};
    return order;
}

// Upper bounds count inclusively: 5000 gives 5, 5001 gives 10, 60001 and more give 40.
int GradedUploadFee(qint64 value)
{
    if (value <= 1)
        return 0;
    if (value <= 5000)
        return 5;
    if (value <= 10000)
        return 10;
    if (value <= 20000)
        return 20;
    if (value <= 60000)
        return 30;
    return 40;
}

} // namespace bq
